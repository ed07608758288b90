/*
 * Keeps the over's balls as short texts and turns them into one bar-separated text and back, so an
 * entry must not contain a bar itself.
 */
#include "match/interface/strip/ScoreBoardBallList.h"

#include "data/save/AutoSave.h"
#include "data/text/Text.h"

namespace cricket {

void ScoreBoardBallList::AddBall(std::string_view score, std::string_view extraInfo) {
    std::string& entry = ballList_.emplace_back(score);
    if (extraInfo != kNoSuffix) entry += extraInfo;
}

void ScoreBoardBallList::RemoveLastBall() {
    if (!ballList_.empty()) ballList_.pop_back();
}

void ScoreBoardBallList::SaveBallList() const {
    AutoSave::over.ballListInfo.clear();
    for (const std::string& entry : ballList_) AutoSave::over.ballListInfo += entry + '|';
}

void ScoreBoardBallList::restore(std::string_view saved) {
    std::vector<std::string> entries = split(saved, '|');
    // The text ends in a bar, so splitting "1|W|" leaves an empty last piece, which would
    // otherwise become a ball.
    entries.pop_back();
    for (const std::string& entry : entries) {
        if (entry == kNoSuffix) return;
        AddBall(entry);
    }
}

}  // namespace cricket
