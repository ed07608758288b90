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

/// The smallest a button may be, in pixels of a screen 720 high, so that a thumb finds it.
inline constexpr float kLeastButtonPixels = 64;
struct ShortButton {
    std::string name;
    /// Of a screen 720 high.
    float pixels;
};
/// The buttons that a person could press now and that are shorter than that on this screen. Ads, which come in
/// their own sizes, are not the game's buttons.
std::vector<ShortButton> shortButtons(Vec2 screenSize);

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
    /// Writes a picture taken earlier to screens/<name>.png, with the buttons that were short when it was taken.
    void keep(const Bitmap& picture, std::string_view name);

    /// Plays such matches, seed after seed, and pictures each sighting the first time it turns up. `eachStep` may
    /// meddle. Throws `Failure` if one never does.
    void watch(MatchOptions options, std::vector<Sighting> sightings, const std::function<void()>& eachStep = {});

private:
    /// Reports the buttons that a thumb would find too small in the picture just written.
    void reportShortButtons(std::string_view picture, const std::vector<ShortButton>& buttons);
    void watchOneMatch(const MatchOptions& options, std::vector<Sighting>& missing,
                       const std::function<void()>& eachStep);

    std::string folder_;
    Vec2 size_;
    LineSink sink_;
    platform::OffscreenView view_;
    std::vector<ShortButton> shortAtCapture_;
};

}  // namespace cricket::autoplay
