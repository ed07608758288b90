#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Ease.h"

namespace cricket {

class Image;
class SceneObject;
class Widget;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A change spread over time, described here and run by `TaskOwner::play`. It starts from whatever value it finds
/// when its turn comes, and ends silently if its target is destroyed. One of no length completes at the next update.
///
///     play(tween::chain()
///              .then(tween::scale(badge, 1, 0.8F).ease(Ease::OutBack))
///              .wait(1)
///              .then(tween::fade(badge, 0, 0.2F))
///              .unscaled()
///              .onComplete([this] { hide(); }));
class [[nodiscard]] Tween {
public:
    /// Puts the target at an eased fraction of the way.
    using Apply = std::function<void(float)>;
    /// Reads the starting value.
    using Begin = std::function<Apply()>;

    Tween() = default;
    Tween(float seconds, Begin begin, Tracked* target = nullptr);

    /// `Ease::OutQuad` unless set. A chain itself is never eased.
    Tween ease(Ease curve) &&;
    Tween delay(float seconds) &&;
    /// Runs on real time, also while the game is frozen. Within a chain, the outermost decides.
    Tween unscaled() &&;
    /// `count` passes in all, or `kForever`. A chain always restarts; only a single tween can yo-yo.
    Tween loops(int count, LoopMode mode = LoopMode::Restart) &&;
    Tween onComplete(Action action) &&;

    // For chains.
    /// After everything so far.
    Tween then(Tween next) &&;
    /// Together with the last `then`.
    Tween with(Tween other) &&;
    /// At a time counted from the chain's start.
    Tween at(float seconds, Tween other) &&;
    Tween wait(float seconds) &&;
    Tween call(Action action) &&;

    /// Moves on by `seconds`. False once it has ended. Calls nothing more once `stopped` says so.
    bool advance(float seconds, const std::function<bool()>& stopped);
    bool runsOnRealTime() const { return unscaled_; }
    bool moves(const Tracked& target) const;

private:
    float totalSeconds() const;
    void seek(float time, const std::function<bool()>& stopped);
    void seekInPass(float time, const std::function<bool()>& stopped);
    void rewind();

    float seconds_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    bool unscaled_ = false;
    Begin begin_;
    Action onComplete_;
    std::optional<Handle<Tracked>> target_;
    std::vector<Tween> children_;
    float lastStart_ = 0;

    Apply apply_;
    double elapsed_ = 0;
    int pass_ = 0;
    bool finished_ = false;
};

namespace tween {

Tween chain();
Tween value(float from, float to, float seconds, std::function<void(float)> set);

/// In world space.
Tween move(SceneObject& object, Vec3 to, float seconds);
Tween moveLocal(SceneObject& object, Vec3 to, float seconds);
/// To world Euler angles, by the shortest turn.
Tween rotate(SceneObject& object, Vec3 toDegrees, float seconds);
/// Local Euler angles, taken literally: 720 is two whole turns.
Tween spin(SceneObject& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds);
Tween scale(SceneObject& object, Vec3 to, float seconds);
/// One hop to a local position, rising `height` above the straight line.
Tween jump(SceneObject& object, Vec3 to, float height, float seconds);

Tween move(Widget& widget, Vec2 to, float seconds);
Tween moveX(Widget& widget, float to, float seconds);
Tween rotate(Widget& widget, float toDegrees, float seconds);
Tween scale(Widget& widget, Vec2 to, float seconds);
Tween scale(Widget& widget, float to, float seconds);
Tween fade(Widget& widget, float toAlpha, float seconds);
Tween fill(Image& image, float to, float seconds);

}  // namespace tween

}  // namespace cricket
