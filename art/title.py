"""The logo, the window icon and the scratch cards."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from icons import GOLD, gem, photograph
from kit.draw import TITLE_FONT, X, Y, Canvas, both, cut, disc, glyph, line, polygon, rectangle, regular, soft, turned, union
from kit.files import save_png, seeded, to_image
from kit.noise import ramp, tiling
from pictures import starry_sky

ACCENT = "#38d0f0"
CARD_SIZE = (768, 512)

# Strokes of each letter, in a box from 20 to 80.
LETTERS = {"V": ["20,22 50,80 80,22"], "E": ["78,22 34,22 24,32 24,70 34,80 78,80", "24,51 68,51"], "L": ["26,22 26,70 36,80 78,80"],
           "T": ["20,22 80,22", "50,22 50,80"], "R": ["24,80 24,22 66,22 76,32 76,44 66,54 44,54 78,80"], "A": ["20,80 50,22 80,80", "48,66 72,66"],
           "N": ["24,80 24,22 76,80 76,22"]}


def emblem():
    """A V of two blades, through an orbit."""
    blades = both(polygon("51,92 51,66 70,14 88,8"))
    orbit = turned(cut(disc(50, 48, 48, 17), disc(50, 46.5, 43, 13)), -16)
    star = polygon(regular(8, [15, 3.5] * 4, 0, (50, 22)))
    canvas = Canvas().fill(soft(union(blades, orbit), 2) * 0.6, ACCENT).fill(orbit, ACCENT)
    canvas.fill(blades, ramp(Y, (10, "#ffffff"), (90, "#78c8f0")), np.where(X > 50, 0.8, 1))
    return canvas.fill(orbit * turned((Y > 50) * 1.0, -16), ACCENT).fill(star, "#ffd890")


def logo():
    word = Image.new("L", (1280, 400))
    for index, letter in enumerate("VELTRANE"):
        shape = union(*[line(points, 9.5) for points in LETTERS[letter]])
        word.paste(255, (30 + index * 148, 215), to_image(shape).resize((184, 150), Image.LANCZOS))
    picture = Image.new("RGBA", word.size, ACCENT)
    picture.putalpha(word.filter(ImageFilter.GaussianBlur(11)))
    face = to_image(ramp(np.indices(word.size[::-1])[0], (245, "#ffffff"), (290, "#e0f4ff"), (340, "#70b8e8")))
    face.putalpha(word)
    picture.alpha_composite(face)
    picture.alpha_composite(emblem().picture(220), (530, 4))
    return picture


def window_icon():
    icon = Canvas().fill(rectangle(2, 2, 98, 98, 20), ramp(Y, (0, "#183868"), (100, "#080e20"))).picture(256)
    icon.alpha_composite(emblem().picture(216), (20, 22))
    return icon


def card():
    picture = starry_sky(seeded("Card"), CARD_SIZE, ("#9038e0", "#e04090"))
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((4, 4, CARD_SIZE[0] - 5, CARD_SIZE[1] - 5), 26, outline=GOLD, width=8)
    draw.rounded_rectangle((18, 18, CARD_SIZE[0] - 19, CARD_SIZE[1] - 19), 16, outline=GOLD, width=2)
    outline = Image.new("L", CARD_SIZE)
    ImageDraw.Draw(outline).rounded_rectangle((3, 3, CARD_SIZE[0] - 4, CARD_SIZE[1] - 4), 27, 255)
    picture.putalpha(outline)
    return picture


def cover():
    y, x = np.indices(CARD_SIZE[::-1])
    brushing = tiling(seeded("Cover"), CARD_SIZE[0], 0.8, stretch=14)[:CARD_SIZE[1]]
    picture = to_image(ramp(np.sin((x + y * 0.7) / 95) + 0.1 * brushing, (-1.3, "#8c96a8"), (1.3, "#dce2ec"))).convert("RGBA")
    draw = ImageDraw.Draw(picture)
    for column, row in np.ndindex(9, 7):
        if abs(row - 3) > 1:
            draw.polygon(regular(10, [20, 8] * 5, 0, (column * 96 + row % 2 * 48, 40 + row * 72)).ravel().tolist(), "#7c869c")
    draw.text((384, 236), "LUCKY STARS", "#38405c", ImageFont.truetype(TITLE_FONT, 92), anchor="mm", stroke_width=2)
    draw.text((384, 312), "MATCH THREE TO WIN", "#38405c", ImageFont.truetype(TITLE_FONT, 36), anchor="mm")
    return picture


def coins(paint, *stacks):
    def build(m):
        for index, count in enumerate(stacks):
            for level in range(count):
                centre = (index * 2.1 + m.rng.uniform(-0.1, 0.1), level * 0.36, index % 2 * 1.2)
                m.lathe([(0.92, 0), (1, 0.06), (1, 0.26), (0.92, 0.32), (0.78, 0.32), (0.74, 0.26)], paint, centre)
    return build


def star(m):
    rim = np.pad(regular(10, [2.4, 1.05] * 5, 180, (0, 0)), ((0, 0), (0, 1)))
    with m.at(yaw=24):
        m.loft([rim * 0 - (0, 0, 0.7), rim, rim * 0 + (0, 0, 0.7)], GOLD)


PRIZES = [coins("#d88850", 2), coins("#d8e0e8", 4, 2), coins(GOLD, 6, 3, 4), lambda m: gem(m, "#40d878"), lambda m: gem(m, "#4888ff"),
          lambda m: gem(m, "#ff3858"), gem, star]


def make():
    save_png("Textures/UI/Title/Logo", logo())
    save_png("Textures/UI/Title/WindowIcon", window_icon())
    save_png("Textures/UI/Scratchcard/Card", card())
    save_png("Textures/UI/Scratchcard/Cover", cover())
    save_png("Textures/UI/Scratchcard/Brush", glyph(soft(disc(50, 50, 42), 2)))
    for index, build in enumerate(PRIZES, 1):
        save_png(f"Textures/UI/Scratchcard/Prize{index}", photograph(f"Prize{index}", build))
