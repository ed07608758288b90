"""The band. A pitched instrument takes (rng, hertz, seconds held); a drum takes rng. Each returns one mono note."""

import numpy as np

from signals import TAU, band, burst, curve, cycles, ringing, struck, timeline

HIGHEST_OVERTONE = 9000


def held(t, seconds, attack):
    return curve(t, (0, 0), (attack, 1), (max(seconds, attack), 0.75), (t[-1], 0))


def overtones(hertz, most):
    return range(1, min(most, int(HIGHEST_OVERTONE / hertz)) + 1)


def bass(_rng, hertz, seconds):
    """With overtones enough to be heard on a phone's speaker."""
    t = timeline(seconds + 0.03)
    string = sum(np.sin(TAU * n * hertz * t) * np.exp(-t * 1.8 * (n - 1)) / n**1.15 for n in overtones(hertz, 12))
    return np.tanh(1.2 * string) * held(t, seconds - 0.02, 0.005)


def guitar(rng, hertz, seconds):
    t = timeline(seconds + 0.05)
    pluck = rng.uniform(0.14, 0.2)
    string = sum(
        np.sin(np.pi * n * pluck) / n * np.sin(TAU * n * hertz * t) * np.exp(-t * (4 + 1.6 * n))
        for n in overtones(hertz, 18)
    )
    return string * held(t, seconds, 0.002)


def steel_pan(rng, hertz, seconds):
    """The octave blooms just after the stick lands."""
    t = timeline(seconds + 0.6)
    partials = ((1, 1, 0.3, 0.002), (2.003, 0.6, 0.22, 0.018), (3.005, 0.25, 0.12, 0.01), (4.01, 0.12, 0.06, 0.003))
    tone = sum(level * np.sin(TAU * n * hertz * t) * struck(t, decay, attack) for n, level, decay, attack in partials)
    return tone + 0.12 * burst(rng, t, 1500, 5000, 0.005)


def chime(_rng, hertz, seconds):
    return ringing(timeline(seconds + 0.6), ((hertz, 1, 0.16), (hertz * 2, 0.3, 0.09), (hertz * 4.07, 0.12, 0.04)))


def brass(rng, hertz, seconds):
    """Three players, never quite in tune, who lip up to the note and grow brighter as they blow harder."""
    t = timeline(seconds + 0.09)
    breath = held(t, seconds - 0.03, 0.03)
    brightness = 300 + 1700 * breath * (1 + 0.5 * np.exp(-t / 0.1))
    section = np.zeros(len(t))
    for tuning in (0.997, 1, 1.0035):
        vibrato = 0.004 * np.sin(TAU * rng.uniform(5, 6) * t) * curve(t, (0.15, 0), (0.5, 1))
        phase = TAU * (cycles(hertz * tuning * (1 + vibrato - 0.02 * np.exp(-t / 0.02))) + rng.random())
        section += sum(np.sin(n * phase) * np.exp(-n * hertz / brightness) / n**0.6 for n in overtones(hertz, 24))
    return section * breath


def strings(rng, hertz, seconds):
    t = timeline(seconds + 0.3)
    players = [(hertz * tuning, rng.random()) for tuning in (0.996, 1, 1.004)]
    tone = sum(np.sin(TAU * n * (pitch * t + start)) / n**1.4 for pitch, start in players for n in overtones(hertz, 10))
    return tone * held(t, seconds, 0.2)


def skin(hertz, slack, decay):
    """A drumhead, whose pitch falls as it relaxes."""
    t = timeline(decay * 6)
    return np.sin(TAU * cycles(hertz * (1 + slack * np.exp(-t / 0.022)))) * struck(t, decay), t


def kick(rng):
    tone, t = skin(52, 2.2, 0.08)
    return np.tanh(1.6 * tone) + 0.15 * burst(rng, t, 1000, 4000, 0.004)


def low_drum(rng):
    tone, t = skin(110, 0.6, 0.09)
    return tone + 0.5 * burst(rng, t, 200, 1800, 0.02)


def high_drum(rng):
    tone, t = skin(294, 0.25, 0.04)
    return 0.7 * tone + 0.4 * burst(rng, t, 1500, 6000, 0.012)


def clap(rng):
    t = timeline(0.25)
    hands = sum(np.exp(-np.abs(t - at) / 0.004) * (t >= at) for at in (0, 0.009, 0.019))
    return band(rng.standard_normal(len(t)), 900, 4500) * (hands + 0.7 * struck(t, 0.045, 0.02))


def shaker(rng):
    return burst(rng, timeline(0.12), 5500, 12000, 0.022, attack=0.008)


def cymbal(rng):
    return burst(rng, timeline(2.2), 3800, 11000, 0.45, attack=0.003)
