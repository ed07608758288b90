#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cricket {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChange {
    std::string key;
    /// None deletes the key.
    std::optional<PreferenceValue> value;
};

/// Where preferences last between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceMap load() = 0;
    /// All of the changes or none. On failure they are offered again with the next commit.
    virtual bool commit(const std::vector<PreferenceChange>& changes) = 0;
};

/// Integers and texts by key. The engine commits what changed once, at the end of each step, so whatever is written
/// within one step is kept or lost together.
class Preferences {
public:
    explicit Preferences(PreferenceStore& store) : store_(store), values_(store.load()) {}

    bool hasKey(std::string_view key) const { return values_.contains(key); }
    /// A key that is missing, or holds the other type, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    const PreferenceMap& all() const { return values_; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string{value}); }
    void deleteKey(std::string_view key);

    /// The engine's to call. While the store can't be written, the player is warned and what is pending is tried again
    /// with each change, and every second besides.
    void commit();

private:
    void set(std::string_view key, PreferenceValue value);
    void reportSaving(bool saved);

    PreferenceStore& store_;
    PreferenceMap values_;
    std::set<std::string, std::less<>> changed_;
    bool worthCommitting_ = false;
    bool failing_ = false;
    int stepsSinceRefusal_ = 0;
};

Preferences& preferences();

}  // namespace cricket
