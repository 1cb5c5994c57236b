"""Fractal noise for textures and rocks."""
import numpy as np
from scipy import ndimage

from .files import rgb


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def ramp(x, *stops):
    """Maps values to colours through (position, colour) stops."""
    positions = [position for position, _ in stops]
    colours = np.array([rgb(colour) for _, colour in stops])
    return np.stack([np.interp(x, positions, colours[:, channel]) for channel in range(3)], -1)


def mix(a, b, amount):
    return rgb(a) + (rgb(b) - rgb(a)) * amount[..., None]


def tiling(rng, size, falloff=1.6, lowest=2, stretch=1):
    """A square of noise that tiles, with mean 0 and deviation 1. A higher falloff is smoother."""
    frequency = np.fft.fftfreq(size, 1 / size)
    radius = np.hypot(frequency[None, :] * stretch, frequency[:, None])
    spectrum = np.fft.fft2(rng.normal(size=(size, size))) * np.hypot(radius, lowest) ** -falloff
    spectrum[0, 0] = 0
    field = np.fft.ifft2(spectrum).real
    return field / field.std()


def warp(field, dx, dy):
    y, x = np.indices(field.shape)
    return ndimage.map_coordinates(field, [y + dy, x + dx], order=1, mode="grid-wrap")


def solid(rng, points, frequency, octaves=5, gain=0.5):
    """Noise at points in space (the last axis is x, y, z), with a deviation of about 1."""
    lattice = rng.normal(size=(32, 32, 32)) * 3
    total = np.zeros(points.shape[:-1])
    for octave in range(octaves):
        turn = np.linalg.qr(rng.normal(size=(3, 3)))[0]
        where = np.moveaxis(points @ turn * frequency * 2**octave + rng.uniform(0, 32, 3), -1, 0)
        total += gain**octave * ndimage.map_coordinates(lattice, where, order=2, mode="grid-wrap", prefilter=False)
    return total * 0.8 * np.sqrt(1 - gain**2)


def directions(rng, count):
    points = rng.normal(size=(count, 3))
    return points / np.linalg.norm(points, axis=1, keepdims=True)


def craters(rng, points, count, smallest, largest):
    """The height of a cratered surface at points on the unit sphere."""
    height = np.zeros(points.shape[:-1])
    for centre in directions(rng, count):
        radius = smallest + (largest - smallest) * rng.random() ** 5
        near = points @ centre > 1 - (1.8 * radius) ** 2 / 2
        distance = np.linalg.norm(points[near] - centre, axis=-1) / radius
        height[near] += radius * (0.3 * np.exp(-(((distance - 1) / 0.22) ** 2)) - smoothstep(1, 0.45, distance) * 0.7)
    return height
