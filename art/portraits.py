"""Layers of the pilots' portraits. All heads share their crown, eye line and neck, so any layer fits any other."""
import numpy as np

from kit.draw import (X, Y, Canvas, blob, both, circle, cut, disc, line, polygon, rectangle, regular, soft, stroke, symmetric, union)
from kit.files import save_png, seeded
from kit.noise import smoothstep, tiling

INK, SHADOW = "#1c1210", "#38140c"
EYE_X, EYE_Y = 58, 44


def mirrored_blob(half):
    return blob(symmetric(half))


def modelled(shape, depth=3.0):
    """Light from the upper left on a shape taken to be rounded."""
    dome = soft(shape, depth)
    slope_y, slope_x = np.gradient(dome)
    return np.clip(0.7 + 0.22 * dome + (slope_x * 0.9 + slope_y * 0.5) * depth * 2.6, 0, 1)


def solid(shape, colour="#ffffff", depth=1.0, canvas=None):
    return (canvas or Canvas()).fill(shape, colour, modelled(shape, depth))


def backdrops():
    patterns = {"Plain": X * 0, "Porthole": circle(50, 46, 42, 4), "Bulkhead": both(line("96,0 84,18 84,100", 3)), "Stripes": ((X + Y) % 24 < 9) * 0.5}
    for label, pattern in patterns.items():
        yield "B", label, Canvas().fill(X * 0 + 1, light=(1 - np.hypot(X - 42, Y - 36) / 120) * (1 - 0.22 * pattern))


def heads():
    jaws = {"M": {"Square": "67,56 64,66 56,72.5 50,73", "Long": "66.5,55 62,67 55,74 50,75", "Broad": "68.5,56 66,66 57,72.5 50,73.5", "Lean": "66,55 61,65 54,72 50,72.5"},
            "F": {"Oval": "66.5,54 61.5,64.5 54,70.5 50,71", "Heart": "66.5,53 60,64 53,70.5 50,71", "Round": "67.5,54 63.5,64 55,70 50,70.5"}}
    for gender, shapes in jaws.items():
        for label, jaw in shapes.items():
            face = mirrored_blob("50,15 61,18 67.5,28 68.3,43 " + jaw)
            neck = polygon(symmetric("50,55 61,55 60.5,76 72,86 50,100" if gender == "M" else "50,55 58,55 58,76 70,87 50,100"))
            canvas = Canvas().fill(neck, light=modelled(neck) * (0.95 - 0.3 * soft(np.roll(face, 22, 0), 1.2)))
            solid(both(disc(68.6, 47.5, 2.9, 5.4)), "#f0dcd8", canvas=canvas).fill(both(disc(69.4, 47.5, 1.1, 3)) * 0.22, SHADOW)
            sockets = soft(both(disc(57.5, 42.5, 5.5, 3)), 1.5)
            cheeks = soft(both(stroke("66,51 63,57 61,62", 2)), 2)
            canvas.fill(face, light=(modelled(face, 5) + 0.06) * (1 - 0.13 * sockets - cheeks * (0.2 if gender == "M" else 0.08)))
            yield gender, label, canvas.fill(soft(both(disc(61, 53.5, 3.5, 2.5)), 2) * face * 0.15, "#ff7060")


def suits():
    for gender, neck, shoulder in [("M", 61, 94), ("F", 58.5, 88)]:
        body = polygon(symmetric([(50, 84), (neck - 4, 82), (neck, 76), (neck + 8, 80), (shoulder - 10, 84), (shoulder - 3, 89), (shoulder + 2, 101), (50, 101)]))
        collar = polygon(symmetric([(50, 80), (neck - 4, 78), (neck + 0.5, 73), (neck + 3, 82), (neck - 4, 87), (50, 89)]))
        lapels = both(polygon([(neck, 74), (neck + 10, 82), (neck + 5, 88), (neck + 7, 92), (53, 101), (neck - 3, 86)]))
        plates = both(blob([(shoulder - 18, 83), (shoulder - 5, 84), (shoulder + 3, 97), (shoulder - 13, 95)]))
        helmet_ring = cut(disc(50, 81, neck - 43, 9), disc(50, 76, neck - 49, 7)) * (Y > 75)
        details = {"Uniform": [(collar, "#909090"), (both(line([(neck + 9, 82), (shoulder - 9, 86.5)], 3)), "#ffffff"), (line("50,89 50,100", 0.8), "#505050"), (rectangle(62, 93, 72, 96), "#ffffff")],
                   "Jacket": [(body * (abs(X - 50) < 10), "#484848"), (lapels, "#ffffff")],
                   "Flight": [(both(line("69,83 66,101", 4.5)), "#505050"), (helmet_ring, "#ffffff"), (rectangle(43, 93, 57, 101, 1), "#606060")],
                   "Armour": [(collar, "#585858"), (plates, "#ffffff"), (polygon(symmetric("50,93 64,90 67,101 50,101")), "#e8e8e8")]}
        for label, pieces in details.items():
            canvas = solid(body, "#d0d0d0", 4)
            for shape, colour in pieces:
                solid(shape, colour, canvas=canvas.fill(soft(shape, 0.7) * body * 0.7, INK))
            yield gender, label, canvas


