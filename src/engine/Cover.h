#pragma once

namespace cricket {

/// Something that lies over the whole game, such as a full-screen ad. From the next step and for as long as there is
/// one, game time stands still whatever the time scale, and `input()` reads as idle. Buttons work, and real time runs.
class Cover {
public:
    Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
    ~Cover();
};

}  // namespace cricket
