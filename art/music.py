"""The score. A piece is a list of sections; each names its chords, its tune and the parts that play.

Chords and tunes are written in degrees of the piece's scale, 1 being the key note. A tune is a string of
`degree:beats` (one beat when not said; `r` rests), with bar lines for the reader.
"""
from dataclasses import dataclass

import numpy as np

from kit.files import seeded
from kit.synth import (RATE, clock, delayed, fm, glide, highpass, lowpass, noise, reverberation, save_ogg, saw, sine, strike, swell,
                       swept_lowpass)

MAJOR, LYDIAN = (0, 2, 4, 5, 7, 9, 11), (0, 2, 4, 6, 7, 9, 11)
MINOR, DORIAN, PHRYGIAN = (0, 2, 3, 5, 7, 8, 10), (0, 2, 3, 5, 7, 9, 10), (0, 1, 3, 5, 7, 8, 10)


# Instruments: a note from a generator, a pitch and the seconds it is held.

def pad(rng, pitch, held):
    t = clock(held + 1.6)
    voices = sum(saw(pitch * (1 + detune), t, rng.random()) for detune in (-0.004, 0, 0.0045))
    return lowpass(voices, 700 + pitch * 1.6) * swell(min(1.4, held / 2), 2, t) * 0.45


def choir(rng, pitch, held):
    t = clock(held + 1.5)
    voices = sum(fm(pitch * (1 + 0.003 * sine(rng.uniform(4, 5.5), t) + detune), 1, 0.7, t) for detune in (-0.003, 0.003))
    return voices * swell(held / 2, 2, t) * 0.4


def bell(rng, pitch, held):
    t = clock(3.5)
    return (fm(pitch, 4, glide(0.9, 0, 0.25, t), t) + 0.25 * sine(pitch * 2.003, t)) * strike(0.8, t, 0.004) * swell(0.001, 0.5, t)


def keys(rng, pitch, held):
    t = clock(held + 1.2)
    partials = sum(sine(pitch * n * (1 + 0.0003 * n * n), t) * strike(1.7 / n**0.9, t, 0.005) / n**1.4 for n in range(1, 8))
    return partials * swell(0.001, 1, t)


def pluck(rng, pitch, held):
    t = clock(0.9)
    return fm(pitch, 1, glide(1.9, 0.2, 0.07, t), t) * strike(0.2, t, 0.003) * swell(0.001, 0.2, t)


def flute(rng, pitch, held):
    t = clock(held + 0.25)
    vibrato = 1 + 0.005 * np.minimum(t / 0.9, 1) * sine(5, t)
    return (fm(pitch * vibrato, 1, 0.6, t) + 0.04 * noise(rng, pitch, pitch * 3, t)) * swell(0.11, 0.4, t) * 0.65


def horn(rng, pitch, held):
    t = clock(held + 0.2)
    vibrato = 1 + 0.003 * np.minimum(t / 0.7, 1) * sine(5.2, t)
    voices = saw(pitch * vibrato * 0.998, t) + saw(pitch * vibrato * 1.002, t, 0.3) + 0.6 * saw(pitch / 2, t)
    return swept_lowpass(voices, pitch * (1.2 + 3.4 * strike(1.2, t, 0.1))) * swell(0.05, 0.28, t) * 0.6


def bowed_short(rng, pitch, held):
    t = clock(held + 0.12)
    return lowpass(saw(pitch * 0.997, t, rng.random()) + saw(pitch * 1.003, t, rng.random()), 2300) * strike(0.1, t, 0.01) * swell(0.001, 0.06, t)


def bass(rng, pitch, held):
    t = clock(held + 0.1)
    return (sine(pitch, t) + 0.6 * lowpass(saw(pitch, t, 0.5), 480)) * swell(min(held / 12, 0.3), min(held / 2, 1), t) * 0.7


def kick(rng):
    t = clock(0.45)
    return np.tanh(1.6 * sine(glide(150, 48, 0.028, t), t) * strike(0.11, t)) * swell(0.001, 0.1, t)


def tom(rng):
    t = clock(0.8)
    pitch = rng.choice([78, 98, 117])
    return (sine(glide(pitch * 1.7, pitch, 0.04, t), t) * strike(0.17, t) + 0.5 * noise(rng, 150, 1500, t) * strike(0.04, t)) * swell(0.001, 0.2, t)


