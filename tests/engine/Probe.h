/*
 * Provides a component that writes each engine call it receives, with its own name, into a diary
 * that several probes can share. The order of calls across objects can then be checked as one
 * list.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace cricket {

using Diary = std::vector<std::string>;

/// Writes down every call that the engine makes of it.
class Probe : public Component {
public:
    Probe(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

    Action whenUpdated;

private:
    void note(const std::string& call) { diary_.push_back(name_ + " " + call); }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void update() override {
        // Noted before the callback, which may destroy this very probe's object.
        note("update");
        if (whenUpdated) whenUpdated();
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onAppPause(bool paused) override { note(paused ? "paused" : "resumed"); }
    void onSceneLoaded(int buildIndex) override { note("sees scene " + std::to_string(buildIndex)); }

    // Held by reference, so the diary must outlive the probe, including its "destroy" entry.
    Diary& diary_;
    std::string name_;
};

}  // namespace cricket
