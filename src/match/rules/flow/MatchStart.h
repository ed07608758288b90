#pragma once

namespace cricket::rules {

struct Crew;

/// Readies the shared state and the records, before anything in the scene has started.
void prepareMatch();

/// Starts a new match, or resumes the saved one. A save that can't be loaded is set aside, and the user is told and
/// taken back to the menu.
void startMatch(Crew& crew);

}  // namespace cricket::rules
