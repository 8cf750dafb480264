"""The click, the calm theme of the city and the driving theme of battle."""

from kit.picture import Sound
from sound.instruments import RATE, drum, flute, gong, horn, strings, woodblock, zither
from sound.track import Track, pitch_of

BAR = 4
SECTION = 8 * BAR

# A section is eight bars of melody and the root of each bar's chord.
_MORNING = (
    "E5:1.5 G5:.5 A5 G5 | E5 D5:.5 C5:.5 A4:2 | C5:1.5 D5:.5 A4 C5 | D5:3 - |"
    "E5:1.5 G5:.5 C6 A5 | G5 E5:.5 G5:.5 A5:2 | G5 E5:.5 D5:.5 E5 D5 | C5:3 -",
    "C3 A2 F2 G2 C3 A2 G2 C3",
)
_RIVER = (
    "A5:2 C6 D6 | C6:1.5 A5:.5 G5:2 | A5 G5:.5 E5:.5 D5 E5 | G5:3 - |"
    "A5:1.5 G5:.5 A5 C6 | E5:1.5 D5:.5 C5 A4 | D5 E5:.5 G5:.5 D5:2 | C5:3 -",
    "F2 C3 D3 G2 F2 A2 G2 C3",
)
_MARCH = (
    "D4:1.5 D4:.5 A4:2 | G4:.5 A4:.5 G4:.5 F4:.5 D4:2 | F4:1.5 G4:.5 A4 C5 | G4:3 - |"
    "D4:1.5 D4:.5 A4 C5 | D5:1.5 C5:.5 A4:2 | G4 A4:.5 G4:.5 F4 C4 | D4:3 -",
    "D2 D2 F2 C2 D2 F2 C2 D2",
)
_CHARGE = (
    "D5:2 C5:.5 D5:.5 F5 | C5:2 A4:2 | G4:.5 A4:.5 C5 D5 C5 | A4:3 - |"
    "D5:.5 D5:.5 F5 G5:2 | F5 D5:.5 C5:.5 A4:2 | C5 G4 A4 C5 | D5:3 -",
    "G2 F2 C2 D2 G2 F2 C2 D2",
)


def _bars(roots, start):
    """Yields the first beat and the root pitch of each bar of a section."""
    for bar, root in enumerate(roots.split()):
        yield start + bar * BAR, pitch_of(root)


def _rippling_bar(track, beat, root):
    for step, interval in enumerate((0, 7, 12, 19, 24, 19, 12, 7)):
        track.note(zither, root + interval, beat + step / 2, 0.5, 0.2 if step % 4 else 0.3, pan=-0.4)
    for interval in (0, 7, 12):
        track.note(strings, root + interval, beat, BAR, 0.09, pan=0.2)


def city_theme():
    """A flute and a zither take turns over a rippling accompaniment."""
    form = (_MORNING, flute), (_RIVER, flute), (_MORNING, zither), (_RIVER, zither)
    track = Track(len(form) * SECTION, tempo=84)
    for index, ((score, roots), lead) in enumerate(form):
        start = index * SECTION
        track.melody(lead, score, start, 0.36 if lead is flute else 0.6, pan=0.2)
        if index == len(form) - 1:
            track.melody(flute, score, start, 0.24, pan=-0.1, transpose=-12)
        track.note(gong, pitch_of(roots[:2]) + 36, start, 5, 0.12, pan=0.5)
        for beat, root in _bars(roots, start):
            _rippling_bar(track, beat, root)
    return track.mastered(reverberation=0.5)


def _galloping_bar(track, beat, root):
    for offset, volume in ((0, 0.8), (1.5, 0.5), (2, 0.7), (3, 0.4), (3.5, 0.5)):
        track.note(drum, 38, beat + offset, 0.5, volume)
    for step, interval in enumerate((12, 12, 19, 12, 24, 12, 19, 12)):
        track.note(zither, root + interval, beat + step / 2, 0.25, 0.28, pan=-0.4)
        track.note(woodblock, 81, beat + step / 2, 0.25, 0.2 if step % 4 == 2 else 0.07, pan=0.5)
    for interval in (0, 12, 19):
        track.note(strings, root + interval, beat, BAR, 0.16)


def battle_theme():
    """Horns over galloping drums, with a roll into each section."""
    form = _MARCH, _MARCH, _CHARGE, _MARCH, _CHARGE
    track = Track(len(form) * SECTION, tempo=138)
    for index, (score, roots) in enumerate(form):
        start = index * SECTION
        track.melody(horn, score, start, 0.5, pan=0.15)
        if index > 0:
            track.melody(flute, score, start, 0.2, pan=-0.3, transpose=12)
        if index > 2:
            track.melody(horn, score, start, 0.3, pan=-0.15, transpose=-12)
        track.note(gong, 50, start, 8, 0.6)
        for beat, root in _bars(roots, start):
            _galloping_bar(track, beat, root)
        for step in range(8):
            track.note(drum, 50, start + SECTION - 2 + step / 4, 0.25, 0.2 + step * 0.04, pan=0.3)
    return track.mastered(reverberation=0.3)


def click():
    """A soft knock on wood."""
    return 0.5 * woodblock(79, 0.11)[:, None]


def sounds():
    """The three sounds of the game."""
    yield Sound("soundClick.wav", RATE, click)
    yield Sound("soundBg.mp3", RATE, city_theme)
    yield Sound("soundFight.mp3", RATE, battle_theme)
