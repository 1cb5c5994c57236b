"""The stations. Each is drawn about 20 units wide, with its docks near the plane that ships fly in."""
import numpy as np

from kit.bake import bounding_sphere, finish
from kit.gltf import save_model
from kit.mesh import OCTAGON, Glazing, Glow, Model
from parts import (AMBER_LAMP, BLUE_LAMP, DARK, GREEN_LAMP, HAZARD, PALE, RED_LAMP, STEEL, barrel, crate, dish, hangar,
                   mark_damage, mast, solar_panel, tank, turret)

COPPER, GOLD, RUST = "#c87a48", "#e0b850", "#96603e"
MOLTEN = Glow("#ff8a30")


class Station(Model):
    def __init__(self, name, main, trim, plate):
        super().__init__(name, plate)
        self.main, self.trim = main, trim

    def core(self, radius, bottom, top, centre=(0, 0, 0), sides=8):
        """An inhabited drum with a band of trim."""
        height = top - bottom
        self.drum([(radius * 0.6, bottom), (radius, bottom + height * 0.2), (radius, bottom + height * 0.7),
                   (radius * 0.95, bottom + height * 0.82), (radius * 0.6, top)], [STEEL, self.main, self.trim, self.main], centre, sides)

    def control_room(self, foot, radius):
        with self.at(foot, scale=radius):
            self.drum([(0.5, -0.3), (0.45, 0.5), (1, 0.8), (1, 0.85), (0.92, 1.2), (0.5, 1.4)], [STEEL, self.main, self.trim, Glazing("#8fe0ff"), self.main], lit=0)
            mast(self, (0, 1.4, 0), 1.6)

    def reactor(self, head, radius, length):
        """The finned power plant that hangs under most stations."""
        with self.at(head, scale=(radius, length, radius)):
            self.lathe([(0.6, 0.05), (0.6, -0.15), (1, -0.22), (1, -0.45), (0.8, -0.47), (0.8, -0.53), (1, -0.55), (0.7, -0.7), (0.15, -0.8), (0.05, -1)],
                       [DARK, STEEL, self.main, DARK, Glow(BLUE_LAMP), DARK, STEEL], sides=10)
            for _ in self.around(4, 45):
                self.block((1.4, -0.36, 0), (1.2, 0.3, 0.08), DARK, 1)

    def corridor(self, near, far, width=0.45):
        """A tube along z."""
        self.hull([(near, width, width), (far, width, width)], self.main, OCTAGON, lit=0.8)

    def docks(self, count, distance, width, depth, start=0):
        for _ in self.around(count, start):
            hangar(self, (0, 0, distance), width, depth, self.main)

    def guns(self, count, distance, size=0.5, start=0):
        """A ring of turrets, facing outward, on whatever lies there."""
        for angle in start + np.arange(count) * 360 / count:
            turret(self, self.top(distance * np.sin(np.radians(angle)), distance * np.cos(np.radians(angle))), size, angle, PALE)

    def dome(self, foot, radius, colour, sides=10):
        angles = np.linspace(0, 1.4, 4)
        self.drum([(radius * np.cos(a), radius * 0.75 * np.sin(a)) for a in angles], Glazing(colour, PALE), foot, sides)

    def stack(self, foot, radius, height, glow=MOLTEN):
        with self.at(foot, scale=(radius, height, radius)):
            self.lathe([(1.5, 0), (1, 0.15), (0.9, 0.7), (0.88, 0.8), (0.85, 0.95), (1, 1), (0.7, 1), (0.6, 0.97)],
                       [DARK, STEEL, self.trim, STEEL, DARK, DARK, glow], sides=10)

    def crane(self, foot, height, reach, yaw):
        with self.at(foot, yaw):
            self.truss((0, 0, 0), (0, height, 0), 0.45, HAZARD)
            self.truss((0, height, -reach * 0.25), (0, height, reach), 0.4, HAZARD)
            self.block((0, height, -reach * 0.25), (0.7, 0.7, 0.8), DARK)
            self.rod((0, height, reach * 0.9), (0, height * 0.55, reach * 0.9), 0.04, DARK, 3)
            self.block((0, height * 0.5, reach * 0.9), (0.6, 0.45, 1), RUST, 1)
            self.lamp((0, height + 0.4, 0), 0.14, AMBER_LAMP)

    def crates(self, corner, columns, rows, size=0.8):
        for column, row in np.ndindex(columns, rows):
            for level in range(self.rng.integers(1, 3)):
                offset = np.array([column * 1.08, level + 0.5, row * 1.9]) * size
                self.block(offset + corner, (size, size * 0.95, size * 1.75), self.rng.choice(["#b8502e", "#2f6f9e", "#c9a13a", "#4f8458", PALE]), 0.94)

    def works(self, length, width):
        """The deck that factories stand on: a dock at each end, turrets beside them, and power beneath."""
        self.hull([(-length, width * 0.55, 0.7), (-length + 1.5, width, 0.9), (-length + 2.2, width, 0.9), (length - 2.2, width, 0.9),
                   (length - 1.5, width, 0.9), (length, width * 0.55, 0.7)], [self.main, self.trim, self.main, self.trim, self.main], lit=0.7)
        self.docks(2, length + 2, 2.6, 2.6)
        self.guns(2, length - 0.4)
        self.reactor((0, -0.9, 0), 1.3, 5.5)


