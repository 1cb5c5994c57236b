"""Sound effects. Each is a function of a generator and a clock; the table at the end gives lengths and levels."""
import numpy as np

from kit.files import seeded
from kit.synth import (RATE, clock, delayed, fm, glide, highpass, lowpass, noise, reverberation, save_ogg, saw, sine, strike, swell,
                       swept_lowpass)


def thump(pitch, decay, t):
    return np.tanh(1.8 * sine(glide(pitch * 3, pitch, 0.025, t), t) * strike(decay, t))


def metal(rng, pitch, decay, t):
    """A struck plate: partials that are no harmonic series, the higher ones dying sooner."""
    ratios = np.array([1, 1.59, 2.14, 2.65, 3.5, 4.72, 6.1, 8.3]) * rng.uniform(0.96, 1.04, 8)
    return sum(sine(pitch * ratio, t) * strike(decay / ratio**0.6, t) / ratio**0.7 for ratio in ratios) * 0.5


def crackle(rng, rate, t):
    return noise(rng, 900, 6000, t) * lowpass((rng.random(len(t)) < rate / RATE) * rng.random(len(t)), 160, 1) * 110


def servo(start, end, t):
    pitch = np.linspace(start, end, len(t))
    return lowpass(saw(pitch, t) + 0.5 * saw(pitch * 2.02, t), 1400) * (1 + 0.25 * sine(31, t))


def laser(pitch, decay):
    def sound(rng, t):
        tone = glide(pitch * 4, pitch, 0.05, t) * (1 - 0.2 * t)
        beam = fm(tone, 1.5, glide(3, 0.9, 0.1, t), t) + 0.5 * lowpass(saw(tone * 0.503, t), 2500) * (1 + 0.4 * sine(47, t))
        return beam * strike(decay, t) + 0.4 * noise(rng, 2000, 7000, t) * strike(0.04, t)
    return sound


def mining_loop(rng, t):
    return fm(110, 3, 2 + sine(7, t), t) * 0.5 + 0.25 * sine(441, t) + noise(rng, 500, 2600, t) * (0.45 + 0.3 * sine(18, t))


def photon_burst(rng, t):
    chirp = fm(glide(2100, 420, 0.06, t), 2, glide(2, 0.3, 0.05, t), t) * strike(0.08, t)
    return chirp + 0.5 * delayed(chirp, 0.055) + 0.25 * delayed(chirp, 0.11) + 0.4 * thump(110, 0.05, t)


def plasma_pulse(rng, t):
    pitch = glide(520, 85, 0.08, t) * (1 + 0.12 * sine(34, t))
    return np.tanh(2 * swept_lowpass(saw(pitch, t) + noise(rng, 200, 4000, t) * 0.6, glide(4500, 260, 0.11, t)) * strike(0.17, t, 0.008))


def gunshot(pitch, decay):
    def sound(rng, t):
        blast = swept_lowpass(noise(rng, 70, 8000, t), glide(9000, 450, decay * 0.6, t)) * strike(decay, t, 0.0005)
        return np.tanh(2.2 * blast + thump(pitch, decay, t)) + 0.2 * delayed(metal(rng, pitch * 7, 0.06, t), decay * 1.6)
    return sound


def launch(burn):
    def sound(rng, t):
        roar = swept_lowpass(noise(rng, 180, 7000, t), glide(6500, 600, burn, t)) * strike(burn, t, burn / 5)
        return 1.4 * roar * (1 + 0.2 * sine(38, t)) + 0.6 * thump(80, 0.07, t)
    return sound


def ejection(pitch, hiss):
    def sound(rng, t):
        return 0.7 * thump(pitch, 0.08, t) + 0.5 * metal(rng, pitch * 3, 0.14, t) + hiss * delayed(noise(rng, 1200, 6000, t) * strike(0.18, t, 0.02), 0.05)
    return sound


def decoy(rng, t):
    return 0.6 * thump(150, 0.04, t) + (crackle(rng, 260, t) * 0.6 + 0.25 * sine(glide(900, 2600, 0.2, t), t)) * strike(0.25, t, 0.03)


