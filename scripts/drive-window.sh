#!/usr/bin/env bash
# Opens the real game window on a virtual display and plays it as a new player would, by mouse and keys, from the
# splash to the first ball of a quick match. Fails unless that ball is booked in the saved match.
# Usage: scripts/drive-window.sh [build/cricket] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/cricket}
seed=${2:-1}
display=:$((90 + RANDOM % 9))
profile=$(mktemp -d)
shots=${SHOTS_DIR:-$(mktemp -d)}
mkdir -p "$shots"

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$profile"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in {1..50}; do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$game" --profile "$profile" --size 1280x720 --seed "$seed" >"$profile/game.log" 2>&1 &
game_pid=$!

step=0
# Pictures are for whoever looks into a failure; without ImageMagick there are none.
picture() { command -v import >/dev/null && import -window root "$shots/$((++step))-$1.png" 2>/dev/null || true; }
click() { xdotool mousemove "$1" "$2" click 1; }
# A swipe up from the coin, as a thumb tosses it.
toss() {
    xdotool mousemove 640 470 mousedown 1
    for y in 440 400 350 300 250; do xdotool mousemove 640 "$y"; sleep 0.03; done
    xdotool mouseup 1
}
# Whether the first ball is in the saved match's over list.
ball_booked() {
    python3 - "$profile/progress.db" <<'PY'
import sqlite3, sys
store = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
row = store.execute("select value from preferences where key = 'Exhibition'").fetchone()
sys.exit(0 if row and "<ballListInfo></ballListInfo>" not in row[0] and "<ballListInfo>" in row[0] else 1)
PY
}

sleep 6; picture policy; click 790 502                 # ACCEPT
sleep 6; picture welcome; click 640 492                # OK
sleep 4; picture rewards; click 640 547                # CLAIM
sleep 3; picture reward; xdotool key Return            # NO THANKS
sleep 3; picture main; click 960 250                   # QUICK PLAY
sleep 3; picture overs; click 314 400                  # 3 OVERS
sleep 1; xdotool key Return                            # NEXT
sleep 3; picture teams; xdotool key Return             # NEXT
sleep 4; picture squads; xdotool key Return            # CONTINUE
sleep 6; picture toss; toss
sleep 3; picture call; click 473 626                   # HEADS
sleep 4; picture choice; click 806 626                 # BOWL, if the toss was won

for _ in {1..40}; do
    if ball_booked; then
        picture booked
        echo "The first ball was booked in the window, seed $seed."
        exit 0
    fi
    kill -0 "$game_pid" 2>/dev/null || { cat "$profile/game.log"; echo "The game closed before a ball was bowled."; exit 1; }
    xdotool key Return                                 # through the scorecards
    sleep 1
    xdotool key s; sleep 0.8; xdotool key s            # speed, then spin
    sleep 2
done
picture stuck
cat "$profile/game.log"
echo "No ball was booked in the window, seed $seed; pictures in $shots."
exit 1
