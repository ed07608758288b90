"""The menu tune and the fanfares, all in D major and at one tempo, because the game can play one over another.

A melody has a word for each quaver: a note starts, "-" holds it and "." rests. A rhythm has a letter for each
semiquaver: "X" is loud and "x" soft. Bar lines are only for the reader.
"""

import re

import numpy as np

import crowd
import instruments as play
from signals import Track, at_level, reverberated

BAR = 2.0  # Seconds: 120 beats a minute.
QUAVER = BAR / 8
SEMIQUAVER = BAR / 16
SWING = 0.014  # Seconds by which every second semiquaver is late.

# The bass note, then a voicing that moves little from chord to chord.
CHORDS = {
    "D": "D2 A3 D4 F#4",
    "G": "G2 B3 D4 G4",
    "A": "A2 A3 C#4 E4",
    "Bm": "B1 B3 D4 F#4",
    "F#m": "F#2 A3 C#4 F#4",
}

INTRO_CHORDS = "D D D A"
VERSE_CHORDS = "D G Bm A D G A D"
VERSE = """F#5 - . A5 - F#5 E5 D5 | B4 - . D5 - . G5 -   | F#5 - . D5 - B4 D5 F#5 | E5 - - - . . A4 C#5 |
           F#5 - . A5 - F#5 E5 D5 | B4 - . D5 - G5 A5 B5 | A5 - . E5 - C#5 E5 -   | D5 - - - . . . ."""
CHORUS_CHORDS = "G A F#m Bm G A D A"
CHORUS = """B4 - - D5 - - G5 - | E5 - - C#5 - - A4 - | A4 - - C#5 - - F#5 -   | F#5 - E5 D5 - - B4 - |
            B4 - - D5 - - G5 - | A5 - - G5 - - E5 -  | F#5 - - A5 - - F#5 D5 | E5 - - - - - . ."""
ANSWER = """. . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . E4 A4 . . |
            A4 - - - - - - - | G4 - - - - - B4 - | C#5 - - - A4 - - - | F#4 - . F#4 A4 D5 . ."""

# The instrument, its rhythm, its gain and where it stands.
GROOVE = (
    (play.kick, "X...X...X...X...", 0.6, 0),
    (play.clap, "....X.......X...", 0.52, 0.1),
    (play.shaker, "xxXxxxXxxxXxxxXx", 0.2, 0.45),
    (play.high_drum, "...X..X....X..Xx", 0.24, -0.4),
    (play.low_drum, "......x...X.....", 0.26, -0.2),
)
FILL = ((play.high_drum, "........XxXx....", 0.36, -0.4), (play.low_drum, "............XxXX", 0.45, 0.25))
# The semiquaver that each note starts on, its length, and its semitones above the root.
BASS_LINE = ((0, 3, 0), (3, 2, 0), (6, 2, 7), (8, 3, 0), (11, 2, 12), (14, 2, 7))
STRUMS = (2, 5, 7, 10, 14)


def hertz(note):
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    return 440 * 2 ** (("C D EF G A B".index(letter) + len(sharp) - 9) / 12 + int(octave) - 4)


def beat(bar, semiquaver):
    return bar * BAR + semiquaver * SEMIQUAVER + SWING * (semiquaver % 2)


class Band:
    """Records onto two tracks, so that the bass and the drums can stay dry while the rest plays in a hall."""

    def __init__(self, rng, seconds, loop=False):
        self.rng = rng
        self.dry = Track(seconds, loop)
        self.hall = Track(seconds, loop)

    def melody(self, instrument, notes, bar=0, gain=1.0, pan=0.0, octave=0):
        words = notes.replace("|", " ").split()
        for quaver, word in enumerate(words):
            if word in "-.":
                continue
            length = 1 + next(count for count, later in enumerate([*words[quaver + 1 :], "."]) if later != "-")
            note = instrument(self.rng, hertz(word) * 2**octave, length * QUAVER)
            self.hall.add(note, bar * BAR + quaver * QUAVER, gain * self.rng.uniform(0.88, 1), pan)

    def harmony(self, instrument, *parts):
        """The first part leads; the others stand either side of it."""
        self.melody(instrument, parts[0], gain=0.3)
        for part, pan in zip(parts[1:], (-0.5, 0.5)):
            self.melody(instrument, part, gain=0.2, pan=pan)

    def drums(self, kit, bar):
        for drum, rhythm, gain, pan in kit:
            for semiquaver, letter in enumerate(rhythm):
                if letter != ".":
                    self.dry.add(drum(self.rng), beat(bar, semiquaver), gain * (1 if letter == "X" else 0.5), pan)

    def crash(self, bar):
        self.hall.add(play.cymbal(self.rng), bar * BAR, 0.13, -0.3)

    def backing(self, chords, first_bar, with_strings):
        for bar, chord in enumerate(chords.split(), first_bar):
            root, *voicing = map(hertz, CHORDS[chord].split())
            self.drums(GROOVE + FILL if bar % 4 == 3 else GROOVE, bar)
            for start, length, semitones in BASS_LINE:
                note = play.bass(self.rng, root * 2 ** (semitones / 12), length * SEMIQUAVER)
                self.dry.add(note, beat(bar, start), 0.26)
            for string, pitch in enumerate(voicing):
                for start in STRUMS:
                    self.hall.add(play.guitar(self.rng, pitch, 0.14), beat(bar, start) + 0.007 * string, 0.24, 0.5)
                if with_strings:
                    self.hall.add(play.strings(self.rng, pitch, BAR - 0.1), bar * BAR, 0.035, 0.6 * (string - 1) - 0.2)

    def mixed(self):
        return self.dry.samples + reverberated(self.rng, self.hall.samples, 1.5, wet=0.35, loop=self.hall.loop)


