"""The fifteen ship series. Each is drawn about 20 units long and then scaled to its radius."""
from dataclasses import dataclass

from kit.bake import bounding_sphere, finish
from kit.gltf import save_model
from kit.mesh import BLADE, BOX, OCTAGON, WEDGE, Glazing, Glow, Model
from parts import (AMBER_LAMP, DARK, GREEN_LAMP, HAZARD, PALE, RED_LAMP, STEEL, barrel, crate, dish, engine, greebles,
                   hangar, mark_damage, mast, tank, turret)

BLUE_FLAME, AMBER_FLAME, VIOLET_FLAME = "#58c0ff", "#ffa040", "#b880ff"

# Main and trim paint of the variants that do not wear their series' own.
LIVERIES = {"": ("#a4a8ab", "#70757b"), "X": ("#626b7a", "#f0b030"), "P": ("#f2f3f0", "#1fa0b8"), "M": ("#dcae32", "#45484e"),
            "H": ("#b9b2a4", "#d8641e"), "ML": ("#8d9078", "#e8c030"), "EQ": ("#d6cfc0", "#7a48b0")}


class Ship(Model):
    def __init__(self, series, variant, paints=None):
        super().__init__(series.name, series.plate)
        self.variant = variant
        self.main, self.trim = paints or LIVERIES.get(variant, (series.main, series.trim))
        self.flame = series.flame
        self.armed = variant != ""
        self.elite = variant == "X"
        series.build(self)
        mark_damage(self, 4)

    def engine(self, mouth, radius, length, paint=None):
        engine(self, mouth, radius, length, paint or self.main, self.flame)

    def turrets(self, size, *places):
        """Turrets on the upper hull at (x, z, yaw)."""
        barrels = 3 if self.elite else 2 if self.armed else 0
        for x, z, yaw in places:
            turret(self, self.top(x, z), size, yaw, self.trim if self.elite else PALE, barrels)

    def gun(self, breech, length, radius=0.13):
        """A fixed forward gun."""
        self.mark("Turret", (breech[0], breech[1], breech[2] + length))
        if self.armed:
            barrel(self, breech, length, radius * (1.3 if self.elite else 1))

    def canopy(self, front, back, width, y):
        length = front - back
        self.hull([(back, width * 0.6, width * 0.3), (back + length * 0.3, width, width * 0.9), (back + length * 0.36, width, width * 0.9),
                   (back + length * 0.68, width * 0.9, width * 0.78), (front, width * 0.35, width * 0.15, -width * 0.2)],
                  [self.main, self.trim, Glazing()], OCTAGON, y=y)

    def bridge(self, z, y, width, height):
        """A command tower with a band of lit glass."""
        with self.at((0, y, z), scale=(width, height, width)):
            outline = [(0.5, 1), (1, 0.4), (1, -0.9), (0.7, -1.2), (-0.7, -1.2), (-1, -0.9), (-1, 0.4), (-0.5, 1)]
            decks = [(-0.4, 0.85, 1.3), (0.5, 0.62, 0.8), (0.68, 1, 1), (0.8, 1.04, 1.04), (0.9, 1.04, 1.04), (1.05, 0.75, 0.8)]
            self.loft([[(u * w, level, v * d) for u, v in outline] for level, w, d in decks],
                      [self.main, DARK, Glow("#8fe0ff"), self.trim, self.main])
        mast(self, (0, y + height, z - width * 0.5), height * 0.9)

    def stern_hatch(self, z, size):
        """Loading doors, where the chase camera would otherwise see a blank wall."""
        with self.at((0, 0, z), scale=size):
            self.block((0, 0, 0), (2.3, 1.7, 0.16), self.trim, 1)
            for _ in self.mirrored():
                self.block((0.5, 0, -0.06), (0.9, 1.4, 0.16), self.main, 1)
                self.block((0.5, 0.3, -0.12), (0.5, 0.25, 0.1), Glow("#ffe2a0"), 1)
                self.lamp((1.15, 0.85, -0.1), 0.13, RED_LAMP)

    def running_light(self, side, position, size=0.16):
        self.lamp(position, size, GREEN_LAMP if side > 0 else RED_LAMP)

    def mining_head(self, position, size):
        with self.at(position, scale=size):
            self.lathe([(0.7, -2), (1, -1.2), (1, -0.2), (0.6, 0), (0.55, 0.25), (0.1, 1.2)],
                       [DARK, HAZARD, DARK, Glow(AMBER_LAMP), STEEL], axis="z", sides=8)
            for _ in self.around(3, 90, "roll"):
                self.wing([(0.8, 0, 0.6, -1.2, 0.3), (1.35, 0, 2, 0, 0.15)], STEEL)