def tractor_loop(rng, t):
    return (sine(98, t) + sine(101, t) * 0.6 + 0.6 * fm(196, 2, 1.2 + sine(2, t), t) + 0.15 * sine(588 + 14 * sine(5, t), t)) * (1 + 0.2 * sine(6, t))


def shield_hit(pitch):
    def sound(rng, t):
        field = fm(glide(pitch * 1.6, pitch, 0.04, t), 1.41, glide(5, 0.4, 0.08, t), t) * (1 + 0.5 * sine(42, t))
        return field * strike(0.13, t) + 0.6 * noise(rng, 2500, 8000, t) * strike(0.06, t) + 0.4 * thump(100, 0.06, t)
    return sound


def hull_hit(pitch, decay):
    def sound(rng, t):
        return metal(rng, pitch, decay, t) + 0.8 * thump(70, decay / 2, t) + noise(rng, 400, 5000, t) * strike(0.03, t) + 0.4 * crackle(rng, 90, t) * strike(decay, t)
    return sound


def rock_hit(rng, t):
    return noise(rng, 120, 1400, t) * strike(0.08, t) + 0.6 * thump(85, 0.06, t) + 0.6 * lowpass(crackle(rng, 140, t), 2500) * strike(0.18, t)


def power_sweep(start, end):
    def sound(rng, t):
        pitch = np.geomspace(start, end, len(t))
        return fm(pitch, 2, 1.4, t) * (1 + 0.5 * sine(pitch / 30, t)) * swell(0.06, t[-1] * 0.6, t)
    return sound


def explosion(size):
    def sound(rng, t):
        def burst():
            return swept_lowpass(noise(rng, 45, 7000, t), glide(7000, 330 / size**0.4, 0.16 * size, t)) * strike(0.26 * size, t)
        blast = 2.2 * burst() + thump(62 / size**0.35, 0.2 * size, t)
        blast += sum(delayed(burst(), rng.uniform(0.06, 0.22) * size) for _ in range(int(size)))
        return np.tanh(blast) + 0.3 * crackle(rng, 50, t) * strike(0.4 * size, t, 0.2)
    return sound


def engine(pitch):
    def sound(rng, t):
        hum = sum(sine(pitch * n + n % 2 * 0.25, t) / n for n in range(1, 7))
        return noise(rng, pitch * 0.8, pitch * 8, t) * (1 + 0.08 * sine(5.5, t)) + 0.2 * hum + 0.09 * noise(rng, pitch * 14, pitch * 30, t)
    return sound


def cloak(start, end):
    def sound(rng, t):
        pitch = np.geomspace(start, end, len(t))
        shimmer = sum(sine(pitch * ratio, t) * (1 + sine(rng.uniform(6, 13), t)) for ratio in (1, 1.498, 2.01, 2.52, 3.02)) / 6
        return (shimmer + 0.6 * swept_lowpass(noise(rng, 300, 8000, t), pitch * 4)) * swell(0.4, 1.2, t)
    return sound


def docking(clamp_time, start, end):
    def sound(rng, t):
        clamp = ejection(62, 0.3)(rng, t)
        return 0.25 * servo(start, end, t) * swell(0.2, t[-1] * 0.7, t) + delayed(clamp, clamp_time) + 0.5 * delayed(clamp, clamp_time + 0.17)
    return sound


def wormhole_enter(rng, t):
    rise = np.geomspace(1, 9, len(t))
    rush = swept_lowpass(noise(rng, 60, 8000, t), 350 * rise * (1 + 0.3 * sine(2 * rise, t))) + 0.3 * fm(55 * rise, 1.5, 2, t)
    return rush * swell(t[-1] * 0.6, 0.6, t)


def wormhole_exit(rng, t):
    rush = swept_lowpass(noise(rng, 60, 8000, t), glide(6000, 200, 0.4, t)) + 0.3 * fm(glide(600, 70, 0.3, t), 1.5, 2, t)
    return rush * strike(0.55, t, 0.03) + 0.7 * thump(50, 0.3, t)


def station_loop(rng, t):
    return noise(rng, 50, 380, t) * (1 + 0.15 * sine(0.25, t)) + 0.22 * (sine(60, t) + sine(120.25, t) + 0.5 * sine(180, t)) + 0.05 * noise(rng, 1200, 2500, t)