def trade_station(m):
    m.core(2.4, -2, 2.6)
    m.control_room((0, 2.6, 0), 1.3)
    m.reactor((0, -2, 0), 1.3, 5.5)
    m.ring(7, 1.6, 1.3, [m.main, m.trim, m.main], sides=20, lit=0.9)
    m.docks(4, 10.2, 2.3, 2.8)
    m.guns(4, 7, 0.42)
    for _ in m.around(4, 45):
        m.corridor(2, 6.4)
        m.block((0, 0, 8.6), (3, 0.3, 2.2), DARK, 1)
        m.crates((-0.86, 0.15, 8.7), 3, 1)


def bazaar(m):
    m.drum([(1.5, -3), (5, -1.3), (7, -0.6), (7, 0.5), (6.4, 0.8), (0.1, 0.9)], [STEEL, m.main, m.main, m.trim, m.main], sides=12)
    m.reactor((0, -3, 0), 1.1, 4.5)
    m.docks(4, 9.6, 2.3, 3.2)
    m.guns(4, 7.8, 0.42)
    onion = [(0.85, 0), (1.05, 0.4), (0.95, 0.8), (0.55, 1.2), (0.15, 1.5), (0.02, 2.1)]
    m.core(2.6, 0.4, 3.2)
    m.lathe([(r * 2, 3.1 + h * 2) for r, h in onion], GOLD)
    for _ in m.around(4, 45):
        m.drum([(0.9, 0.8), (0.7, 3.2), (1.05, 3.4), (0.8, 3.7)], [m.main, m.trim], (0, 0, 5), 6, lit=1)
        m.lathe([(r * 0.85, 3.7 + h * 0.85) for r, h in onion], m.trim, (0, 0, 5), sides=10)
    for _ in m.around(4):
        m.dome((0, 0.85, 4.5), 1.3, "#ffc878", 8)


def twin_wheels(m):
    m.core(1.7, -4.4, 4.4)
    m.control_room((0, 4.4, 0), 1.1)
    m.reactor((0, -4.4, 0), 1, 4)
    for y, radius in [(2.8, 5.4), (-2.6, 6.8)]:
        with m.at((0, y, 0)):
            m.ring(radius, 1.2, 1.1, [m.main, m.trim, m.main], sides=18, lit=1)
            for _ in m.around(3, 30):
                m.rod((0, 0, 1.4), (0, 0, radius), 0.3, STEEL, 6)
    for _ in m.around(4):
        m.corridor(1.4, 7.4, 0.55)
    m.docks(4, 9.8, 2.2, 2.8)
    m.guns(4, 8.2, 0.42)


def exchange(m):
    m.core(3.4, -1.6, 1.6)
    m.drum([(1.9, 1.5), (1.6, 4.6), (1.6, 5), (1.2, 7)], [m.main, m.trim, m.main], sides=6, lit=1)
    m.control_room((0, 7, 0), 1)
    m.reactor((0, -1.6, 0), 1.6, 6.5)
    for _ in m.around(4):
        m.hull([(2.6, 1, 0.7), (4, 1.5, 0.7), (8, 1.5, 0.7)], [m.trim, m.main], lit=0.8)
        m.crates((-0.4, 0.7, 4.6), 2, 2, 0.7)
    m.docks(4, 10.4, 2.4, 2.6)
    m.guns(4, 8.6, 0.42)
    for index in m.around(4, 45):
        m.truss((0, 0, 3), (0, 0, 6.4), 0.6, STEEL)
        m.core(1.1, -1.6, 2 + index % 2 * 1.4, (0, 0, 6.8), 6)


