"""Flat drawing. A shape is an array of coverage, 0 to 1, laid out in a square from 0 to 100 with y down."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import interpolate, ndimage

from .files import rgb, to_image

SIZE = 512
SCALE = SIZE / 100
X, Y = np.meshgrid(*[(np.arange(SIZE) + 0.5) / SCALE] * 2)
TITLE_FONT = "/usr/share/fonts/opentype/jura/Jura-Bold.otf"


def points_of(points):
    """Points from an array or from text such as "10,20 30,40"."""
    return np.array([pair.split(",") for pair in points.split()] if isinstance(points, str) else points, float)


def symmetric(points):
    """A whole outline from its right half."""
    half = points_of(points)
    return np.concatenate([half, [(100 - x, y) for x, y in half[::-1] if x != 50]])


def curve(points, closed=False):
    points = points_of(points)
    points = np.concatenate([points, points[:1]]) if closed else points
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1) ** 0.5)])
    return interpolate.CubicSpline(along, points, bc_type="periodic" if closed else "natural")(np.linspace(0, along[-1], len(points) * 12))


def drawn(action):
    image = Image.new("L", (SIZE, SIZE))
    action(ImageDraw.Draw(image))
    return np.asarray(image) / 255


def polygon(points):
    return drawn(lambda draw: draw.polygon((points_of(points) * SCALE - 0.5).ravel().tolist(), 255))


def blob(points):
    return polygon(curve(points, closed=True))


def line(points, width, closed=False):
    points = points_of(points)
    points = np.concatenate([points, points[:1]]) if closed else points
    path = drawn(lambda draw: draw.line((points * SCALE - 0.5).ravel().tolist(), 255))
    return np.clip(width * SCALE / 2 + 0.5 - ndimage.distance_transform_edt(path == 0), 0, 1)


def stroke(points, width):
    return line(curve(points), width)


def disc(x, y, radius, height=None):
    return np.clip((1 - np.hypot((X - x) / radius, (Y - y) / (height or radius))) * radius * SCALE + 0.5, 0, 1)


def circle(x, y, radius, width):
    return disc(x, y, radius + width / 2) - disc(x, y, radius - width / 2)


def rectangle(left, top, right, bottom, rounding=0):
    return drawn(lambda draw: draw.rounded_rectangle(np.multiply((left, top, right, bottom), SCALE).round().tolist(), round(rounding * SCALE), 255))


def regular(count, radius, start=0, centre=(50, 50)):
    angles = np.radians(start + np.arange(count) * 360 / count)
    return np.stack([np.sin(angles), -np.cos(angles)], 1) * np.reshape(radius, (-1, 1)) + centre


def sector(degrees):
    """A slice of the picture, centred on up."""
    return (np.abs(np.degrees(np.arctan2(X - 50, 50 - Y))) <= degrees / 2) * 1.0


def union(*shapes):
    return np.max(shapes, 0)


def cut(shape, *holes):
    return shape * (1 - union(*holes))


def both(shape):
    """The shape and its mirror image."""
    return union(shape, shape[:, ::-1])


def turned(shape, degrees):
    return np.asarray(to_image(shape).rotate(-degrees, Image.BILINEAR)) / 255


def spun(shape, count, start=0):
    return union(*[turned(shape, start + index * 360 / count) for index in range(count)])


def soft(shape, radius):
    return ndimage.gaussian_filter(shape, radius * SCALE)


class Canvas:
    def __init__(self):
        self.image = Image.new("RGBA", (SIZE, SIZE))

    def fill(self, shape, colour="#ffffff", light=1.0):
        """`colour` is one colour or a picture; `light` scales it, as a number or pixel by pixel."""
        colours = rgb(colour) * (np.ones((SIZE, SIZE)) * light)[..., None]
        self.image.alpha_composite(to_image(np.dstack([colours, shape])))
        return self

    def picture(self, size):
        return self.image.resize((size, size), Image.LANCZOS)


def glyph(shape, size=128):
    """A white sprite. Its clear pixels are white too, so that filtering leaves no dark fringe."""
    alpha = to_image(shape).resize((size, size), Image.BOX)
    return Image.merge("LA", [Image.new("L", alpha.size, 255), alpha])