def snare(rng):
    t = clock(0.4)
    return noise(rng, 700, 7000, t) * strike(0.065, t) + 0.5 * sine(glide(260, 185, 0.02, t), t) * strike(0.045, t)


def hat(rng):
    t = clock(0.14)
    return noise(rng, 6500, 12000, t) * strike(0.02, t)


@dataclass
class Section:
    chords: str  # one degree for each bar
    parts: str
    tune: str = ""
    lead: callable = None
    level: float = 1
    key_change: int = 0  # semitones


@dataclass
class Piece:
    key: int  # MIDI note
    scale: tuple
    tempo: float
    sections: list
    beats_in_bar: int = 4
    figure: tuple = (0, 4, 7, 9, 11, 9, 7, 4)  # the arpeggio, in steps above the chord's root
    hall: float = 5  # seconds of echo


class Performance:
    """Plays a piece into a stereo buffer. The `play_` methods are the parts that a section can name."""

    def __init__(self, name, piece):
        self.rng, self.piece = seeded(name), piece
        self.beat = 60 / piece.tempo
        self.bar = piece.beats_in_bar * self.beat
        length = sum(len(section.chords.split()) for section in piece.sections) * self.bar + piece.hall
        self.dry, self.send = np.zeros((2, round(length * RATE), 2))
        self.section, self.start = None, 0

    def pitch(self, degree, octave=0):
        octaves, step = divmod(degree - 1, 7)
        note = self.piece.key + self.section.key_change + self.piece.scale[step] + 12 * (octaves + octave)
        return 440 * 2 ** ((note - 69) / 12)

    def put(self, sound, time, gain, pan=0.0, echo=0.6):
        first = round((self.start + time) * RATE)
        angle = (pan + 1) * np.pi / 4
        stereo = sound[:len(self.dry) - first, None] * [np.cos(angle), np.sin(angle)] * gain * self.section.level * self.rng.uniform(0.88, 1)
        self.dry[first:first + len(stereo)] += stereo
        self.send[first:first + len(stereo)] += stereo * echo

    def harmony(self):
        """(time, root, seconds) of each chord; bars that repeat a chord hold it."""
        held = []
        for index, root in enumerate(map(int, self.section.chords.split())):
            if held and held[-1][1] == root:
                held[-1][2] += self.bar
            else:
                held.append([index * self.bar, root, self.bar])
        return held

    def steps(self, per_beat):
        """(time, root, index) of every subdivision of the section."""
        for time, root, length in self.harmony():
            for index in range(round(length / self.beat * per_beat)):
                yield time + index * self.beat / per_beat, root, index

    @staticmethod
    def within_octave(degree, lowest):
        """Keeping voices inside one octave makes them move by the smallest step from chord to chord."""
        return (degree - lowest) % 7 + lowest

    def play_pad(self):
        for time, root, length in self.harmony():
            voices = [self.within_octave(root + step, -1) for step in (0, 2, 4)] + [self.within_octave(root, -7) + 4]
            for degree, pan in zip(voices, (-0.7, 0.7, -0.3, 0.3)):
                self.put(pad(self.rng, self.pitch(degree), length), time, 0.15, pan, 0.9)

    def play_choir(self):
        for time, root, length in self.harmony():
            for step, pan in [(2, -0.6), (4, 0.6)]:
                self.put(choir(self.rng, self.pitch(self.within_octave(root + step, 6)), length), time, 0.08, pan, 1.4)

    def play_bass(self):
        for time, root, length in self.harmony():
            self.put(bass(self.rng, self.pitch(self.within_octave(root, -1), -2), length), time, 0.17, echo=0.05)

    def play_pulse(self):
        for time, root, index in self.steps(2):
            pitch = self.pitch(self.within_octave(root, -1), -1 if index % 8 in (3, 6) else -2)
            self.put(bass(self.rng, pitch, self.beat * 0.36), time, 0.3, echo=0.05)

    def play_arpeggio(self):
        for time, root, index in self.steps(2):
            note = pluck(self.rng, self.pitch(self.within_octave(root, -2) + self.piece.figure[index % len(self.piece.figure)]), 0)
            self.put(note, time, 0.11 if index % 2 else 0.14, -0.4)
            self.put(note, time + self.beat * 0.75, 0.045, 0.7)

    def play_keys(self):
        for time, root, index in self.steps(1):
            degree = self.within_octave(root, -6) + (0, 4, 9, 7, 11, 9)[index % 6]
            self.put(keys(self.rng, self.pitch(degree), self.beat * 2), time + self.rng.uniform(0, 0.015), 0.15, -0.25)

    def play_stars(self):
        for time, root, _ in self.steps(1):
            if self.rng.random() < 0.3:
                degree = self.within_octave(root + self.rng.choice([0, 2, 4]), 10)
                self.put(bell(self.rng, self.pitch(degree), 0), time, 0.055, self.rng.uniform(-0.8, 0.8), 1.6)

    def play_ostinato(self):
        for time, root, index in self.steps(4):
            degree = self.within_octave(root, -3) + self.piece.figure[index % len(self.piece.figure)]
            self.put(bowed_short(self.rng, self.pitch(degree), self.beat / 4), time, 0.2 if index % 8 in (0, 3, 6) else 0.12, 0.35, 0.35)

    def drum(self, instrument, pattern, gain, pan=0.0, echo=0.25):
        """`pattern` is in sixteenths: x a hit, o a soft one."""
        for index, (time, _, _) in enumerate(self.steps(4)):
            if (mark := pattern[index % len(pattern)]) != ".":
                self.put(instrument(self.rng), time, gain * (1 if mark == "x" else 0.5), pan, echo)

    def play_heartbeat(self):
        self.drum(kick, "x..o............", 0.26)

    def play_ticks(self):
        self.drum(hat, "o.x.o.xoo.x.o.xo", 0.07, 0.4)

    def play_toms(self):
        self.drum(tom, "x..o..x...o.o..." * 3 + "x..o..x.x.xoxoxx", 0.34, -0.2, 0.45)

    def play_drums(self):
        self.drum(kick, "x.....x.x.....o.", 0.45, echo=0.05)
        self.drum(snare, "....x.......x..." * 3 + "....x....o..xoxx", 0.3, 0.1, 0.4)

    def play_cymbal(self):
        t = clock(3.5)
        wash = noise(self.rng, 3000, 10000, t) * strike(0.7, t) * swell(0.001, 1, t)
        self.put(wash, 0, 0.11, 0.3)
        if self.start > 3.5:
            self.put(wash[::-1], -3.5, 0.06, -0.3)

    def play_tune(self):
        beats = 0
        for note in self.section.tune.replace("|", " ").split():
            degree, _, length = note.partition(":")
            length = float(length or 1)
            if degree != "r":
                self.put(self.section.lead(self.rng, self.pitch(int(degree)), length * self.beat), beats * self.beat, 0.27, 0.1, 0.8)
            beats += length
        assert beats in (0, len(self.section.chords.split()) * self.piece.beats_in_bar), f"does not fill its bars: {self.section.tune}"

    def record(self):
        for self.section in self.piece.sections:
            for part in self.section.parts.split() + ["tune"]:
                getattr(self, f"play_{part}")()
            self.start += len(self.section.chords.split()) * self.bar
        hall = np.stack([reverberation(self.rng, highpass(self.send[:, side], 160), self.piece.hall) for side in (0, 1)], 1)
        mix = highpass(self.dry + delayed(hall, 0.03) * 0.8, 30)
        return np.tanh(mix / np.abs(mix).max() * 1.2) * swell(0.01, self.piece.hall * 0.7, np.arange(len(mix)) / RATE)[:, None]


