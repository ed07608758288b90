/*
 * Keeps a stack of layers, each playing or holding one clip, and blends them from the bottom up
 * into a pose. The play methods end in `begin`, which puts a clip on top; `advance` then moves
 * times and fades, drops covered layers, starts queued clips and reports events. Layers and queue
 * entries point at shared `ClipState` entries in `states_`, so at most one unheld layer may use a
 * state. Sampling is put off until `modelPose` finds that something has changed.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace cricket {

namespace {

// Stands in for a clip that isn't found. It has no length and doesn't loop, so it ends on its
// first moving step and leaves the rest pose untouched.
class EmptyClip final : public Clip {
public:
    EmptyClip() : Clip({}) {}
    void sample(float, const std::optional<Vec3>&, Pose&) const override {}
};

const EmptyClip kEmptyClip;

/// Adds the events that lie between two moments of a clip, in the order they are passed. The moment left behind
/// counts only when the clip has just begun there.
void collectEvents(const Clip& clip, float from, float to, bool includeFrom, std::vector<const ClipEvent*>& passed) {
    if (clip.events().empty() || from == to) return;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const auto lapOf = [&](float time) {
        return clip.loops() ? static_cast<int>(std::floor(time / clip.length())) : 0;
    };

    const std::size_t first = passed.size();
    // Times run on across laps. In a looping clip of 2 s, a step from 1.9 to 2.6 covers laps 0 and
    // 1, so an event at 0.5 is found at 2.5. Laps below 0 are left out, because a clip waits
    // there.
    for (int lap = std::max(lapOf(low), 0); lap <= lapOf(high); ++lap) {
        for (const ClipEvent& event : clip.events()) {
            const float at = static_cast<float>(lap) * clip.length() + event.seconds;
            if (at >= low && at <= high && (includeFrom || at != from)) passed.push_back(&event);
        }
    }
    // Events were gathered in rising time; a backward step meets them the other way round. Entries
    // from other layers, before `first`, stay put.
    if (to < from) std::reverse(passed.begin() + static_cast<std::ptrdiff_t>(first), passed.end());
}

void blendInto(Pose& pose, const Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {glm::mix(pose[i].position, other[i].position, weight),
                   slerp(pose[i].rotation, other[i].rotation, weight), glm::mix(pose[i].scale, other[i].scale, weight)};
    }
}

}  // namespace

float Animator::Layer::poseTime() const {
    if (heldAt) return *heldAt;
    const float length = state->length();
    // Exactly at `length` the end pose shows, not the first one. For a clip of 2 s, 2.0 stays 2.0
    // and 2.5 becomes 0.5.
    if (state->clip->loops() && state->time > length && length > 0) return std::fmod(state->time, length);
    return std::clamp(state->time, 0.F, length);
}

void Animator::Layer::hold() {
    // A second hold must not reset the time, as a newer layer may be playing the same state.
    if (heldAt) return;
    // Must come before the reset, because `poseTime` reads the state's time.
    heldAt = poseTime();
    state->time = 0;
}

Animator::Animator(std::shared_ptr<const ClipLibrary> library) : library_(std::move(library)) {}

ClipState& Animator::state(std::string_view name) {
    if (const auto known = states_.find(name); known != states_.end()) return known->second;
    const Clip* clip = library_->find(name);
    if (!clip) logError("There is no clip \"{}\"", name);
    // The empty clip is stored under the missing name, so each animator logs that name once. Map
    // entries don't move, which keeps the pointers in layers and queue valid.
    return states_.emplace(name, ClipState{clip ? clip : &kEmptyClip}).first->second;
}

ClipState& Animator::play(std::string_view name) {
    return crossFade(name, 0);
}

ClipState& Animator::restart(std::string_view name) {
    stop();
    // `stop` resets only the clips it holds; this also clears a time set on a clip that wasn't
    // playing.
    state(name).time = 0;
    return play(name);
}

ClipState& Animator::crossFade(std::string_view name, float seconds) {
    queue_.clear();
    return begin(state(name), seconds);
}

ClipState& Animator::turnInto(std::string_view name, float yaw, float seconds) {
    // Called to bring `blended_` up to date, not for its result.
    modelPose();
    Pose present = blended_;
    const Quat rootInWorld = (object().world() * present.front()).rotation;
    object().setYaw(yaw);
    // The root's rotation is re-expressed under the new yaw, so its direction in the world stays
    // the same.
    present.front().rotation = object().world().localRotationOf(rootInWorld);

    stop();
    if (!layers_.empty()) {
        // One held layer is enough to carry the snapshot, which already contains the whole blend.
        // With no layers there is nothing to blend from.
        layers_.resize(1);
        layers_.front().snapshot = std::move(present);
    }
    return crossFade(name, seconds);
}

void Animator::queue(std::string_view name, float fadeSeconds) {
    queue_.push_back({&state(name), fadeSeconds});
}

void Animator::stop() {
    queue_.clear();
    for (Layer& layer : layers_) layer.hold();
}

ClipState& Animator::begin(ClipState& state, float fadeSeconds) {
    const auto running =
        std::ranges::find_if(layers_, [&](Layer& each) { return each.state == &state && !each.heldAt; });
    const bool carriesOn = running != layers_.end();
    if (!carriesOn || &*running != &layers_.back()) {
        // A clip that was fading out leaves its present pose behind there, and carries on at the top.
        if (carriesOn) running->heldAt = running->poseTime();
        layers_.push_back({.state = &state, .weight = 0, .fadeSeconds = fadeSeconds, .fresh = !carriesOn});
    }
    // The bottom layer has nothing to fade from. Full weight also keeps a fade of 0 s out of the
    // division in `advanceLayer`.
    if (fadeSeconds <= 0 || layers_.size() == 1) layers_.back().weight = 1;
    dropCoveredLayers();
    stale_ = true;
    return state;
}

void Animator::dropCoveredLayers() {
    for (auto covered = std::ssize(layers_) - 1; covered > 0; --covered) {
        if (layers_[covered].weight < 1) continue;
        // Holding a layer before erasing it puts its clip's time back to 0. With weights 1, 0.4, 1
        // and 0.2, the first two layers go.
        std::for_each_n(layers_.begin(), covered, [](Layer& layer) { layer.hold(); });
        layers_.erase(layers_.begin(), layers_.begin() + covered);
        return;
    }
}

bool Animator::isPlaying() const {
    return std::ranges::any_of(layers_, [](const Layer& layer) { return !layer.heldAt; });
}

bool Animator::isPlaying(std::string_view name) const {
    return std::ranges::any_of(layers_,
                               [&](auto& layer) { return !layer.heldAt && layer.state->clip->name() == name; });
}

void Animator::advance(float seconds) {
    if (seconds <= 0) return;
    std::vector<const ClipEvent*> passed;
    for (Layer& layer : layers_) advanceLayer(layer, seconds, passed);
    dropCoveredLayers();

    if (!queue_.empty() && (layers_.empty() || layers_.back().heldAt)) {
        const Queued next = queue_.front();
        queue_.erase(queue_.begin());
        // `crossFade` would clear the rest of the queue.
        begin(*next.state, next.fadeSeconds);
    }
    // Last, because a listener may change what is playing.
    for (const ClipEvent* event : passed) {
        if (onEvent && alive()) onEvent(event->name);
    }
}

void Animator::advanceLayer(Layer& layer, float seconds, std::vector<const ClipEvent*>& passed) {
    if (layer.weight < 1) {
        // Held layers fade in too, so this precedes the check for `heldAt`. With a fade of 0.3 s,
        // a step of 0.03 s adds 0.1.
        layer.weight = std::min(layer.weight + seconds / layer.fadeSeconds, 1.F);
        stale_ = true;
    }
    ClipState& state = *layer.state;
    if (layer.heldAt || state.speed == 0) return;

    const Clip& clip = *state.clip;
    const float from = state.time;
    state.time += seconds * state.speed;
    // `fresh` is used up by the first moving step, so an event at the starting moment is passed
    // once.
    collectEvents(clip, from, state.time, std::exchange(layer.fresh, false), passed);

    const bool ranOut = state.speed > 0 ? state.time >= clip.length() : state.time < 0;
    if (!ranOut) return;
    if (!clip.loops()) {
        layer.hold();
    } else if (state.speed < 0) {
        // Running backwards, a loop re-enters at its end: with a length of 2 s, -0.1 becomes 1.9.
        state.time += clip.length();
    }
}

const Pose& Animator::modelPose() const {
    const auto reach = reach_ ? std::optional{object().toLocal(*reach_)} : std::nullopt;
    // Times are compared because callers can set `ClipState::time` directly, without marking the
    // pose stale. The local reach also changes when the object moves.
    const auto moved = [](const Layer& layer) { return layer.poseTime() != layer.sampledAt; };
    if (stale_ || reach != sampledReach_ || std::ranges::any_of(layers_, moved)) sample(reach);
    return modelPose_;
}

void Animator::sample(const std::optional<Vec3>& reach) const {
    blended_ = skeleton().restPose();
    for (const Layer& layer : layers_) {
        layer.sampledAt = layer.poseTime();
        if (!layer.snapshot.empty()) {
            blended_ = layer.snapshot;
            continue;
        }
        if (&layer == &layers_.front()) {
            // The bottom layer is written straight over the rest pose; its weight isn't used.
            layer.state->clip->sample(layer.sampledAt, reach, blended_);
            continue;
        }
        scratch_ = skeleton().restPose();
        layer.state->clip->sample(layer.sampledAt, reach, scratch_);
        blendInto(blended_, scratch_, layer.weight);
    }
    skeleton().toModelSpace(blended_, modelPose_);
    sampledReach_ = reach;
    stale_ = false;
}

Vec3 Animator::bonePosition(int bone) const {
    return object().toWorld(modelPose()[bone].position);
}

}  // namespace cricket
