#include "engine/storage/Preferences.h"

#include <utility>

#include "engine/Device.h"
#include "engine/core/Log.h"

namespace cricket {

namespace {

constexpr std::string_view kUnwritableNotice = "Progress isn't being saved: free some space.";
/// While the store refuses, a step that brings nothing new tries again only this often (a second): every try writes
/// all that is pending, and a full disk would otherwise be asked sixty times a second.
constexpr int kStepsBetweenRetries = 60;

template <class T>
const T* lookUp(const PreferenceMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = lookUp<int>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = lookUp<std::string>(values_, key);
    return value ? *value : std::string{fallback};
}

void Preferences::set(std::string_view key, PreferenceValue value) {
    if (const auto old = values_.find(key); old != values_.end() && old->second == value) return;
    values_.insert_or_assign(std::string{key}, std::move(value));
    changed_.emplace(key);
    worthCommitting_ = true;
}

void Preferences::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    changed_.emplace(key);
    values_.erase(found);
    worthCommitting_ = true;
}

void Preferences::commit() {
    const bool dueAgain = failing_ && ++stepsSinceRefusal_ >= kStepsBetweenRetries;
    if (!worthCommitting_ && !dueAgain) return;
    stepsSinceRefusal_ = 0;
    std::vector<PreferenceChange> changes;
    for (const std::string& key : changed_) {
        const auto found = values_.find(key);
        changes.push_back({key, found == values_.end() ? std::nullopt : std::optional{found->second}});
    }
    // What failed stays pending, to be tried again with whatever comes next.
    worthCommitting_ = false;
    const bool saved = store_.commit(changes);
    if (saved) changed_.clear();
    reportSaving(saved);
}

void Preferences::reportSaving(bool saved) {
    if (saved == !failing_) return;
    failing_ = !saved;
    device().setStandingNotice(failing_ ? kUnwritableNotice : std::string_view{});
    if (failing_) {
        logWarning("{}", kUnwritableNotice);
    } else {
        logInfo("Progress is being saved again.");
    }
}

}  // namespace cricket