def menu():
    verse, chorus = "1 6 3 7 1 6 4 5", "6 7 1 3 4 6 7 7"
    theme = "1:1.5 5:0.5 5:2 | 6 8 6:1.5 5:0.5 | 5:3 3 | 4:2 2:2 | 1:1.5 5:0.5 5:2 | 6 8 10:1.5 9:0.5 | 8:2 6 4 | 5:4"
    answer = "8:2 10:2 | 9:1.5 7:0.5 7 9 | 8:3 5 | 7 10 12:2 | 11:2 8 6 | 10:2 8:2 | 9:3 8 | 7:4"
    return Piece(62, MINOR, 84, [
        Section("1 1 6 6 4 4 5 5", "pad bass stars", level=0.85),
        Section(verse, "pad bass arpeggio", theme, bell, 0.9),
        Section(verse, "pad bass arpeggio heartbeat cymbal", theme, horn),
        Section(chorus, "pad choir bass arpeggio toms cymbal", answer, horn),
        Section(verse, "pad choir pulse arpeggio toms ticks cymbal", theme, horn, key_change=2),
        Section("6 6 4 4 7 7 1 1", "pad bass stars", "8:4 6:4 | 6:2 4:6 | 4:4 2:4 | 1:8", bell, 0.8, 2)])


