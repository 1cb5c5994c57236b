"""Cargo icons: each is a little model, photographed."""
import numpy as np
from PIL import Image

from kit.bake import finish
from kit.files import rgb, save_png
from kit.gltf import load_model
from kit.mesh import ROUND, Glazing, Glow, Model
from kit.raster import render
from parts import BLUE_LAMP, DARK, HAZARD, PALE, STEEL, barrel, tank
from props import rock, torn_plate

SIZE = (128, 128)
GOLD, BRASS = "#f4c848", "#d0a850"


def ingots(m):
    for x, y in [(-1.1, 0), (1.1, 0), (0, 1.1)]:
        m.block((x, y, 0), (2, 1.1, 4.6), "#b8d0e8", 0.82)


def gem(m, colour="#d8f4ff"):
    m.lathe([(0, -1.9), (2, 0), (2, 0.2), (1.15, 1.1)], colour, sides=8, smooth=False)


def jewellery(m):
    m.ring(2, 0.45, 0.8, GOLD, axis="z")
    with m.at((0, 3, 0), scale=0.62):
        gem(m, "#ff5090")


def grain(m):
    for roll in (-24, 0, 24):
        with m.at(yaw=38), m.at(roll=roll):
            m.rod((0, -2.4, 0), (0, 4.4, 0), 0.09, "#b89840")
            for step in range(9):
                with m.at((0, 2 + step * 0.36, 0), roll=30 if step % 2 else -30):
                    m.lathe([(0, 0), (0.24, 0.35), (0, 1)], "#f4d070", sides=6)
    m.ring(0.22, 0.2, 0.4, "#b04030", sides=8)


def vials(m):
    for x in (-1.2, 0, 1.2):
        m.lathe([(0.2, -2), (0.48, -1.7), (0.48, 0.6), (0.48, 1.3), (0.56, 1.3), (0.56, 1.9)], [Glow("#e040c0"), Glow("#e040c0"), "#c8d8e8", DARK], (x, 0, 0), sides=10)
    m.box((0, -1.2, 0), (4, 0.5, 1.2), STEEL)


def hover_bike(m):
    m.hull([(-2.6, 0.5, 0.4, 0.3), (-1.2, 0.6, 0.35), (0.6, 0.7, 0.7, 0.3), (3, 0.25, 0.2, -0.2)], ["#e04028", DARK, "#e04028"])
    m.pipe([(-1, 1.4, 0.5), (0, 1.1, 0.9), (1, 1.4, 0.5)], 0.1, PALE)
    for z in (-1.9, 1.9):
        m.lathe([(0.8, -0.3), (1, -0.15), (0.9, 0.2)], [Glow(BLUE_LAMP), PALE], (0, -0.6, z))


def water(m):
    m.lathe([(1.4, -2.2), (1.7, -1.9), (1.7, -0.7), (1.72, 0.3), (1.7, 1), (0.55, 2), (0.6, 2.1), (0.6, 2.7)], ["#48a8f0", "#48a8f0", PALE, "#48a8f0", "#88d0ff", PALE])


def flask(m):
    m.lathe([(1.8, -2), (2, -1.7), (1.2, 0), (0.55, 1.3), (0.55, 2.3), (0.7, 2.35), (0.6, 2.9)], ["#68e038", "#68e038", "#c8e0e8", "#c8e0e8", "#a07848"])


def scrap(m):
    for colour in ("#a06040", STEEL, "#b0b4b8"):
        with m.at(m.rng.uniform(-0.6, 0.6, 3), *m.rng.uniform(-50, 50, 3)):
            torn_plate(m, colour)


def medipack(m):
    m.box((0, 0, 0), (4.4, 3.2, 1.2), "#f4f6f6")
    m.pipe([(-0.9, 1.5, 0), (-0.8, 2.2, 0), (0.8, 2.2, 0), (0.9, 1.5, 0)], 0.16, DARK)
    for size in [(2.2, 0.7, 0.1), (0.7, 2.2, 0.1)]:
        m.block((0, 0, 0.95), size, Glow("#20b070"), 1)


