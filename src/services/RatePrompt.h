#pragma once

/// The prompt to rate the game, which decides for itself when to appear.
namespace cricket::RatePrompt {

/// Once for each match started.
void countCustomEvent();
void showIfDue();

}  // namespace cricket::RatePrompt