def open_sky():
    verse = "1 1 2 2 1 1 5 5"
    theme = "r 5 7 8 | 10:4 | 9:2 11 9 | 6:4 | r 5 7 8 | 12:2 10:2 | 9:3 7 | 5:4"
    return Piece(60, LYDIAN, 68, [
        Section(verse, "pad stars", level=0.9),
        Section(verse, "pad bass", theme, bell),
        Section("6 6 3 3 5 5 2 2", "pad bass arpeggio", "8:3 6 | 10:4 | 7:3 5 | 3:4 | 5 7 9:2 | 12:3 10 | 11:2 9:2 | 6:4", flute),
        Section(verse, "pad choir bass arpeggio", theme, flute),
        Section("6 2 1 1", "pad bass stars", "10:4 | 9:4 | 8:8", bell, 0.8)])


def long_haul():
    verse = "1 1 4 4 1 1 7 4"
    theme = "5:1.5 7:0.5 8:2 | r 10 9 8 | 6:3 8 | 4:4 | 5:1.5 7:0.5 8:2 | r 10 11 12 | 11:2 9:2 | 8:4"
    return Piece(64, DORIAN, 92, [
        Section(verse, "arpeggio bass", level=0.95),
        Section(verse, "pad arpeggio bass heartbeat", theme, keys),
        Section("3 3 7 7 5 5 4 4", "pad arpeggio pulse ticks", "10:3 7 | 5:4 | 9:3 7 | 4:4 | 5 7 9:2 | 12:2 9:2 | 11:3 8 | 6:4", flute, 0.9),
        Section("3 3 4 4 5 5 7 7", "choir keys stars"),
        Section(verse, "pad choir arpeggio pulse ticks heartbeat", theme, flute, 0.9),
        Section("3 7 4 4 1 1", "pad arpeggio bass", level=0.75)], figure=(0, 7, 4, 9, 0, 7, 11, 4))


def cold_light():
    verse = "1 1 6 6 4 4 5 5"
    theme = "12:2 10 | 8:3 | 10:2 8 | 6:3 | 8 9 10 | 11:2 8 | 9:3 | r:3"
    answer = "10:2 12 | 14:3 | 14 13 11 | 9:3 | 10:2 13 | 12 10 8 | 9:2 7 | 9:3"
    return Piece(57, MINOR, 66, [
        Section(verse, "keys"),
        Section(verse, "keys bass", theme, keys),
        Section("3 3 7 7 6 6 5 5", "keys pad bass", answer, keys),
        Section("4 4 1 1 6 6 7 7", "pad choir stars", level=0.9),
        Section(verse, "keys pad choir bass", theme, flute),
        Section("6 6 4 4 5 5 1 1", "keys pad", "10:6 | 8:6 | 9:3 7:3 | 8:6", bell, 0.8)], beats_in_bar=3, hall=6)


def home_port():
    verse = "1 5 6 4 1 3 4 4"
    theme = "3:2 5 8 | 7:3 5 | 6:1.5 8:0.5 10:2 | 8:3 r | 3:2 5 8 | 10:2 7:2 | 8 6 4 6 | 8:4"
    return Piece(65, MAJOR, 74, [
        Section("1 1 4 4 6 6 4 4", "pad choir stars", level=0.9),
        Section(verse, "keys bass", theme, flute),
        Section("2 2 6 6 4 4 5 5", "pad bass arpeggio", "9:3 6 | 4:4 | 8:3 6 | 3:4 | 4 6 8:2 | 11:2 10:2 | 9:6 7:2", bell),
        Section(verse, "pad choir bass arpeggio heartbeat", theme, keys),
        Section("2 5 4 4 1 1", "pad keys", "9:4 | 7:4 | 6:8 | 5:8", flute, 0.8)], figure=(0, 4, 8, 9, 7, 4, 9, 11))


