"""A stereo loop that notes are mixed into."""

import numpy as np

from sound.instruments import RATE

PEAK = 0.8
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """The MIDI number of a note such as "A4"."""
    return 12 * (int(name[1]) + 1) + _SEMITONES[name[0]]


class Track:
    """Whatever rings past the end is heard at the start, so the loop has no seam."""

    def __init__(self, beats, tempo):
        self._seconds_per_beat = 60 / tempo
        self._samples = np.zeros((int(beats * self._seconds_per_beat * RATE), 2))

    def note(self, instrument, pitch, beat, length, volume, pan=0):
        """Adds a note. `beat` and `length` are in beats; `pan` runs from -1 (left) to 1."""
        tone = instrument(pitch, length * self._seconds_per_beat) * volume
        sound = np.outer(tone, np.sqrt([(1 - pan) / 2, (1 + pan) / 2]))
        start = int(beat * self._seconds_per_beat * RATE) % len(self._samples)
        # Added in runs up to the loop's end, from where it goes on at the start.
        while len(sound):
            run = sound[: len(self._samples) - start]
            self._samples[start : start + len(run)] += run
            sound, start = sound[len(run) :], 0

    def melody(self, instrument, score, beat, volume, pan=0, transpose=0):
        """Adds notes written as name:beats (one beat by default); "-" rests and "|" ends a bar."""
        for word in score.replace("|", " ").split():
            name, _, written_length = word.partition(":")
            length = float(written_length or 1)
            if name != "-":
                self.note(instrument, pitch_of(name) + transpose, beat, length, volume, pan)
            beat += length

    def mastered(self, reverberation):
        """The samples as heard in a hall, scaled so that they cannot clip."""
        count = len(self._samples)
        times = np.arange(2 * RATE) / RATE
        hall = np.random.default_rng(1).standard_normal((len(times), 2)) * np.exp(-3 * times)[:, None]
        # Transformed at a length of small factors: at the loop's own, often of a large prime, it took long.
        size = _smooth_length(count + len(times))
        response = np.fft.rfft(hall / np.sqrt((hall**2).sum(axis=0)), size, axis=0)
        response /= 1 + (np.fft.rfftfreq(size, 1 / RATE)[:, None] / 3500) ** 2
        ringing = np.fft.irfft(np.fft.rfft(self._samples, size, axis=0) * response, size, axis=0)
        # What rings past the end of the loop is heard at its start.
        looped = ringing[:count].copy()
        for start in range(count, size, count):
            tail = ringing[start : start + count]
            looped[: len(tail)] += tail
        mixed = self._samples + reverberation * looped
        return mixed * PEAK / np.abs(mixed).max()


def _smooth_length(least):
    """The smallest length of at least `least` with no prime factor above 5, which transforms fastest."""
    best, twos = 2 * least, 1
    while twos < 2 * least:
        threes = twos
        while threes < 2 * least:
            fives = threes
            while fives < least:
                fives *= 5
            best = min(best, fives)
            threes *= 3
        twos *= 2
    return best
