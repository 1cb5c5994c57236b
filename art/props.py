"""Asteroids, cargo, wrecks, ordnance and the wormhole's ring."""
import numpy as np
from scipy.spatial import ConvexHull

from kit.bake import Finished, bounding_sphere, box_mapped, face_vectors, finish
from kit.files import seeded
from kit.gltf import save_model
from kit.mesh import BOX, OCTAGON, Glow, Model, Surface, unit
from kit.noise import craters, directions, mix, ramp, smoothstep, solid
from parts import AMBER_LAMP, BLUE_LAMP, DARK, GREEN_LAMP, HAZARD, PALE, RED_LAMP, STEEL

# Dark stone, light stone, veins, and how faceted the rock is.
ROCKS = {"TypeA": ("#55565c", "#a09e9c", "#a86848", 0.35), "TypeB": ("#5e4838", "#ac8c68", "#d8a048", 0.35),
         "TypeH": ("#6c9cc4", "#f0faff", "#58d0f0", 0.8)}


def even_sphere(count):
    """Evenly spread directions and the outward triangles between them."""
    index = np.arange(count) + 0.5
    y, angle = 1 - 2 * index / count, index * np.pi * (1 + 5**0.5)
    points = np.stack([np.sqrt(1 - y * y) * np.cos(angle), y, np.sqrt(1 - y * y) * np.sin(angle)], 1)
    triangles = ConvexHull(points).simplices
    inward = (face_vectors(points[triangles]) * points[triangles[:, 0]]).sum(1) < 0
    triangles[inward] = triangles[inward, ::-1]
    return points, triangles


def rock(name, kind, radius, vertex_count):
    rng = seeded(name)
    dark, light, vein, faceting = ROCKS[kind]
    points, triangles = even_sphere(vertex_count)
    cuts = (rng.uniform(0.68, 0.95, 22) / np.maximum(points @ directions(rng, 22).T, 0.01)).min(1)
    relief = 0.026 * solid(rng, points, 5, 2) + craters(rng, points, 26, 0.12, 0.42) * (1 - faceting)
    height = np.minimum(cuts, 1 + 0.12 * solid(rng, points, 1.3, 2)) + relief
    positions = points * height[:, None] * rng.uniform((0.7, 0.65, 0.95), (1, 0.9, 1.2))
    positions *= radius / np.linalg.norm(positions, axis=1).max()
    colours = ramp(solid(rng, points, 2.5) * 0.5 + relief * 14, (-1.8, dark), (1.2, light))
    colours = mix(colours, vein, smoothstep(0.22, 0.02, np.abs(solid(rng, points, 1.6, 3))) * 0.6)
    facing, normals = face_vectors(positions[triangles]), np.zeros_like(points)
    np.add.at(normals, triangles, facing[:, None])
    normals = unit(normals)[triangles]
    if faceting > 0.5:
        normals = unit(normals * (1 - faceting) + unit(facing)[:, None] * faceting)
    return Finished([Surface("Body", "Rock", positions[triangles], normals, colours[triangles], box_mapped(positions[triangles], radius * 1.5))])


def planet_sphere(columns=64, rows=32):
    u, v = np.meshgrid(np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1))
    points = np.stack([np.sin(v * np.pi) * np.cos(u * 2 * np.pi), np.cos(v * np.pi), np.sin(v * np.pi) * np.sin(u * 2 * np.pi)], -1).reshape(-1, 3)
    corner = (np.arange(rows)[:, None] * (columns + 1) + np.arange(columns)).reshape(-1, 1)
    triangles = np.concatenate([corner[columns:] + [0, 1, columns + 1], corner[:-columns] + [1, columns + 2, columns + 1]])
    positions = points[triangles]
    return Finished([Surface("Body", "Rock", positions, positions, np.ones_like(positions), np.stack([u, v], -1).reshape(-1, 2)[triangles])])


def container(m):
    m.box((0, 0, 0), (3, 3, 5), "#d07828")
    for z in (-2.3, 0, 2.3):
        m.box((0, 0, z), (3.3, 3.3, 0.35), DARK)
    for _ in m.around(4, 0, "roll"):
        m.block((0, 1.55, 1.15), (1.2, 0.14, 0.3), Glow(BLUE_LAMP))
        m.block((0, 1.55, -1.15), (1.4, 0.1, 0.9), PALE)
    for z in (-2.85, 2.85):
        m.ring(0.7, 0.25, 0.25, STEEL, (0, 0, z), "z", 8)


