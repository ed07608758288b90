#!/usr/bin/python3
"""Makes every sound under assets/Sound. The results are committed, so the build never runs this.

    scripts/install-packages.sh python3-numpy python3-scipy flite sox vorbis-tools
    tools/sounds/generate.py [WORD ...]        only the clips whose path holds one of the words

Each clip's chance is seeded by its path, so the same tools give the same bytes and only what was changed shows in git.
"""

import subprocess
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import crowd
import effects
import music
import speech
from signals import RATE, loudness, mastered

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "Sound"

# The mix is set here, in LUFS, because the game plays everything at one volume. The commentator is on top, a roar
# just under him, and the murmur well below. A knock is far shorter than the meter's window, so it reads low.
COMMENTARY_LUFS = -16
CLIPS = {
    "music": (music.menu_tune, -19),
    f"{speech.COMMENTARY_FOLDER}/KESTRAV SONG/ict": (music.stadium_theme, -20),
    "WinningSound": (music.victory, -19),
    "LosingSound": (music.defeat, -21),
    "MatchComplete": (music.close_of_play, -21),
    "CrowdSound": (crowd.murmur, -30),
    "Cheer": (crowd.cheer, -22),
    "BoundarySnd": (crowd.boundary, -22),
    "BeatenSnd": (crowd.gasp, -27),
    f"{speech.COMMENTARY_FOLDER}/Appeal/_Appeal": (crowd.appeal, -21),
    "BatSound": (effects.bat, -19),
    "BowledSnd": (effects.stumps, -18),
    "ButtonSound": (effects.button, -28),
    "CoinSound": (effects.coin, -23),
    "wheel": (effects.wheel, -26),
}


def write_ogg(sound, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    raw = ["--raw", f"--raw-rate={RATE}", f"--raw-chan={sound.ndim}"]
    subprocess.run(["oggenc", "--quiet", "--quality=4", "--serial=1", *raw, "-o", file, "-"], input=pcm, check=True)


def make(path, compose, lufs):
    sound = mastered(compose(np.random.default_rng(zlib.crc32(path.encode()))), lufs)
    write_ogg(sound, OUTPUT / f"{path}.ogg")
    peak = 20 * np.log10(np.abs(sound).max())
    return f"{len(sound) / RATE:5.1f} s {loudness(sound):6.1f} LUFS {peak:6.1f} dB peak  {path}"


def main(words):
    clips = CLIPS | {path: (speak, COMMENTARY_LUFS) for path, speak in speech.read_script()}
    wanted = [path for path in clips if not words or any(word in path for word in words)]
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(make, path, *clips[path]) for path in wanted]:
            print(job.result())


if __name__ == "__main__":
    main(sys.argv[1:])