def chip(m):
    with m.at(pitch=35):
        m.block((0, 0, 0), (3.4, 0.5, 3.4), "#586070", 0.92)
        m.block((0, 0.3, 0), (1.5, 0.15, 1.5), Glow("#40d0f0"))
        for _ in m.around(4):
            for x in np.linspace(-1.2, 1.2, 5):
                m.block((x, -0.1, 2), (0.3, 0.15, 0.9), GOLD, 1)


def circuit_board(m):
    with m.at(pitch=35):
        outline = np.array([(-2, 0, -2), (2, 0, -2), (2, 0, 0.4), (1, 0, 0.7), (0.8, 0, 1.8), (-0.2, 0, 1.4), (-2, 0, 2)])
        m.loft([outline, outline + (0, 0.15, 0)], "#389058")
        for x, z in [(-1.1, -1), (0.5, -1.2), (-1, 0.6)]:
            m.block((x, 0.3, z), (1.1, 0.3, 0.9), DARK)
        m.lathe([(0.35, 0), (0.35, 1)], PALE, (0.6, 0, 0.1), sides=8)
        m.pipe([(1.5, 0.2, -1), (2.2, 0.8, 0), (2, 0.4, 1.6)], 0.09, "#e05030")


def tins(m):
    for centre in [(-1.3, 0, 0), (1.3, 0, 0), (0, 1.7, 0)]:
        m.lathe([(1.25, -0.8), (1.2, -0.55), (1.2, 0.55), (1.25, 0.8)], [PALE, "#88b038", PALE], centre)


def ale(m):
    m.lathe([(1.6, -2), (1.5, -1.6), (1.55, 1.5), (1.7, 1.7), (1.5, 2.2), (0, 2.5)], [PALE, "#f0a020", "#fff8e8"])
    with m.at(yaw=38):
        m.pipe([(-1.5, 1, 0), (-2.6, 0.8, 0), (-2.6, -0.8, 0), (-1.5, -1.2, 0)], 0.26, PALE)


def rifle(m):
    with m.at(yaw=-60, pitch=-28):
        m.hull([(-3.6, 0.25, 0.7, -0.3), (-2, 0.25, 0.3), (-1.4, 0.4, 0.55), (1.4, 0.35, 0.45)], [STEEL, DARK, PALE])
        barrel(m, (0, 0.1, 1.2), 2.6, 0.18)
        m.block((0, 0, 0.2), (0.9, 0.25, 1.6), Glow("#50e8ff"), 1)
        m.rod((0, -0.3, -0.9), (0, -1.5, -1.3), 0.28, STEEL)
        m.rod((0, 0.8, -1), (0, 0.8, 0.4), 0.2, STEEL)


def sleep_pod(m):
    with m.at(yaw=-10, pitch=25):
        m.hull([(-2.8, 1.1, 0.8), (-1.8, 1.3, 1), (0.6, 1.2, 1), (2.8, 0.9, 0.7)], [PALE, Glazing("#68c8f0", PALE), PALE])


