"""The workbench. A sound is an array of samples at RATE: (n,) for mono, (n, 2) for stereo."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
TAU = 2 * np.pi


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def at_level(sound, level):
    """Scaled so that its mean power is `level` dB: the way layers are balanced against each other."""
    return sound * decibels(level) / rms(sound)


def curve(t, *points):
    """Straight lines through (seconds, value) points."""
    return np.interp(t, *zip(*points))


def struck(t, decay, attack=0.001):
    """The envelope of something hit. It reaches zero at the end of `t`."""
    return np.minimum(t / attack, 1) * np.exp(-t / decay) * np.minimum((t[-1] - t) / 0.01, 1)


def wander(rng, t, per_second):
    """A slow random drift of about -1 to 1."""
    knots = rng.standard_normal(int(t[-1] * per_second) + 2)
    return np.interp(t * per_second, np.arange(len(knots)), knots)


def cycles(hertz):
    """The phase, in turns, of a tone whose pitch is given for every sample."""
    return np.cumsum(hertz) / RATE


def ringing(t, modes):
    """A struck body, from its (hertz, strength, decay in seconds) modes."""
    return sum(strength * np.sin(TAU * hertz * t) * struck(t, decay, 0.0003) for hertz, strength, decay in modes)


def band(sound, low=None, high=None, order=2):
    for corner, kind in ((low, "highpass"), (high, "lowpass")):
        if corner:
            sound = signal.sosfilt(signal.butter(order, corner, kind, fs=RATE, output="sos"), sound, axis=0)
    return sound


def resonance(sound, hertz, width):
    return signal.lfilter(*signal.iirpeak(hertz, hertz / width, fs=RATE), sound, axis=0)


def burst(rng, t, low, high, decay, attack=0.0003):
    return band(rng.standard_normal(len(t)), low, high) * struck(t, decay, attack)


def panned(sound, position):
    """From -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def faded(sound, seconds):
    fade = np.minimum(np.arange(len(sound))[::-1] / frames(seconds), 1) ** 2
    return (sound.T * fade).T


class Track:
    """A stereo tape. What runs off the end of a loop comes back at its start; otherwise it is cut."""

    def __init__(self, seconds, loop=False):
        self.samples = np.zeros((frames(seconds), 2))
        self.loop = loop

    def add(self, sound, at=0.0, gain=1.0, pan=0.0):
        sound = gain * (panned(sound, pan) if sound.ndim == 1 else sound)
        start = frames(at)
        while len(sound) and start < len(self.samples):
            room = len(self.samples) - start
            self.samples[start : start + len(sound)] += sound[:room]
            if not self.loop:
                break
            sound, start = sound[room:], 0
        return self


def reverberated(rng, sound, seconds, wet, loop=False):
    """In a space that rings for `seconds`, the highs dying first. The length is kept, so leave room for the tail."""
    t = timeline(seconds)
    response = np.zeros((len(t), 2))
    for low, high, life in ((150, 1500, 1.0), (1500, 4500, 0.65), (4500, 9000, 0.3)):
        decay = decibels(-60 * t / (seconds * life)) * curve(t, (0.012, 0), (0.04, 1))
        response += band(rng.standard_normal(response.shape), low, high) * decay[:, None]
    response /= np.sqrt(np.sum(response**2, axis=0))
    dry = panned(sound, 0) if sound.ndim == 1 else sound
    tail = signal.fftconvolve(dry.mean(axis=1, keepdims=True), response, axes=0)
    mix = Track(len(dry) / RATE, loop).add(dry).add(tail, gain=wet).samples
    return mix if loop else faded(mix, min(0.3, len(mix) / RATE / 3))


def loudness(sound):
    """In LUFS as two speakers play it: broadcasting's weighting, over the 0.4 s stretches that are not pauses."""
    stereo = np.column_stack((sound, sound)) if sound.ndim == 1 else sound
    weighted = band(signal.lfilter((1.5308, -2.6510, 1.1691), (1, -1.6637, 0.7126), stereo, axis=0), low=50)
    power = np.pad(np.sum(weighted**2, axis=1), (0, frames(0.1)))
    window = frames(0.4)
    starts = range(0, max(len(power) - window, 1), frames(0.1))
    blocks = np.array([power[at : at + window].sum() / window for at in starts])
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def mastered(sound, lufs, ceiling=decibels(-3)):
    """At that loudness, with the gain dipping smoothly round any peak above the ceiling."""
    sound = sound * decibels(lufs - loudness(sound))
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    width = frames(0.008)
    needed = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * width + 1)
    return (sound.T * ndimage.uniform_filter1d(needed, width)).T