def shuttle(m):
    m.hull([(-5.5, 1.9, 1.5), (-4, 2.6, 2), (-2.6, 2.6, 2), (-1.8, 2.6, 2), (2.5, 2.6, 2), (5.2, 2.1, 1.25, -0.6), (6.8, 1.3, 0.6, -1.05)],
           [DARK, m.main, m.trim, m.main, m.main, m.trim], BOX)
    m.box((0, 0.5, 0.4), (5.4, 1, 3), DARK, lit=1)
    m.hull([(2.2, 1.8, 0.7, 1.4), (3.1, 1.75, 0.7, 1.15), (5, 1.45, 0.4, 0.45)], [m.main, Glazing()], BOX)
    m.box((0, 2.1, -1.4), (2.2, 0.7, 4), m.trim)
    for side in m.mirrored():
        m.wing([(2.3, -0.4, 0, -4, 0.8), (4, 0, -1, -4.2, 0.6)], STEEL)
        m.engine((4.3, 0.1, -6.6), 1, 6.6)
        m.wing([(4.6, 1, -2.6, -5.4, 0.3), (5.3, 2.7 + m.elite, -4.8, -6.2, 0.15)], m.trim)
        m.pipe([(1.8, -1.8, -3), (2.3, -2.7, -3.4), (2.3, -2.7, 3), (1.8, -1.8, 2.4)], 0.18, DARK)
        m.lamp((0.8, -1, 6.95), 0.22, "#fff4d8")
        m.running_light(side, (5.55, 0.1, -2))
    m.gun((0, -1.8, 4.4), 3)
    m.stern_hatch(-5.87, 1.1)
    greebles(m, 6, (0.3, 1.7), (-4.5, 1.5), 0.5)
    mast(m, (1, 2, -3.8), 1.8)


def flyer(m):
    m.hull([(-5, 1.2, 1.1), (-2, 1.7, 1.3), (-1, 1.7, 1.3), (3, 1.3, 1), (7.5, 0.55, 0.45, -0.2), (9.5, 0.12, 0.12, -0.3)],
           [m.main, m.trim, m.main, m.main, m.trim])
    m.canopy(5.4, 0.2, 0.85, 0.85)
    m.engine((0, 0, -7.8), 1.25, 4, DARK)
    m.ring(4.2, 0.4, 2.2, [m.trim, m.main, STEEL, DARK, STEEL, m.main], (0, 0, -4.4), "z", 24)
    for _ in m.around(3, 90, "roll"):
        m.wing([(1, 0, -0.6, -4.6, 0.45), (4.1, 0, -3.5, -5.2, 0.25)], m.main)
        m.hull([(-6.4, 0.25, 0.25), (-4.4, 0.42, 0.42), (-1.2 + 2 * m.elite, 0.1, 0.1)], m.trim, x=4.3)
        m.lamp((4.3, 0, -6.55), 0.2, m.flame)
    for side in m.mirrored():
        m.wing([(0.8, -0.1, 5.4, 3, 0.25), (2.5, -0.3, 3.6, 2.7, 0.1)], m.trim)
        m.running_light(side, (2.55, -0.3, 3.1))
        m.gun((1.5, -0.6, 0.4), 4)
    greebles(m, 4, (0.1, 0.7), (-3, 0), 0.35)


def hornet(m):
    m.hull([(-7.5, 0.2, 0.2, 0.3), (-4, 1.1, 0.9), (-1, 1.5, 1.2), (0, 1.5, 1.2), (3, 1.1, 0.9), (7.2, 0.35, 0.3, -0.35)],
           [DARK, m.main, m.trim, m.main, m.main])
    m.canopy(4.8, -0.2, 0.75, 0.85)
    m.gun((0, -0.8, 4.6), 3.6)
    for side in m.mirrored():
        m.engine((2.1, 0.1, -6.4), 0.95, 6.4, m.trim)
        m.wing([(2.6, 0, -0.6, -5, 0.6), (5, -0.3, 0.6, -2.9, 0.4), (5.8, -0.4, 1.2, -2, 0.35), (7.4, -0.6, 2.6, -0.2, 0.22)], [m.main, m.trim, m.main])
        m.hull([(-1.4, 0.25, 0.25), (0, 0.4, 0.4), (3, 0.35, 0.35)], DARK, x=7.5, y=-0.6)
        m.gun((7.5, -0.6, 2.8), 3.2)
        m.wing([(2.2, 0.9, -2.6, -5.4, 0.3), (3.3, 3.2, -5.4, -6.8, 0.12)], m.main)
        m.running_light(side, (7.5, -0.6, -1.6))
        if m.elite:
            m.wing([(2.4, -0.7, -2, -5.2, 0.3), (4.4, -2.8, -0.6, -2.2, 0.12)], m.trim)
    greebles(m, 5, (0.2, 2.2), (-4, -0.8), 0.38)