def factory_loop(rng, t):
    press = 0.7 * thump(58, 0.12, t) + 0.25 * delayed(metal(rng, 210, 0.2, t), 0.4) + 0.16 * delayed(noise(rng, 1500, 5000, t) * strike(0.15, t, 0.04), 1)
    return 0.7 * station_loop(rng, t) + sum(np.roll(press, round((0.2 + 2 * beat) * RATE)) for beat in range(4))


def wormhole_loop(rng, t):
    voices = sum(sine(pitch, t) * (1 + np.roll(sine(0.125 * (index + 1), t), index * 30000)) for index, pitch in enumerate((55, 82.5, 110.25, 165.125, 247)))
    return 0.2 * voices + noise(rng, 150, 900, t) * (0.5 + 0.25 * sine(0.375, t))


def chime(notes, gap, decay, brightness=0.8):
    """Soft bell notes, by MIDI number."""
    def sound(rng, t):
        return sum(delayed(fm(440 * 2 ** ((note - 69) / 12), 2, glide(brightness, 0.1, decay, t), t) * strike(decay, t, 0.004), index * gap)
                   for index, note in enumerate(notes))
    return sound


def click(rng, t):
    return sine(glide(1900, 1150, 0.006, t), t) * strike(0.012, t, 0.001) + 0.2 * noise(rng, 2000, 6000, t) * strike(0.004, t)