def slipway(m, length):
    """A cage of ribs round a hull that is still being plated."""
    for z in np.linspace(-length, length, 4):
        for _ in m.mirrored():
            m.loft([[(x + u * 0.3, y, z + v * 0.35) for u, v in [(1, 1), (1, -1), (-1, -1), (-1, 1)]]
                    for x, y in [(1.4, -2.4), (3, -1.2), (3, 1.6), (1.7, 2.8)]], [STEEL, m.trim, m.trim])
            m.lamp((1.6, 2.6, z), 0.22, "#f0f8ff")
    for _ in m.mirrored():
        m.truss((3, 1.5, -length), (3, 1.5, length), 0.55, STEEL)
        m.box((3.1, -0.9, 0), (0.8, 0.8, length * 2), m.main, lit=0.8)
    m.hull([(-length * 0.8, 1.2, 0.9), (-length * 0.3, 1.6, 1.1), (length * 0.15, 1.4, 1)], [PALE, "#a85038"])
    m.rod((0, -0.6, 0), (0, -0.2, length * 1.05), 0.16, DARK)
    for step in range(4):
        m.ring(1.15 - step * 0.2, 0.14, 0.16, STEEL, (0, 0, length * (0.3 + step * 0.2)), "z", 6)
    m.lamp((1.2, 0.6, length * 0.2), 0.25, BLUE_LAMP)


def yard_offices(m, z, width):
    with m.at((0, 0, z), 90):
        m.hull([(-width, 1.2, 1), (-width + 1.5, 1.8, 1.6), (-1, 1.8, 1.6), (1, 1.8, 1.6), (width - 1.5, 1.8, 1.6), (width, 1.2, 1)],
               [m.trim, m.main, m.trim, m.main, m.trim], lit=0.8)
        m.docks(2, width + 2, 2.2, 2.4)
    for _ in m.mirrored():
        hangar(m, (2, 0, z - 3.4), 2.2, 2, m.main, 180)
    for x, yaw in [(width + 0.8, 90), (-width - 0.8, 270), (width - 2, 0), (2 - width, 0)]:
        turret(m, m.top(x, z), 0.42, yaw, PALE)
    m.control_room((0, 1.6, z), 1.3)
    m.reactor((0, -1.6, z), 1.1, 4)


def shipyard(m):
    yard_offices(m, -6, 4.4)
    with m.at((0, 0, 2.4)):
        slipway(m, 6.2)
    m.crane((3.1, 1.6, 1), 2.6, 3.2, 280)


def advanced_shipyard(m):
    yard_offices(m, -6, 7)
    for _ in m.mirrored():
        with m.at((4.5, 0, 2.2)):
            slipway(m, 6)
    m.hull([(-4.4, 0.8, 1.2), (7, 0.8, 1.2), (10.5, 0.4, 0.4)], [m.main, m.trim], lit=1)
    m.crane((0, 1.2, 4), 3.6, 4.4, 70)
    dish(m, (3, 1.6, -6), 1.4)


def headquarters(m):
    m.drum([(1.6, -3.4), (3.6, -1.6), (4.6, -0.6), (4.6, 0.6), (3.8, 1.1), (2.2, 1.8)], [STEEL, m.main, m.main, m.trim, m.main], sides=12)
    m.drum([(1.9, 1.6), (1.3, 5), (2.3, 5.6), (2.3, 6), (1.2, 6.6), (0.7, 8.2)], [m.main, m.trim, Glazing("#8fe0ff"), m.main], lit=1)
    m.lamp((0, 8.9, 0), 0.6, BLUE_LAMP)
    m.reactor((0, -3.4, 0), 1.4, 6)
    m.ring(8.2, 0.9, 0.7, [m.main, m.trim, m.main], sides=24, lit=0.6)
    for _ in m.around(4):
        m.corridor(4.2, 8, 0.6)
    m.docks(4, 10.6, 2.1, 3)
    for _ in m.around(6, 30):
        m.lathe([(0.4, -1), (0.9, 0), (0.8, 0.6)], m.main, (0, 0, 8.2), sides=6, smooth=False)
    m.guns(6, 8.2, 0.5, 30)
    for _ in m.around(4, 45):
        m.wing([(0, 0.4, 5, 2.4, 0.7), (0, 4.4, 3.9, 2.7, 0.45), (0, 6, 3.3, 2.5, 0.35), (0, 10, 1.5, 1.3, 0.1)], [m.main, m.trim, m.main])
        m.wing([(0, -0.8, 4.4, 2.4, 0.6), (0, -5.4, 3.2, 2.8, 0.15)], m.main)


