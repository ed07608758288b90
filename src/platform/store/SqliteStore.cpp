#include "platform/store/SqliteStore.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace cricket::platform {
namespace {

// With a write-ahead log, NORMAL keeps every commit whole without waiting for the disk in the middle of a frame.
// A whole profile is some 50 KB, so the log is folded back into the file every 64 pages (256 KB) and cut back to that
// size, instead of growing to 4 MB first: a phone with little room left would refuse it long before the file.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
/// Folds the whole log into the file and empties it, which gives its room back to the disk.
constexpr const char* kEmptyTheLog = "PRAGMA wal_checkpoint(TRUNCATE)";
constexpr const char* kReadAll = "SELECT key, value FROM preferences";

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : status_(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// Of the last thing that was tried.
    int status() const { return status_; }

    bool nextRow() {
        if (statement_) status_ = sqlite3_step(statement_);
        return status_ == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string{};
    }

    /// Whatever the game can't hold as an `int`, a larger whole number, a real or a blob, comes as the text that
    /// SQLite gives it ("9999999999", "774.0"), so that nothing of it is lost before the game judges it.
    PreferenceValue value(int column) const {
        if (sqlite3_column_type(statement_, column) == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(statement_, column);
            if (std::in_range<int>(number)) return static_cast<int>(number);
        }
        return text(column);
    }

    void bind(int parameter, int number) { sqlite3_bind_int(statement_, parameter, number); }
    /// The text must last until `run`.
    void bind(int parameter, const std::string& text) {
        sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// Leaves it ready to be bound again.
    bool run() {
        nextRow();
        sqlite3_reset(statement_);
        return status_ == SQLITE_DONE;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int status_;
};

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int checkContents(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.nextRow()) return check.status();
    return check.text(0) == "ok" ? execute(database, kReadAll) : SQLITE_CORRUPT;
}

/// An immutable file is read without making the log beside it, which a read-only folder would refuse.
std::string uriOf(const std::string& file, bool writable) {
    std::string uri = "file:";
    for (const unsigned char byte : file) uri += fmt::format("%{:02X}", byte);
    return uri + (writable ? "?mode=rwc" : "?mode=ro&immutable=1");
}

/// Whether `file` can be taken for a store: nothing at all, an empty file, or one that begins as every store does.
/// Anything else, a named pipe that would keep the start waiting for good, a folder or a few stray bytes that a fresh
/// store would be written over, is set aside like a damaged store.
bool couldBeAStore(const std::string& file) {
    namespace fs = std::filesystem;
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found || error) return true;
    if (status.type() != fs::file_type::regular) return false;
    std::string start(kHeader.size(), '\0');
    std::ifstream bytes{file, std::ios::binary};
    bytes.read(start.data(), static_cast<std::streamsize>(start.size()));
    return bytes.gcount() == 0 || start == kHeader;
}

bool holdsNothing(const std::string& file) {
    std::error_code error;
    return !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
}

/// With its log, and never over an earlier casualty.
bool moveAside(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string refuge;
    for (int number = 1; refuge.empty() || fs::exists(refuge, error); ++number) {
        refuge = fmt::format("{}.damaged-{}", file, number);
    }
    fs::rename(file, refuge, error);
    if (error) return false;
    for (const char* companion : {"-wal", "-shm"}) fs::rename(file + companion, refuge + companion, error);
    logWarning("The saved progress was damaged. It has been kept as {}", refuge);
    return true;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const std::string& file) : file_(file) {
    const Health health = open(file, true);
    wasDamaged_ = health == Health::Damaged;
    if (wasDamaged_ && moveAside(file)) open(file, true);
    if (health == Health::OutOfReach) open(file, false);
    mayOpenLater_ = !writable_ && (database_ || holdsNothing(file));
}

bool SqliteStore::writable() {
    if (writable_ || !mayOpenLater_) return writable_;
    auto readOnly = std::move(database_);
    if (open(file_, true) == Health::Sound) return true;
    database_ = std::move(readOnly);
    return false;
}

SqliteStore::Health SqliteStore::open(const std::string& file, bool writable) {
    if (!couldBeAStore(file)) return Health::Damaged;
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(uriOf(file, writable).c_str(), &database,
                                 SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (status == SQLITE_OK && writable) status = execute(database, kSetUp);
    if (status == SQLITE_OK) status = checkContents(database);
    writable_ = status == SQLITE_OK && writable;
    if (status == SQLITE_OK) return Health::Sound;

    // Closing would otherwise fold the log into the file and delete it.
    if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    return damaged ? Health::Damaged : Health::OutOfReach;
}

PreferenceMap SqliteStore::load() {
    PreferenceMap values;
    if (!database_) return values;
    for (Statement rows(database_.get(), kReadAll); rows.nextRow();) values.emplace(rows.text(0), rows.value(1));
    return values;
}

bool SqliteStore::commit(const std::vector<PreferenceChange>& changes) {
    if (!writable()) return false;
    bool saved = tryCommit(changes);
    if (!saved && !refused_) {
        // The disk may be full, and the log hold room that folding it into the file gives back. That waits for the
        // disk, so it is tried once each time the commits start failing, not at every step while they do.
        execute(database_.get(), kEmptyTheLog);
        saved = tryCommit(changes);
    }
    refused_ = !saved;
    return saved;
}

bool SqliteStore::tryCommit(const std::vector<PreferenceChange>& changes) {
    if (execute(database_.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    if (write(changes) && execute(database_.get(), "COMMIT") == SQLITE_OK) return true;
    execute(database_.get(), "ROLLBACK");
    return false;
}

bool SqliteStore::write(const std::vector<PreferenceChange>& changes) {
    Statement set(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    Statement erase(database_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? set : erase;
        statement.bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        if (!statement.run()) return false;
    }
    return true;
}

}  // namespace cricket::platform
