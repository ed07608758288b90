#pragma once

namespace cricket {

/// Whether a league match was left unfinished.
bool fixtureIsSaved();

/// Leaves for the saved match. One that can't be read, or isn't the fixture to be played, is set aside instead: the
/// user is told, it will be played again for nothing, and the result is false.
bool resumeSavedFixture();

}  // namespace cricket
