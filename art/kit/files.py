"""Where results go, and the seeds and colours that every script shares."""
import zlib
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor

ROOT = Path(__file__).resolve().parents[2]


def content(path):
    """The file at a resource path, with its folder made."""
    file = ROOT / "content" / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def seeded(name):
    """A generator that depends only on the name, so that remaking one asset never changes another."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)[:3]) / 255 if isinstance(colour, str) else np.asarray(colour, float)


def to_image(pixels):
    return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8))


def paletted(image):
    """A palette loses nothing that can be seen in a picture of a few hues, and takes a third of the room."""
    return image.quantize(256, Image.LIBIMAGEQUANT)


def save_png(path, picture):
    """Saves an image, or an array of values in 0..1, at a resource path without its extension."""
    image = picture if isinstance(picture, Image.Image) else to_image(picture)
    image.save(content(path + ".png"), optimize=True)
