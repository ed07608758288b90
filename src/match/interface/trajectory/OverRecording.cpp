/*
 * Turns an over's recording into the texts of `SavedTrajectory` and back. Each figure has a list
 * of its own with one entry per ball, so ball i is put together from entry i of the lists.
 * `restored` reads as many balls as the count says and gives none as soon as one of them can't be
 * rebuilt. Writing and reading walk the same table of figures, which keeps them in step.
 */
#include "match/interface/trajectory/OverRecording.h"

#include <algorithm>
#include <array>

#include "data/save/AutoSave.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"

namespace cricket {
namespace {

/// In the order of `BallOutcome`.
constexpr std::array<std::string_view, 6> kOutcomeWords{"dot", "run", "four", "six", "wicket", ""};

// Pairs a figure of the flight with the list that stores it; a figure added to `kFigures` is both
// saved and restored.
struct SavedFigure {
    float RecordedFlight::*figure;
    std::string SavedTrajectory::*list;
};

constexpr SavedFigure kFigures[] = {
    {&RecordedFlight::angle, &SavedTrajectory::simulatedBallAngle},
    {&RecordedFlight::horizontalSpeed, &SavedTrajectory::simulatedBallHorizontalSpeed},
    {&RecordedFlight::projectileHeight, &SavedTrajectory::simulatedBallProjectileHeight},
    {&RecordedFlight::spotLength, &SavedTrajectory::simulatedBallSpotLength},
    {&RecordedFlight::swingValue, &SavedTrajectory::simulatedBallSwingValue},
    {&RecordedFlight::spinValue, &SavedTrajectory::simulatedBallSpinValue},
};

void append(std::string& list, std::string_view entry) {
    list.append(entry).push_back('|');
}

/// None when the list is shorter than that.
std::optional<std::string> entryOf(const std::string& list, std::size_t index) {
    const std::vector<std::string> pieces = split(list, '|');
    // Each entry ends in a bar, so "4|7|" splits into "4", "7" and an empty tail: index 1 is the
    // last entry and index 2 has none.
    if (index + 1 >= pieces.size()) return std::nullopt;
    return pieces[index];
}

// A word's place in the array is the enum's value: "six" stands at 3, which is `BallOutcome::Six`.
// A word that isn't in the array doesn't fail the ball.
BallOutcome parseOutcome(std::string_view word) {
    const auto found = std::ranges::find(kOutcomeWords, word);
    return found == kOutcomeWords.end() ? BallOutcome::Unknown
                                        : static_cast<BallOutcome>(found - kOutcomeWords.begin());
}

std::optional<OverRecording::Ball> restoredBall(const SavedTrajectory& saved, std::size_t index) {
    const auto outcome = entryOf(saved.ballScoreData, index);
    const auto side = entryOf(saved.bowlerSide, index);
    if (!outcome || !side) return std::nullopt;

    OverRecording::Ball ball{.outcome = parseOutcome(*outcome),
                             .bowlerSide = parseStumpSide(*side).value_or(StumpSide::Right)};
    for (const auto& [figure, list] : kFigures) {
        const auto value = parseFloat(entryOf(saved.*list, index).value_or(""));
        if (!value) return std::nullopt;
        ball.flight.*figure = *value;
    }
    // `ReplayedBall` divides by the length, and its z grows with a positive speed and a positive
    // sine of the angle, as between 0 and 180 degrees. A ball that didn't move forward would never
    // pass the stumps, and the replay would stay on it.
    const bool reachesTheStumps = ball.flight.horizontalSpeed > 0 && ball.flight.spotLength > 0 &&
                                  ball.flight.angle > 0 && ball.flight.angle < 180;
    return reachesTheStumps ? std::optional{ball} : std::nullopt;
}

}  // namespace

SavedTrajectory OverRecording::saved() const {
    SavedTrajectory texts;
    // Two balls give "2". The lists are written for a complete over too, but at a count of 0
    // `restored` doesn't look at them.
    texts.noOfBallDataSetted = std::to_string(balls.size() < kBallsPerOver ? balls.size() : 0);
    if (balls.empty()) return texts;

    texts.currentBowlerType = toText(bowlerKind);
    texts.currentBowlerHand = toText(bowlerHand);
    for (const Ball& ball : balls) {
        for (const auto& [figure, list] : kFigures) append(texts.*list, decimalText(ball.flight.*figure));
        append(texts.ballScoreData, kOutcomeWords[static_cast<std::size_t>(ball.outcome)]);
        append(texts.bowlerSide, toText(ball.bowlerSide));
    }
    return texts;
}

std::optional<OverRecording> OverRecording::restored(const SavedTrajectory& saved) {
    const auto count = parseInt(saved.noOfBallDataSetted);
    if (!count || *count < 0 || *count > kBallsPerOver) return std::nullopt;
    if (*count == 0) return OverRecording{};

    const auto kind = parseBowlerKind(saved.currentBowlerType);
    if (!kind) return std::nullopt;
    // An unreadable hand falls back to right, whereas an unreadable kind rejects the whole
    // recording.
    OverRecording recording{.bowlerKind = *kind,
                            .bowlerHand = parseHand(saved.currentBowlerHand).value_or(Hand::Right)};
    while (std::ssize(recording.balls) < *count) {
        const auto ball = restoredBall(saved, recording.balls.size());
        if (!ball) return std::nullopt;
        recording.balls.push_back(*ball);
    }
    return recording;
}

}  // namespace cricket