def raptor(m):
    m.hull([(-4.2, 1.6, 0.6), (-1, 2.6, 1.2), (3, 1.9, 0.95), (6.5, 0.7, 0.35, -0.15), (8, 0.12, 0.1, -0.25)], [m.main, m.main, m.main, m.trim], BLADE)
    m.canopy(5.2, 0.4, 0.65, 0.68)
    m.gun((0, -0.7, 4), 3.4)
    for side in m.mirrored():
        m.wing([(1.2, 0, 5, -3.4, 1), (4.2, -0.1, 1.6, -4.8, 0.75), (6.8, -0.5, -1.4, -5.4, 0.4), (7.5, -0.7, -2.3, -5.9, 0.3),
                (9, -1.6, -5.6, -7.6, 0.1)], [m.main, m.main, m.trim, DARK])
        m.engine((1.9, 0.35, -5.6), 0.7, 5, DARK)
        m.wing([(3.3, 0.2, -1.4, -4.4, 0.28), (2.4 + 2.4 * m.elite, 2.3, -4.6, -6, 0.1)], m.trim)
        m.rod((1.7, 0.32, 3.9), (6.6, -0.3, -1.5), 0.09, Glow(m.flame), 4)
        m.gun((3.8, -0.4, 0.6), 3.6)
        m.running_light(side, (9, -1.6, -6.6))
    greebles(m, 6, (0.2, 4.5), (-3.4, 0), 0.32, m.main)


def drake(m):
    m.hull([(-4, 1.4, 1.1), (-2.5, 1.9, 1.5), (1.5, 1.9, 1.5), (2.4, 1.8, 1.4), (5, 1.2, 0.9, -0.3), (6, 0.8, 0.5, -0.5)], [DARK, m.main, m.trim, m.main], BOX)
    m.canopy(5.2, 0.9, 0.9, 1.05)
    m.engine((0, 0, -5.8), 1, 2.6)
    m.gun((0, -1.2, 4), 3.6, 0.22)
    for side in m.mirrored():
        m.wing([(1.6, 0, 1.6, -2.8, 0.9), (4.4, 0, 1.2, -2.6, 0.7), (7.4, -0.5, 0.2, -2, 0.3)], m.main)
        m.hull([(-6, 0.9, 0.9), (-3, 1.1, 1.2), (3, 1.1, 1.2), (4, 1.1, 1.2), (6.4, 0.7, 0.65, -0.2)], [m.main, m.main, m.trim, DARK], x=4.3)
        m.engine((4.3, 0, -7.8), 0.8, 2.4, DARK)
        m.wing([(4.3, 0.7, -3.4, -6, 0.35), (4.3, 3, -5.6, -7.2, 0.2)], m.trim)
        m.gun((4.3, -0.2, 6), 2.6, 0.2)
        m.running_light(side, (7.5, -0.5, -1))
        if m.armed:
            tank(m, (6.5, -1, -0.2), 0.45, 4, PALE, "#c03828", sides=8)
    m.turrets(0.75, (0, -1.6, 180))
    greebles(m, 6, (2, 4.8), (-2.5, 2.5), 0.42)
    m.wing([(-4.3, 2.8, -5.5, -7, 0.2), (4.3, 2.8, -5.5, -7, 0.2)], m.main)


