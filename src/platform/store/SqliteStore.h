#pragma once

#include <memory>
#include <string>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace cricket::platform {

/// Preferences in one SQLite file, a transaction to a commit. It never throws: a damaged file is moved aside for a
/// fresh one, and where nothing can be written the commits fail until there is room again.
class SqliteStore final : public PreferenceStore {
public:
    explicit SqliteStore(const std::string& file);

    /// Whether the file was found damaged, so that the game starts afresh.
    bool wasDamaged() const { return wasDamaged_; }

    PreferenceMap load() override;
    bool commit(const std::vector<PreferenceChange>& changes) override;

private:
    enum class Health { Sound, Damaged, OutOfReach };

    Health open(const std::string& file, bool writable);
    /// Tries again to open a store that couldn't be written at the start, a full disk perhaps, where what the game
    /// loaded is all that the file holds.
    bool writable();
    bool tryCommit(const std::vector<PreferenceChange>& changes);
    bool write(const std::vector<PreferenceChange>& changes);

    struct Closer {
        void operator()(sqlite3* database) const;
    };
    /// Null when the file could not be read: writing a fresh game over it might lose what it holds.
    std::unique_ptr<sqlite3, Closer> database_;
    std::string file_;
    bool writable_ = false;
    bool mayOpenLater_ = false;
    bool wasDamaged_ = false;
    /// Since the last commit that failed, none has worked.
    bool refused_ = false;
};

}  // namespace cricket::platform
