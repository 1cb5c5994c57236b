"""Nebula patches and star fields."""
import numpy as np
from scipy import ndimage

from kit.files import save_png, seeded
from kit.noise import mix, smoothstep, tiling, warp

NEBULA_SIZE = 768
STARS_SIZE = 1024


def centred_grid(size):
    """x and y from -1 to 1, and the distance from the middle."""
    x, y = np.meshgrid(*[(np.arange(size) + 0.5) / size * 2 - 1] * 2)
    return x, y, np.hypot(x, y)


def billows(rng, size, falloff=1.9, stretch=1, swirl=0.025):
    dx, dy = (tiling(rng, size, 2.5, 3) * size * swirl for _ in range(2))
    return warp(tiling(rng, size, falloff, 3, stretch), dx, dy)


def ragged_disc(rng, size, core=0.05):
    """1 in the middle, and 0 before the picture's edge."""
    distance = centred_grid(size)[2]
    return smoothstep(0.95, core, distance + 0.11 * billows(rng, size, 2.2)) * smoothstep(1, 0.7, distance)


def scatter_stars(rng, size, count, blur, where=None):
    """Points of light, most of them faint, in the colours of stars."""
    chance = None if where is None else (where / where.sum()).ravel()
    stars = np.zeros((size * size, 3))
    colours = mix("#b0ccff", "#ffd4a0", rng.random(count) ** 1.5) * 0.7 + 0.3
    stars[rng.choice(size * size, count, p=chance)] = colours * (0.14 + rng.random((count, 1)) ** 4)
    return ndimage.gaussian_filter(stars.reshape(size, size, 3), (blur, blur, 0), mode="wrap") * 2 * np.pi * blur**2


def nebula(rng, style):
    size = NEBULA_SIZE
    shape = ragged_disc(rng, size)
    if style == "DarkMatter":
        return np.dstack([np.ones((size, size, 3)), smoothstep(-1, 1.8, billows(rng, size, 1.8, 2)) * shape])
    stretch = 4 if style == "Streaky" else 1
    gas = billows(rng, size, 1.8, stretch, 0.045 if style == "Streaky" else 0.016)
    filaments = np.exp(-np.abs(billows(rng, size, 2.2, stretch)) * 2.5)
    dust = smoothstep(0.1, 1.5, billows(rng, size, 1.7, stretch, 0.012))
    density = (0.3 * np.exp(0.5 * gas) + 0.2 * filaments * smoothstep(-1.5, 1, gas)) * (1 - 0.72 * dust) * shape
    density /= np.percentile(density, 99.5)
    light = 1 - np.exp(-1.5 * density[..., None] * mix("#a8d0ff", "#ffd0c0", smoothstep(-1.4, 1.4, tiling(rng, size, 2.6))))
    if style == "Glittery":
        light = light * 0.8 + scatter_stars(rng, size, 900, 0.45, density**2) * shape[..., None] * 0.8
    return light


def star_field(rng, count):
    clusters = np.exp(0.55 * tiling(rng, STARS_SIZE, 1.8))
    bright = scatter_stars(rng, STARS_SIZE, count // 45, 0.8)
    halo = ndimage.gaussian_filter(bright, (3, 3, 0), mode="wrap")
    return scatter_stars(rng, STARS_SIZE, count, 0.55, clusters) * 0.75 + bright * 1.5 + halo * 1.5


def make():
    for style in ("Cloudy", "Streaky", "Glittery", "DarkMatter"):
        for name in (f"{style}{index}" for index in range(1, 4)):
            save_png(f"SpaceRig/Textures/Nebulas/{name}", nebula(seeded(name), style))
    for name, count in [("StarsLow", 900), ("StarsMedium", 2000), ("StarsHigh", 4000)]:
        save_png(f"SpaceRig/Textures/Stars/{name}", star_field(seeded(name), count))
