"""Oscillators, envelopes, filters and reverberation, and the Ogg Vorbis writer. Times are seconds, pitches hertz."""
import subprocess

import numpy as np
from scipy import signal

from .files import content

RATE = 44100


def clock(duration):
    return np.arange(round(duration * RATE)) / RATE


def phase(pitch, t):
    """Cycles gone by, for a steady or a changing pitch."""
    return np.cumsum(np.broadcast_to(pitch, t.shape)) / RATE


def sine(pitch, t):
    return np.sin(2 * np.pi * phase(pitch, t))


def saw(pitch, t, offset=0.0):
    """A sawtooth whose jump is rounded over two samples, so that it does not alias."""
    position, step = (phase(pitch, t) + offset) % 1, pitch / RATE
    return 2 * position - 1 + np.maximum(1 - position / step, 0) ** 2 - np.maximum(1 - (1 - position) / step, 0) ** 2


def fm(pitch, ratio, depth, t):
    return np.sin(2 * np.pi * phase(pitch, t) + depth * sine(pitch * ratio, t))


def glide(start, end, time, t):
    """A value that leaves `start` quickly and settles on `end`."""
    return end + (start - end) * np.exp(-t / time)


def strike(decay, t, attack=0.002):
    return np.minimum(t / attack, 1) * np.exp(-t / decay)


def swell(attack, release, t):
    return (np.sin(np.pi / 2 * np.minimum(t / attack, 1)) * np.sin(np.pi / 2 * np.minimum((t[-1] - t) / release, 1))) ** 2


def lowpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), sound, axis=0)


def swept_lowpass(sound, cutoff):
    """A moving filter, as a blend of fixed ones an octave apart."""
    octave = np.clip(np.log2(cutoff / 60), 0, 8)
    return sum(lowpass(sound, 60 * 2**step) * np.maximum(1 - np.abs(octave - step), 0)
               for step in range(int(octave.min()), int(np.ceil(octave.max())) + 1))


def noise(rng, low, high, t):
    """Noise between two pitches, about as loud as a sine. It repeats seamlessly over its length."""
    pitches = np.fft.rfftfreq(len(t), 1 / RATE) + 1e-3
    shape = 1 / np.sqrt((1 + (low / pitches) ** 4) * (1 + (pitches / high) ** 4) * pitches)
    sound = np.fft.irfft(np.fft.rfft(rng.normal(size=len(t))) * shape, len(t))
    return sound / sound.std() * 0.5


def delayed(sound, time):
    gap = round(time * RATE)
    return np.concatenate([np.zeros_like(sound[:gap]), sound[:len(sound) - gap]])


def reverberation(rng, sound, decay):
    """The echo alone of a room that dies away in `decay`, its treble first."""
    t = clock(decay)
    response = swept_lowpass(rng.normal(size=len(t)), glide(7000, 900, decay / 3, t)) * strike(decay / 6.5, t, 0.02)
    return signal.oaconvolve(sound, response / np.linalg.norm(response))[:len(sound)]


def save_ogg(path, sound, loudness, quality=3):
    """Encodes at a level in dB (of the loudest third of a second), lowered where its peaks would pass -2 dB."""
    power = np.cumsum(np.square(sound).reshape(len(sound), -1).mean(1))
    window = min(RATE // 3, len(power) - 1)
    loudest = np.sqrt((power[window:] - power[:-window]).max() / window)
    gain = min(10 ** (loudness / 20) / loudest, 0.79 / np.abs(sound).max())
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1", f"--quality={quality}",
               "-o", content(f"Audio/Clips/{path}.ogg"), "-"]
    subprocess.run(command, input=(sound * gain * 32767).astype("<i2").tobytes(), check=True)
