"""Maps of the planets and moons, by longitude and latitude. Noise is taken on the sphere, so they have no seam."""
import numpy as np

from kit.files import paletted, save_png, seeded, to_image
from kit.noise import craters, mix, ramp, smoothstep, solid


class Globe:
    def __init__(self, name, width=1024):
        self.rng = seeded(name)
        longitude, polar = np.meshgrid((np.arange(width) + 0.5) / width * 2 * np.pi, (np.arange(width // 2) + 0.5) / width * 2 * np.pi)
        self.points = np.stack([np.sin(polar) * np.cos(longitude), np.cos(polar), np.sin(polar) * np.sin(longitude)], -1)
        self.latitude = np.abs(self.points[..., 1])

    def noise(self, frequency, octaves=6, gain=0.58, swirl=0.0, flatten=1):
        points = self.points
        if swirl:
            points = points + swirl * np.stack([solid(self.rng, points, frequency * 1.5, 2) for _ in range(3)], -1)
        return solid(self.rng, points * (1, flatten, 1), frequency, octaves, gain)

    def veins(self, frequency, sharpness):
        return np.exp(-np.abs(self.noise(frequency, 5, 0.5)) * sharpness)

    def ice_caps(self, colours, edge):
        ice = ramp(self.noise(4) - 2 * self.veins(4, 12), (-2.2, "#a8c4dc"), (0.8, "#f6f9fc"))
        return mix(colours, ice, smoothstep(edge, edge + 0.03, self.latitude + 0.035 * self.noise(5)))


def embossed(colours, height, strength):
    slope = np.roll(height, 1, 1) - np.roll(height, -1, 1) + np.gradient(height, axis=0)
    return colours * (1 + np.clip(slope * strength, -0.4, 0.3))[..., None]


def living(globe, sea, lowland, dryland, cap):
    height = globe.noise(1.7, 7, swirl=0.06) - 0.2
    water = ramp(height, (-1.6, sea[0]), (-0.25, sea[1]), (0, sea[2]))
    land = mix(lowland, dryland, smoothstep(-0.6, 1.2, globe.noise(2.5) + 1.2 - np.abs(globe.latitude - 0.35) * 5))
    land = mix(mix(land, "#70645a", smoothstep(0.8, 1.7, height)), "#eef0f4", smoothstep(1.9, 2.4, height))
    return globe.ice_caps(mix(water, embossed(land, height, 0.6), smoothstep(-0.02, 0.02, height)), cap)


def barren(globe, dark, middle, light, crater_count):
    pits = craters(globe.rng, globe.points, crater_count, 0.015, 0.2)
    ground = globe.noise(2, gain=0.62)
    return embossed(ramp(ground + pits * 9, (-1.6, dark), (0, middle), (1.9, light)), pits + ground * 0.005, 30)


def frozen(globe, dark, middle, crack):
    height = globe.noise(2.2, swirl=0.08)
    colours = ramp(height, (-1.6, dark), (-0.2, middle), (0.7, "#e8f0f6"), (2, "#ffffff"))
    return globe.ice_caps(embossed(mix(colours, crack, globe.veins(3, 16) * 0.6), height, 0.4), 0.86)


def gas_giant(globe, colours):
    turbulence = globe.noise(5, 5, swirl=0.05, flatten=2.5)
    from_storm = np.linalg.norm((globe.points - (0.0, -0.3, -0.954)) * (1, 1.9, 1), axis=-1)
    band = globe.points[..., 1] + 0.017 * turbulence + 0.09 * np.exp(-((from_storm / 0.26) ** 2)) * np.sin(from_storm * 36)
    stripes = solid(globe.rng, band[..., None] * np.array([0, 1, 0]), 7, 4, 0.6)
    stripes = (stripes - stripes.mean()) / stripes.std()
    picture = ramp(stripes, *zip(np.linspace(-1.8, 1.6, len(colours)), colours))
    return mix(picture, colours[0], smoothstep(0.2, 0.08, from_storm) * 0.7) * (1 - 0.25 * globe.latitude**4)[..., None]


def volcanic(globe):
    """The surface, and the light of its lava."""
    height = globe.noise(2.4)
    heat = np.maximum(globe.veins(3, 9) * smoothstep(1, -1, height), smoothstep(-1.2, -2.2, height)) * (0.85 + 0.12 * globe.noise(14, 3))
    lava = ramp(heat, (0.15, "#000000"), (0.45, "#a01c04"), (0.8, "#ff7010"), (1, "#ffd060"))
    return embossed(ramp(height, (-1.5, "#241a1a"), (0.4, "#463834"), (2, "#7a6a60")), height, 0.9) + lava, lava


def clouds(globe, cover):
    alpha = smoothstep(0.5 - cover, 1.9 - cover, globe.noise(3, gain=0.64, swirl=0.11, flatten=1.8))
    return np.dstack([np.ones(globe.points.shape), np.round(alpha * 48) / 50])


PLANETS = {
    "Earth": lambda g: living(g, ("#0a2458", "#14488c", "#2888a8"), "#2c6030", "#b49c64", 0.9),
    "AlienPurple": lambda g: living(g, ("#1c1044", "#38247c", "#6858c0"), "#8c3c94", "#d898b8", 0.94),
    "FrozenTundra": lambda g: living(g, ("#1c3c54", "#3c6c84", "#a8d0dc"), "#6c7868", "#a89c88", 0.66),
    "WinterWorld": lambda g: frozen(g, "#5888b8", "#a8cce4", "#3870a8"),
    "JupitersCousin": lambda g: gas_giant(g, ["#9c4c30", "#b8845c", "#dcc098", "#f0e6d0", "#b8b4b0"]),
    "AlienOrange": lambda g: gas_giant(g, ["#701c18", "#c04c18", "#ec8828", "#f8c060"]),
    "OrangeWithImpacts": lambda g: g.ice_caps(barren(g, "#703820", "#bc6c38", "#e4a868", 260), 0.97),
    "DevoidOfLife": lambda g: barren(g, "#48443e", "#847c70", "#b8b0a0", 420),
}
MOONS = {
    "Moon1": lambda g: barren(g, "#58585c", "#98989a", "#d0d0d0", 240),
    "Moon2": lambda g: barren(g, "#54402e", "#94785c", "#c8b090", 160),
    "Moon3": lambda g: frozen(g, "#a89c88", "#d0d4d4", "#985838"),
    "Moon4": lambda g: barren(g, "#7c5820", "#c0a848", "#e8e0a0", 70),
}


def save_map(name, colours):
    save_png(f"Textures/Planets/{name}", paletted(to_image(colours)))


def make():
    for painters, width in [(PLANETS, 1024), (MOONS, 512)]:
        for name, paint in painters.items():
            save_map(name, paint(Globe(name, width)))
    for name, colours in zip(("Volcanica", "VolcanicaGlow"), volcanic(Globe("Volcanica"))):
        save_map(name, colours)
    for name, cover in [("Clouds1", 0.4), ("Clouds2", 0.0)]:
        save_png(f"Textures/Planets/{name}", clouds(Globe(name), cover))
