"""Things that are hit or pressed."""

import numpy as np

from instruments import chime
from signals import Track, burst, reverberated, ringing, timeline


def bat(rng):
    """Leather on willow: a crack, the blade's short hollow note, and a slap back from the stands."""
    t = timeline(0.2)
    blade = (
        (190, 0.35, 0.02), (560, 0.6, 0.018), (1080, 1.0, 0.016),
        (1490, 0.7, 0.011), (2150, 0.55, 0.008), (3300, 0.3, 0.005),
    )
    knock = np.tanh(ringing(t, blade) + 1.3 * burst(rng, t, 1200, 8000, 0.004) + 0.8 * burst(rng, t, 500, 2500, 0.014))
    track = Track(0.7).add(knock).add(knock, 0.17, 0.05, pan=-0.5)
    return reverberated(rng, track.samples, 0.9, wet=0.2)


def timber(rng, hertz, decay):
    """A loose length of ash, whose overtones are those of any free rod."""
    t = timeline(0.25)
    modes = ((hertz, 1.0, decay), (hertz * 2.76, 0.8, decay * 0.6), (hertz * 5.4, 0.4, decay * 0.35))
    return np.tanh(ringing(t, modes) + burst(rng, t, 900, 7000, 0.005))


def stumps(rng):
    """The ball hits one stump, that one its neighbours, and the bails click and land."""
    track = Track(1.2)
    knocks = ((0, 470, 1.0), (0.035, 590, 0.7), (0.085, 520, 0.55), (0.15, 640, 0.3), (0.2, 490, 0.18))
    bails = ((0.02, 1500, 0.4), (0.11, 1720, 0.3), (0.43, 1480, 0.14), (0.52, 1700, 0.11), (0.6, 1520, 0.05))
    for pieces, decay in ((knocks, 0.03), (bails, 0.012)):
        for at, hertz, gain in pieces:
            track.add(timber(rng, hertz, decay), at, gain, rng.uniform(-0.3, 0.3))
    track.add(burst(rng, timeline(0.2), 60, 260, 0.03, attack=0.004), 0.38, 1.5)
    return reverberated(rng, track.samples, 0.9, wet=0.2)


def tick(rng, hertz):
    t = timeline(0.09)
    return ringing(t, ((hertz, 1, 0.014), (hertz * 2, 0.35, 0.008))) + 0.25 * burst(rng, t, 2000, 7000, 0.002)


def button(rng):
    return tick(rng, 880)


def coin(rng):
    track = Track(0.8).add(chime(rng, 1175, 0.1), 0, 0.7).add(chime(rng, 1760, 0.3), 0.07)
    return reverberated(rng, track.samples, 0.6, wet=0.15)


def wheel(rng):
    """Pegs passing a flapper, ever more slowly."""
    track = Track(3.6)
    at, gap = 0.0, 0.04
    while at < 3.3:
        track.add(tick(rng, rng.uniform(1250, 1400)), at, rng.uniform(0.7, 1))
        at, gap = at + gap, gap * 1.085
    return reverberated(rng, track.samples, 0.4, wet=0.15)
