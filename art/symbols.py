"""White sprites that the interface tints: equipment icons, HUD marks, map symbols and formations."""
import numpy as np

from kit.draw import (X, Y, blob, both, circle, cut, disc, glyph, line, points_of, polygon, rectangle, regular, sector, spun,
                      symmetric, turned, union)
from kit.files import save_png

SHIP = "50,8 84,90 50,70 16,90"
ROCK = "30,16 62,10 88,36 84,68 58,90 24,82 10,48"


def placed(points, x, y, scale):
    return polygon((points_of(points) - 50) * scale + (x, y))


def missile():
    body = polygon(symmetric("50,2 57,12 60,24 60,62 73,78 73,88 59,81 50,81"))
    return union(cut(body, rectangle(0, 25, 100, 29)), polygon("44,86 56,86 50,100"))


def equipment():
    bolt = polygon("57,22 34,55 48,55 43,80 67,45 52,45")
    crest = symmetric("50,7 66,15 85,18 84,48 78,66 66,82 50,93")
    mount = polygon(symmetric("50,58 68,58 78,72 78,88 50,88"))
    shell = cut(polygon(symmetric("50,14 55,23 58,38 58,84 50,84")), rectangle(0, 42, 100, 46), rectangle(0, 74, 100, 77))
    return {
        "Capacitor": cut(union(rectangle(25, 15, 75, 92, 7), rectangle(40, 6, 60, 18, 2)), bolt),
        "PowerGenerator": union(spun(cut(disc(50, 50, 18, 46), disc(50, 50, 12, 40)), 3), disc(50, 50, 8)),
        "Engine": union(polygon(symmetric("50,6 64,6 64,22 60,28 76,50 50,50")), blob(symmetric("50,57 64,59 62,75 50,96"))),
        "Shield": union(line(crest, 7, True), polygon((crest - 50) * 0.64 + 50)),
        "Cloak": union(line(SHIP, 6, True) * (Y % 14 < 9), polygon(SHIP) * (X < 50)),
        "Hyperdrive": union(*[line([(x, 20), (x + 24, 50), (x, 80)], 10) for x in (14, 38, 62)]),
        "Laser": union(turned(union(rectangle(38, 62, 62, 98, 4), rectangle(43, 50, 57, 64), rectangle(48, 16, 52, 46)), 45), polygon(regular(16, [21, 7] * 8, 0, (74, 26)))),
        "MiningLaser": union(cut(placed(ROCK, 62, 62, 0.82), line("40,40 58,58 56,76", 6), line("58,58 80,54", 5)), line("10,10 24,24", 16), line("20,20 48,48", 4)),
        "MineLayer": union(cut(disc(50, 50, 28), circle(50, 50, 11, 5)), spun(union(line("50,12 50,24", 6), disc(50, 10, 5.5)), 8)),
        "PhotonBurst": union(*[polygon(regular(8, [size, size * 0.36] * 4, 0, centre)) for size, centre in [(32, (64, 36)), (19, (33, 66)), (11, (14, 86))]]),
        "PlasmaPulse": union(cut(disc(63, 37, 28), circle(63, 37, 16, 5)), line("36,64 10,90", 8), line("28,44 12,60", 6), line("56,72 40,88", 6)),
        "Autocannon": union(*[np.roll(shell, shift, 1) for shift in (-135, 0, 135)]),
        "Artillery": union(mount, line("50,62 80,22", 12), line("75,17 87,26", 8), rectangle(12, 84, 88, 92, 2)),
        "Launcher": turned(missile(), 45),
        "Tractor": union(disc(50, 86, 10), rectangle(38, 6, 62, 26, 3), *[circle(50, 86, radius, 6) * polygon("50,92 2,20 98,20") for radius in (22, 36, 50)]),
        "Countermeasure": union(disc(50, 50, 11), spun(line("50,30 50,10", 7), 6), spun(disc(50, 16, 5), 6, 30)),
        "PassengerModule": union(disc(42, 18, 11), line("42,38 45,60 68,60 76,88", 13), line("22,34 28,76 56,76", 6)),
        "Turret": union(mount, both(rectangle(54, 12, 62, 60, 2)), rectangle(12, 84, 88, 92, 2)),
        "Electronics": union(cut(rectangle(24, 24, 76, 76, 6), line("39,39 61,39 61,61 39,61", 4, True)), spun(union(*[line([(x, 10), (x, 24)], 6) for x in (35, 50, 65)]), 4)),
        "DamageControl": turned(cut(union(disc(50, 22, 21), line("50,30 50,92", 15)), rectangle(41, 0, 59, 24, 4)), 45),
        "Default": cut(union(disc(50, 50, 32), spun(polygon("43,7 57,7 60,24 40,24"), 8)), disc(50, 50, 14)),
    }


BAY_ICONS = {"Capacitor": "Capacitor", "Countermeasure": "Countermeasure", "Electronics": "Electronics", "Engine": "Engine",
             "Hyperdrive": "Hyperdrive", "Mine": "MineLayer", "Turret": "Turret", "PowerGenerator": "PowerGenerator", "Shield": "Shield",
             "TractorBeam": "Tractor", "PassengerModule": "PassengerModule", "Mining": "MiningLaser", "DamageControl": "DamageControl"}


