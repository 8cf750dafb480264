"""Synthesised instruments. Each returns the mono samples of one note; a pitch is a MIDI note number."""

import math
from functools import cache

import numpy as np

RATE = 44100


def _times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _envelope(times, attack, release):
    return np.sin(np.minimum(times / attack, 1) * np.pi / 2) * np.minimum((times[-1] - times) / release, 1)


def _noise(times, smoothing):
    """Hiss, which gets duller as `smoothing` (in samples) grows."""
    hiss = np.random.default_rng(smoothing).standard_normal(len(times))
    window = np.hanning(smoothing + 2)
    return np.convolve(hiss, window / np.sqrt((window**2).sum()), "same")


def _singing_phase(pitch, times, depth):
    """The phase of a tone whose vibrato sets in gradually."""
    vibrato = 1 + depth * np.minimum(times / 0.6, 1) * np.sin(math.tau * 5.2 * times)
    return math.tau * np.cumsum(_hertz(pitch) * vibrato) / RATE


@cache
def zither(pitch, seconds):
    """A plucked silk string that rings on after the note."""
    times = _times(seconds + 1.4)
    phase = math.tau * _hertz(pitch) * times
    partials = (
        np.sin(phase * n * (1 + 0.0002 * n * n))
        * math.sin(n * 0.6)
        / n**1.1
        * np.exp(-times * (1.4 + 0.8 * n))
        for n in range(1, 11)
    )
    return sum(partials) * _envelope(times, 0.003, 0.2)


@cache
def flute(pitch, seconds):
    """A breathy bamboo flute."""
    times = _times(seconds + 0.08)
    phase = _singing_phase(pitch, times, 0.006)
    tone = np.sin(phase) * (1 + 0.05 * _noise(times, 40)) + 0.25 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase)
    return 0.6 * tone * _envelope(times, 0.06, 0.16) * np.exp(-times * 0.2)


@cache
def strings(pitch, seconds):
    """A soft section of bowed strings."""
    times = _times(seconds + 0.5)
    voices = (math.tau * _hertz(pitch + detune) * times + detune * 40 for detune in (-0.07, 0, 0.06))
    return (
        0.25
        * sum(np.sin(phase * n) / n**1.7 for phase in voices for n in range(1, 7))
        * _envelope(times, 0.5, 0.7)
    )


@cache
def horn(pitch, seconds):
    """A war horn, brighter as the note swells."""
    times = _times(seconds + 0.03)
    phase, swell = _singing_phase(pitch, times, 0.003), _envelope(times, 0.04, 0.08)
    return 0.5 * sum(np.sin(phase * n) * (0.84 * swell) ** n / n**0.6 for n in range(1, 11))


@cache
def drum(pitch, seconds):
    """A great barrel drum."""
    times = _times(seconds + 0.5)
    phase = math.tau * np.cumsum(_hertz(pitch) * (1 + 0.9 * np.exp(-times * 35))) / RATE
    skin = np.sin(phase) * np.exp(-times * 7) + 0.4 * np.sin(phase * 2.3) * np.exp(-times * 16)
    return (skin + 0.2 * _noise(times, 30) * np.exp(-times * 45)) * _envelope(times, 0.001, 0.1)


@cache
def woodblock(pitch, seconds):
    """A hollow knock."""
    times = _times(seconds)
    phase = math.tau * _hertz(pitch) * times
    knock = np.sin(phase) * np.exp(-times * 60) + 0.4 * np.sin(phase * 2.4) * np.exp(-times * 130)
    return 0.7 * knock * _envelope(times, 0.001, 0.02)


@cache
def gong(pitch, seconds):
    """A bronze gong or, pitched high, a temple bell."""
    times = _times(seconds)
    ratios = (1, 1.51, 2.02, 2.76, 3.43, 4.18, 5.4, 6.8)
    partials = (
        np.sin(math.tau * _hertz(pitch) * ratio * times) / ratio * np.exp(-times * (0.7 + ratio / 4))
        for ratio in ratios
    )
    return 0.4 * sum(partials) * _envelope(times, 0.004, 0.5)
