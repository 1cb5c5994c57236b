"""A small software renderer for pictures of models."""
from functools import cache

import numpy as np
from PIL import Image
from scipy import ndimage

from .files import content, to_image
from .gltf import TEXTURES
from .mesh import unit

SUPERSAMPLING = 2
KEY_LIGHT = unit(np.array([-0.55, 0.7, -0.45]))  # toward the light, as the camera sees it
FILL_LIGHT = unit(np.array([0.8, -0.3, -0.2]))


@cache
def texture(material):
    return np.asarray(Image.open(content(f"Textures/Models/{TEXTURES[material]}.png")).convert("L")) / 255


def view_basis(yaw, elevation):
    """Right, up and forward of a camera that looks at the origin from a bearing."""
    yaw, elevation = np.radians([yaw, elevation])
    forward = -np.array([np.sin(yaw) * np.cos(elevation), np.sin(elevation), np.cos(yaw) * np.cos(elevation)])
    right = np.array([-np.cos(yaw), 0, np.sin(yaw)])
    return np.stack([right, np.cross(forward, right), forward], 1)


def rasterise(screen, width, height):
    """For each pixel, the nearest triangle that faces the camera (-1 for none) and the weights of its corners."""
    nearest, depth = np.full((height, width), -1), np.full((height, width), np.inf)
    weights = np.zeros((height, width, 3))
    x, y, z = np.moveaxis(screen, 2, 0)
    x1, x2, y1, y2 = np.roll(x, -1, 1), np.roll(x, -2, 1), np.roll(y, -1, 1), np.roll(y, -2, 1)
    edges = np.stack([y1 - y2, x2 - x1, x1 * y2 - x2 * y1], 1)
    areas = edges[:, 2].sum(1)
    low, high = np.ceil(screen.min(1)).astype(int).clip(0), np.floor(screen.max(1)).astype(int) + 1
    grid = np.stack([*np.meshgrid(np.arange(width), np.arange(height)), np.ones((height, width))], 2)
    for index in np.flatnonzero((areas > 1e-6) & (high > low)[:, :2].all(1)):
        box = slice(low[index, 1], high[index, 1]), slice(low[index, 0], high[index, 0])
        corner_weights = grid[box] @ (edges[index] / areas[index])
        distance = corner_weights @ z[index]
        won = (corner_weights.min(2) >= -1e-6) & (distance < depth[box])
        depth[box][won], nearest[box][won], weights[box][won] = distance[won], index, corner_weights[won]
    return nearest, weights


def shade(albedo, normals, gloss):
    key = np.maximum(normals @ KEY_LIGHT, 0)[:, None]
    fill = np.maximum(normals @ FILL_LIGHT, 0)[:, None]
    rim = (1 - np.abs(normals[:, 2:])) ** 3
    highlight = np.maximum(normals @ unit(KEY_LIGHT - (0, 0, 1)), 0)[:, None] ** 28
    light = np.array([0.26, 0.29, 0.36]) + key * (0.98, 0.92, 0.82) + fill * (0.16, 0.24, 0.38)
    return albedo * light + gloss * highlight + rim * (0.06, 0.11, 0.17)


def render(model, size, yaw=38, elevation=27, margin=0.04, pale=False):
    """The model filling a transparent picture. A pale one has no paint, so that it can be tinted."""
    width, height = size[0] * SUPERSAMPLING, size[1] * SUPERSAMPLING
    basis = view_basis(yaw, elevation)
    positions, normals, colours, uvs = (np.concatenate([getattr(surface, name) for surface in model.surfaces])
                                        for name in ("positions", "normals", "colours", "uvs"))
    materials = np.concatenate([[surface.material] * len(surface.positions) for surface in model.surfaces])
    screen = positions @ basis * (1, -1, 1)
    low, high = screen.min((0, 1)), screen.max((0, 1))
    screen = (screen - (low + high) / 2) * min((width, height) / (high - low)[:2]) * (1 - 2 * margin) + (width / 2, height / 2, 0)
    nearest, weights = rasterise(screen, width, height)
    covered = nearest >= 0
    triangle = nearest[covered]

    def interpolated(values):
        return np.einsum("nc,ncx->nx", weights[covered], values[triangle])

    albedo, uv, material = interpolated(colours), interpolated(uvs), materials[triangle]
    for name in TEXTURES:
        where = (uv[material == name] * len(texture(name)))[:, ::-1].T
        albedo[material == name] *= ndimage.map_coordinates(texture(name), where, order=1, mode="grid-wrap")[:, None]
    glowing = (material == "Glow")[:, None]
    lit = shade(0.62 + 0.38 * albedo if pale else albedo, unit(interpolated(normals)) @ basis, (material == "Hull")[:, None] * 0.22)
    pixels, glow = np.zeros((height, width, 4)), np.zeros((height, width, 3))
    pixels[covered, 3] = 1
    if pale:
        pixels[covered, :3] = lit.mean(1, keepdims=True) * 1.05 + 0.16
    else:
        pixels[covered, :3], glow[covered] = np.where(glowing, albedo, lit), albedo * glowing
        pixels[..., :3] += ndimage.gaussian_filter(glow, (width / 130, width / 130, 0)) * 0.3
    return to_image(pixels).resize(size, Image.LANCZOS)