def produce(m):
    m.block((0, -0.8, 0), (3.6, 1.4, 2.8), "#b08850", 1.15)
    for index, colour in enumerate(["#e03828", "#78c030", "#f09020", "#f0d030", "#e03828", "#78c030"]):
        m.ball((index % 3 * 1.2 - 1.2, 0.3 + index % 2 * 0.2, index // 3 * 1.2 - 0.6), 0.72, colour)


def fuel(m):
    for x in (-1.1, 1.1):
        tank(m, (x, 0, 0), 1, 4.6, "#e05028", HAZARD, "y")
        m.rod((x, 2.2, 0), (x, 2.8, 0), 0.25, PALE)


def bust(skin, visor, height):
    def build(m):
        m.hull([(-0.7, 2.3, 1), (0.7, 2.3, 1)], skin, ROUND, y=-2.1)
        m.ring(1, 0.4, 0.5, STEEL, (0, -1.1, 0))
        m.ball((0, 0.3, 0), 1.55, skin)
        with m.at((0, 0.35, 0.62), scale=(1.2, height, 1.1)):
            m.ball((0, 0, 0), 1, visor)
    return build


def shells(count, girth, tip):
    def build(m):
        for index in range(count):
            profile = [(1.1, -2.4), (1.1, -2.2), (1, -2.15), (1, 0.4), (0.85, 0.7), (0.8, 1.3), (0.45, 2.1), (0.03, 2.7)]
            with m.at(yaw=38):
                m.lathe([(r * girth, h) for r, h in profile], [BRASS] * 4 + [STEEL, tip], (index * girth * 2.4, 0, 0))
    return build


def kit_crate(m):
    m.box((0, 0, 0), (4, 3, 3.6), HAZARD)
    for x in (-1.2, 1.2):
        m.block((x, 0, 0), (0.4, 3.15, 4.4), DARK, 1)


MODELLED = {
    "AdvancedAlloys": ingots, "FineJewellery": jewellery, "FoodGrains": grain, "Impulse": vials, "Diamond": gem, "HoverBikes": hover_bike,
    "PurifiedWater": water, "Chemicals": flask, "ScrapMetal": scrap, "Medipacks": medipack, "Nanochips": chip, "OrganicRations": tins,
    "PindolanAle": ale, "PlasmaRifles": rifle, "HypersleepPods": sleep_pod, "Produce": produce, "ScrapElectronics": circuit_board,
    "RocketFuel": fuel, "EV1Androids": bust("#98a8bc", Glow("#40e0ff"), 0.28), "SpaceSuits": bust("#f4f4f0", "#e8a830", 0.95),
    "45mmAP": shells(4, 0.42, DARK), "72mmAP": shells(3, 0.58, DARK), "72mmHE": shells(3, 0.58, "#e04028"),
    "95mmAP": shells(2, 0.75, "#4880c8"), "128mmAP": shells(1, 1.05, "#48a060"), "StationParts": kit_crate,
}
ORES = {"IronOre": ("TypeA", (1.25, 1.2, 1.2)), "CopperOre": ("TypeB", (1.6, 1.08, 0.85)), "GoldOre": ("TypeB", (1.8, 1.8, 0.8)), "Ice": ("TypeH", (1.1, 1.1, 1.1))}
ORDNANCE = {"AchillesMissile": "Achilles", "InterceptorMissile": "Interceptor", "LancerMissile": "Lancer", "LS1TestMissile": "Interceptor",
            "SmallRockets": "Rocket", "MineI": "Mine1", "MineII": "Mine2", "ECMI": "Decoy"}
KITS = {"LaserVTurret": "LaserV", "LaserIIITurret": "LaserIII", "RationFactory": "RationsFactory", "ArmsFactory": "LightArmsFactory",
        "OrbitalFarm": "Farm", "AdvShipyard": "AdvancedShipyard",
        **{name: name for name in ("TradeStation", "Refinery", "Hospital", "JewelleryFactory", "VehiclePlant", "RepairShop", "StorageLocker",
                                   "HypersleepPodFactory", "Brewery", "MilitaryOutpost", "Shipyard")}}


def brightened(picture):
    """Lifts the shadows, since icons are seen small and on a dark panel."""
    return picture.point([round(255 * (value / 255) ** 0.72) for value in range(256)] * 3 + list(range(256)))


def photograph(name, build, size=SIZE):
    model = Model(name, plate=30)
    build(model)
    return brightened(render(finish(model, 1), size, elevation=22))


def tinted(model, tint):
    for surface in model.surfaces:
        surface.colours = np.clip(surface.colours * rgb(tint), 0, 1)
    return model


def make():
    icons = {name: photograph(name, build) for name, build in MODELLED.items()}
    icons |= {name: render(tinted(rock(name, kind, 1, 150), tint), SIZE) for name, (kind, tint) in ORES.items()}
    icons |= {name: render(load_model(f"Projectiles/{model}"), SIZE, 140, 50) for name, model in ORDNANCE.items()}
    icons["ECMII"] = render(tinted(load_model("Projectiles/Decoy"), (0.5, 0.9, 1.6)), SIZE, 140, 50)
    icons["Default"] = render(load_model("Props/Container"), SIZE)
    for name, station in KITS.items():
        icon = icons[f"{name}Parts"] = render(load_model(f"Stations/{station}"), SIZE)
        icon.alpha_composite(icons["StationParts"].resize((52, 52), Image.LANCZOS), (76, 76))
    for name, icon in icons.items():
        save_png(f"Textures/UI/CargoIcons/{name}", icon)