def pioneer(m):
    m.hull([(-6.5, 1.8, 1.4), (-4.5, 3.3, 2.3), (-3.2, 3.4, 2.4), (2, 3.4, 2.4), (3, 3.2, 2.2), (4.6, 1.5, 1.2, 0.3)],
           [DARK, m.trim, m.main, m.trim, m.main], lit=1 if m.variant == "P" else 0.3)
    m.hull([(4, 1.2, 1), (6, 1.9, 1.25), (7.4, 1.8, 1.15), (7.9, 1.6, 0.9, -0.1), (9, 1, 0.45, -0.45)], [STEEL, m.main, Glazing(), m.main], y=0.5)
    m.turrets(0.62, (0, 6.3, 0), (0, -4.1, 180))
    for side in m.mirrored():
        m.wing([(2.4, 0.6, -2.4, -5.8, 0.8), (5, 1.3, -4, -6.4, 0.5)], STEEL)
        m.engine((5.1, 1.3, -8.6), 1.1, 6.2)
        m.running_light(side, (6.5, 1.3, -5))
        if m.variant == "P":
            m.hull([(-3, 0.7, 0.6), (-2, 1, 0.9), (2, 1, 0.9), (3.6, 0.4, 0.4)], m.main, x=3.7, y=-1.1, lit=1)
        elif m.armed:
            for z in (-1.8, 1.2):
                crate(m, (3.9, -0.9, z), (1.6, 1.6, 2.4))
        if m.elite:
            m.wing([(5.3, 2.3, -4.4, -7, 0.3), (6, 4, -6.6, -7.8, 0.12)], m.trim)
    if m.variant == "P":
        m.hull([(-2.4, 1.2, 0.5), (-1.4, 1.4, 0.8), (1.4, 1.4, 0.8), (2.6, 0.9, 0.3)], [m.main, Glazing("#ffdf9e"), m.main], y=2.3)
        m.box((0, 3.1, 0), (1.7, 0.25, 3), m.trim)
    else:
        greebles(m, 9, (0.2, 1.5), (-2.8, 2.6), 0.6)
    mast(m, (-1.1, 2.3, 2.2), 2)
    m.stern_hatch(-6.85, 0.95)


def ranger(m):
    m.hull([(-7, 2, 1.2), (-5, 2.9, 1.5), (-1, 2.7, 1.4), (0, 2.5, 1.35), (4, 1.9, 1), (5, 1.8, 0.9)], [DARK, m.main, m.trim, m.main, DARK], WEDGE, lit=0.4)
    m.bridge(-2.2, 1.4, 1.1, 1.4)
    for side in m.mirrored():
        m.hull([(2, 0.7, 0.8), (6, 0.85, 0.75), (7, 0.75, 0.65), (10, 0.25, 0.25, -0.2)], [m.main, m.trim, m.main], x=1.55, y=-0.2)
        m.wing([(2.4, -0.4, 0.4, -5.6, 0.8), (4.6, -0.6, -2.6, -6, 0.55), (5.6, -0.8, -3.8, -6.4, 0.4), (7, -1.1, -5.8, -7.2, 0.15)], [m.main, m.trim, m.main])
        m.engine((1.9, 0.1, -9), 1.1, 3.6, STEEL)
        m.wing([(2, 1, -4.8, -7.4, 0.3), (2.8, 2.9 + m.elite * 0.8, -7.4, -8.6, 0.12)], m.trim)
        m.running_light(side, (7.05, -1.1, -6.5))
    m.turrets(0.68, (0, 2.4, 0), (3.8, -3.4, 0), (-3.8, -3.4, 0), (0, -5.4, 180))
    greebles(m, 9, (0.7, 1.6), (-6, 6), 0.36)
    if m.variant == "M":
        m.mining_head((0, -0.2, 7.2), 0.75)
    if m.variant in ("H", "M"):
        for _ in m.mirrored():
            tank(m, (3.2, -0.7, 2), 1, 5.4, m.trim, PALE)
    if m.elite:
        m.rod((0, -0.2, 5), (0, -0.2, 8.6), 0.22, Glow(m.flame))


def venture(m):
    m.drum([(1.2, -1.1), (3.6, -0.55), (4.2, -0.2), (4.2, 0.2), (3.7, 0.5), (3.2, 0.68), (1.6, 1.1)],
           [STEEL, m.main, DARK, m.main, m.trim, m.main], (0, 0, 4.4), 12, lit=0.9)
    m.lathe([(1.3, 1), (1.25, 1.35), (0.9, 1.7), (0, 1.9)], [Glow("#8fe0ff"), m.main], (0, 0, 4.4), sides=12)
    m.hull([(-7, 1.2, 1), (-5.5, 2, 1.3), (-3.6, 2, 1.3), (-2.6, 1, 0.9), (2, 1.1, 0.8)], [DARK, m.trim, m.main, STEEL], BOX)
    m.turrets(0.55, (2.3, 5.6, 0), (-2.3, 5.6, 0), (0, -5.6, 180))
    m.engine((0, 0, -9), 1, 2.6)
    for side in m.mirrored():
        m.engine((2.5, -0.3, -8), 0.7, 4.6)
        for z in (-1.8, 0):
            m.ball((1.7, -0.1, z), 0.9, PALE, 10, 6)
        m.pipe([(2.4, -0.7, 5.5), (3.4, -1.7, 7.6), (2.2, -1.6, 9.8)], 0.24, HAZARD)
        m.wing([(2.3, -1.6, 10.2, 9.2, 0.4), (1.2, -1.6, 10.6, 10.3, 0.15)], DARK)
        m.wing([(1.6, 0.8, -3.6, -6, 0.15), (4.8, 2, -4, -6, 0.1)], "#2c4ea8")
        m.running_light(side, (4.15, 0, 4.4))
    if m.armed:
        dish(m, (0, 1, -2.8), 1.7, 20)
    greebles(m, 5, (0.1, 0.7), (-1.5, 1.5), 0.35)


