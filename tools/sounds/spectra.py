#!/usr/bin/python3
"""Measures the sounds and draws their spectrograms, to be looked at before a change is committed.

    scripts/install-packages.sh python3-numpy python3-scipy python3-matplotlib vorbis-tools
    tools/sounds/spectra.py --out DIR [WORD ...]     the clips whose path holds one of the words (all without)
    tools/sounds/spectra.py --out DIR --heard FILE    what the game played: raw 32-bit floats, left and right in turn,
                                                      with the JSON lines of `cricket-autoplay listen` on stdin

Prints the peak and RMS level in dB under full scale, and the loudness, for each; writes DIR/<name>.png.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
from scipy.io import wavfile

from signals import RATE, loudness

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "Sound"
# A window of 46 ms resolves a bass line's notes, and a hop of a quarter of it a bat's crack.
WINDOW = 2048


def decoded(ogg):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        subprocess.run(["oggdec", "--quiet", "-o", wav.name, ogg], check=True)
        rate, samples = wavfile.read(wav.name)
    assert rate == RATE, f"{ogg} runs at {rate} Hz"
    return samples.astype(np.float64) / 32768


def dbfs(level):
    return 20 * np.log10(max(level, 1e-9))


def levels(sound):
    peak = dbfs(np.abs(sound).max())
    rms = dbfs(np.sqrt(np.mean(sound**2)))
    return f"{len(sound) / RATE:6.1f} s  peak {peak:6.1f} dBFS  RMS {rms:6.1f} dBFS  {loudness(sound):6.1f} LUFS"


def draw(sound, title, file, marks=()):
    mono = sound.mean(axis=1) if sound.ndim == 2 else sound
    figure, (wave, spectrum) = plt.subplots(2, 1, figsize=(12, 6), sharex=True, height_ratios=(1, 3))
    t = np.arange(len(mono)) / RATE
    wave.plot(t, mono, linewidth=0.3, color="navy")
    wave.set_ylim(-1, 1)
    wave.set_ylabel("level")
    wave.set_title(title)
    with np.errstate(divide="ignore"):  # Digital silence has no level to draw.
        spectrum.specgram(mono, NFFT=WINDOW, Fs=RATE, noverlap=WINDOW * 3 // 4, cmap="magma", vmin=-140)
    spectrum.set_ylim(0, 16000)
    spectrum.set_ylabel("hertz")
    spectrum.set_xlabel("seconds")
    for second, label in marks:
        spectrum.axvline(second, color="cyan", linewidth=0.6)
        spectrum.text(second, 15000, label, color="cyan", fontsize=6, rotation=90, va="top")
    figure.tight_layout()
    figure.savefig(file, dpi=110)
    plt.close(figure)


def clips(out, words):
    for ogg in sorted(SOUNDS.rglob("*.ogg")):
        name = str(ogg.relative_to(SOUNDS).with_suffix(""))
        if words and not any(word in name for word in words):
            continue
        sound = decoded(ogg)
        print(f"{levels(sound)}  {name}")
        draw(sound, name, out / f"{name.replace('/', '_')}.png")


def heard(out, raw, lines):
    sound = np.fromfile(raw, dtype="<f4").reshape(-1, 2).astype(np.float64)
    marks = []
    for line in lines:
        event = json.loads(line)
        if event.get("event") == "sound" and event["volume"] > 0:
            marks.append((event["at"], Path(event["sound"]).name))
        if event.get("event") == "ball":
            marks.append((event["at"], f"ball {event['score']['balls']}"))
    print(f"{levels(sound)}  {raw}")
    for start in range(0, len(sound) // RATE, 10):
        stretch = sound[start * RATE : (start + 10) * RATE]
        print(f"  {start:4d} s to {start + 10:4d} s  {levels(stretch)}")
    draw(sound, f"{raw.name} as heard", out / f"{raw.stem}.png", marks)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--heard", type=Path)
    parser.add_argument("words", nargs="*")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    if options.heard:
        heard(options.out, options.heard, sys.stdin.readlines())
    else:
        clips(options.out, options.words)


if __name__ == "__main__":
    main()
