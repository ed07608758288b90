/*
 * Declares the subcommands, then lets CLI11 parse the command line and run the chosen one. The add
 * functions only register options and a callback; the callback does the work while `main` is still
 * inside the parse. The add functions have returned by then, so the options sit behind shared
 * pointers that the callbacks hold. A `std::exception` that a command lets out ends in `main` as a
 * message and a failing exit status.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "autoplay/frames/FramesCommand.h"
#include "autoplay/gallery/Chapters.h"
#include "autoplay/league/LeagueCommand.h"
#include "autoplay/listen/ListenCommand.h"
#include "autoplay/match/BookCommand.h"
#include "autoplay/match/MatchCommand.h"
#include "data/GameController.h"
#include "engine/Device.h"

namespace {

using namespace cricket;
using namespace cricket::autoplay;

constexpr int kMostMatches = 1'000'000;
constexpr int kSmallestScreenSide = 240;
constexpr int kLargestScreenSide = 4096;

/// An option that takes one of a few words, and only those.
template <class Value>
void addChoice(CLI::App& command, const std::string& name, Value& value, const std::string& help,
               const std::map<std::string, Value>& words) {
    // Holds `words` by copy, since callers pass a temporary map, but `value` by reference, so that
    // variable must outlive the parse. The membership check runs first, so `at` finds the word.
    const auto choose = [&value, words](const std::string& word) { value = words.at(word); };
    CLI::Option* option = command.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(words));
    // CLI11 can't read a default out of a function, so the word for the help is looked up
    // backwards, from the value as it stands now. A default set after this call would not show.
    for (const auto& [word, meaning] : words) {
        if (meaning == value) option->default_str(word);
    }
}

void addOvers(CLI::App& command, int& overs) {
    command.add_option("--overs", overs, "Overs a side")->check(CLI::IsMember(GameController::Overs));
}

void addSkillAndChaos(CLI::App& command, PlayerOptions& player) {
    addChoice(command, "--skill", player.skill, "How well the user's side is played",
              {{"novice", Skill::Novice}, {"average", Skill::Average}, {"expert", Skill::Expert}});
    command.add_flag("--chaos", player.chaos, "Add random taps, keys, skips, pauses and focus changes");
}

void addMatchCommand(CLI::App& app) {
    struct Options {
        MatchOptions match;
        int count = 1;
    };
    // CLI11 writes into these through references when it parses, after this function has returned;
    // the callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<Options>();
    MatchOptions& match = options->match;

    CLI::App& command = *app.add_subcommand("match", "Play matches, starting in the match scene");
    // Read as a number, not a name. The upper bound holds only as long as `TestMatch` stays the
    // highest value of the enum.
    command
        .add_option("--mode", match.mode,
                    "0 quick play, 1 T20 cup, 2 league, 3 world cup, 4 super over, "
                    "5 super chase, 6 practice, 7 test match")
        ->type_name("INT")
        ->check(CLI::Range(0, static_cast<int>(PlayMode::TestMatch)));
    addOvers(command, match.overs);
    command.add_option("--seed", match.seed, "Of the first match; each further one takes the next");
    command.add_option("--count", options->count, "How many matches")->check(CLI::Range(1, kMostMatches));
    addChoice(command, "--difficulty", match.difficulty, "How well the computer plays",
              {{"easy", Difficulty::Easy}, {"medium", Difficulty::Medium}, {"hard", Difficulty::Hard}});
    addChoice(command, "--input", match.player.input, "What the user plays with",
              {{"touch", InputKind::Touch}, {"mouse", InputKind::Mouse}, {"keys", InputKind::Keys}});
    addSkillAndChaos(command, match.player);
    command.add_flag("--replays", match.replays, "Allow action replays");
    command.add_flag("--rebowl", match.player.takesRebowls, "Take the offers to bowl a ball again");
    command.callback([options] {
        // With --seed 5 --count 3 the matches get seeds 5, 6 and 7. An exception out of one match
        // ends the run, and the rest aren't played.
        for (int played = 0; played < options->count; ++played, ++options->match.seed) {
            playMatch(options->match, printLine);
        }
    });
}

void addBookCommand(CLI::App& app) {
    // Takes its default from `MatchOptions`, so that it agrees with the match command's.
    const auto overs = std::make_shared<int>(MatchOptions{}.overs);
    CLI::App& command = *app.add_subcommand("book", "Book the deliveries on standard input, one JSON object a line");
    command.footer(
        R"(A line: {"kind":"legal"|"wide"|"noBall","runsScored":4,"extraRun":0,"wicketType":0,"isBoundary":true})");
    addOvers(command, *overs);
    command.callback([overs] { bookMatch(*overs, std::cin, printLine); });
}

void addLeagueCommand(CLI::App& app) {
    struct Options {
        LeagueOptions league;
        std::string profile;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("league", "Play from the splash until a premier league is over");
    command.add_option("--seed", options->league.seed, "Of the whole run");
    command.add_option("--overs", options->league.overs, "Overs a side in a new league")
        ->check(CLI::IsMember({10, 20}));
    command.add_option("--profile", options->profile, "A folder to carry on from and save to; none keeps nothing");
    addSkillAndChaos(command, options->league.player);

    command.callback([options] {
        // An omitted --profile is an empty string here.
        if (options->profile.empty()) return playLeague(options->league, nullptr, printLine);
        playLeagueIn(options->profile, options->league, printLine);
    });
}

void addGalleryCommand(CLI::App& app) {
    struct Options {
        std::string out = "gallery";
        std::vector<int> size{1280, 720};
        std::vector<std::string> chapters;
    };
    const auto options = std::make_shared<Options>();
    // Filled before --only is declared, so that the full list is both the default and the set of
    // allowed names. `IsMember` keeps a copy, so names given on the command line replace the
    // vector without narrowing the check.
    for (const Chapter& chapter : kChapters) options->chapters.emplace_back(chapter.name);
    CLI::App& command = *app.add_subcommand("gallery", "Picture every screen, camera view and clip");
    command.add_option("--out", options->out, "The folder for the pictures");
    // Splits 1280x720 at the x into exactly two numbers, so the callback can index both. Each side
    // is checked alone: 800x200 is refused, as 200 is under 240.
    command.add_option("--size", options->size, "Width and height of the screen, as in 1280x720")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kSmallestScreenSide, kLargestScreenSide));
    command.add_option("--only", options->chapters, "Which chapters")->check(CLI::IsMember(options->chapters));

    command.callback([options] {
        Gallery gallery{options->out, options->size[0], options->size[1], printLine};
        // Walks the table, not the names given, so chapters are taken in the table's order, and
        // one named twice is taken once.
        for (const Chapter& chapter : kChapters) {
            if (std::ranges::count(options->chapters, chapter.name) > 0) chapter.take(gallery);
        }
    });
}

void addFramesCommand(CLI::App& app) {
    const auto quality = std::make_shared<int>(1);
    CLI::App& command = *app.add_subcommand("frames", "Draw one whole over at 1280x720 and time each frame");
    command.add_option("--quality", *quality, "The quality level")->check(CLI::Range(0, Device::kMaxQualityLevel));
    command.callback([quality] { measureFrames(*quality, printLine); });
}

void addListenCommand(CLI::App& app) {
    const auto options = std::make_shared<ListenOptions>();
    CLI::App& command = *app.add_subcommand("listen", "Play an over through the real mixer, and measure what it sent");
    command.add_option("--seed", options->seed, "Of the match");
    command.add_option("--out", options->out, "The sound sent to the device: 32-bit floats, left and right in turn");
    command.add_flag("--switched-off", options->switchedOff, "With the music and the ambience switched off");
    // `listenToAnOver` clamps the pace to the same range, so a higher limit needs `kFastestPace`
    // raised as well.
    command.add_option("--pace", options->pace, "How many times faster than a listener would hear it")
        ->check(CLI::Range(1, 20));
    addSkillAndChaos(command, options->player);
    command.callback([options] { listenToAnOver(*options, printLine); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app{"Plays Varenta Cricket with no window, and prints what happens as one JSON object a line."};
        // Must come before the subcommands, which copy these defaults when they are made.
        app.option_defaults()->always_capture_default();
        app.require_subcommand(1);
        addMatchCommand(app);
        addBookCommand(app);
        addLeagueCommand(app);
        addGalleryCommand(app);
        addFramesCommand(app);
        addListenCommand(app);
        // Runs the callback too. The macro catches CLI11's own parse errors, a request for help
        // among them, and returns their exit code from `main`; other exceptions go on to the
        // handler below.
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