def military_outpost(m):
    m.drum([(2, -2.4), (4.8, -0.9), (4.8, 0.5), (4.2, 1), (2.6, 2)], [STEEL, m.main, m.trim, m.main], sides=6)
    m.control_room((0, 2, 0), 1.6)
    m.reactor((0, -2.4, 0), 1.3, 4.6)
    for _ in m.around(6, 30):
        m.hull([(3.6, 0.8, 0.6), (7, 0.7, 0.5)], DARK)
        m.drum([(0.6, -1.8), (1.6, -0.5), (1.6, 0.3), (1.2, 0.8)], [m.main, m.trim, m.main], (0, 0, 7.6), 6, lit=0)
    m.guns(6, 7.6, 0.9, 30)
    m.docks(2, 6.8, 2.6, 3)
    dish(m, (2.9, 1.5, 0), 1.1, 90)


def boulder(m, centre, radius, colour):
    angles = np.linspace(0.15, np.pi - 0.15, 9)
    turns = np.arange(14) * 2 * np.pi / 14
    rings = np.array([[(np.sin(a) * np.sin(t), np.cos(a) * 0.85, np.sin(a) * np.cos(t)) for t in turns] for a in angles])
    rings = m.to_world(rings * radius * m.rng.uniform(0.86, 1.1, (9, 14, 1)) + centre)
    for upper, lower in zip(rings, rings[1:]):
        for index in range(14):
            m.face(np.array([upper[index - 1], lower[index - 1], lower[index]]), colour)
            m.face(np.array([upper[index - 1], lower[index], upper[index]]), colour)
    m.face(rings[0], colour)
    m.face(rings[-1, ::-1], colour)


def pirate_outpost(m):
    boulder(m, (0, -0.8, 0), 4.2, "#6a5f58")
    m.core(2, 1.6, 4.4, (0.5, 0, 0), 6)
    m.control_room((0.5, 4.4, 0), 1)
    for _ in m.around(2):
        hangar(m, (0, 0, 7.4), 2.8, 4.4, RUST, lamp=RED_LAMP)
    for index in m.around(4, 45):
        m.truss((0, 0, 3), (0, 0, 6.6), 0.8, RUST)
        m.core(1.2, -1.2 - index % 2, 0.8, (0, 0, 6.8), 5)
    m.guns(4, 6.8, 0.65, 45)
    for _ in m.mirrored():
        m.rod((2.6, 0, 0), (6, 10, 0), 0.13, STEEL)
        m.wing([(3.3, 2.2, 0, -4.6, 0.06), (4.6, 5.8, 0, -3.8, 0.06), (4.85, 6.6, 0, -3.4, 0.06), (5.9, 9.6, 0, -0.6, 0.06)], ["#2c2c34", m.trim, "#2c2c34"])
        m.lamp((6, 10, 0), 0.25, RED_LAMP)
        tank(m, (4.4, -2, 0), 0.9, 4, RUST)
    m.reactor((0, -4, 0), 0.9, 4)


def small_outpost(m):
    m.core(3.4, -2.2, 2.4)
    m.control_room((0, 2.4, 0), 1.6)
    m.reactor((0, -2.2, 0), 1.4, 5)
    m.docks(2, 6.6, 3.2, 3.8)
    m.guns(2, 4.6, 0.7)
    for _ in m.mirrored():
        tank(m, (3.8, -0.8, 0), 0.9, 3.4, PALE, m.trim, "y")
        with m.at((3, 1, 0), pitch=25):
            solar_panel(m, (0, 0, 0), 7.5, 3.2)


def repair_shop(m):
    m.hull([(-7, 2.6, 1.4), (-6, 4.2, 2), (-3.4, 4.2, 2), (-2.4, 4, 1.7)], [STEEL, m.main, m.trim], lit=0.8)
    m.control_room((0, 2, -4.6), 1.3)
    m.reactor((0, -2, -4.6), 1.1, 4)
    m.box((0, -1.7, 2.4), (6, 0.4, 10), DARK)
    m.ring(2, 0.2, 0.1, Glow(AMBER_LAMP), (0, -1.45, 3), sides=16)
    for side in m.mirrored():
        m.hull([(-2.6, 0.8, 1), (6, 0.7, 0.8), (8.4, 0.5, 0.5)], [m.main, m.trim], x=3.6, y=-0.7, lit=0.7)
        hangar(m, (7, 0, -4.6), 3, 3.2, m.main, 90)
        for z in (0.6, 4.8):
            m.pipe([(3.6, 0, z), (4.2, 2.6, z), (1.8, 3.4, z), (1.1, 1.8, z)], 0.24, HAZARD)
            for joint in [(4.2, 2.6, z), (1.8, 3.4, z)]:
                m.ball(joint, 0.42, DARK, 8, 4)
            m.lamp((1.05, 1.6, z), 0.25, BLUE_LAMP)
    for x in (2, -2):
        turret(m, m.top(x, -5), 0.55, 90 * np.sign(x), PALE)