def hud():
    def arc(degrees):
        return union(circle(50, 50, 44, 8), disc(50, 50, 44) * 0.3) * sector(degrees)

    return {
        "Arc90": arc(90), "Arc180": arc(180), "Arc360": arc(360),
        "Brackets": spun(line("3,26 3,9 9,3 26,3", 3), 4), "BracketCorner": line("8,92 8,30 30,8 92,8", 12),
        "SmallBrackets": spun(line("8,32 8,8 32,8", 8), 4), "SmallBracketsShip": spun(line("34,22 50,6 66,22", 8), 4),
        "SmallBracketsCargo": circle(50, 50, 38, 8) * spun(sector(54), 4, 45),
        "Arrow": polygon("50,12 90,84 50,64 10,84"), "Missile": missile(),
        "Crosshair": union(circle(50, 50, 30, 3) * spun(sector(56), 4, 45), spun(line("50,6 50,28", 3), 4), disc(50, 50, 2.5)),
        "Waypoint": union(line(regular(4, 42), 7, True), polygon(regular(4, 16))),
        "ShieldFacing": circle(50, 50, 45, 8) * sector(53), "Ring": circle(50, 50, 48, 2), "Disc": disc(50, 50, 49),
    }


def chart():
    spiral = regular(60, np.linspace(8, 43, 60))
    return {
        "Ship": polygon(SHIP), "Fleet": union(placed(SHIP, 50, 30, 0.55), both(placed(SHIP, 76, 72, 0.5))),
        "Station": union(line(regular(6, 42), 9, True), polygon(regular(6, 20))),
        "Turret": union(line(regular(3, 42, 0, (50, 58)), 9, True), disc(50, 58, 9)),
        "Satellite": turned(union(disc(50, 50, 13), both(rectangle(68, 35, 97, 65)), line("10,50 90,50", 5)), -35),
        "Cargo": cut(polygon(regular(6, 42)), spun(line("50,50 50,96", 6), 3)),
        "Wormhole": union(disc(50, 50, 9), spun(line(spiral, 7), 2)),
        "War": both(union(polygon("12,8 22,10 74,62 66,70 14,18"), line("56,80 80,56", 8), line("72,72 86,86", 7), disc(89, 89, 6))),
        "Asteroid": cut(polygon(ROCK), disc(38, 40, 9), disc(62, 62, 6)),
        "AsteroidField": union(*[placed(ROCK, *place) for place in [(36, 36, 0.6), (74, 62, 0.42), (36, 80, 0.3), (78, 22, 0.22)]]),
        "IceField": spun(union(line("50,50 50,8", 6), line("37,16 50,28 63,16", 5)), 6),
        "GasCloud": union(disc(28, 58, 19), disc(48, 42, 23), disc(72, 57, 20), rectangle(28, 56, 72, 77)),
        "Planet": turned(union(cut(disc(50, 50, 29), cut(disc(50, 50, 50, 19), disc(50, 47, 38, 8)) * (Y > 50)), cut(disc(50, 50, 48, 15), disc(50, 49, 39, 9))), -22),
        "Debris": union(polygon("12,30 46,10 40,46 24,52"), polygon("56,24 90,40 70,66 52,50"), polygon("26,66 48,58 64,88 36,86")),
        "Sector": union(circle(50, 50, 44, 6), disc(50, 50, 33)),
        "Home": cut(polygon(symmetric("50,10 94,50 80,50 80,88 50,88")), rectangle(41, 60, 59, 90)),
        "Selection": circle(50, 50, 45, 5) * spun(sector(64), 4, 45),
        "Connection": np.clip((36 - abs(Y - 50)) / 12, 0, 1), "ConnectionStub": np.clip((36 - abs(Y - 50)) / 12, 0, 1) * (1 - X / 100),
    }


def formations():
    places = {"Wedge": [(50, 24), (32, 48), (68, 48), (14, 72), (86, 72)], "Line": [(x, 50) for x in (14, 38, 62, 86)],
              "Column": [(50, y) for y in (13, 38, 63, 88)], "Box": [(30, 30), (70, 30), (30, 70), (70, 70)],
              "Circle": [(50, 50), *regular(6, 37)], "Echelon": [(16 + 22 * i, 16 + 22 * i) for i in range(4)]}
    return {name: union(*[placed(SHIP, x, y, 0.27) * (0.7 if index else 1) for index, (x, y) in enumerate(ships)]) for name, ships in places.items()}


def make():
    icons = equipment()
    bays = {f"{bay}Bay": icons[icon] for bay, icon in BAY_ICONS.items()} | {"Default": icons["Default"]}
    for folder, shapes in {"ComponentIcons": icons, "ComponentBayTypeIcons": bays, "Hud": hud(), "Map": chart(), "Formations": formations()}.items():
        for name, shape in shapes.items():
            save_png(f"Textures/UI/{folder}/{name}", glyph(shape, 256 if name in ("Brackets", "Ring", "ShieldFacing") else 128))
