"""The few interface pictures that code picks as sprites, drawn from the icon font."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
FOLDER = Path(__file__).resolve().parent.parent / "content/UI/Theme/Icons"
SIZE = 128

# Name: the glyph's code and its colour.
ICONS = {
    "Warning": (0xE002, "#ffb63d"),
    "Error": (0xE000, "#ff5a5a"),
    "Question": (0xE887, "#3fd8f5"),
    "Ok": (0xE86C, "#5fe08a"),
    "Info": (0xE88E, "#3fd8f5"),
    "Ascending": (0xE5D8, "#ffffff"),
    "Descending": (0xE5DB, "#ffffff"),
}


def make():
    FOLDER.mkdir(parents=True, exist_ok=True)
    font = ImageFont.truetype(FONT, SIZE)
    for name, (code, colour) in ICONS.items():
        coverage = Image.new("L", (SIZE, SIZE))
        ImageDraw.Draw(coverage).text((0, SIZE), chr(code), fill=255, font=font, anchor="ls")
        picture = Image.new("RGBA", (SIZE, SIZE), colour)
        picture.putalpha(coverage)
        picture.save(FOLDER / f"{name}.png", optimize=True)
