"""The people in the stands, built up one voice and one pair of hands at a time."""

import numpy as np

from signals import TAU, Track, at_level, band, burst, curve, cycles, resonance, reverberated, timeline, wander
from speech import Manner, spoken

STADIUM_SECONDS = 2.2

# A man's vowels, as (hertz, width, strength) resonances.
AH = ((760, 130, 1.0), (1200, 160, 0.7), (2600, 260, 0.22), (3500, 350, 0.08))
EH = ((600, 110, 1.0), (1750, 190, 0.6), (2550, 260, 0.3), (3500, 350, 0.1))
OH = ((500, 100, 1.0), (860, 130, 0.55), (2500, 260, 0.05))
OO = ((360, 90, 1.0), (760, 120, 0.35), (2400, 260, 0.025))

CHATTER = (
    "I told you we should have come in by the other gate this morning",
    "he was bowling a lot quicker than that when we saw him last year",
    "would anybody like another drink while I am on my way down there",
    "they really ought to move that man a little further round",
    "we were lucky to find a place in the shade on a day like this",
    "my brother always says the ball will turn more later on",
    "have a look over there and tell me if you can see the others",
    "one more good over and I will be a very happy man",
)
TALKERS = (Manner("awb", 120, 22), Manner("rms", 105, 18), Manner("slt", 190, 30), Manner("awb", 165, 30))


def in_the_stands(rng, sound, loop=False):
    return reverberated(rng, sound, STADIUM_SECONDS, wet=0.9, loop=loop)


def throat(rng, seconds, contour, hoarseness):
    """One held note, before the mouth shapes it. `contour` is (share of the way through, pitch ratio) points."""
    t = timeline(seconds)
    pitch = rng.choice((195, 215, 390)) * rng.lognormal(0, 0.12) * curve(t / seconds, *contour) ** rng.uniform(0.6, 1.4)
    pitch *= 1 + 0.025 * wander(rng, t, 5) + 0.012 * wander(rng, t, 70)
    buzz = 2 * (cycles(pitch) % 1) - 1 + hoarseness * rng.standard_normal(len(t))
    return buzz * curve(t / seconds, (0, 0), (0.1, 1), (0.45, 0.8), (1, 0)) ** 1.5