def hauler(m):
    m.hull([(5.6, 1.3, 1.1), (6.4, 2.1, 1.6), (7.2, 2.1, 1.6), (8.8, 2.1, 1.6), (9.4, 1.9, 1.2, -0.2), (10.4, 1.4, 0.7, -0.6)],
           [DARK, m.trim, m.main, Glazing(), m.main], BOX, lit=0.8)
    m.box((0, 0, 0), (1.1, 1.5, 12), DARK)
    m.truss((0, 1.2, -6), (0, 1.2, 6), 0.7, STEEL)
    m.hull([(-8.6, 2.4, 1.7), (-7.4, 2.7, 1.9), (-6.6, 2.7, 1.9), (-5.6, 1.6, 1.2)], [m.main, m.trim, m.main], BOX)
    m.turrets(0.5, (0.9, 7.8, 0), (-0.9, 7.8, 0), (0, -7.4, 180))
    mast(m, (0, 1.5, 6.5), 1.8)
    for side in m.mirrored():
        for y in (-0.9, 0.9):
            m.engine((1.45, y, -10.4), 0.78, 2.4, STEEL)
        m.wing([(2.5, 0, -6.4, -8.4, 0.3), (4.4 + m.elite, 0, -7.6, -8.9, 0.12)], m.trim)
        m.running_light(side, (2.75, 0.8, -7))
    for z in (-3.7, 0, 3.7):
        m.box((0, 0, z), (4.4, 0.5, 0.6), STEEL)
        for x in (-1, 1):
            hauler_load(m, x, z)
    if m.variant == "M":
        for _ in m.mirrored():
            m.mining_head((2.7, -0.8, 8.6), 0.7)


def hauler_load(m, side, z):
    if m.variant == "P":
        m.hull([(z - 1.6, 0.9, 0.9), (z - 1, 1.2, 1.3), (z + 1, 1.2, 1.3), (z + 1.6, 0.9, 0.9)], [m.trim, m.main, m.trim], x=side * 2, lit=1)
    elif m.variant == "M":
        m.block((side * 2, 0, z), (1.8, 2.2, 2.4), m.main, 1.35)
        m.lathe([(1.2, 1.1), (0.7, 1.5), (0, 1.7)], "#6e5a48", (side * 2, 0, z), sides=6, smooth=False)
    elif m.elite:
        m.box((side * 2, 0, z), (2.6, 2.6, 3), m.main, section=OCTAGON)
        m.box((side * 2, 0, z), (2.75, 2.75, 0.3), m.trim, section=OCTAGON)
    elif m.armed:
        for x in (1.6, 3.5) if m.variant == "H" else (1.6,):
            for y in (-0.85, 0.85):
                crate(m, (side * x, y, z), (1.8, 1.5, 2.9))


def ares(m):
    m.hull([(-8, 1.9, 1.2), (-6, 2.5, 1.5), (-2, 2.3, 1.4), (-1, 1.6, 1.2), (6, 1.3, 1)], [DARK, m.main, m.trim, m.main], lit=0.6)
    m.hull([(5.4, 1.6, 1), (6.4, 3.9, 1.15), (7.3, 4, 1.15), (8.6, 3.5, 0.95), (10, 1.8, 0.4)], [DARK, m.trim, m.main, m.main], BOX, lit=0.5)
    m.bridge(-3.2, 1.4, 1.15, 1.8)
    m.engine((0, 0, -10.2), 1.1, 2.8, STEEL)
    for side in m.mirrored():
        m.hull([(-7.4, 0.9, 0.8), (-3.4, 1.05, 0.9), (-2.6, 1.05, 0.9), (-0.4, 0.5, 0.4)], [m.main, m.trim, m.main], BOX, x=3.1, y=-0.3)
        m.engine((3.1, -0.3, -9.2), 0.75, 2.2, STEEL)
        m.pipe([(1.6, 0, -1), (1.6, 0, 5.6)], 0.22, STEEL)
        m.running_light(side, (4.1, 0, 6.9))
        if m.elite:
            m.wing([(3.7, 0, 8.2, 6.2, 0.5), (4.5, 0, 6.4, 2.6, 0.15)], m.trim)
    m.turrets(0.72, (0, 7.2, 0), (0, 2, 0), (-3.1, -4.6, 270), (3.1, -4.6, 90), (0, -6.4, 180))
    greebles(m, 7, (1.2, 2.8), (6.4, 8.4), 0.36)
    greebles(m, 7, (0.3, 1.1), (-1.4, 5), 0.3)