def menu_tune(rng):
    """Four bars of groove, which leave room for the fanfare at launch; then verse, chorus and verse. It loops."""
    verse, chorus, reprise, end = 4, 12, 20, 28
    band = Band(rng, end * BAR, loop=True)
    band.backing(INTRO_CHORDS, 0, with_strings=False)

    band.backing(VERSE_CHORDS, verse, with_strings=False)
    band.melody(play.steel_pan, VERSE, verse, 0.32, -0.1)

    band.backing(CHORUS_CHORDS, chorus, with_strings=True)
    band.melody(play.brass, CHORUS, chorus, 0.15, 0.15)
    band.melody(play.brass, CHORUS, chorus, 0.08, -0.3, octave=-1)

    band.backing(VERSE_CHORDS, reprise, with_strings=True)
    band.melody(play.steel_pan, VERSE, reprise, 0.32, -0.1)
    band.melody(play.chime, VERSE, reprise, 0.07, 0.4, octave=1)
    band.melody(play.brass, ANSWER, reprise, 0.08, 0.3)

    for bar in (verse, chorus, reprise):
        band.crash(bar)
    # The loop joins just before the downbeat, where no note is starting.
    return np.roll(band.mixed(), 1000, axis=0)


def fanfare(rng, seconds, *parts):
    """Brass over a drum roll that lands on the second bar."""
    band = Band(rng, seconds)
    band.harmony(play.brass, *parts)
    band.drums(((play.kick, "X.....X.....X...", 0.7, 0), *FILL), 0)
    band.drums(((play.kick, "X", 0.9, 0), (play.low_drum, "X", 0.6, 0)), 1)
    band.crash(1)
    return band.mixed()


def stadium_theme(rng):
    """On the home chord throughout, like the opening of the menu tune."""
    return fanfare(
        rng, 4.4,
        "A4 . A4 D5 - A4 D5 F#5 | A5 - - -",
        "F#4 . F#4 A4 - F#4 A4 D5 | F#5 - - -",
        "D3 . D3 D3 - D3 F#3 A3 | D4 - - -",
    )


def victory(rng):
    tune = fanfare(
        rng, 5,
        "D5 F#5 A5 B5 - G5 A5 C#6 | D6 - - - -",
        "A4 D5 F#5 G5 - D5 E5 E5 | F#5 - - - -",
        "D3 - - G3 - - A3 - | D3 - - - -",
    )
    return Track(5).add(at_level(tune, 0)).add(at_level(crowd.cheer(rng), -7), 0.4).samples


def defeat(rng):
    band = Band(rng, 4.5)
    band.harmony(
        play.brass,
        "F#4 - E4 - D4 - C#4 - | B3 - - -",
        "D4 - B3 - B3 - A#3 - | F#3 - - -",
        "B2 - G2 - F#2 - F#2 - | B2 - - -",
    )
    return Track(4.5).add(at_level(band.mixed(), 0)).add(at_level(crowd.groan(rng), -4)).samples


def close_of_play(rng):
    """A sign-off and applause that suit either result."""
    band = Band(rng, 5)
    band.harmony(play.steel_pan, "A5 F#5 D5 E5 - A4 D5 -", "F#5 D5 A4 C#5 - E4 F#4 -", "D4 . . A3 . . D4 -")
    clapping = crowd.in_the_stands(rng, crowd.applause(rng, 5, 200, (0, 0.8), (2, 3.8)))
    return at_level(band.mixed(), 0) + at_level(clapping, -5)
