#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GenericSingleton.h"

namespace cricket {

/// The balls of the current over as the score strip shows them, extras included: "1", "W", "0wd", "4nb".
class ScoreBoardBallList : public GenericSingleton<ScoreBoardBallList> {
public:
    static constexpr std::string_view kNoSuffix = " ";

    /// Oldest first.
    const std::vector<std::string>& ballList() const { return ballList_; }

    void ResetBallList() { ballList_.clear(); }
    void AddBall(std::string_view score, std::string_view extraInfo = kNoSuffix);
    void RemoveLastBall();

    /// Hands the list to the next save, each entry followed by "|".
    void SaveBallList() const;
    /// Adds the entries of a text that `SaveBallList` made.
    void restore(std::string_view saved);

private:
    std::vector<std::string> ballList_;
};

}  // namespace cricket
