"""Spoken words, from flite, and the commentator's script."""

import functools
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from signals import RATE, faded, frames

SCRIPT = Path(__file__).with_name("commentary.txt")
COMMENTARY_FOLDER = "KESTRAV English Comentary"


@dataclass(frozen=True)
class Manner:
    voice: str
    pitch: float  # Hertz.
    swing: float  # How far the pitch strays, in hertz.
    stretch: float = 1.0  # Above 1 is slower.


MOODS = {"calm": Manner("awb", 132, 20, 1.08), "excited": Manner("awb", 148, 26, 1.06)}

# A commentary box's microphone: no rumble or boxiness, presence to cut through the crowd, and an even level.
BROADCAST = """highpass 95  equalizer 350 1q -3  equalizer 3000 0.8q +5  treble +3 6000
               compand 0.004,0.09 6:-70,-70,-45,-38,-26,-18,0,-10 0 -90 0.004"""


def spoken(text, manner, effects=""):
    """Without the silence that flite puts round it. `effects` are sox's."""
    settings = {
        "int_f0_target_mean": manner.pitch,
        "int_f0_target_stddev": manner.swing,
        "duration_stretch": manner.stretch,
    }
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
    with tempfile.NamedTemporaryFile(suffix=".wav") as take:
        subprocess.run(["flite", "-voice", manner.voice, *options, "-t", text, "-o", take.name], check=True)
        convert = ["sox", "-R", take.name, "-t", "f32", "-", "gain", "-9", "rate", "-v", str(RATE), *effects.split()]
        words = np.frombuffer(subprocess.run(convert, check=True, capture_output=True).stdout, np.float32)
    heard = np.flatnonzero(np.abs(words) > 0.015 * np.abs(words).max())
    words = words[max(heard[0] - frames(0.03), 0) : heard[-1] + frames(0.06)].astype(float)
    return faded(faded(words, 0.04)[::-1], 0.02)[::-1]


def commentate(text, mood, wait, _rng):
    return np.pad(spoken(text, MOODS[mood], BROADCAST), (frames(wait), 0))


def read_script():
    """Yields each line's path and a function that speaks it."""
    path = None
    for line in SCRIPT.read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        if heading := re.fullmatch(r"\[(.+)\] (\w+)(?: wait ([\d.]+))?", line):
            path, mood, wait = heading[1].replace("~", COMMENTARY_FOLDER), heading[2], float(heading[3] or 0)
            number = 0
            continue
        if path is None or line.startswith("["):
            raise ValueError(f"{SCRIPT.name}: expected a heading such as '[~/Wide/] calm', not: {line}")
        number += 1
        yield f"{path}{number}" if path.endswith("/") else path, functools.partial(commentate, line, mood, wait)
