#include "engine/prefs/SqlitePreferenceStore.hpp"

#include <climits>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include <sqlite3.h>

namespace engine {

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The `type` column: which of `i` and `s` holds the value.
constexpr int kIntType = 0;
constexpr int kStringType = 1;

enum class OpenOutcome {
    Ok,
    Unusable,  // the file is not a healthy preference database: move it aside and start over
    Failed,    // the file may be fine but cannot be used now (locked, read-only, disk full, ...)
};

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string reason;
};

OpenResult Failure(int code, sqlite3* connection) {
    OpenResult result;
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // a foreign schema or garbage that parsed as a header
        case SQLITE_CANTOPEN:
            result.outcome = OpenOutcome::Unusable;
            break;
        default:
            result.outcome = OpenOutcome::Failed;
            break;
    }
    result.reason = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    return result;
}

Statement Prepare(sqlite3* connection, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

// Runs a statement that yields at most one text value, e.g. a pragma.
std::optional<std::string> QueryText(sqlite3* connection, const char* sql, int& code) {
    Statement statement = Prepare(connection, sql, code);
    if (code != SQLITE_OK) {
        return std::nullopt;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        code = SQLITE_OK;
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (code == SQLITE_DONE) {
        code = SQLITE_OK;
        return std::string();
    }
    return std::nullopt;
}

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Runs a bound write statement to its commit and leaves it ready for the next use; the reason when
// it did not commit.
std::optional<std::string> Commit(sqlite3* connection, sqlite3_stmt* statement, bool bound) {
    std::optional<std::string> error;
    if (!bound || sqlite3_step(statement) != SQLITE_DONE) {
        error = sqlite3_errmsg(connection);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

const char* const kCompanionSuffixes[] = {"", "-wal", "-shm"};

// Moves the database and its companions to a free name next to it; returns that name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::string stamp = path.string() + ".corrupt-" + UtcStamp();
    std::string base = stamp;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(base, ec) || std::filesystem::exists(base + "-wal", ec); ++n) {
        base = stamp + "-" + std::to_string(n);
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path from = path.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) {
            continue;
        }
        std::filesystem::rename(from, base + suffix, ec);
        if (ec) {
            error = "cannot move " + from.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    return std::filesystem::path(base);
}

}  // namespace

struct SqlitePreferenceStore::Database {
    // Everything that can find the file unhealthy happens here, before the store takes it: on Ok,
    // `database` and `values` hold the open database and its rows.
    static OpenResult Open(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout,
                           Logger& log, std::unique_ptr<Database>& database, MemoryPreferenceStore& values);
    static OpenResult LoadRows(sqlite3* connection, Logger& log, MemoryPreferenceStore& values);

    Connection connection;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

OpenResult SqlitePreferenceStore::Database::LoadRows(sqlite3* connection, Logger& log,
                                                     MemoryPreferenceStore& values) {
    int code = SQLITE_OK;
    Statement select = Prepare(connection, "SELECT key, type, i, s FROM prefs", code);
    if (code != SQLITE_OK) {
        return Failure(code, connection);
    }
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        const int type = sqlite3_column_int(row, 1);
        if (type == kIntType && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value >= INT_MIN && value <= INT_MAX) {
                values.SetInt(key, static_cast<int>(value));
                continue;
            }
        } else if (type == kStringType && sqlite3_column_type(row, 3) != SQLITE_NULL) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
            values.SetString(key, std::string_view(text ? text : "",
                                                   static_cast<std::size_t>(sqlite3_column_bytes(row, 3))));
            continue;
        }
        log.Warn("Ignoring preference \"" + key + "\": its stored value is not an integer or a string");
    }
    if (code != SQLITE_DONE) {
        return Failure(code, connection);
    }
    return OpenResult{OpenOutcome::Ok, {}};
}

