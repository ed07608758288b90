#!/usr/bin/env bash
# Plays a thousand matches and ten whole leagues with random taps, keys, skips, pauses and focus changes, failing on
# the first stall, logged error or score that doesn't add up; then kills a league at a hundred random moments and
# checks that it finishes with nothing but the ball in play lost. Needs a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
autoplay=build/cricket-autoplay
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

"$autoplay" match --seed 1 --count 1000 --chaos | grep -c '"event":"match"' | sed 's/$/ matches played/'
for seed in $(seq 1 10); do
    "$autoplay" league --seed "$seed" --chaos --profile "$profiles/$seed" | tail -n 1
done
CRICKET_LEAGUE_KILLS=100 build/frontend-tests --gtest_filter='KilledLeague.*' --gtest_brief=1