def creon(m):
    m.hull([(-7, 1.2, 1.3), (-5, 1.6, 1.7), (1, 1.4, 1.4), (2, 1.3, 1.3), (5.6, 0.7, 0.6, -0.2)], [DARK, m.main, m.trim, m.main], lit=0.7)
    m.bridge(-2.8, 1.5, 1, 1.5)
    m.stern_hatch(-7.3, 0.7)
    for side in m.mirrored():
        m.box((2.2, 0, -3), (2.4, 1, 3.6), STEEL)
        m.box((2, 0, 2), (2.2, 0.6, 1.2), DARK)
        m.hull([(-7.4, 1.2, 1.1), (-6, 1.5, 1.4), (4.6, 1.5, 1.4), (5.6, 1.5, 1.4), (9.6, 0.9, 0.4, -0.7)], [DARK, m.main, m.trim, m.main], BOX, x=4.1, lit=0.3)
        m.engine((4.1, 0, -9.4), 1.1, 2.4, STEEL)
        m.running_light(side, (5.7, 0, 5))
        for z in (-1.6, -0.3, 1, 2.3, 3.6):
            for x in (3.55, 4.65):
                if m.variant == "ML":
                    m.ball((x, 1.6, z), 0.5, [DARK, DARK, Glow(RED_LAMP), DARK], 6, 4)
                else:
                    m.lathe([(0.48, 1.3), (0.45, 1.6), (0.32, 1.6), (0, 2 if m.armed else 1.5)], [DARK, PALE, "#d04030" if m.armed else DARK], (x, 0, z), sides=6)
        if m.elite:
            m.wing([(5.4, 0, -1, -6, 0.5), (7.4, -0.4, -5, -7.4, 0.15)], m.trim)
    m.turrets(0.6, (0, 3.2, 0), (0, 0, 0), (-4.1, -4.2, 270), (4.1, -4.2, 90), (0, -5.6, 180))
    greebles(m, 5, (3.4, 4.8), (5.8, 8), 0.35)


def orion(m):
    m.hull([(-7.5, 2, 0.9), (-5, 3, 1.3), (-1, 2.4, 1.15), (3.6, 2, 0.9), (4.6, 1.8, 0.8), (8.6, 0.9, 0.45), (11.5, 0.15, 0.12)],
           [DARK, m.main, m.main, m.trim, m.main, m.trim], BLADE, lit=0.8)
    m.hull([(-6, 0.8, 0.5), (-2, 1, 0.6), (0.4, 0.6, 0.3)], m.main, BOX, y=1.3, lit=1)
    m.bridge(-3, 1.8, 0.8, 1.1)
    hangar(m, (0, -1.5, 1.5), 1.7, 6, m.main)
    for side in m.mirrored():
        m.wing([(2.2, 0, -0.4, -5.6, 0.6), (4.2, 0.1, -2.8, -6, 0.45), (5.6, 0.5, -4, -6.4, 0.35)], [m.main, m.trim])
        m.hull([(-8, 0.55, 0.6), (-4, 0.7, 0.75), (-3, 0.7, 0.75), (1.8 + 2 * m.elite, 0.1, 0.15)], [m.main, m.trim, m.main], x=5.8, y=0.5)
        m.rod((5.8, 1.25, -7), (5.8, 1.3, -4.2), 0.13, Glow(m.flame), 4)
        m.engine((5.8, 0.5, -9.2), 0.55, 1.6, DARK)
        m.engine((1, 0, -9.2), 0.72, 2.4, STEEL)
        m.wing([(0.9, -0.8, -3, -6.6, 0.3), (1.9, -2.8, -6.4, -7.8, 0.1)], m.trim)
        m.running_light(side, (6.55, 0.5, -3.5), 0.12)
    m.turrets(0.48, (0, 6.6, 0), (0, 4.2, 0), (0, 1.8, 0), (-3.4, -4.2, 270), (3.4, -4.2, 90), (0, -5.4, 180))
    greebles(m, 14, (0.8, 1.9), (-6, 4), 0.26)


