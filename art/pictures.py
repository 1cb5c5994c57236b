"""Pictures of the unit classes and sectors. The contact sheets in docs/screenshots come from the game's renderer."""
import numpy as np
from PIL import Image, ImageOps

from kit.draw import disc, glyph, line, regular, union
from kit.files import content, paletted, rgb, save_png, seeded, to_image
from kit.gltf import load_model
from kit.noise import smoothstep
from kit.raster import KEY_LIGHT, render
from nodes import model_paths
from planets import MOONS, PLANETS
from sky import centred_grid

RENDER_SIZE, ICON_SIZE = (384, 256), (128, 128)
ATMOSPHERES = {"Earth": "#70b0ff", "AlienPurple": "#c890ff", "FrozenTundra": "#a0d0f0", "WinterWorld": "#b0e0ff", "Volcanica": "#ff6830",
               "JupitersCousin": "#f0d8b0", "AlienOrange": "#ffb060", "OrangeWithImpacts": "#e0a070"}
# The two nebula tints of each sector thumbnail, and what stands before them.
SECTORS = [("#3070ff", "#30d0e0", "Earth"), ("#c040d0", "#4050ff", "AlienPurple"), ("#ff7020", "#d02850", "Volcanica"),
           ("#30c080", "#2070c0", "TypeA"), ("#40b0ff", "#a0e0ff", "TypeH"), ("#f0b040", "#e05020", "JupitersCousin"),
           ("#ff5090", "#7040e0", "TypeB"), ("#2050c0", "#8050c0", "WinterWorld")]


def load_picture(path, mode="RGBA"):
    return Image.open(content(path + ".png")).convert(mode)


def planet(name, size):
    x, y, distance = centred_grid(size * 2)
    x, y, distance = x / 0.92, y / 0.92, distance / 0.92
    depth = np.sqrt(np.clip(1 - distance**2, 0, 1))
    surface = load_picture(f"Textures/Planets/{name}")
    if name in ("Earth", "AlienPurple", "FrozenTundra"):
        surface.alpha_composite(load_picture("Textures/Planets/Clouds2"))
    rows = np.arccos(np.clip(-y, -1, 1)) / np.pi * (surface.height - 1)
    columns = (np.arctan2(x, depth) / (2 * np.pi) + 0.7) * (surface.width - 1)
    light = np.maximum(np.dstack([x, -y, -depth]) @ KEY_LIGHT + 0.15, 0) ** 0.7
    haze = (1 - depth) ** 2.5 * (name in ATMOSPHERES)
    colours = np.asarray(surface)[rows.astype(int), columns.astype(int), :3] / 255 * (1 - haze[..., None])
    colours = (colours + rgb(ATMOSPHERES.get(name, "#000000")) * haze[..., None]) * (light[..., None] + 0.12)
    alpha = np.maximum(distance < 1, smoothstep(1.07, 0.98, distance) * haze * light)
    return to_image(np.dstack([colours, alpha])).resize((size, size), Image.LANCZOS)


def framed(picture, size):
    """The picture's visible part, as large as fits."""
    picture = ImageOps.contain(picture.crop(picture.getchannel("A").getbbox()), (size[0] - 6, size[1] - 6), Image.LANCZOS)
    frame = Image.new("RGBA", size)
    frame.paste(picture, ((size[0] - picture.width) // 2, (size[1] - picture.height) // 2))
    return frame


def rock_field(kind, size):
    picture = Image.new("RGBA", (size, size))
    for index, (x, y, scale) in enumerate([(0.62, 0.04, 0.26), (0.02, 0.62, 0.3), (0.08, 0.08, 0.58), (0.52, 0.5, 0.44)]):
        picture.alpha_composite(render(load_model(f"Asteroids/{kind}{index + 1}"), (int(size * scale),) * 2), (int(x * size), int(y * size)))
    return picture


def starry_sky(rng, size, tints):
    sky = np.asarray(load_picture("SpaceRig/Textures/Stars/StarsHigh", "RGB").crop((0, 0, *size))) / 255 + (0.015, 0.025, 0.05)
    for index in range(6):
        patch = load_picture(f"SpaceRig/Textures/Nebulas/{('Cloudy', 'Streaky')[index % 2]}{index % 3 + 1}", "RGB")
        layer = Image.new("RGB", size)
        corner = rng.uniform(0, 1, 2) * size - size[0] / 2
        layer.paste(patch.rotate(rng.uniform(0, 360), Image.BILINEAR).resize((size[0],) * 2), tuple(corner.astype(int)))
        sky += np.asarray(layer) / 255 * rgb(tints[index // 3]) * 0.7
    return to_image(sky).convert("RGBA")


def save_unit(name, picture, thumbnail=None):
    if thumbnail is None:
        thumbnail = Image.merge("LA", [picture.convert("L").point(lambda value: 110 + value * 0.7), picture.getchannel("A")])
    save_png(f"Textures/UI/UnitRenders/{name}", paletted(framed(picture, RENDER_SIZE)))
    save_png(f"Textures/UI/UnitIcons/{name}", paletted(framed(picture, ICON_SIZE)))
    save_png(f"Textures/UI/UnitThumbnails/{name}", framed(thumbnail.convert("RGBA"), ICON_SIZE).convert("LA"))


def unit_pictures():
    paths = {path.split("/")[1]: path for folder in ("Ships", "Stations", "Projectiles") for path in model_paths(f"{folder}/*")}
    paths |= {name: f"Props/{name}" for name in ("Container", "RockChunk", "IceChunk", "RequisitionPoints")}
    paths |= {kind: f"Asteroids/{kind}1" for kind in ("TypeA", "TypeB", "TypeH")} | {"Wreck": "Props/Wreck1"}
    for name, path in paths.items():
        model = load_model(path)
        view = (180, 90) if path.startswith(("Ships", "Projectiles")) else (38, 27)
        save_unit(name, render(model, RENDER_SIZE, margin=0.01), render(model, ICON_SIZE, *view, margin=0.01, pale=True))
    for name in [*PLANETS, *MOONS, "Volcanica"]:
        save_unit(name, planet(name, 256))
    gate = Image.new("RGBA", (256, 256))
    gate.alpha_composite(load_picture("Textures/Effects/Vortex").resize((200, 200)), (28, 28))
    gate.alpha_composite(render(load_model("Props/Wormhole"), gate.size, 12, 8))
    save_unit("Wormhole", gate)
    save_unit("AsteroidCluster", rock_field("TypeA", 256))
    save_unit("GasCloud", load_picture("Textures/Effects/GasCloud1"))
    save_unit("Default", glyph(union(line(regular(6, 44), 4, True), disc(50, 50, 9)), 256).convert("RGBA"))


def sector_thumbnails():
    for index, (*tints, subject) in enumerate(SECTORS, 1):
        picture = starry_sky(seeded(f"Sector{index}"), RENDER_SIZE, tints)
        picture.alpha_composite(rock_field(subject, 190) if subject.startswith("Type") else planet(subject, 190), (170 if index % 2 else 24, 50))
        save_png(f"Textures/UI/SceneThumbnails/Sector{index}", picture.convert("RGB"))


def make():
    unit_pictures()
    sector_thumbnails()