def markings():
    freckles = union(*[disc(x, y, 0.4) for x, y in seeded("Freckles").normal((59, 52), (3, 1.5), (16, 2))])
    wrinkles = union(stroke("41,32 50,31 59,32", 0.5), stroke("43,35 50,34.3 57,35", 0.5), both(stroke("55,55 58,59 59,63", 0.6)), both(stroke("55,48 59,48.6 63,47", 0.5)))
    yield "B", "Freckles", Canvas().fill(both(freckles) * 0.4, "#683018")
    yield "B", "Lines", Canvas().fill(soft(wrinkles, 0.25) * 0.35, SHADOW)
    yield "B", "Scar", Canvas().fill(union(stroke("62,35 60.5,46 62,57", 0.8), line("60,52 63,51.5", 0.5), line("60.5,55 63.5,54.5", 0.5)) * 0.55, "#8c3830")
    yield "B", "Mole", Canvas().fill(disc(41, 58, 0.7) * 0.7, SHADOW)
    yield "B", "PunkStripes", Canvas().fill(both(union(line("57,50 65,49", 1.3), line("58,53 64,52.3", 1.3))) * 0.8, "#c82828")
    yield "B", "PunkCircuit", Canvas().fill(union(line("35,33 35,48 40,53 40,58", 0.7), circle(40, 59, 1, 0.6), line("38,30 38,35", 0.7)) * 0.9, "#30c8e8")


def eye_opening(width, tilt):
    return blob([(EYE_X - width, EYE_Y + 0.6), (EYE_X - 2, EYE_Y - 1.4), (EYE_X + 1.6, EYE_Y - 1.6), (EYE_X + width, EYE_Y - tilt), (EYE_X + 1.8, EYE_Y + 1.6), (EYE_X - 1.8, EYE_Y + 1.7)])


def eyes():
    for gender, lash in [("M", 3), ("F", 5)]:
        for label, width, tilt in [("Level", 4, 0), ("Raised", 4.3, 0.9), ("Tired", 3.9, -0.8), ("Small", 3.4, 0.2)]:
            opening = eye_opening(width, tilt)
            lid = union(np.roll(opening, -lash, 0), np.roll(opening, (-lash, lash - 2), (0, 1)))
            canvas = Canvas().fill(both(stroke([(54.4, 42), (58, 40.6), (62.4, 41.8 - tilt)], 0.5)) * 0.25, SHADOW)
            canvas.fill(both(soft(opening, 0.5)) * 0.6, SHADOW).fill(both(lid), INK)
            yield gender, label, canvas.fill(both(opening), "#f4eeea", 0.75 + 0.25 * smoothstep(42.4, 44.4, Y))


def irises():
    visible = both(eye_opening(4, 0))
    canvas = Canvas().fill(both(disc(57.8, 43.8, 2)) * visible, light=0.4).fill(both(disc(57.8, 43.9, 1.6)) * visible, light=smoothstep(40, 45, Y))
    yield "B", "Round", canvas.fill(both(disc(57.8, 43.8, 0.85)), "#080808")


def noses():
    for gender, label, width, tip in [("M", "Straight", 3.6, 55), ("M", "Broad", 4.8, 55), ("M", "Long", 3.4, 56.5), ("B", "Snub", 3.6, 53.6), ("F", "Fine", 2.7, 54), ("F", "Soft", 3.4, 54.8)]:
        side = soft(polygon([(51.5, 43), (53, 45), (50.6 + width, tip), (51.4, tip - 1)]), 0.7)
        under = soft(stroke([(50 - width, tip - 0.4), (50, tip + 1.1), (50 + width, tip - 0.4)], 1.1), 0.4)
        wings = both(stroke([(49.4 + width, tip - 2.6), (50.3 + width, tip - 1), (49.7 + width, tip + 0.2)], 0.5))
        canvas = Canvas().fill(union(side * 0.24, under * 0.36, wings * 0.3, both(disc(50 + width * 0.55, tip, 0.95, 0.5)) * 0.65), SHADOW)
        yield gender, label, canvas.fill(soft(line([(49.5, 45), (49.3, tip - 2.2)], 1.3), 0.6) * 0.2)


