/*
 * Settings are read from a map in memory that is filled once from a SQLite file, so reads never
 * touch the disk. A write changes that map at once and is also queued, and `Commit` carries the
 * queue to the file in one transaction. That happens at the commit stage of a frame, on
 * `Preferences::Save` and when the store is destroyed. When the file cannot be opened even after a
 * damaged one was set aside, `db` stays null and the map alone serves the run.
 */
#include "platform/storage/Preferences.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr const char* kFileName = "preferences.sqlite";
// How long a statement waits for another connection's lock before it fails. `Commit` runs within
// the frame, so a locked file can hold the frame up for about this long.
constexpr int kBusyMilliseconds = 2000;

using Value = std::variant<int64_t, double, std::string>;

/// A SQLite failure, with its code so that a damaged file can be told from a full disk.
struct StoreFailure {
    // May be an extended SQLite code, so mask it with 0xff before comparing it with a primary one.
    int code;
    std::string message;
};

/// The endings of the files that the store keeps beside its own.
constexpr std::array<const char*, 2> kJournals{"-wal", "-shm"};

/// A failure of the file itself, rather than of the disk that holds it.
bool IsDamage(int code) {
    // The low byte of an extended code is the primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// The open file, the values in memory and the writes that the next commit carries.
class PreferenceStore : public Object {
public:
    PreferenceStore() {
        path = DataFolder() / kFileName;
        Open();
        Application::Current().At(FrameStage::Commit).Add(this, [this] { Commit(); });
    }

    // Saves what was written after the last frame's commit. It has to come before `Close`, because
    // `Commit` does nothing once `db` is null.
    ~PreferenceStore() override {
        Commit();
        Close();
    }

    // The pointer leads into the map, so use it before the next write or delete of the key.
    const Value* Find(std::string_view key) const {
        auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    // The first map takes a copy and the second takes the value itself, so the order matters.
    // Setting a key to 1, 2 and 3 in one frame leaves a single pending write, of 3.
    void Set(std::string_view key, Value value) {
        values.insert_or_assign(std::string(key), value);
        pending.insert_or_assign(std::string(key), std::move(value));
    }

    // The empty entry replaces a queued write of the same key, so a set followed by a delete ends
    // as a delete. It is queued even for a key that is not in memory, where it deletes no row.
    void Delete(std::string_view key) {
        if (auto found = values.find(key); found != values.end()) values.erase(found);
        pending.insert_or_assign(std::string(key), std::nullopt);
    }

    // Queued writes are dropped because the clearing would erase them anyway. Writes made
    // afterwards queue up again and survive, since `Commit` clears the table before it writes.
    void DeleteAll() {
        values.clear();
        pending.clear();
        clearAll = true;
    }

    bool IsPersistent() const { return db != nullptr && !hasFailed; }

    void Commit() {
        if (!db || (pending.empty() && !clearAll)) return;
        try {
            // Takes the write lock at the start, so that waiting for another connection happens
            // here and not halfway through. It stands outside the inner `try` because a failed
            // BEGIN leaves no transaction to roll back.
            Exec("BEGIN IMMEDIATE");
            try {
                if (clearAll) Exec("DELETE FROM preferences");
                for (const auto& [key, value] : pending) Write(key, value);
                Exec("COMMIT");
            } catch (const StoreFailure&) {
                // The result is ignored: after some errors, such as a full disk, SQLite may have
                // rolled back by itself, and this then fails harmlessly. The failure already holds
                // its own copy of the message.
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
            // Reached only after COMMIT succeeded; forgetting the writes any earlier would lose
            // them on a failure.
            pending.clear();
            clearAll = false;
            if (hasFailed) Log::Notice("Settings are being saved again.");
            hasFailed = false;
        } catch (const StoreFailure& failure) {
            // The writes stay pending, so that a later commit saves them once there is room again.
            if (!hasFailed) {
                // The commit is tried again each frame while writes are pending, so only the first
                // failure in a row is told.
                Log::Notice(
                    fmt::format("Settings cannot be saved ({}). Play goes on, but changes may be lost when the "
                                "game ends.",
                                failure.message));
            }
            hasFailed = true;
        }
    }

private:
    void Open() {
        // A journal that is no plain file holds no writes, and with it in place the store cannot be written.
        SetOddJournalsAside();
        try {
            OpenFile();
        } catch (const StoreFailure& failure) {
            // SQLite can hand out a connection even when opening fails, so it is closed here,
            // before the file is renamed. It also leaves `db` null for going on in memory.
            Close();
            if (IsUnusable(failure.code) && SetAside()) {
                try {
                    OpenFile();
                    return;
                } catch (const StoreFailure& again) {
                    Close();
                    GoOnInMemory(again);
                    return;
                }
            }
            GoOnInMemory(failure);
        }
    }

    // The order counts: opening does not yet read the contents, so a file that is no database
    // shows up only in the statements that follow. The check comes before the table is made or
    // read, and each failure leaves as a `StoreFailure` for `Open` to sort out.
    void OpenFile() {
        // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use the
        // store at the same time.
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr); code != SQLITE_OK) Fail(code);
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        Exec("PRAGMA journal_mode=WAL");
        // With a write-ahead log this syncs at checkpoints instead of at each commit. A power cut
        // may lose the latest commits but does not damage the file.
        Exec("PRAGMA synchronous=NORMAL");
        CheckIntegrity();
        // The value column has no declared type, so SQLite keeps the kind that was bound: 2.0
        // comes back as a real and not as an integer, which `Load` relies on.
        Exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        Load();
    }

    void CheckIntegrity() {
        sqlite3_stmt* check = Prepare("PRAGMA quick_check");
        int code = sqlite3_step(check);
        // The text belongs to the statement, so it is compared before the statement is finalized.
        bool isSound = code == SQLITE_ROW &&
                       std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(code);
        // The step itself succeeded here, so the code is supplied by hand; it makes `IsUnusable`
        // treat the file as damaged.
        if (!isSound) throw StoreFailure{SQLITE_CORRUPT, "the file is damaged"};
    }

    void Load() {
        sqlite3_stmt* rows = Prepare("SELECT key, value FROM preferences ORDER BY key");
        int code;
        while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
            switch (sqlite3_column_type(rows, 1)) {
                case SQLITE_INTEGER: values.emplace(std::move(key), int64_t(sqlite3_column_int64(rows, 1))); break;
                case SQLITE_FLOAT: values.emplace(std::move(key), sqlite3_column_double(rows, 1)); break;
                default:
                    values.emplace(std::move(key),
                                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                                               size_t(sqlite3_column_bytes(rows, 1))));
            }
        }
        sqlite3_finalize(rows);
        // The loop also ends on an error, and a partial read must not pass for the whole table.
        if (code != SQLITE_DONE) Fail(code);
    }

    /// A damaged file, or one that is there and cannot be opened at all, such as a folder in its place. A disk that
    /// refuses writes is not the file's fault, and renaming would not help.
    bool IsUnusable(int code) const {
        std::error_code ignored;
        // A file that is missing and cannot be created gives the same code, but there is nothing
        // to rename then, hence the test that it exists.
        return IsDamage(code) || ((code & 0xff) == SQLITE_CANTOPEN && std::filesystem::exists(path, ignored));
    }

    /// A name beside `file` for keeping it aside, taken by no earlier copy, which renaming onto would lose.
    static std::filesystem::path AsideName(const std::filesystem::path& file) {
        const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
        std::filesystem::path aside = file;
        aside += ".damaged-" + stamp;
        std::error_code ignored;
        // The first copy carries no number, so a second one with the same stamp ends in "-2" and a
        // third in "-3".
        for (int copy = 2; std::filesystem::exists(aside, ignored); ++copy) {
            aside = file;
            aside += fmt::format(".damaged-{}-{}", stamp, copy);
        }
        return aside;
    }

    /// Renames each journal that is there but no plain file, such as a folder in its place.
    void SetOddJournalsAside() const {
        for (const char* journal : kJournals) {
            std::filesystem::path file = path;
            file += journal;
            std::error_code error;
            if (!std::filesystem::exists(file, error) || std::filesystem::is_regular_file(file, error)) continue;
            const std::filesystem::path aside = AsideName(file);
            std::filesystem::rename(file, aside, error);
            // A journal that cannot be renamed stays where it is, and `OpenFile` then shows
            // whether the store works with it.
            if (error) continue;
            Log::Notice(
                fmt::format("A journal of the saved settings could not be used. It was kept as {}.", aside.string()));
        }
    }

    /// Renames the damaged file and its journal so that nothing is lost, and answers whether that worked.
    bool SetAside() {
        const std::filesystem::path aside = AsideName(path);
        std::error_code error;
        // The main file goes first: if it cannot be moved, the journals are still beside it and
        // nothing has changed.
        std::filesystem::rename(path, aside, error);
        if (error) return false;
        for (const char* journal : kJournals) {
            // SQLite finds a journal by the database's name plus an ending, so the journals take
            // the new name too. The copy stays complete, and the new file does not meet an old
            // log.
            std::filesystem::path from = path, to = aside;
            from += journal;
            to += journal;
            std::error_code ignored;
            if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
        }
        Log::Notice(fmt::format(
            "The saved settings could not be read. They were kept as {} and the game starts afresh.", aside.string()));
        return true;
    }

    void GoOnInMemory(const StoreFailure& failure) {
        Log::Notice(
            fmt::format("Settings cannot be stored in {} ({}). Play goes on, but nothing is kept after the "
                        "game ends.",
                        path.string(), failure.message));
    }

    // Writes or deletes one row, within the transaction that `Commit` has begun.
    void Write(const std::string& key, const std::optional<Value>& value) {
        sqlite3_stmt* statement = Prepare(value ? "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)"
                                                : "DELETE FROM preferences WHERE key = ?1");
        // SQLITE_STATIC means that SQLite makes no copy. The text lives in `pending`, which does
        // not change before the statement is finalized.
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            std::visit(
                [&](const auto& held) {
                    using Held = std::decay_t<decltype(held)>;
                    if constexpr (std::is_same_v<Held, int64_t>)
                        sqlite3_bind_int64(statement, 2, held);
                    else if constexpr (std::is_same_v<Held, double>)
                        sqlite3_bind_double(statement, 2, held);
                    else
                        sqlite3_bind_text(statement, 2, held.data(), int(held.size()), SQLITE_STATIC);
                },
                *value);
        }
        int code = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) Fail(code);
    }

    // The caller finalizes the statement.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); code != SQLITE_OK) Fail(code);
        return statement;
    }

    void Exec(const char* sql) {
        if (int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) Fail(code);
    }

    // Call it right after the failing call, since the message is read from the connection and a
    // later call may replace it. Without a connection, the code alone gives the text.
    [[noreturn]] void Fail(int code) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        int extended = db ? sqlite3_extended_errcode(db) : code;
        throw StoreFailure{extended, message};
    }

    void Close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::filesystem::path path;
    sqlite3* db = nullptr;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::optional<Value>, std::less<>> pending;  ///< No value: deleted.
    // The next commit empties the table before it writes what is pending.
    bool clearAll = false;
    bool hasFailed = false;
};

PreferenceStore& Store() {
    return AppState<PreferenceStore>();
}

// Null for a missing key and for a value of another kind alike. Nothing is converted: after
// SetInt("x", 3), Real("x", 0.5) gives 0.5.
template <class T>
const T* Held(std::string_view key) {
    const Value* value = Store().Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

int Preferences::Int(std::string_view key, int fallback) {
    const int64_t* value = Held<int64_t>(key);
    // Loses nothing for values from `SetInt`, which were ints before they were widened.
    return value ? int(*value) : fallback;
}

double Preferences::Real(std::string_view key, double fallback) {
    const double* value = Held<double>(key);
    return value ? *value : fallback;
}

std::string Preferences::Text(std::string_view key, std::string_view fallback) {
    const std::string* value = Held<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, int64_t(value));
}

void Preferences::SetReal(std::string_view key, double value) {
    Store().Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Preferences::DeleteAll() {
    Store().DeleteAll();
}

// A failure is not thrown to the caller; `IsPersistent` tells of it afterwards.
void Preferences::Save() {
    Store().Commit();
}

bool Preferences::IsPersistent() {
    return Store().IsPersistent();
}

}  // namespace platform
