"""Fittings that ships and stations share, so that they look built by the same civilisation."""
import numpy as np

from kit.mesh import BOX, Glow

DARK = "#3a404a"
STEEL = "#79818c"
PALE = "#d9dde2"
HAZARD = "#e8b020"
RED_LAMP, GREEN_LAMP, BLUE_LAMP, AMBER_LAMP = "#ff4838", "#48ff80", "#70d8ff", "#ffb848"
CRATE_COLOURS = ["#b8502e", "#2f6f9e", "#c9a13a", "#4f8458", "#b9bec4", "#8c3a3a"]


def engine(m, mouth, radius, length, paint, flame):
    """A nacelle that runs forward from its nozzle."""
    with m.at(mouth, scale=radius):
        span = length / radius
        profile = [(0, 0.12), (0.45, 0.14), (0.86, 0.2), (0.92, 0), (1.05, 0), (1.12, 0.3), (0.92, 0.7), (1.18, 0.8),
                   (1.18, span * 0.85), (0.8, span)]
        m.lathe(profile, [Glow("#ffffff"), Glow(flame), Glow(flame), STEEL, DARK, DARK, STEEL, paint, DARK], axis="z", sides=10)
        m.mark("Thruster", yaw=180)


def barrel(m, breech, length, radius):
    m.lathe([(1.6 * radius, 0), (1.6 * radius, length * 0.35), (radius, length * 0.4), (radius, length)],
            [DARK, DARK, STEEL], breech, "z", sides=5)


def turret(m, position, size, yaw, paint, barrels=2):
    """A turret's ring and marker, with the turret itself when it has any barrels."""
    with m.at(position, yaw, scale=size):
        m.lathe([(1.1, -0.5), (1, 0.15)], DARK, sides=8)
        m.mark("Turret", (0, 0.5, 0))
        if barrels:
            m.loft([[(u * w, 0.12 + h + v * h, z) for u, v in [(1, -1), (0.7, 1), (-0.7, 1), (-1, -1)]]
                    for z, w, h in [(-1, 0.6, 0.25), (-0.6, 0.85, 0.36), (0.4, 0.85, 0.36), (0.95, 0.6, 0.2)]], paint)
        for index in range(barrels):
            barrel(m, ((index - (barrels - 1) / 2) * 0.45, 0.48, 0.5), 2, 0.11)


def mast(m, foot, height, lamp=RED_LAMP):
    with m.at(foot, scale=height):
        m.lathe([(0.045, 0), (0.012, 1)], STEEL, sides=4)
        m.rod((-0.16, 0.62, 0), (0.16, 0.62, 0), 0.014, STEEL, 3)
        m.lamp((0, 1, 0), 0.045, lamp)


def dish(m, foot, radius, yaw=0, pitch=50):
    with m.at(foot, yaw, scale=radius):
        m.rod((0, 0, 0), (0, 0.8, 0), 0.12, DARK)
        with m.at((0, 0.8, 0), pitch=pitch):
            m.lathe([(0.15, -0.05), (0.65, 0.1), (1, 0.38), (0.95, 0.39), (0.6, 0.18), (0, 0.08)], [STEEL, STEEL, PALE], sides=14)
            m.rod((0, 0, 0), (0, 0.8, 0), 0.035, DARK, 3)
            m.lamp((0, 0.82, 0), 0.07, RED_LAMP)


def tank(m, centre, radius, length, paint, band=DARK, axis="z", sides=12):
    half = length / 2
    end = [(0.3 * radius, half), (0.78 * radius, half - 0.22 * radius), (radius, half - 0.65 * radius), (radius, half * 0.75 - 0.65 * radius)]
    m.lathe([(r, -h) for r, h in end] + end[::-1], [STEEL, paint, band, paint, band, paint, STEEL], centre, axis, sides)


def crate(m, centre, size, paint=None):
    m.box(centre, size, m.rng.choice(CRATE_COLOURS) if paint is None else paint)


def solar_panel(m, root, length, width, cells=4):
    """A wing of cells that runs along x from its root."""
    with m.at(root):
        m.rod((0, 0, 0), (length, 0, 0), width * 0.04, STEEL, 4)
        step = length * 0.85 / cells
        for index, side in np.ndindex(cells, 2):
            centre = (length * 0.15 + step * (index + 0.5), 0, (side - 0.5) * width * 0.54)
            m.block(centre, (step * 0.9, width * 0.025, width * 0.46), ("#2848a0", "#3058b8")[(index + side) % 2], 1)


def hangar(m, mouth, width, depth, paint, yaw=0, lamp=BLUE_LAMP):
    """A docking bay with a lit opening; it runs back from its mouth."""
    with m.at(mouth, yaw, scale=width / 2):
        back = -2 * depth / width
        rings = [(back, 0.9, 0.5), (-0.55, 1, 0.56), (-0.5, 1.1, 0.66), (-0.05, 1.1, 0.66), (0, 1.02, 0.58), (0, 0.9, 0.47),
                 (-0.06, 0.86, 0.44), (-0.45, 0.7, 0.34), (-0.46, 0.55, 0.26)]
        m.loft([[(u * w, v * h, z) for u, v in BOX] for z, w, h in rings],
               [paint, DARK, STEEL, HAZARD, DARK, Glow(lamp), "#1c2836", Glow("#1d4a66")])
        m.lamp((1.05, 0.66, 0), 0.09, GREEN_LAMP)
        m.lamp((-1.05, 0.66, 0), 0.09, RED_LAMP)
        m.mark("Dock", (0, 0, 0.8))


def greebles(m, count, xs, zs, size, paint=STEEL):
    """Small machinery, mirrored, on whatever lies uppermost in a rectangle of the plan."""
    for _ in range(count):
        spot = m.top(m.rng.uniform(*xs), m.rng.uniform(*zs))
        shape = size * m.rng.uniform((0.5, 0.5, 0.7), (1.1, 1, 2.2))
        colour = paint if m.rng.random() < 0.6 else DARK
        if spot is not None:
            for _ in m.mirrored():
                m.block(spot, shape, colour)


def mark_damage(m, count):
    """Spreads damage markers over the upper hull, each as far as it can be from those before it."""
    triangles = np.array([triangle[0] for triangle in m.triangles["Body", "Hull"]])
    upward = np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])[:, 1]
    spots = triangles[np.argsort(-upward, kind="stable")[:80]].mean(1)
    chosen = [spots[0]]
    while len(chosen) < count:
        chosen.append(spots[np.linalg.norm(spots[:, None] - chosen, axis=2).min(1).argmax()])
    for spot in chosen:
        m.mark("Damage", spot)
