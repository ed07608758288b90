#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Lines.h"
#include "autoplay/match/MatchOptions.h"
#include "engine/core/Math.h"
#include "platform/OffscreenView.h"

namespace cricket::autoplay {

class Session;

/// A moment of a match that is worth a picture.
struct Sighting {
    std::string name;
    std::function<bool()> inView;
    /// For how many real seconds it must have been in view, so that it is caught at its best.
    float afterSeconds = 0;
};

/// Whether a widget of that name is on the screen.
std::function<bool()> showing(std::string widgetName);

/// Takes the pictures of every chapter, at one size and into one folder.
class Gallery {
public:
    Gallery(std::string folder, int width, int height, LineSink sink);

    const std::string& folder() const { return folder_; }
    Vec2 size() const { return size_; }

    /// Gives a session that hasn't started yet the gallery's screen.
    void frame(Session& session) const;
    /// Writes the screen as it is now to screens/<name>.png.
    void shoot(std::string_view name);
    /// The screen as it is now, to be kept or not once it is known what it shows.
    Bitmap capture();
    /// Writes a picture taken earlier to screens/<name>.png.
    void keep(const Bitmap& picture, std::string_view name);

    /// Plays such matches, seed after seed, and pictures each sighting the first time it turns up. `eachStep` may
    /// meddle. Throws `Failure` if one never does.
    void watch(MatchOptions options, std::vector<Sighting> sightings, const std::function<void()>& eachStep = {});

private:
    void watchOneMatch(const MatchOptions& options, std::vector<Sighting>& missing,
                       const std::function<void()>& eachStep);

    std::string folder_;
    Vec2 size_;
    LineSink sink_;
    platform::OffscreenView view_;
};

}  // namespace cricket::autoplay