def bar(m):
    m.drum([(1, -3), (2.6, -1.6), (2.6, 0.8), (5, 1.8), (5.4, 2.2), (5, 3.4), (3.4, 4), (0.1, 4.2)],
           [STEEL, m.main, m.main, m.trim, Glazing("#ffc070"), m.main], sides=14)
    m.reactor((0, -3, 0), 0.9, 4)
    m.docks(2, 6.4, 2.8, 4.2, 90)
    m.ring(6.3, 0.16, 0.16, Glow("#ff48b8"), (0, 2, 0))
    m.ring(4.2, 0.14, 0.14, Glow("#48e8ff"), (0, -1.6, 0))
    for _ in m.around(3):
        m.pipe([(0, -1.6, 4.2), (0, -1.6, 2.4)], 0.08, STEEL)
        m.pipe([(0, 2, 5), (0, 2, 6.3)], 0.08, STEEL)
    for _ in m.around(2):  # a neon cocktail, which reads from any side
        with m.at(yaw=45):
            m.pipe([(1, 4.4, 0), (0, 4.6, 0), (0, 6.6, 0), (2, 8.8, 0)], 0.12, Glow("#48e8ff"))
    m.ring(2, 0.22, 0.22, Glow("#48e8ff"), (0, 8.8, 0), sides=14)
    m.lathe([(0.05, 6.7), (1.35, 8.2)], Glow("#e040a0"), sides=10)
    m.rod((0, 7.6, 0), (1, 9.8, 0.4), 0.06, Glow("#ffffff"))
    m.ball((0.75, 9.25, 0.3), 0.36, Glow(GREEN_LAMP), 8, 4)


def storage_locker(m):
    m.box((0, 0, 0), (3, 3, 11), m.main)
    hangar(m, (0, 0, 8), 4, 3, m.trim)
    for _ in m.around(4, 0, "roll"):
        for z in (-3.6, -0.4, 2.8):
            crate(m, (2.7, 0, z), (2.2, 2.6, 2.4))
    for z in (-5.4, -2, 1.2):
        m.ring(3.5, 0.4, 0.3, HAZARD, (0, 0, z), "z", 8)
    mast(m, (0, 1.3, 5.6), 3.4, AMBER_LAMP)


def platform(m, arms):
    m.core(3.4, -2, 1.2, sides=6)
    m.reactor((0, -2, 0), 1.7, 6)
    m.dome((0, 1.2, 0), 1.5, "#ff6048", 6)
    for _ in m.around(arms):
        m.hull([(2.4, 1.3, 0.8), (5, 1.9, 0.9), (6.4, 1.6, 0.7)], [DARK, m.main])
        m.wing([(0, -0.6, 6.4, 3.6, 0.7), (0, -4.6, 5.2, 4.4, 0.25)], m.trim)
    m.guns(arms, 4.6, 1.7)
    for _ in m.around(arms, 180 / arms - 90):
        with m.at(pitch=30):
            solar_panel(m, (2.8, 0, 0), 5.4, 2.4, 3)


def satellite(m):
    m.drum([(1, -2.4), (1.8, -1.6), (1.8, 1), (1.2, 1.6)], [STEEL, GOLD, m.main], sides=6, lit=0)
    m.reactor((0, -2.4, 0), 0.7, 3.4)
    for _ in m.mirrored():
        with m.at(pitch=30):
            solar_panel(m, (1.5, 0, 0), 8.4, 3.2)
    m.node = "Rotor"
    dish(m, (0, 1.6, 0), 2.6)
    m.node = "Body"


def buoy(m):
    m.drum([(0.3, -6), (1.8, -2), (2.4, -1), (2.4, 0.4), (1.2, 1.4)], [STEEL, m.main, m.trim, m.main], lit=0)
    m.ring(3.8, 0.6, 0.5, m.trim, (0, -0.3, 0), sides=16)
    m.truss((0, 1.2, 0), (0, 6, 0), 1.1, m.main)
    m.lathe([(0.9, 6), (0.8, 6.3), (0.8, 7.5), (1, 7.6), (0.1, 8.4)], [DARK, Glow(AMBER_LAMP), DARK, m.trim], sides=8)
    for _ in m.around(4):
        m.rod((0, -0.3, 2), (0, -0.3, 3.8), 0.2, STEEL)
        m.lamp((0, 0.2, 3.8), 0.35, AMBER_LAMP)


