/*
 * Books a match from JSON lines: each is read into a `Call`, and posted once the `Scorer` reports
 * that the match awaits a ball. Unreadable or surplus deliveries throw a `Failure` with their line
 * number, while too few fail the session.
 */
#include "autoplay/match/BookCommand.h"

#include <istream>
#include <limits>

#include <nlohmann/json.hpp>

#include "autoplay/match/MatchLog.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/match/Scorer.h"
#include "data/GameController.h"

namespace cricket::autoplay {
namespace {

BallKind kindOf(const std::string& word) {
    if (word == "legal") return BallKind::Legal;
    if (word == "wide") return BallKind::Wide;
    if (word == "noBall") return BallKind::NoBall;
    throw std::invalid_argument(fmt::format("\"{}\" is no kind of ball", word));
}

// A missing key counts as 0. Fractions, 4.0 included, and negative numbers are refused, and so is
// anything too large for an int, which `get` would otherwise cut short.
int wholeNumber(const Line& line, const char* key) {
    const Line value = line.value(key, Line(0));
    if (!value.is_number_integer() || value < 0 || value > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("\"{}\" must be a whole number", key));
    }
    return value.get<int>();
}

// Only "kind" must be present. Whatever goes wrong, from broken JSON to an unknown kind, comes out
// as a `Failure` that names the line.
Call readCall(const std::string& text, int lineNumber) {
    try {
        const Line line = Line::parse(text);
        return {.kind = kindOf(line.at("kind")),
                .runsScored = wholeNumber(line, "runsScored"),
                .extraRun = wholeNumber(line, "extraRun"),
                .wicketType = static_cast<WicketType>(wholeNumber(line, "wicketType")),
                .isBoundary = line.value("isBoundary", false)};
    } catch (const std::exception& problem) {
        throw Failure(fmt::format("line {}: {}", lineNumber, problem.what()));
    }
}

}  // namespace

void bookMatch(int overs, std::istream& deliveries, const LineSink& sink) {
    const MatchOptions options{.overs = overs};
    Session session{options.seed};
    MatchLog log{session, sink, MatchLog::Laws::Assumed};
    setUpMatch(options);
    GameController::setup.meFirstBatting = true;
    enterStadium(session);
    log.update();

    Scorer scorer{session};
    std::string text;
    for (int lineNumber = 1; std::getline(deliveries, text); ++lineNumber) {
        // Skipped lines still count, so the numbers in messages match the input. The \r lets an
        // empty line with Windows endings pass as blank.
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Call call = readCall(text, lineNumber);
        if (!scorer.awaitBall()) throw Failure(fmt::format("line {}: the match is already over", lineNumber));
        scorer.post(Scorer::resultOf(call));
    }
    // One more wait after the last delivery tells whether the match still wants a ball.
    if (scorer.awaitBall()) session.fail("the deliveries ended before the match did");
    log.update();
}

}  // namespace cricket::autoplay