def data_capsule(m):
    m.lathe([(0.5, -2.4), (1.3, -1.8), (1.3, -1.1), (0.9, -1), (0.9, 1), (1.3, 1.1), (1.3, 1.8), (0.5, 2.4)],
            [STEEL, HAZARD, DARK, Glow(GREEN_LAMP), DARK, HAZARD, STEEL], sides=8)
    for _ in m.around(4):
        m.rod((0, -1.2, 1.2), (0, 1.2, 1.2), 0.14, PALE)


def torn_plate(m, paint):
    count = m.rng.integers(5, 8)
    angles = np.arange(count) * 2 * np.pi / count
    outline = np.stack([np.sin(angles), np.zeros(count), np.cos(angles) * 1.5], 1) * m.rng.uniform(0.7, 1.2, (count, 1))
    m.loft([outline, outline * 0.9 + (0, 0.14, 0)], paint)
    for z in (-0.5, 0.4):
        m.pipe([(-0.9, -0.1, z), (0.9, -0.1, z), (1.4, m.rng.uniform(-0.8, 0.5), z + 0.3)], 0.09, DARK, 4)
    m.block((0, 0.2, 0), (0.5, 0.3, 0.8), STEEL)


def debris(m):
    torn_plate(m, m.rng.choice(["#8a8c90", "#6a6660", "#8c5040"]))


def wreck(m):
    """The stern of a hull, torn open, with its frames bare and its plating adrift."""
    width, height = m.rng.uniform(1.9, 2.8), m.rng.uniform(1.3, 1.9)
    section = np.array((OCTAGON, BOX)[m.rng.integers(2)]) * (width, height)
    rings = np.array([[(x * s, y * s, z) for x, y in section] for z, s in [(-6, 0.6), (-4.6, 1), (-2.6, 1), (-1.8, 1), (0.6, 0.95), (0.5, 0.8), (-1.2, 0.6)]])
    rings[4:6, :, 2] += m.rng.uniform(-1.3, 1.3, 8)
    m.loft(rings, [DARK, "#8a8c90", "#8c5040", "#55524e", "#2a2624", "#1c1a1a"])
    for x, y in section * 0.8:
        m.pipe([(x, y, -1), (x, y, m.rng.uniform(2.2, 3)), (x * m.rng.uniform(0.6, 1.5), y * m.rng.uniform(0.6, 1.6), m.rng.uniform(3.6, 5.6))], 0.12, "#4a4644", 4)
    m.pipe([(x, y, 2.1) for x, y in section[:7] * 0.8], 0.14, STEEL, 4)
    m.lathe([(0.6, -7.2), (0.9, -7.5), (1, -7.2), (0.7, -6)], DARK, axis="z", sides=10)
    m.wing([(width * 0.9, 0, -1.6, -5, 0.6), (width + 2, m.rng.uniform(-1, 1), -3.6, -4.6, 0.3)], "#74767a")
    for _ in range(5):
        m.lamp(m.rng.uniform(-0.8, 0.8, 3) * (width * 0.6, height * 0.6, 0.6), 0.16, "#ff7028")
        with m.at(m.rng.uniform((-4, -2, 1), (4, 2, 5)), *m.rng.uniform(0, 360, 3), scale=0.75):
            debris(m)


def wormhole(m):
    m.ring(9, 0.7, 0.9, [STEEL, "#9098a8", DARK, Glow("#58b8ff"), Glow("#a8e4ff"), Glow("#58b8ff"), DARK, "#9098a8"], axis="z", sides=36)
    for _ in m.around(6, 0, "roll"):
        m.hull([(-3.4, 0.25, 0.2, 0.9), (-1.2, 0.8, 0.75), (-0.5, 0.9, 0.9), (0.5, 0.9, 0.9), (1.2, 0.8, 0.75), (3.4, 0.25, 0.2, 0.9)],
               ["#b8c0cc", "#3868b8", "#b8c0cc", "#3868b8", "#b8c0cc"], y=9.5, lit=0.5)
        m.wing([(0, 10.2, 0.9, -0.9, 0.4), (0, 12.2, 0.25, -0.25, 0.12)], STEEL)
        m.lamp((0, 12.3, 0), 0.18, AMBER_LAMP)
        m.lamp((0, 8.3, 0), 0.4, "#d0f0ff")


