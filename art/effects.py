"""Sprites for particles, beams and billboards."""
import numpy as np
from PIL import Image
from scipy import ndimage

from kit.files import save_png, seeded, to_image
from kit.gltf import load_model
from kit.noise import ramp, smoothstep, tiling
from kit.raster import render
from sky import billows, centred_grid, ragged_disc


def bell(x, width):
    return np.exp(-((x / width) ** 2))


def white(alpha, shade=1):
    return np.dstack([np.ones(alpha.shape) * shade] * 3 + [alpha])


def glow(rng):
    distance = centred_grid(128)[2]
    return white((0.6 * bell(distance, 0.2) + 0.55 * bell(distance, 0.48)) * smoothstep(1, 0.6, distance))


def flare(rng):
    x, y, distance = centred_grid(256)
    spikes = bell(y, 0.018) + bell(x, 0.018) + (bell(x + y, 0.02) + bell(x - y, 0.02)) * bell(distance, 0.3)
    return white((bell(distance, 0.12) + 0.45 * np.exp(-distance * 4) + spikes * np.exp(-distance * 2.2)) * smoothstep(1, 0.5, distance))


def spark(rng):
    x, y, distance = centred_grid(64)
    return white((bell(distance, 0.22) * 1.2 + (bell(x, 0.07) + bell(y, 0.07)) * 0.6 * (1 - distance)) * smoothstep(1, 0.7, distance))


def dust(rng):
    return white(smoothstep(0.9, 0.1, centred_grid(32)[2]) ** 2)


def flame(rng):
    return white(ragged_disc(rng, 128) ** 1.4 * (0.8 + 0.2 * billows(rng, 128, 2, swirl=0.05)))


def cloud(rng, size, contrast):
    lumps = billows(rng, size, 2.05, swirl=0.015)
    soft = ndimage.gaussian_filter(lumps, size / 120)
    relief = np.roll(soft, (-size // 50, -size // 50), (0, 1)) - soft
    return white(ragged_disc(rng, size, 0.2) * smoothstep(-2.8, 1.5, lumps), 0.82 + contrast * (relief + 0.35 * lumps))


def fireball(rng):
    shape = ragged_disc(rng, 256, 0.15)
    heat = shape * (0.98 - 0.24 * np.abs(billows(rng, 256, 2, swirl=0.02)))
    colours = ramp(heat, (0.05, "#501004"), (0.3, "#c83808"), (0.55, "#ff8c1c"), (0.8, "#ffd870"), (1, "#fffcec"))
    return np.dstack([colours, smoothstep(0.02, 0.45, heat)])


def ring(rng):
    distance = centred_grid(256)[2]
    wake = np.exp((distance - 0.88) * 8) * (0.8 + 0.16 * billows(rng, 256))
    return white(wake * smoothstep(0.97, 0.86, distance))


def shield_hit(rng):
    x, y, distance = centred_grid(256)
    spacing = np.array([1, np.sqrt(3)]) * 0.24
    points = np.dstack([x, y])
    offsets = [np.abs((points + shift) % spacing - spacing / 2) for shift in (0, spacing / 2)]
    to_edge = 0.12 - np.minimum(*[np.maximum(offset[..., 0], offset @ (0.5, np.sqrt(0.75))) for offset in offsets])
    return white((0.2 + 0.75 * np.exp(-to_edge * 60) + bell(distance, 0.3)) * smoothstep(1, 0.25, distance))


def bolt(rng):
    x, y, _ = centred_grid(128)
    width = 0.1 + 0.24 * smoothstep(-1, 0.6, x)
    return white((bell(y, width) + 0.3 * bell(y, width * 2)) * smoothstep(-1, 0.4, x) * smoothstep(1, 0.6, x + y * y))


def beam(rng):
    y = centred_grid(128)[1]
    return white((bell(y, 0.17) + 0.45 * bell(y, 0.5) * (1 + 0.2 * tiling(rng, 128, 2, stretch=5))) * smoothstep(1, 0.7, abs(y)))


def tractor_beam(rng):
    x, y, _ = centred_grid(128)
    waves = (0.5 + 0.5 * np.cos((x + 0.3 * y * y) * 4 * np.pi)) ** 3
    return white((0.25 + 0.5 * waves + 0.3 * bell(abs(y) - 0.65, 0.1)) * smoothstep(1, 0.6, abs(y)))


def trail(rng):
    y = centred_grid(128)[1]
    return white(smoothstep(1, 0, abs(y)) * (0.8 + 0.1 * tiling(rng, 128, 1.8, stretch=8)))


def polar(field, turns, radial):
    """A tiling field wrapped round the middle of a picture."""
    return ndimage.map_coordinates(field, [turns * len(field), radial * len(field)], order=1, mode="grid-wrap")


def sun(rng):
    x, y, distance = centred_grid(512)
    rays = polar(tiling(rng, 256, 1.5, 6), np.arctan2(y, x) / (2 * np.pi), distance * 0.02)
    light = smoothstep(0.13, 0.1, distance) + np.exp(-(distance - 0.1) * 6.5) * (0.85 + 0.09 * rays * smoothstep(0.1, 0.3, distance))
    return np.dstack([ramp(light, (0, "#ff9850"), (0.5, "#ffdca8"), (1, "#ffffff")), light * smoothstep(1, 0.5, distance)])


def vortex(rng):
    x, y, distance = centred_grid(512)
    depth = np.log(distance + 0.04)
    arms = polar(tiling(rng, 512, 1.8, 5), np.arctan2(y, x) / (2 * np.pi) + depth * 0.33, depth * 0.09)
    light = (0.5 + 0.15 * arms) * (1.15 - distance * 0.6) + bell(distance, 0.24) * 0.7
    colours = ramp(light, (0.1, "#241470"), (0.35, "#3048d0"), (0.6, "#48b0ff"), (1, "#ffffff"))
    return np.dstack([colours, smoothstep(1, 0.62, distance) * smoothstep(0, 0.45, light)])


def warp_tunnel(rng):
    return ramp(tiling(rng, 512, 1.6, 4, stretch=9).T, (-1.5, "#060828"), (0, "#202890"), (1.2, "#40a0f8"), (2.6, "#ffffff"))


def distant_asteroids(rng):
    picture = to_image(white(ragged_disc(rng, 512) * bell(centred_grid(512)[1], 0.3) * 0.22, 0.6))
    rocks = [render(load_model(f"Asteroids/TypeA{index}"), (48, 48)) for index in range(1, 5)]
    for _ in range(420):
        size = int(2 + 17 * rng.random() ** 7)
        x, y = np.clip(rng.normal(0, (95, 36)), -230, 230).astype(int) + 250
        picture.alpha_composite(rocks[rng.integers(4)].resize((size, size), Image.LANCZOS), (x, y))
    return picture


EFFECTS = {"Glow": glow, "Flare": flare, "Spark": spark, "Dust": dust, "Flame": flame, "Ring": ring, "ShieldHit": shield_hit,
           "Bolt": bolt, "Beam": beam, "TractorBeam": tractor_beam, "Trail": trail, "Sun": sun, "Vortex": vortex,
           "WarpTunnel": warp_tunnel, "DistantAsteroids": distant_asteroids, "Fireball1": fireball, "Fireball2": fireball,
           **{f"Smoke{index}": lambda rng: cloud(rng, 128, 0.2) for index in (1, 2)},
           **{f"GasCloud{index}": lambda rng: cloud(rng, 512, 0.15) for index in (1, 2, 3)}}


def make():
    for name, paint in EFFECTS.items():
        save_png(f"Textures/Effects/{name}", paint(seeded(name)))
