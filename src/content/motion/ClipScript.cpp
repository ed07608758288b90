/*
 * Turns the text of clip files into clips made of plain keys. Definitions are read in one pass and
 * can use just what came before them: named poses go into one table, phrases and clips into
 * another, and included files share both. A clip or phrase grows in a Draft, where keys, gaits and
 * played phrases all end up as placed sketches at a frame. A finished clip gets its length and an
 * opening stance before it joins the list.
 */
#include "content/motion/ClipScript.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "content/motion/Gait.h"
#include "content/motion/PoseReader.h"
#include "content/motion/Words.h"

namespace cricket::motion {
namespace {

template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

/// A leading "~" asks for the mirror image.
bool stripMirrorMark(std::string_view& name) {
    const bool marked = name.starts_with('~');
    if (marked) name.remove_prefix(1);
    return marked;
}

Placement readPlacement(Words& words) {
    const Vec4 values = words.numbers(2, 3);
    return {values.x, values.y, values.z};
}

ReachPlan readReach(Words& words) {
    // A name's index here is cast to a Reacher, so this order must match the order of that enum.
    constexpr std::array<std::string_view, 4> kReacherNames{"bat", "hands", "lhand", "rhand"};
    const auto named = std::find(kReacherNames.begin(), kReacherNames.end(), words.take());
    if (named == kReacherNames.end()) words.fail("only bat, hands, lhand and rhand can reach");
    const Vec4 frames = words.numbers(4, 4);
    // Only the two middle frames may coincide: 4 10 10 16 passes, while 4 4 10 16 fails.
    if (frames.x >= frames.y || frames.y > frames.z || frames.z >= frames.w) words.fail("reach frames out of order");
    return {static_cast<Reacher>(named - kReacherNames.begin()), frames.x, frames.y, frames.z, frames.w};
}

// Marks channels that the gait computes but must not state, so that other keys of the clip decide
// them. Repeated exceptions add up, since bits are set and none is cleared.
void readGaitException(Words& words, Gait& gait) {
    const std::string_view part = words.take();
    if (part == "hips") {
        gait.leftToKeys.set(PelvisPlace).set(HipsTurn);
    } else if (part == "head" || part == "chest") {
        gait.leftToKeys.set(part == "head" ? HeadTurn : ChestTurn);
    } else if (part == "larm" || part == "rarm") {
        for (Channel channel : {HandPlace, ElbowLift, FingerCurl}) {
            gait.leftToKeys.set(sided(channel, part == "larm" ? Left : Right));
        }
    } else {
        words.fail("a gait can leave out only hips, chest, head, larm and rarm");
    }
}

Gait readGait(Words& words) {
    constexpr std::array<std::pair<std::string_view, float Gait::*>, 8> kSettings{{{"steps", &Gait::steps},
                                                                                   {"speed", &Gait::speed},
                                                                                   {"toward", &Gait::toward},
                                                                                   {"gather", &Gait::gather},
                                                                                   {"lean", &Gait::lean},
                                                                                   {"crouch", &Gait::crouch},
                                                                                   {"swing", &Gait::armSwing},
                                                                                   {"lift", &Gait::kneeLift}}};
    const Vec4 frames = words.numbers(2, 2);
    Gait gait{.firstFrame = frames.x, .lastFrame = frames.y};
    while (true) {
        // A match takes the word and ends the search, so one round handles one setting. Settings
        // may come in whatever order, and a repeated one overwrites the earlier value.
        const auto setting = std::find_if(kSettings.begin(), kSettings.end(),
                                          [&](const auto& named) { return words.accept(named.first); });
        if (setting != kSettings.end()) {
            gait.*setting->second = words.number();
        } else if (words.accept("from")) {
            gait.from = words.numbers(2, 2);
        } else if (words.accept("to")) {
            gait.to = words.numbers(2, 2);
        } else if (words.accept("rightFirst")) {
            gait.leadingFoot = Right;
        } else if (words.accept("except")) {
            readGaitException(words, gait);
        } else {
            break;
        }
    }
    // Stride divides by both the frame span and the step count, so neither may be zero.
    if (gait.lastFrame <= gait.firstFrame || gait.steps <= 0) words.fail("a gait needs some frames and some steps");
    return gait;
}

class ScriptReader {
public:
    explicit ScriptReader(const ClipFiles& files) : files_(files) {}

    void readFile(const std::string& name) {
        // The name is noted before the text is read, so files that include each other come to an
        // end and a file included twice is read once.
        if (!filesRead_.insert(name).second) return;
        const std::optional<std::string> text = files_(name);
        if (!text) throw std::runtime_error(fmt::format("{}: no such clip file", name));
        Words words(name, *text);
        while (!words.done()) readDefinition(words);
    }

    std::vector<ClipScript> takeClips() { return std::move(clips_); }

private:
    /// A clip or phrase while it is being read.
    struct Draft {
        ClipScript script;
        Placement placement;
        std::optional<Placement> opening;  ///< Where the figure stands at frame 0.

        // The sketch gets the placement in force now, so a later "at" moves only the keys after
        // it. Keys from a phrase were already placed while the phrase was read, and this placement
        // goes on top.
        void add(float frame, const Sketch& sketch) {
            if (frame == 0) opening = placement;
            script.keys.push_back({frame, sketch.placed(placement)});
        }
    };