def missile(girth, paint, band, fins):
    def build(m):
        m.lathe([(0, -4.9), (girth * 0.7, -5), (girth, -4.2), (girth, 1.6), (girth, 2.6), (girth * 0.65, 4), (0.05, 5)],
                [Glow("#ffd090"), DARK, paint, band, paint, band], axis="z", sides=8)
        for _ in m.around(fins, 45, "roll"):
            m.wing([(girth * 0.9, 0, -2, -4.2, 0.16), (girth + 1.1, 0, -3.8, -4.7, 0.08)], band)
            m.wing([(girth * 0.9, 0, 1.6, 0.6, 0.12), (girth + 0.5, 0, 0.8, 0.5, 0.06)], STEEL)
        m.mark("Thruster", (0, 0, -5), 180, girth * 0.7)
    return build


def mine(spikes, paint, lamp):
    def build(m):
        m.ball((0, 0, 0), 2, [DARK, paint, paint, Glow(lamp), paint, paint, DARK], 12, 7)
        m.ring(2.1, 0.4, 0.3, DARK, sides=12)
        for direction in even_sphere(spikes)[0]:
            m.rod(direction * 1.8, direction * 3, 0.17, STEEL)
            m.lamp(direction * 3.1, 0.25, lamp)
    return build


def shell(m):
    m.lathe([(0, -2.5), (0.7, -2.4), (0.8, -1.6), (0.8, 0.6), (0.5, 1.8), (0.05, 2.6)], [Glow(AMBER_LAMP), Glow(AMBER_LAMP), "#c8a048", STEEL], axis="z", sides=8)


def decoy(m):
    m.lathe([(0.3, -1.6), (0.8, -1.1), (0.8, -0.4), (0.8, 0.4), (0.8, 1.1), (0.3, 1.6)], [DARK, PALE, Glow("#fff0c0"), PALE, DARK], axis="z", sides=8)
    for _ in m.around(4, 0, "roll"):
        m.wing([(0.7, 0, -0.4, -1.2, 0.1), (2, 0, -1, -2, 0.05)], HAZARD)


# path: (build, radius, plate width)
MACHINES = {
    "Props/Container": (container, 2, 1.3),
    "Props/RequisitionPoints": (data_capsule, 2, 1.3),
    "Props/Wormhole": (wormhole, 60, 1.1),
    **{f"Props/Wreck{index}": (wreck, 6, 1.2) for index in range(1, 4)},
    **{f"Props/Debris{index}": (debris, 1, 1) for index in range(1, 6)},
    "Projectiles/Achilles": (missile(0.95, STEEL, "#d03028", 4), 1, 3),
    "Projectiles/Interceptor": (missile(0.5, PALE, "#2890e0", 3), 1, 3),
    "Projectiles/Lancer": (missile(0.7, PALE, "#e88820", 4), 1, 3),
    "Projectiles/Rocket": (missile(0.6, "#889470", HAZARD, 3), 1, 3),
    "Projectiles/Mine1": (mine(8, STEEL, AMBER_LAMP), 1, 2),
    "Projectiles/Mine2": (mine(14, "#8c4040", RED_LAMP), 1, 2),
    "Projectiles/Shell": (shell, 0.5, 3),
    "Projectiles/Decoy": (decoy, 0.5, 3),
}


def make():
    for kind in ROCKS:
        for index in range(1, 5):
            save_model(f"Asteroids/{kind}{index}", rock(f"{kind}{index}", kind, 1, 600 if kind == "TypeH" else 1000))
    save_model("Props/RockChunk", rock("RockChunk", "TypeB", 2, 120))
    save_model("Props/IceChunk", rock("IceChunk", "TypeH", 2, 60))
    save_model("Props/Sphere", planet_sphere())
    for path, (build, radius, plate) in MACHINES.items():
        model = Model(path, plate)
        build(model)
        save_model(path, finish(model, radius, bounding_sphere([model], centred=build is wreck)))