def mouths():
    moods = {"Calm": (5.8, 0, 0), "Smile": (6.6, -1.3, -1.3), "Stern": (5.6, 0.8, 0.8), "Smirk": (5.8, 0.2, -1.5), "Small": (4.6, -0.3, -0.3)}
    for gender, fullness, colour, opacity in [("M", 1.9, "#8c3c34", 0.35), ("F", 2.6, "#b03440", 0.6)]:
        for label, (width, left, right) in moods.items():
            corners = (50 - width, 62 + left), (50 + width, 62 + right)
            upper = polygon([corners[0], (48.3, 62 - fullness * 0.7), (50, 62.4 - fullness * 0.7), (51.7, 62 - fullness * 0.7), corners[1], (50, 62.4)])
            lower = blob([corners[0], (50, 62), corners[1], (52.4, 61.8 + fullness), (47.6, 61.8 + fullness)])
            canvas = Canvas().fill(soft(line("47.5,66 52.5,66", 1.2), 0.7) * 0.25, SHADOW).fill(soft(union(upper, lower * 0.75), 0.2) * opacity, colour)
            canvas.fill(stroke([corners[0], (50, 62.2), corners[1]], 0.6) * 0.8, SHADOW)
            yield gender, label, canvas.fill(soft(line("48,63.5 50.5,63.6", 0.6), 0.3) * 0.25)


def brows():
    for gender, weight in [("M", 2), ("F", 1.15)]:
        for label, (inner, peak, outer) in {"Level": (39, 38.2, 39.4), "Arched": (39, 36.8, 39), "Fierce": (40.4, 37.8, 38), "Mild": (37.8, 37.8, 40)}.items():
            shape = polygon([(53, inner + weight / 2), (53.4, inner - weight / 2), (60.4, peak - weight / 2), (64.4, outer), (60.2, peak + weight / 2)])
            yield gender, label, Canvas().fill(both(soft(shape, 0.2)), light=0.62)


def hair(shape, label, crown=(46, 8), opacity=1.0):
    """Strands that fan out from the crown, with a sheen and a shadow on the skin."""
    field = tiling(seeded(label), 256, 1.1, 10)
    strands = field[(np.hypot(X - crown[0], Y - crown[1]) * 0.16).astype(int), (np.arctan2(X - crown[0], Y - crown[1]) * 60).astype(int) % 256]
    sheen = np.exp(-(((np.hypot(X - 48, Y - 36) - 19) / 3.5) ** 2)) * smoothstep(38, 22, Y)
    canvas = Canvas().fill(soft(np.roll(shape, 5, 0), 0.7) * 0.3 * opacity, INK)
    return canvas.fill(soft(shape, 0.2) * opacity, light=modelled(shape, 2.5) * (0.84 + 0.07 * strands + 0.2 * sheen))


def beards():
    moustache = mirrored_blob("50,57.6 54,57.4 58,61.6 54,60.6 50,60")
    full = cut(mirrored_blob("50,57.5 57,57.5 63,55 68,48 68.6,57 65.5,68 57,76 50,77.5"), disc(50, 63, 5.8, 2.4))
    goatee = cut(mirrored_blob("50,57.5 56,58.4 58.4,65 56,73.5 50,76.5"), disc(50, 63.2, 5.8, 2.8))
    yield "M", "Stubble", Canvas().fill(soft(full * mirrored_blob("50,30 66,40 66,56 62,66 55,72 50,73"), 0.9) * 0.36, light=0.6)
    for label, shape in {"Moustache": moustache, "Full": full, "Goatee": goatee}.items():
        yield "M", label, hair(shape, label, (50, 40))


def back_hair():
    shapes = {"Long": mirrored_blob("50,14 66,20 73,42 75,66 78,86 64,92 50,88"), "Bob": mirrored_blob("50,14 66,19 73,40 74,62 66,71 50,68"),
              "Bun": disc(50, 11, 9, 8), "Tail": blob("60,22 72,26 77,48 79,72 72,88 68,68 64,48"),
              "Waves": mirrored_blob("50,14 67,19 75,38 73,50 79,62 75,72 77,81 62,84 50,80")}
    for label, shape in shapes.items():
        yield "F", label, hair(shape, label).fill(shape * soft(disc(50, 66, 15, 22), 3) * 0.6, INK)


