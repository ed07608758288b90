#pragma once

namespace cricket {
struct MatchStatus;
}

// The screens that the rules switch and refresh together.
namespace cricket::rules {

/// The score strip and the map of the field.
void showStripAndMap(bool shown);
/// The strip, the map and both sets of controls.
void hidePlayPanels();
/// Takes the pause button away at once.
void forbidPause(MatchStatus& status);

/// Brings the score texts and the rates up to the records, and redraws the strip.
void refreshScore(MatchStatus& status);

}  // namespace cricket::rules
