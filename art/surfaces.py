"""The two tiling textures that all models share. They are grey: paint comes from the vertices."""
import numpy as np
from PIL import Image, ImageDraw

from kit.files import save_png, seeded
from kit.noise import smoothstep, tiling, warp

SIZE = 512


def split_into_panels(rng, x, y, width, height):
    if max(width, height) <= 48 or (max(width, height) <= 112 and rng.random() < 0.4):
        return [(x, y, width, height)]
    cut = int(max(width, height) * rng.choice([0.375, 0.5, 0.625]))
    if width >= height:
        return split_into_panels(rng, x, y, cut, height) + split_into_panels(rng, x + cut, y, width - cut, height)
    return split_into_panels(rng, x, y, width, cut) + split_into_panels(rng, x, y + cut, width, height - cut)


def hull_panels():
    rng = seeded("HullPanels")
    image = Image.new("L", (SIZE, SIZE), 168)
    draw = ImageDraw.Draw(image)
    for x, y, width, height in split_into_panels(rng, 0, 0, SIZE, SIZE):
        tone = int(rng.integers(222, 250))
        right, bottom = x + width - 2, y + height - 2
        draw.rectangle((x + 1, y + 1, right, bottom), tone, outline=min(255, tone + 10))
        detail = rng.random()
        if detail < 0.1:
            for slat in range(y + 7, bottom - 6, 5):
                draw.rectangle((x + 7, slat, right - 6, slat + 1), 150)
        elif detail < 0.22:
            draw.rounded_rectangle((x + 6, y + 6, right - 5, bottom - 5), 4, tone - 12, outline=185)
        elif detail < 0.6:
            for rivet_x in (x + 4, right - 4):
                for rivet_y in (y + 4, bottom - 4):
                    draw.rectangle((rivet_x, rivet_y, rivet_x + 1, rivet_y + 1), 170)
    return np.asarray(image) / 255 * (1 - 0.08 * smoothstep(0, 2.5, tiling(rng, SIZE, 1.3, stretch=4)))


def rock():
    rng = seeded("Rock")
    height = tiling(rng, SIZE, 1.7, 5)
    cracks = np.exp(-np.abs(warp(tiling(rng, SIZE, 2.6, 5), height * 3, height * 3)) * 16)
    pits = smoothstep(1.5, 2.2, tiling(rng, SIZE, 4, 24))
    ledges = height + 0.5 * np.floor(height * 1.5) - 1.5 * pits
    relief = ledges - np.roll(ledges, (3, 2), (0, 1))
    return 0.84 + 0.04 * ledges + 0.13 * relief - 0.2 * cracks


def make():
    save_png("Textures/Models/HullPanels", hull_panels())
    save_png("Textures/Models/Rock", rock())