OpenResult SqlitePreferenceStore::Database::Open(const std::filesystem::path& path,
                                                 std::chrono::milliseconds busyTimeout, Logger& log,
                                                 std::unique_ptr<Database>& database,
                                                 MemoryPreferenceStore& values) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (code != SQLITE_OK) {
        OpenResult result = Failure(code, connection.get());
        // Not being able to create a file where none is means the folder is the problem.
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
            result.outcome = OpenOutcome::Failed;
        }
        return result;
    }
    sqlite3_busy_timeout(connection.get(), static_cast<int>(busyTimeout.count()));
    // Until the file proves healthy, closing must leave its log untouched so that it can be moved
    // aside together with the database instead of being folded into damaged pages.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const std::optional<std::string> integrity = QueryText(connection.get(), "PRAGMA integrity_check", code);
    if (!integrity) {
        return Failure(code, connection.get());
    }
    if (*integrity != "ok") {
        return OpenResult{OpenOutcome::Unusable, "integrity check: " + *integrity};
    }
    const std::optional<std::string> journal = QueryText(connection.get(), "PRAGMA journal_mode=WAL", code);
    if (!journal) {
        return Failure(code, connection.get());
    }
    if (*journal != "wal") {
        log.Warn("Preferences database " + path.string() + " runs in journal mode " + *journal +
                 " because the folder does not support a write-ahead log");
    }
    const char* const setup[] = {
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, i INTEGER, s "
        "TEXT)",
    };
    for (const char* sql : setup) {
        code = sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            return Failure(code, connection.get());
        }
    }

    auto opened = std::make_unique<Database>();
    opened->upsert =
        Prepare(connection.get(),
                "INSERT INTO prefs(key, type, i, s) VALUES(?1, ?2, ?3, ?4) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, i = excluded.i, s = excluded.s",
                code);
    if (code == SQLITE_OK) {
        opened->remove = Prepare(connection.get(), "DELETE FROM prefs WHERE key = ?1", code);
    }
    if (code == SQLITE_OK) {
        opened->removeAll = Prepare(connection.get(), "DELETE FROM prefs", code);
    }
    if (code != SQLITE_OK) {
        return Failure(code, connection.get());
    }

    MemoryPreferenceStore rows;
    const OpenResult loaded = LoadRows(connection.get(), log, rows);
    if (loaded.outcome != OpenOutcome::Ok) {
        return loaded;
    }
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    opened->connection = std::move(connection);
    database = std::move(opened);
    values = std::move(rows);
    return loaded;
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                             std::chrono::milliseconds busyTimeout)
    : _path(dataFolder / kFileName), _log(Logger::Get("SqlitePreferenceStore")) {
    Open(busyTimeout);
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::Open(std::chrono::milliseconds busyTimeout) {
    std::error_code ec;
    std::filesystem::create_directories(_path.parent_path(), ec);
    if (ec) {
        _log.Error("Cannot create the data folder " + _path.parent_path().string() + ": " + ec.message());
    }

    OpenResult result = Database::Open(_path, busyTimeout, _log, _database, _cache);
    if (result.outcome == OpenOutcome::Unusable) {
        std::string moveError;
        const std::optional<std::filesystem::path> aside = MoveAside(_path, moveError);
        if (aside) {
            _log.Error("Preferences database " + _path.string() + " is unusable (" + result.reason +
                       "); moved it to " + aside->string() + " and started a fresh one");
            result = Database::Open(_path, busyTimeout, _log, _database, _cache);
        } else {
            result.reason += "; " + moveError;
        }
    }
    if (result.outcome != OpenOutcome::Ok) {
        _log.Error("Cannot open preferences database " + _path.string() + " (" + result.reason +
                   "); preferences are kept in memory for this run");
    }
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return _cache.GetInt(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _cache.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return _cache.HasKey(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    _cache.SetInt(key, value);
    if (!_database) {
        return;
    }
    sqlite3_stmt* statement = _database->upsert.get();
    const bool bound = BindText(statement, 1, key) && sqlite3_bind_int(statement, 2, kIntType) == SQLITE_OK &&
                       sqlite3_bind_int64(statement, 3, value) == SQLITE_OK &&
                       sqlite3_bind_null(statement, 4) == SQLITE_OK;
    if (const std::optional<std::string> error = Commit(_database->connection.get(), statement, bound)) {
        ReportFailedWrite("store preference \"" + std::string(key) + "\"", *error);
    }
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    _cache.SetString(key, value);
    if (!_database) {
        return;
    }
    sqlite3_stmt* statement = _database->upsert.get();
    const bool bound = BindText(statement, 1, key) &&
                       sqlite3_bind_int(statement, 2, kStringType) == SQLITE_OK &&
                       sqlite3_bind_null(statement, 3) == SQLITE_OK && BindText(statement, 4, value);
    if (const std::optional<std::string> error = Commit(_database->connection.get(), statement, bound)) {
        ReportFailedWrite("store preference \"" + std::string(key) + "\"", *error);
    }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    _cache.DeleteKey(key);
    if (!_database) {
        return;
    }
    sqlite3_stmt* statement = _database->remove.get();
    const bool bound = BindText(statement, 1, key);
    if (const std::optional<std::string> error = Commit(_database->connection.get(), statement, bound)) {
        ReportFailedWrite("delete preference \"" + std::string(key) + "\"", *error);
    }
}

void SqlitePreferenceStore::DeleteAll() {
    _cache.DeleteAll();
    if (!_database) {
        return;
    }
    if (const std::optional<std::string> error =
            Commit(_database->connection.get(), _database->removeAll.get(), true)) {
        ReportFailedWrite("delete all preferences", *error);
    }
}

void SqlitePreferenceStore::Save() {
    if (!_database) {
        return;
    }
    // Folds the log back into the main file; the data is already safe either way.
    const int code = sqlite3_wal_checkpoint_v2(_database->connection.get(), nullptr,
                                               SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK && code != SQLITE_BUSY) {
        _log.Warn(std::string("Cannot checkpoint the preferences database: ") +
                  sqlite3_errmsg(_database->connection.get()));
    }
}

void SqlitePreferenceStore::ReportFailedWrite(const std::string& what, const std::string& reason) const {
    _log.Error("Cannot " + what + " (" + reason + "); the change is kept in memory for this run");
}

}  // namespace engine
