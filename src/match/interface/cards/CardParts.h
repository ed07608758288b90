#pragma once

#include <functional>
#include <initializer_list>

#include "match/interface/WidgetKinds.h"

namespace cricket {

struct TeamInfo;

/// How a scorecard's row stands out: a batsman at the crease or the chosen bowler is `Current`; a dismissed batsman
/// or a bowler who may not bowl is `Spent`.
enum class RowState { Plain, Current, Spent };

/// Gives one row the picture and the font of a state.
using RowHighlight = std::function<void(RowState)>;

/// What the batting and the bowling card have in common: the two teams above the rows, the totals and the way out.
struct CardFrame {
    Widget& scorecard;
    Image& teamFlag;
    Label& teamName;
    Widget& opponentBlock;
    Image& opponentFlag;
    Label& opponentName;
    Label& score;
    Label& overs;
    Label& extras;
    Button& ContinueBtn;
    Button& BackBtn;

    void showTeams(const TeamInfo& team, const TeamInfo& opponent) const;
    void showTotals(const TeamInfo& batting, char scoreSeparator) const;
    /// With Continue during play; with Back when it is opened from the pause menu or the match summary.
    void open() const;
};

/// A card that is only being looked at, from the pause menu or after the match, doesn't lead on to play.
bool cardIsBrowsed();
/// Reopens the pause menu or the match summary.
void leaveBrowsedCard();

void clearLabels(std::initializer_list<Label*> labels);

}  // namespace cricket