def farm(m):
    m.core(2, -1.6, 2)
    tank(m, (0, 3.4, 0), 1.1, 3.2, "#68a8d0", PALE, "y")
    m.reactor((0, -1.6, 0), 1, 4.6)
    for _ in m.around(2):
        m.corridor(1.6, 7, 0.55)
    m.docks(2, 9.4, 2.4, 2.6)
    m.guns(2, 7.8)
    for index in m.around(4, 52):
        with m.at(yaw=-14 * (index % 2)):
            m.corridor(1.6, 4.4)
            m.drum([(0.6, -1.8), (2.5, -0.6), (3, -0.1), (3, 0.3)], [STEEL, m.main, m.trim], (0, 0, 6.8), 12, lit=0.4)
            m.dome((0, 0.3, 6.8), 2.8, ("#3c9040", "#78982c")[index % 2], 12)


def brewery(m):
    m.works(6.4, 3)
    for z in (-3.2, 0, 3.2):
        m.lathe([(1.3, 0.8), (1.5, 1.2), (1.5, 2.4), (1.55, 2.6), (1.2, 3.3), (0.5, 3.9), (0.25, 4.6), (0.22, 5.8)], [DARK, COPPER, GOLD, COPPER], (0, 0, z))
        for _ in m.mirrored():
            tank(m, (4.4, 0, z), 1.2, 3.6, "#a87848", DARK, "y")
            m.pipe([(0, 5.7, z), (3, 4.4, z), (4.4, 3, z), (4.4, 1.6, z)], 0.17, COPPER)
    m.rod((0, 5.7, -3.2), (0, 5.7, 3.2), 0.2, COPPER)


def rations_factory(m):
    m.works(7, 3.4)
    for z in (-4, -1.8, 0.4):
        for _ in m.mirrored():
            m.lathe([(1, 0.8), (1, 3.6), (1, 4.1), (1, 5), (0.2, 5.8)], [PALE, m.trim, PALE, STEEL], (1.15, 0, z), sides=12)
    m.box((0, 1.8, 3.6), (4, 2, 3), m.main, lit=1)
    m.truss((0, 2.8, 4), (0, 6, 0.4), 0.6, HAZARD)
    m.truss((0, 6, 0.4), (0, 6, -4), 0.6, HAZARD)
    for _ in m.mirrored():
        m.hull([(-4, 1.2, 0.9), (-2, 1.2, 0.9), (0, 1.2, 0.9), (2, 1.2, 0.9), (4, 1.2, 0.9)], Glazing("#58983c", PALE), x=4.8)


def hospital(m):
    m.core(3.6, -1.6, 2.2, sides=12)
    m.reactor((0, -1.6, 0), 1.3, 5)
    for index in m.around(4):
        m.hull([(2.8, 1.3, 1.2), (6, 1.6, 1.3), (6.8, 1.6, 1.3), (7.6, 1.3, 1)], [m.main, m.trim, m.main], lit=1)
        if index % 2:
            m.core(1.9, -1.6, 1.5, (0, 0, 8))
            m.dome((0, 1.5, 8), 1.1, "#a0f0e0", 8)
    m.docks(2, 9.8, 2.6, 2.4)
    m.guns(2, 5.4)
    m.rod((0, 2, 0), (0, 4, 0), 0.4, STEEL, 8)
    for size in [(3.6, 1.1, 1.1), (1.1, 3.6, 1.1), (1.1, 1.1, 3.6)]:
        m.box((0, 5.4, 0), size, m.trim)
        m.block((0, 5.4, 0), np.where(np.array(size) > 2, 4.1, 0.7), Glow("#70ffb8"), 1)


def pod_factory(m):
    m.works(7, 2.6)
    m.hull([(-4.6, 0.7, 1.6), (4.6, 0.7, 1.6)], m.trim, y=2.4)
    m.control_room((0, 4, 0), 1)
    for _ in m.mirrored():
        for z in np.linspace(-4, 4, 6):
            for x, y in [(2, 2.8), (4, 0.2)]:
                m.lathe([(0.25, -1.5), (0.6, -1.1), (0.6, -0.2), (0.6, 0.9), (0.25, 1.5)], [STEEL, PALE, Glow("#3880a8"), PALE], (x, y, z), "x", 8)
        m.wing([(1.6, -0.8, 3, -3, 0.15), (5, -3.6, 2, -2, 0.1)], "#9cc4dc")