def voices(rng, seconds, count, vowels, contour, lengths, stagger, hoarseness):
    """A crowd calling out together, most at once and some about `stagger` seconds late."""
    per_block = 8
    track = Track(seconds)
    for _ in range(count // per_block):
        block = Track(seconds)
        for _ in range(per_block):
            voice = throat(rng, rng.uniform(*lengths), contour, hoarseness)
            # A few near voices stand out from the rest; without them a crowd is only wind.
            block.add(voice, rng.exponential(stagger), min(rng.lognormal(0, 0.8), 5), rng.uniform(-1, 1))
        mouth = rng.uniform(0.9, 1.22)
        for hertz, width, strength in vowels[rng.integers(len(vowels))]:
            # The throat's buzz weakens toward the top; a raised voice makes up for it.
            track.add(resonance(block.samples, hertz * mouth, width), gain=strength * np.sqrt(hertz / 500))
    return band(track.samples, 140, 6500)


def applause(rng, seconds, people, starts, lengths):
    track = Track(seconds)
    t = timeline(0.04)
    for _ in range(people):
        cup = rng.uniform(700, 2200)
        clap = burst(rng, t, cup, cup * 2.2, 0.006)
        start, length, beat = rng.uniform(*starts), rng.uniform(*lengths), rng.uniform(0.19, 0.3)
        nearness, pan = rng.uniform(0.25, 1) ** 2, rng.uniform(-1, 1)
        for since in np.arange(0, length, beat):
            tiring = 1 - 0.7 * since / length
            track.add(clap, start + since + rng.uniform(0, 0.03), nearness * tiring * rng.uniform(0.7, 1), pan)
    return track.samples


def whistles(rng, seconds, count):
    track = Track(seconds)
    for _ in range(count):
        length = rng.uniform(0.35, 0.8)
        t = timeline(length)
        pitch = rng.uniform(2000, 2900) * curve(t / length, (0, 0.72), (0.25, 1), (0.7, 1.03), (1, 0.8))
        note = np.sin(TAU * cycles(pitch * (1 + 0.006 * wander(rng, t, 40)))) * np.sin(np.pi * t / length)
        track.add(note, rng.uniform(0.1, 0.55) * seconds, rng.uniform(0.3, 1), rng.uniform(-1, 1))
    return track.samples


def roar(rng, seconds):
    rise_and_tire = ((0, 0.8), (0.15, 1.2), (0.6, 1.15), (1, 0.85))
    return voices(rng, seconds, 240, (AH, AH, EH), rise_and_tire, (0.3 * seconds, 0.7 * seconds), 0.2, hoarseness=0.45)


def talk(rng, seconds, sentences):
    """A loop of conversations, too many and too far off for any word to be made out."""
    takes = [at_level(spoken(words, talker), 0) for words in CHATTER for talker in TALKERS]
    track = Track(seconds, loop=True)
    for start in np.linspace(0, seconds, sentences, endpoint=False):
        take = takes[rng.integers(len(takes))]
        person = np.interp(np.arange(0, len(take), rng.uniform(0.9, 1.25)), np.arange(len(take)), take)
        nearness = rng.uniform(0.3, 1)
        track.add(band(person, 420, 1600 + 3000 * nearness), start, nearness**2, rng.uniform(-1, 1))
    return track.samples


def murmur(rng):
    """The ground between balls: talk, with a far stand stirring now and then. It loops."""
    seconds = 24
    track = Track(seconds, loop=True).add(at_level(talk(rng, seconds, 420), 0))
    for start in np.arange(0, seconds, 3.0):
        stir = voices(rng, 6, 64, (AH, OH, EH), ((0, 0.9), (0.4, 1.05), (1, 0.85)), (1.0, 2.5), 0.9, hoarseness=0.7)
        track.add(at_level(band(stir, high=2500), rng.uniform(-13, -6)), start + rng.uniform(0, 1.5))
    for start in (2.5, 11, 17.5):
        track.add(at_level(applause(rng, 5, 25, (0, 1.8), (1.2, 3)), -18), start)
    track.add(at_level(whistles(rng, seconds, 3), -33), 5)
    return in_the_stands(rng, track.samples, loop=True)


def cheer(rng):
    seconds = 4.5
    mix = at_level(roar(rng, seconds), 0) + at_level(applause(rng, seconds, 120, (0.4, 1.2), (1.5, 3)), -11)
    return in_the_stands(rng, mix + at_level(whistles(rng, seconds, 4), -21))


def boundary(rng):
    """More hands and fewer throats than for a wicket."""
    seconds = 5.5
    track = Track(seconds).add(at_level(roar(rng, 4), 0))
    track.add(at_level(applause(rng, seconds, 260, (0.15, 0.9), (2, 4.2)), -4))
    return in_the_stands(rng, track.add(at_level(whistles(rng, seconds, 6), -19)).samples)


def gasp(rng):
    """An "ooh" that takes no side: it greets a shot as well as a miss, nearly every ball."""
    lift_and_fall = ((0, 0.85), (0.3, 1.15), (1, 0.75))
    return in_the_stands(rng, voices(rng, 2.6, 120, (OO, OH, OH), lift_and_fall, (1.1, 1.5), 0.09, hoarseness=0.25))


def groan(rng):
    return in_the_stands(rng, voices(rng, 3.2, 120, (OH, AH), ((0, 1.05), (1, 0.6)), (1.2, 2.2), 0.15, hoarseness=0.3))


def appeal(rng):
    """The fielders' shout, as the stump microphone hears it. It can sound under a line of commentary."""
    track = Track(2.2)
    for _ in range(6):
        fielder = Manner("awb", rng.uniform(190, 260), 25, rng.uniform(1.45, 1.7))
        shout = spoken("How's that?", fielder, f"speed {rng.uniform(0.96, 1.1):.3f} highpass 280 equalizer 2200 1q +7")
        track.add(np.tanh(at_level(shout, -6)), rng.uniform(0, 0.08), rng.uniform(0.5, 1), rng.uniform(-0.6, 0.6))
    return reverberated(rng, band(track.samples, high=6000), 1.4, wet=0.35)