    void readDefinition(Words& words) {
        const std::string_view kind = words.take();
        // A statement loop ends at a word it doesn't know, so a misspelt pose or statement also
        // arrives here and is reported as an unknown word.
        if (kind != "include" && kind != "pose" && kind != "phrase" && kind != "clip") {
            words.fail(fmt::format("'{}' is no keyword, part or known pose", kind));
        }
        const std::string name(words.take());
        if (kind == "include") return readFile(name);
        // Clips and phrases share one set of names, while a pose may bear the same name as a
        // phrase.
        if (kind == "pose" ? poses_.contains(name) : phrases_.contains(name)) {
            words.fail(fmt::format("'{}' is defined twice", name));
        }
        if (kind == "pose") {
            Sketch sketch = readSketch(words);
            poses_[name] = sketch;
            return;
        }

        Draft draft{.script = {.name = name}};
        while (readStatement(words, draft)) {
        }
        // Stored once the body is read, so a phrase can't play itself, and before the draft is
        // moved from. A clip is stored too, so later definitions can play its keys, but without
        // the opening key that finish adds and without its events, reach or length.
        phrases_[name] = draft.script.keys;
        if (kind == "clip") clips_.push_back(finish(words, std::move(draft)));
    }

    /// Named poses and single parts, each laid over those before it.
    Sketch readSketch(Words& words) const {
        Sketch sketch;
        while (true) {
            if (readPosePart(words, sketch)) continue;
            std::string_view name = words.peek();
            const bool mirror = stripMirrorMark(name);
            const auto pose = poses_.find(name);
            // The word was only peeked at, so one that is no known pose stays for the caller to
            // read.
            if (pose == poses_.end()) return sketch;
            words.take();
            sketch.overlay(mirror ? pose->second.mirrored() : pose->second);
        }
    }

    bool readStatement(Words& words, Draft& draft) const {
        if (words.accept("key")) {
            readKey(words, draft);
        } else if (words.accept("at")) {
            draft.placement = readPlacement(words);
        } else if (words.accept("gait")) {
            for (const PoseKey& key : keysOf(readGait(words))) draft.add(key.frame, key.sketch);
        } else if (words.accept("play")) {
            readPlay(words, draft);
        } else if (words.accept("frames")) {
            draft.script.frames = words.number();
        } else if (words.accept("loop")) {
            draft.script.loops = true;
        } else if (words.accept("event")) {
            const float frame = words.number();
            draft.script.events.push_back({frame, std::string(words.take())});
        } else if (words.accept("reach")) {
            draft.script.reach = readReach(words);
        } else {
            return false;
        }
        return true;
    }

    void readKey(Words& words, Draft& draft) const {
        // Several frames may precede the sketch: "key 0 12 24" puts the same sketch at all three.
        std::vector<float> frames{words.number()};
        while (words.atNumber()) frames.push_back(words.number());
        const Sketch sketch = readSketch(words);
        for (float frame : frames) draft.add(frame, sketch);
    }

    void readPlay(Words& words, Draft& draft) const {
        const float start = words.number();
        std::string_view name = words.take();
        const bool mirror = stripMirrorMark(name);
        const auto phrase = phrases_.find(name);
        if (phrase == phrases_.end()) words.fail(fmt::format("no phrase or clip '{}' so far", name));
        const float stretch = words.accept("stretch") ? words.number() : 1;
        // A phrase key at frame 6, played from 10 with stretch 2, lands at 10 + 6 * 2 = 22.
        // Mirroring comes before the draft's placement, so it flips the phrase's own movement and
        // not the spot where it is played.
        for (const auto& [frame, sketch] : phrase->second) {
            draft.add(start + frame * stretch, mirror ? sketch.mirrored() : sketch);
        }
    }

    static ClipScript finish(const Words& words, Draft draft) {
        ClipScript& script = draft.script;
        const auto fail = [&](std::string_view problem) { words.fail(fmt::format("'{}' {}", script.name, problem)); };
        if (!draft.opening) fail("has no key at frame 0");
        float lastFrame = 0;
        for (const PoseKey& key : script.keys) lastFrame = std::max(lastFrame, key.frame);
        // Zero means that the script gave no length: keys at 0, 12 and 30 then make a clip of 30
        // frames, while a lone key at 0 fails below.
        if (script.frames == 0) script.frames = lastFrame;
        if (script.frames <= 0) fail("has no length");
        if (script.loops && lastFrame > script.frames) fail("has keys beyond the end of its loop");
        // The standing sketch goes ahead of the script's own keys at frame 0. It is placed by the
        // opening and not by the draft's placement, which a later "at" may have changed since.
        script.keys.insert(script.keys.begin(), {0, standingSketch().placed(*draft.opening)});
        return std::move(script);
    }

    // Held by reference, so the function must outlive the reader.
    const ClipFiles& files_;
    std::set<std::string> filesRead_;
    ByName<Sketch> poses_;
    ByName<std::vector<PoseKey>> phrases_;
    std::vector<ClipScript> clips_;
};

}  // namespace

std::vector<ClipScript> readClipScripts(const std::string& fileName, const ClipFiles& files) {
    ScriptReader reader(files);
    reader.readFile(fileName);
    return reader.takeClips();
}

}  // namespace cricket::motion