def magnus(m):
    m.hull([(-8, 2, 1.5), (-6.5, 2.4, 1.8), (6, 2.2, 1.6), (7, 2.1, 1.5), (9.5, 1.4, 0.7, 0.6)], [DARK, m.main, m.trim, m.main], BOX, lit=0.8)
    m.hull([(-7.4, 2.4, 0.2), (-5, 3.1, 0.22), (6, 3.1, 0.22), (10, 1.7, 0.18)], "#565d68", BOX, y=1.9)
    m.turrets(0.5, (1.5, 7.2, 0), (-1.5, 7.2, 0), (-2.3, 2.6, 270), (2.3, 2.6, 90), (0, -6.4, 180))
    for z in range(-4, 10, 2):
        m.block((0, 2.2, z), (0.16, 0.06, 1.1), Glow("#ffe9b0"), 1)
    with m.at((2.3, 0, 0)):
        m.bridge(-2.6, 2.3, 0.9, 1.9)
    for side in m.mirrored():
        hangar(m, (3.9, -0.2, 5), 2.7, 6, m.main)
        hangar(m, (5.6, -0.2, -3.4), 2.7, 3.6, m.trim, 90)
        m.engine((1.1, 0, -10), 0.92, 2.4, STEEL)
        m.engine((3.3, -0.2, -9), 0.75, 4.2)
        m.rod((1, 2.17, -5), (1, 2.17, 8.6), 0.06, m.trim, 4)
        m.running_light(side, (3.15, 2, 6), 0.12)
        if m.variant == "EQ":
            for z in (-4.4, -0.4, 1, 4.6):
                crate(m, (-1.9 if z < 0 else 3.9, 2.5 if z < 0 else 1, z), (1.1, 0.8, 1.3))
        if m.elite:
            m.wing([(2, -1.4, 3, -6, 0.5), (4, -3, -3, -7, 0.15)], m.trim)
    greebles(m, 8, (3.2, 4.6), (-1, 3.6), 0.32)


def thunder(m):
    m.hull([(-8.4, 2.6, 1.6), (-7, 3.6, 2), (-3, 3.6, 2), (-2.2, 3.5, 1.9), (0.6, 2.8, 1.5)], [DARK, m.main, m.trim, m.main], lit=0.8)
    m.bridge(-4.2, 1.9, 1.2, 1.8)
    hangar(m, (0, -2.2, -0.6), 2.2, 5, m.main)
    m.lathe([(0.9, 0), (0.9, 2), (0.45, 2.4), (0.45, 9.4), (0.3, 9.5)], [DARK, DARK, STEEL, Glow(m.flame)], axis="z", sides=10)
    for z in (3.2, 4.8, 6.4, 8):
        m.lathe([(0.6, -0.25), (0.85, -0.1), (0.85, 0.1), (0.6, 0.25)], [DARK, Glow(m.flame) if m.armed else STEEL, DARK], (0, 0, z), "z", 10)
    for side in m.mirrored():
        m.hull([(-0.5, 0.9, 1.3), (6.6, 0.8, 1.1), (7.6, 0.8, 1.1), (11, 0.4, 0.45)], [m.main, m.trim, m.main], BOX, x=1.85, lit=0.4)
        m.hull([(-7.6, 0.9, 1), (-3, 1.1, 1.2), (-0.6, 0.5, 0.6)], [m.main, m.trim], x=4.4, y=-0.3)
        m.engine((1.3, 0, -10.4), 1.1, 2.6, STEEL)
        m.engine((4.4, -0.3, -9.2), 0.8, 2, STEEL)
        m.running_light(side, (5.55, -0.3, -3), 0.12)
        if m.elite:
            m.wing([(2.5, 0, 8, 1, 0.4), (3.9, 0, 4, 0, 0.12)], m.trim)
    m.turrets(0.6, (0, -1.2, 0), (1.85, 3.6, 0), (-1.85, 3.6, 0), (-4.4, -4.6, 270), (4.4, -4.6, 90), (1.1, -6.9, 180), (-1.1, -6.9, 180))
    greebles(m, 14, (1.2, 3), (-6, 1.6), 0.34)