def jewellery_factory(m):
    m.core(4, -1.6, 1.4)
    m.reactor((0, -1.6, 0), 1.3, 5)
    m.docks(2, 7.4, 2.6, 3.8)
    m.guns(2, 5.4)
    m.drum([(0.1, 2), (2.6, 5.2), (2.6, 5.5), (1.6, 6.6), (0.02, 6.62)], ["#a058e0", GOLD, Glazing("#b070e8", GOLD)])
    for _ in m.around(4, 45):
        m.wing([(0, 1, 3.4, 1.8, 0.5), (0, 4.4, 3.7, 2.9, 0.35), (0, 6.4, 2.4, 2.1, 0.15)], GOLD)
    for _ in m.around(2, 90):
        m.corridor(3.4, 6)
        m.core(1.6, -1.4, 1, (0, 0, 7), 6)
        m.dome((0, 1, 7), 1, "#e0a8ff", 6)
    m.ring(7, 0.3, 0.3, GOLD, (0, -1.2, 0))


def arms_factory(m):
    m.works(7, 3.2)
    m.hull([(-4.6, 1.7, 1.1), (0.6, 1.7, 1.1), (1.6, 1.4, 0.8, -0.3)], [m.main, m.trim], y=1.9, lit=0.7)
    for z in (-3.8, -2.2, -0.6):
        m.stack((0, 2.9, z), 0.45, 2.8)
    for _ in m.mirrored():
        m.box((4.4, 0, -2), (2.2, 2.2, 4.4), m.trim)
        for y in (-0.5, 0.5):
            barrel(m, (4.4, y, 0), 6.4, 0.24)
        m.ring(1.1, 0.25, 0.2, Glow(RED_LAMP), (4.4, 0, 8), "z", 12)
        m.rod((2.4, 0, 5), (3.4, 0, 8), 0.12, STEEL)
    m.crates((-0.9, 0.9, 3.4), 3, 1)


def vehicle_plant(m):
    m.works(7.4, 4.4)
    for z in (-4.6, -2.6, -0.6):
        m.loft([[(x, 0.8, z - 1), (x, 0.8, z + 1), (x, 3, z + 1), (x, 2, z - 1)] for x in (-2.6, 2.6)], m.main)
        m.block((0, 2.5, z + 1), (4.6, 0.55, 0.08), Glow("#ffe0a0"), 1)
    for x, z in np.ndindex(4, 2):
        with m.at((x * 1.1 - 1.65, 1.15, 1.8 + z * 2), scale=0.4):
            m.hull([(-1.6, 0.7, 0.4), (0, 0.9, 0.6), (1.8, 0.3, 0.25)], ("#e03828", "#f0c030", "#30a0e0")[(x + z) % 3])
    m.crane((3, 0.6, 2.6), 3.6, 4, 270)
    for _ in m.mirrored():
        tank(m, (5.2, -0.2, -1.6), 0.9, 6, m.trim)
    m.stack((-3.2, 0.4, -3), 0.5, 4.4)


def laboratory(m):
    m.core(2.2, -1.4, 1.4)
    m.reactor((0, -1.4, 0), 1, 4.6)
    m.ring(6.2, 0.7, 0.7, [m.main, Glow("#50f0d0"), m.main], sides=28)
    m.rod((0, 1, 0), (0, 3, 0), 0.5, STEEL, 8)
    m.ball((0, 4, 0), 1.1, Glow("#40d8c0"))
    for tilt in (35, -35):
        with m.at((0, 4, 0), roll=tilt):
            m.ring(2.1, 0.25, 0.2, m.trim, sides=18)
    for _ in m.around(4):
        m.corridor(1.8, 6)
    m.docks(2, 8.6, 2.4, 3)
    m.guns(2, 6.6)
    for _ in m.around(2, 90):
        m.core(1.7, -1.4, 1.4, (0, 0, 6.4))
        dish(m, (0, 1.4, 6.4), 1.7)
    for _ in m.around(4, 45):
        m.box((0, 0, 6.2), (1.1, 1.2, 1.2), m.trim)


def refinery(m):
    m.works(7, 3)
    m.lathe([(2, 0.8), (2.1, 1.6), (1.9, 1.7), (1.9, 2.1), (2.1, 2.2), (1.6, 3.4), (0.8, 4)], [STEEL, DARK, MOLTEN, DARK, m.main], (0, 0, 2.4), sides=12)
    m.stack((0, 3.8, 2.4), 0.65, 3)
    for x, z, height in [(0.9, -1.2, 7.4), (-0.9, -2.4, 6), (0.7, -3.9, 4.6)]:
        m.stack((x, 0.8, z), 0.55, height)
        m.pipe([(x, height * 0.6, z), (x, height * 0.6, 1), (0, 2.8, 2)], 0.15, HAZARD)
    for _ in m.mirrored():
        for z in (-3.4, 0, 3.4):
            m.ball((4.8, 0, z), 1.55, [PALE] * 3 + [m.trim] + [PALE], 14, 7)
            m.pipe([(4.8, 1.4, z), (4.8, 2.1, z), (2, 2.1, z), (2, 0.6, z)], 0.14, STEEL)
        m.truss((6.4, 0, -4.6), (6.4, 0, 4.6), 0.5, DARK)


