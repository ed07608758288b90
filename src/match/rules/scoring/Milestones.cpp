#include "match/rules/scoring/Milestones.h"

#include "data/GameController.h"
#include "match/rules/scoring/RewardCounters.h"

namespace cricket::rules {
namespace {

constexpr int kFifty = 50;
constexpr int kHundred = 100;
constexpr int kHundredAndFifty = 150;
/// A six hit from one short lands this far past a milestone.
constexpr int kLargestOvershoot = 5;
/// This far past one fifty, a batsman is on his way to the next.
constexpr int kRunsToRearm = 10;

bool justPassed(int runs, int step) {
    return runs % step <= kLargestOvershoot;
}

/// The league celebrates one fifty past the hundred and no more.
bool rearms(int runs) {
    return runs >= kHundred && runs % kFifty >= kRunsToRearm && !GameController::inMode(PlayMode::PremierLeague);
}

void markOnce(bool& reached, RewardCounters& counters, Counter counter) {
    if (!reached && GameController::userBats()) counters.add(counter);
    reached = true;
}

}  // namespace

std::optional<Milestone> checkForCelebration(const PlayerInfo& batsman) {
    const int runs = batsman.BatsmanList.RunsScored;
    if (!batsman.reachedHalfCentury) {
        if (runs >= kFifty && justPassed(runs, kFifty)) return Milestone::HalfCentury;
    } else if (!batsman.reachedCentury) {
        if (runs >= kHundred && justPassed(runs, kHundred)) return Milestone::Century;
    } else if (runs >= kHundredAndFifty && justPassed(runs, kFifty) && !batsman.scoredHundredPlus) {
        return Milestone::Century;
    }
    return std::nullopt;
}

void markMilestones(PlayerInfo& batsman, RewardCounters& counters) {
    const int runs = batsman.BatsmanList.RunsScored;
    if (runs >= kFifty) markOnce(batsman.reachedHalfCentury, counters, Counter::Fifty);
    if (runs >= kHundred) markOnce(batsman.reachedCentury, counters, Counter::Century);
    if (runs >= kHundredAndFifty && justPassed(runs, kFifty)) batsman.scoredHundredPlus = true;
    if (rearms(runs)) batsman.scoredHundredPlus = false;
    if (rearms(batsman.BatsmanList.TMRunsScored2)) batsman.TMscoredHundredPlus2 = false;
}

void scoreMoreThanCentury(PlayerInfo& batsman) {
    const int runs = batsman.BatsmanList.RunsScored;
    batsman.scoredHundredPlus = runs >= kHundredAndFifty && !rearms(runs);
}

}  // namespace cricket::rules