def overlord(m):
    m.hull([(-8, 3, 1.3), (-6.4, 3.6, 1.6), (2, 2.8, 1.4), (5.6, 2.2, 1.2), (6.6, 2.5, 1.3), (7.6, 2.3, 1.2), (11, 0.7, 0.5, -0.3)],
           [DARK, m.main, m.main, DARK, m.trim, m.main], WEDGE, lit=0.7)
    m.hull([(-6.8, 1.4, 0.6), (-1, 1.4, 0.6), (1.6, 0.9, 0.4, -0.1)], m.main, BOX, y=1.9, lit=1)
    m.bridge(-3.4, 2.5, 1.2, 2)
    m.wing([(0, -1.2, 9, 4, 0.7), (0, -3, 8.6, 7, 0.2)], m.trim)
    m.wing([(0, -1.4, 0, -6.6, 0.8), (0, -3.4, -4.6, -7.4, 0.25)], m.main)
    m.engine((0, 0, -10.4), 1.15, 2.8, STEEL)
    for side in m.mirrored():
        m.box((3.8, -0.3, -3), (2, 1, 5), DARK)
        m.hull([(-7.4, 1, 0.9), (-6, 1.3, 1.15), (-0.6, 1.3, 1.15), (0.4, 1.3, 1.15), (4.4, 0.45, 0.45, -0.3)], [DARK, m.main, m.trim, m.main], x=5.1, y=-0.2, lit=0.8)
        m.engine((2.1, -0.2, -9.8), 0.78, 2.2, STEEL)
        m.engine((5.1, -0.2, -9), 0.78, 2, STEEL)
        hangar(m, (3.4, -1.5, 1.6), 1.6, 5, m.main)
        m.wing([(6.2, -0.2, -3, -6.6, 0.4), (7.3 + m.elite * 0.7, 0.2 + m.elite, -6, -7.6, 0.12)], m.trim)
        m.running_light(side, (6.45, -0.2, 0), 0.11)
    m.turrets(0.6, (0, 7.4, 0), (0, 4, 0), (0, 0, 0), (-5.1, -1.4, 270), (5.1, -1.4, 90), (-5.1, -4.6, 270), (5.1, -4.6, 90), (0, -6, 180))
    greebles(m, 14, (1, 2.4), (-6.4, 5), 0.28)


@dataclass
class Series:
    build: callable
    radius: float
    variants: str
    main: str
    trim: str
    flame: str
    plate: float

    @property
    def name(self):
        return self.build.__name__.title()


SERIES = [
    Series(shuttle, 4, "A X", "#e4e2da", "#e07828", BLUE_FLAME, 1.5),
    Series(flyer, 4.5, "A X", "#e6eaee", "#20a890", BLUE_FLAME, 1.2),
    Series(hornet, 5.5, "A X", "#d8dadc", "#d83828", AMBER_FLAME, 1.15),
    Series(raptor, 6.5, "A X", "#707890", "#8858d8", VIOLET_FLAME, 1.15),
    Series(drake, 7, "A", "#8f9c78", "#e0d0a0", AMBER_FLAME, 1.4),
    Series(pioneer, 9, "A P X", "#dcd2b8", "#3878b0", BLUE_FLAME, 1.4),
    Series(ranger, 9.5, "A H M X", "#d0d6de", "#2860c8", BLUE_FLAME, 1.35),
    Series(venture, 10, "A", "#e2ded2", "#38985c", BLUE_FLAME, 1.3),
    Series(hauler, 14, "A P H M X", "#c4c6c2", "#c04830", AMBER_FLAME, 1.6),
    Series(ares, 14, "A X", "#b4bac2", "#b82c2c", AMBER_FLAME, 1.25),
    Series(creon, 15, "A ML X", "#93a8b4", "#e88028", BLUE_FLAME, 1.45),
    Series(orion, 20, "A X", "#e4e8ee", "#2090d0", BLUE_FLAME, 1.1),
    Series(magnus, 22, "A X EQ", "#aeb8c4", "#28a0a0", BLUE_FLAME, 1.5),
    Series(thunder, 26, "A X", "#b8b0a0", "#c85020", VIOLET_FLAME, 1.3),
    Series(overlord, 30, "A X", "#c2c6ce", "#a02038", AMBER_FLAME, 1.35),
]


def make():
    for series in SERIES:
        ships = {series.name + variant: Ship(series, variant) for variant in ["", *series.variants.split()]}
        if series.build is flyer:
            ships["TesterSpeedy"] = Ship(series, "X", ("#e02838", "#ffffff"))
        sphere = bounding_sphere(ships.values())
        for name, ship in ships.items():
            ship.markers = ships[series.name].markers
            save_model(f"Ships/{name}", finish(ship, series.radius, sphere))