def scrapyard(m):
    m.works(7, 3.4)
    m.box((0, 1.8, -3.4), (3.4, 2, 2.6), m.trim)
    m.block((0, 1.7, -2.05), (2.4, 0.9, 0.1), MOLTEN, 1)
    m.stack((0.8, 2.8, -3.6), 0.5, 2.6)
    for side in (1, -1):
        m.block((side * 5.4, -0.6, 0), (4, 0.3, 8), DARK, 1)
        m.crane((side * 1.8, 0.8, 1.6 * side + 1.4), 3.8, 4.6, side * 90 + 15)
        for _ in range(22):
            spot = m.rng.uniform((4.2, -0.1, -3.2), (6.6, 1, 3.2)) * (side, 1, 1)
            with m.at(spot, *m.rng.uniform(0, 360, 3)):
                m.block((0, 0, 0), m.rng.uniform((0.5, 0.15, 0.9), (1.4, 0.9, 2.2)), m.rng.choice([RUST, STEEL, "#a84838", PALE, "#50687a"]), 0.6)


# name: (build, radius, main paint, trim, plate width)
STATIONS = {
    "TradeStation": (trade_station, 90, "#ccd2d8", "#2878c0", 0.9),
    "TradeStationAlGhat": (bazaar, 100, "#dcc8a0", "#209890", 0.9),
    "TradeStationLambda": (twin_wheels, 100, "#d4d4dc", "#8050c0", 1.0),
    "TradeStationTEF": (exchange, 110, "#b8c4d0", "#e09020", 1.0),
    "Shipyard": (shipyard, 110, "#b8bcc0", "#e09828", 1.2),
    "AdvancedShipyard": (advanced_shipyard, 150, "#d4dae0", "#2890d0", 1.4),
    "SectorHQ": (headquarters, 130, "#e0e2e6", "#c89830", 1.0),
    "MilitaryOutpost": (military_outpost, 70, "#8c9684", "#b83028", 1.0),
    "BlackSailOutpost": (pirate_outpost, 60, "#6c6c76", "#b82828", 1.0),
    "SmallOutpost": (small_outpost, 35, "#c8ccc8", "#d07028", 1.4),
    "RepairShop": (repair_shop, 45, "#b8bec4", "#e8b020", 1.0),
    "Bar": (bar, 35, "#8a84a0", "#c03890", 1.4),
    "StorageLocker": (storage_locker, 20, "#a8acb0", "#d08828", 1.9),
    "LaserIII": (lambda m: platform(m, 2), 12, "#a8b0b8", "#d88020", 1.7),
    "LaserV": (lambda m: platform(m, 3), 16, "#8890a0", "#c02828", 1.7),
    "SmallSatellite": (satellite, 10, PALE, "#2878c0", 1.4),
    "Navbuoy": (buoy, 10, PALE, "#e05820", 1.6),
    "Farm": (farm, 60, "#dcdcd0", "#58983c", 1.2),
    "Brewery": (brewery, 50, "#c4b8a0", "#984828", 1.1),
    "RationsFactory": (rations_factory, 55, "#c8c8b8", "#78a030", 1.1),
    "Hospital": (hospital, 55, "#f0f4f4", "#20b080", 1.0),
    "HypersleepPodFactory": (pod_factory, 55, "#ccd8e0", "#4888c8", 1.1),
    "JewelleryFactory": (jewellery_factory, 50, "#e0dce4", "#7840b0", 1.0),
    "LightArmsFactory": (arms_factory, 55, "#8c9098", "#a83028", 1.1),
    "VehiclePlant": (vehicle_plant, 65, "#b8c0c8", "#e06820", 1.2),
    "Laboratory": (laboratory, 50, "#e4e8ec", "#20a8b0", 1.0),
    "Refinery": (refinery, 70, "#a8a098", "#d86820", 1.1),
    "Scrapyard": (scrapyard, 60, "#968a7c", "#b86828", 1.1),
}


def make():
    for name, (build, radius, *paints) in STATIONS.items():
        station = Station(name, *paints)
        build(station)
        mark_damage(station, 6)
        save_model(f"Stations/{name}", finish(station, radius, bounding_sphere([station], centred=False)))
