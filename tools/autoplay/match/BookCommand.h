#pragma once

#include <iosfwd>

#include "autoplay/Lines.h"

namespace cricket::autoplay {

/// Books a quick match, in which the user bats first, from one JSON object a line. Throws `Failure` for a line that
/// can't be read or booked, and when the match and the lines don't end together.
void bookMatch(int overs, std::istream& deliveries, const LineSink& sink);

}  // namespace cricket::autoplay