# folder: {name: (sound, seconds, loudness in dB, share of echo)}. A loop's tones make whole cycles in its length.
SOUNDS = {
    "Weapons": {
        "LaserLight": (laser(420, 0.14), 0.8, -17, 0.2), "LaserHeavy": (laser(150, 0.3), 1.5, -15, 0.3),
        "MiningLaser": (lambda rng, t: mining_loop(rng, t) * swell(0.05, 0.7, t), 1.2, -19, 0.15), "MiningLoop": (mining_loop, 2, -21, 0),
        "PhotonBurst": (photon_burst, 0.8, -17, 0.25), "PlasmaPulse": (plasma_pulse, 1, -16, 0.25),
        "Autocannon": (gunshot(105, 0.045), 0.5, -18, 0.15), "Artillery": (gunshot(55, 0.17), 1.6, -14, 0.35),
        "MissileLaunch": (launch(0.45), 2, -16, 0.2), "RocketLaunch": (launch(0.16), 0.9, -18, 0.2),
        "MissileLoop": (lambda rng, t: noise(rng, 300, 3000, t) * (1 + 0.2 * sine(33, t)), 2, -23, 0),
        "MineDrop": (ejection(70, 0.15), 0.9, -19, 0.25), "Decoy": (decoy, 1.1, -20, 0.2),
        "TractorStart": (power_sweep(70, 210), 0.8, -19, 0.2), "TractorLoop": (tractor_loop, 2, -21, 0),
    },
    "Impacts": {
        "ShieldHit1": (shield_hit(310), 0.8, -18, 0.3), "ShieldHit2": (shield_hit(390), 0.8, -18, 0.3),
        "HullHit1": (hull_hit(190, 0.16), 0.8, -17, 0.2), "HullHit2": (hull_hit(260, 0.13), 0.8, -17, 0.2),
        "RockHit": (rock_hit, 0.8, -19, 0.15), "Collision": (hull_hit(95, 0.4), 1.8, -15, 0.3),
        "ShieldDown": (power_sweep(620, 70), 1.1, -17, 0.25), "ShieldUp": (power_sweep(130, 700), 0.9, -19, 0.25),
        "ExplosionSmall": (explosion(0.8), 1.4, -14, 0.2), "ExplosionMedium": (explosion(1.8), 3, -12, 0.3),
        "ExplosionLarge": (explosion(3.4), 5.5, -10, 0.4),
    },
    "Ships": {
        "EngineSmallLoop": (engine(110), 4, -20, 0), "EngineMediumLoop": (engine(70), 4, -19, 0), "EngineLargeLoop": (engine(44), 4, -18, 0),
        "Cloak": (cloak(900, 140), 2.6, -19, 0.5), "Decloak": (cloak(140, 900), 2.2, -19, 0.5),
        "Dock": (docking(0.8, 190, 110), 2.2, -17, 0.35), "Undock": (docking(0.02, 100, 240), 2, -17, 0.35),
        "EnterShip": (lambda rng, t: ejection(80, 0.3)(rng, t) + 0.25 * power_sweep(90, 440)(rng, t), 1.3, -19, 0.2),
        "CargoCollect": (lambda rng, t: 0.6 * thump(120, 0.05, t) + 0.5 * delayed(chime([72, 79], 0.07, 0.09)(rng, t), 0.06), 0.7, -19, 0.2),
        "CargoEject": (ejection(90, 0.4), 1, -19, 0.2), "PassengerEject": (ejection(130, 1), 1.1, -19, 0.2),
        "WormholeEnter": (wormhole_enter, 3, -14, 0.4), "WormholeExit": (wormhole_exit, 2.8, -14, 0.4),
    },
    "Ambience": {
        "StationLoop": (station_loop, 8, -24, 0), "FactoryLoop": (factory_loop, 8, -21, 0), "WormholeLoop": (wormhole_loop, 8, -20, 0),
        "DockClank": (lambda rng, t: lowpass(hull_hit(140, 0.25)(rng, t), 1500), 2.4, -27, 1.2),
        "DockHiss": (lambda rng, t: noise(rng, 1400, 5000, t) * strike(0.4, t, 0.08), 2.2, -31, 0.7),
        "DockChime": (chime([76, 72, 67], 0.38, 0.4), 3, -28, 0.9),
        "DockServo": (lambda rng, t: servo(150, 210, t) * swell(0.3, 1.2, t), 2.2, -30, 0.8),
    },
    "Interface": {
        "Click": (click, 0.08, -25, 0), "Toggle": (chime([81, 86], 0.035, 0.014), 0.14, -25, 0),
        "Forward": (chime([74, 81], 0.05, 0.035), 0.3, -25, 0.1), "Back": (chime([79, 72], 0.05, 0.035), 0.3, -25, 0.1),
        "Error": (chime([55, 51], 0.11, 0.06, 2.6), 0.45, -21, 0.1), "Confirm": (chime([72, 76, 79], 0.055, 0.07), 0.55, -23, 0.15),
        "BuySell": (chime([83, 88, 95], 0.045, 0.07, 1.5), 0.55, -23, 0.15),
        "CreditsUp": (chime([84, 88, 91], 0.04, 0.035), 0.35, -27, 0.1), "CreditsDown": (chime([84, 81, 77], 0.04, 0.035), 0.35, -27, 0.1),
        "Message": (chime([76, 83, 81], 0.12, 0.16), 1.1, -21, 0.3), "MessageMinor": (chime([81], 0, 0.1), 0.6, -26, 0.25),
        "TargetSelect": (chime([88, 88], 0.05, 0.015), 0.16, -26, 0), "HostileAlert": (chime([69, 63, 69, 63], 0.19, 0.11, 2.4), 1.2, -18, 0.2),
        "MissileLock": (chime([86] * 4, 0.11, 0.03, 1.8), 0.55, -19, 0),
        "MissionComplete": (chime([67, 72, 76, 79, 84], 0.1, 0.3), 1.9, -19, 0.4),
        "Scratch": (lambda rng, t: noise(rng, 1800, 6000, t) * (1 + 0.6 * sine(55, t)) * swell(0.04, 0.1, t), 0.22, -29, 0),
        "Prize": (chime([72, 76, 79, 84, 79, 84, 88, 91], 0.07, 0.18, 1.4), 1.6, -19, 0.35),
    },
}


def make():
    for folder, sounds in SOUNDS.items():
        for name, (sound, duration, loudness, echo) in sounds.items():
            rng, t = seeded(name), clock(duration)
            samples = sound(rng, t)
            if not name.endswith("Loop"):
                samples = highpass(samples + echo * reverberation(rng, samples, duration * 0.8), 28) * swell(0.0005, duration * 0.3, t)
            save_ogg(f"{folder}/{name}", samples, loudness, quality=9 if name.endswith("Loop") else 4)