def front_hair():
    cap = mirrored_blob("50,11.5 63,14.5 70.5,27 70,42 66,47 50,47")
    close = mirrored_blob("50,14 62,17 68.6,28 68.8,42 66,46 50,46")
    forehead = mirrored_blob("50,26.5 60,26 64.5,33 66.6,43 66,58 50,62")
    curls = union(*[disc(x, y, 5.5) for x, y in regular(18, 19.5, 10, (50, 32)) if y < 41], cap)
    spikes = polygon(regular(34, [27, 20] * 17, 4, (50, 32))) * (Y < 36)
    styles = [
        ("M", "Short", cut(cap, forehead)),
        ("M", "Parted", cut(union(cap, disc(54, 18, 15, 8.5)), blob("40,24 50,29 63,30 66.6,43 64,60 36,60 33.4,43 35,31"))),
        ("M", "Quiff", union(cut(close, forehead), blob("35,25 37,12 52,6.5 66,13 65,25 52,27"))),
        ("M", "Receding", cut(close, mirrored_blob("50,23 55,20 62,21 65,32 66.6,43 66,58 50,62"))),
        ("M", "Fringe", cut(cap, polygon("33.5,60 34,38 37,30 40,33 44,29 48,33.5 52,29 57,33 61,29 66,38 66.5,60"))),
        ("M", "Flat", cut(union(close, polygon(symmetric("50,11 65,12 68.5,30 50,30"))), forehead)),
        ("B", "Curls", cut(curls, forehead)),
        ("F", "Centre", cut(mirrored_blob("50,12 64,15 71.5,29 72,48 68,58 50,50"), mirrored_blob("50,22.5 55,27 63,35 66.4,46 66,62 50,64"))),
        ("F", "Swept", cut(mirrored_blob("50,11.5 64,14.5 71.5,28 71.5,46 67,54 50,50"), blob("41,24 48,31 60,37 66,45 65,62 35,62 33.6,44 36,32"))),
        ("F", "Bangs", cut(mirrored_blob("50,12 64,15 71.5,29 72.5,50 69,64 50,56"), rectangle(34.5, 34.5, 65.5, 80, 4))),
        ("F", "Sleek", cut(cap, mirrored_blob("50,25 59,27 64.5,34 67,44 66,58 50,62"))),
        ("F", "Pixie", cut(cap, polygon("33.5,60 34,40 38,33 40,35 50,30 49,33 60,26 65,35 66.5,60"))),
        ("B", "PunkSpikes", cut(union(spikes, close), forehead)),
        ("B", "PunkCrest", polygon("45,27 42,14 44,5 47,9 50,1 53,9 56,5 58,14 55,27 50,29")),
        ("B", "PunkSwoop", blob("60,22 58,11 42,10 30,24 28,46 33,58 36,40 46,29")),
    ]
    for gender, label, shape in styles:
        yield gender, label, hair(shape, label)
    yield "M", "Shaved", hair(cut(close, forehead), "Shaved", opacity=0.55)


def gear():
    headset = union(rectangle(27, 41, 33, 54, 2.5), stroke("30,53 34,62 42,65", 1))
    yield "B", "Headset", solid(headset, "#687080").fill(union(disc(42.5, 65, 1.3), rectangle(29, 45, 30.5, 50)), "#48e0ff")
    lenses = both(rectangle(52.4, 40, 64.6, 48.4, 3))
    frame = union(cut(lenses, both(rectangle(53.2, 40.9, 63.8, 47.6, 2.4))), line("48,43 52,43", 0.8), both(line("64.6,42.5 68.5,42", 0.8)))
    yield "B", "Glasses", Canvas().fill(lenses * 0.14, "#c0e8ff").fill(frame, "#282830")
    visor = polygon(symmetric("50,39.5 69,39 68,46 63,49.5 53,49 50,46.5"))
    yield "B", "Visor", Canvas().fill(visor * 0.55, "#ffa030").fill(line("31,39.3 69,39.3", 1.4), "#d0d8e0")
    yield "B", "Sight", Canvas().fill(disc(58, 44, 5) * 0.35, "#40ff90").fill(union(circle(58, 44, 5, 0.9), line("63,44 69,43", 1.4), rectangle(67.5, 40, 72, 50, 1.5)), "#98a4b4")
    yield "F", "Earrings", Canvas().fill(both(circle(69.4, 55.4, 2.2, 0.7)), "#f0c850")
    yield "B", "PunkPatch", solid(union(disc(42, 44.4, 5, 4.3), line("32,47 42,42 64,27", 1)), "#302c30")
    yield "B", "PunkRings", Canvas().fill(union(circle(53, 56.4, 1.3, 0.5), circle(70.6, 45, 1.3, 0.5), circle(70, 52.5, 1.6, 0.6), disc(62, 36.4, 0.7)), "#e0e4e8")


# In drawing order. Saved pilots are redrawn from a seed, so adding a picture changes the faces in saved games.
LAYERS = [backdrops, back_hair, heads, suits, markings, eyes, irises, noses, mouths, brows, beards, front_hair, gear]


def make():
    for number, layer in enumerate(LAYERS, 1):
        for index, (gender, label, canvas) in enumerate(layer(), 1):
            style = "Punk" if label.startswith("Punk") else "Normal"
            save_png(f"Avatars/Textures/L{number} {gender} {label.removeprefix('Punk')} {index} x {style}", canvas.picture(256))