def intercept():
    verse, chorus = "1 1 6 6 4 4 5 5", "6 7 1 1 6 7 5 5"
    theme = "1:1.5 1:0.5 5:2 | 4 3 2 3 | 1:1.5 3:0.5 6:2 | 5:2 3:2 | 4:1.5 4:0.5 8:2 | 7 6 5 4 | 5:6 r:2"
    answer = "8:3 6 | 9:3 7 | 10:1.5 9:0.5 8:2 | 5:4 | 8:2 10:2 | 11:2 9:2 | 12:6 r:2"
    full = "pad pulse ostinato drums ticks cymbal"
    return Piece(62, MINOR, 132, [
        Section("1 1 1 1 1 1 6 7", "pulse ostinato toms cymbal"),
        Section(verse, "pad pulse ostinato toms ticks"),
        Section(verse, full, theme, horn),
        Section(chorus, full + " choir", answer, horn),
        Section("4 4 1 1 4 4 5 5", "pad bass heartbeat ticks", "8:4 6:4 | 5:8 | 8:4 11:4 | 9:8", bell),
        Section("6 6 7 7 6 6 7 7", "pad pulse ostinato toms"),
        Section(verse, full, theme, horn, key_change=2),
        Section(chorus, full + " choir toms", answer, horn, key_change=2),
        Section("6 7 1 1", "pad bass toms cymbal", "10:4 | 9:4 | 8:8", horn, key_change=2)], figure=(0, 0, 4, 0, 0, 2, 7, 4), hall=2.6)


def broadside():
    verse, chorus = "1 1 2 1 1 1 7 2", "4 4 6 6 7 7 2 2"
    theme = "1:3 3 | 5:4 | 6:1.5 4:0.5 2:2 | 1:4 | 1:3 3 | 5:2 8:2 | 7:3 4 | 6:2 2:2"
    answer = "8:3 6 | 4:4 | 10:3 8 | 6:4 | 7 9 11:2 | 9:2 7:2 | 9:6 r:2"
    return Piece(64, PHRYGIAN, 112, [
        Section("1 1 1 2 1 1 1 2", "pad pulse toms cymbal"),
        Section(verse, "pulse ostinato toms ticks", theme, horn),
        Section(chorus, "pad pulse ostinato drums cymbal", answer, horn),
        Section("1 1 2 2 1 1 2 2", "choir bass heartbeat stars ticks"),
        Section("6 6 4 4 7 7 2 2", "pad pulse ostinato toms"),
        Section(verse, "pad choir pulse ostinato drums toms ticks cymbal", theme, horn),
        Section(chorus, "pad choir pulse ostinato drums ticks cymbal", answer, horn),
        Section("2 2 1 1", "pad bass toms cymbal", "9:8 | 8:8", horn)], figure=(0, 0, 7, 0, 0, 4, 0, 2), hall=3)


def win():
    return Piece(62, MAJOR, 116, [Section("4 5", "pad bass toms", "1:1.5 4:0.5 6 8 | 7:1.5 5:0.5 7 9", horn),
                                  Section("1 1", "pad choir bass arpeggio cymbal", "10 9:0.5 10:0.5 12:6", horn)], hall=3.5)


def lose():
    return Piece(57, MINOR, 84, [Section("6 4 1", "pad bass heartbeat", "10:2 8 6 | 8:2 6 4 | 5:4", horn)], hall=4)


# name: (composition, loudness in dB)
PIECES = {"Menu": (menu, -14), "Calm1": (open_sky, -16), "Calm2": (long_haul, -16), "Calm3": (cold_light, -16), "Calm4": (home_port, -16),
          "Combat1": (intercept, -14), "Combat2": (broadside, -14), "Win": (win, -14), "Lose": (lose, -15)}


def make():
    for name, (compose, loudness) in PIECES.items():
        save_ogg(f"Music/{name}", Performance(name, compose()).record(), loudness)
