/*
 * Turns the names by which sounds are asked for into resource paths, through two constant tables
 * searched from the top, so names must match exactly, capitals included, and the first match wins.
 * An effect has one clip, while a commentary moment has either one fixed clip or a run of numbered
 * lines to draw from. everySoundClip walks the same tables, so a new row is listed there without
 * another step.
 */
#include "match/interface/sound/SoundLibrary.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace cricket {
namespace {

struct Effect {
    std::string_view name;
    std::string_view clip;
};

constexpr Effect kEffects[] = {
    {"MatchComplete", "Sound/MatchComplete"},
    {"wheel", sounds::kWheel},
    {"Bat", sounds::kBat},
    {"Bowled", "Sound/BowledSnd"},
    {"Boundary", "Sound/BoundarySnd"},
    {"Cheer", "Sound/Cheer"},
    {"Beaten", "Sound/BeatenSnd"},
    {"Won", "Sound/WinningSound"},
    {"Lost", "Sound/LosingSound"},
};

// As a count of lines, 0 marks a path that is already a whole clip and takes no number.
constexpr int kOneFixedClip = 0;

struct Commentary {
    std::string_view name;
    /// The clip, or the folder of the lines numbered from 1.
    std::string_view path;
    // Numbers from 1 up to this are drawn and listed, so each of them needs a clip.
    int lines;

    std::string clip(int line) const {
        return lines == kOneFixedClip ? std::string{path} : fmt::format("{}{}", path, line);
    }
};

constexpr Commentary kCommentary[] = {
    {"Review Asked", "Sound/KESTRAV English Comentary/Review/", 4},
    {"DRS Umpire Call", "Sound/KESTRAV English Comentary/DRS Umpire Call/", 3},
    {"DRS Umpire Not Call", "Sound/KESTRAV English Comentary/DRS Umpire Not/", 3},
    {"LBW OUT", "Sound/KESTRAV English Comentary/LBW Out/", 3},
    {"LBW NOTOUT", "Sound/KESTRAV English Comentary/LBW Not Out/", 3},
    {"Wide", "Sound/KESTRAV English Comentary/Wide/", 3},
    {"Free Hit", "Sound/KESTRAV English Comentary/FreeHit/", 4},
    {"MatchResult", "Sound/winning", kOneFixedClip},
    {"Winning", "Sound/KESTRAV English Comentary/Winning/", 3},
    {"FirstInnings", "Sound/KESTRAV English Comentary/start/1", kOneFixedClip},
    {"SecondInnings", "Sound/KESTRAV English Comentary/2nd Innings/", 3},
    {"Intro1", "Sound/KESTRAV English Comentary/LosingSound", kOneFixedClip},
    {"four", "Sound/KESTRAV English Comentary/4 Runs/", 9},
    {"six", "Sound/KESTRAV English Comentary/6 Runs/", 9},
    {"bowled", "Sound/KESTRAV English Comentary/Bowled/", 7},
    {"catch out", "Sound/KESTRAV English Comentary/Catch Out/", 7},
    {"LBW Appeal", "Sound/KESTRAV English Comentary/Appeal/_Appeal", kOneFixedClip},
    {"runout", "Sound/KESTRAV English Comentary/6 Runs/", 9},
    {"wicket", "Sound/KESTRAV English Comentary/6 Runs/", 9},
    {"keeper catch", "Sound/KESTRAV English Comentary/Keeper Catch Out/", 1},
    {"noball", "Sound/KESTRAV English Comentary/no ball", kOneFixedClip},
};

}  // namespace

std::optional<std::string> effectClip(std::string_view name) {
    for (const Effect& effect : kEffects) {
        if (effect.name == name) return std::string{effect.clip};
    }
    return std::nullopt;
}

std::optional<std::string> commentaryClip(std::string_view name, Random& random) {
    for (const Commentary& moment : kCommentary) {
        // Four lines give range(1, 5) and a fixed clip range(1, 2); without the max, a count of 0
        // would leave no number to draw. clip() then ignores the number for a fixed clip.
        if (moment.name == name) return moment.clip(random.range(1, std::max(moment.lines, 1) + 1));
    }
    return std::nullopt;
}

std::vector<std::string> everySoundClip() {
    // A set, since moments may share a folder; it also leaves the result sorted.
    std::set<std::string> clips;
    // kBat and kWheel are not in this list because kEffects brings them in.
    for (auto clip : {sounds::kButton, sounds::kCoin, sounds::kCrowd, sounds::kMenuMusic, sounds::kThemeSong}) {
        clips.emplace(clip);
    }
    for (const Effect& effect : kEffects) clips.emplace(effect.clip);
    for (const Commentary& moment : kCommentary) {
        for (int line = 1; line <= std::max(moment.lines, 1); ++line) clips.insert(moment.clip(line));
    }
    return {clips.begin(), clips.end()};
}

}  // namespace cricket
