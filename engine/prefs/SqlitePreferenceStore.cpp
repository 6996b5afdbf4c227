#include "engine/prefs/SqlitePreferenceStore.hpp"

#include <cctype>
#include <climits>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include <sqlite3.h>

namespace engine {

namespace {

// sqlite3_close_v2 accepts a connection that still has statements and frees it once the last of
// them is finalized.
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
    Unusable,  // SQLite says the file is no database or is damaged: move it aside and start over
    Failed,    // the file may be fine but cannot be used now (locked, read-only, no file handle, ...)
    Foreign,   // a healthy database of something else: never written, not even its journal mode
};

// `reason` is text for the log and stays empty on Ok.
struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string reason;
};

// Only SQLite's own verdict on the content condemns a file; every other failure may pass.
OpenResult Failure(int code, sqlite3* connection) {
    OpenResult result;
    // The low byte of an extended result code is its primary code: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    result.outcome =
        primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenOutcome::Unusable : OpenOutcome::Failed;
    // Without a connection there is no message to ask for, only the general text of the code.
    result.reason = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    return result;
}

// How far the store may touch the file.
enum class Access {
    ReadWrite,
    ReadOnly,
    // Reads the file as it stands, without the shared-memory index a read-only folder cannot hold;
    // only exact when no write-ahead log holds newer pages.
    Immutable,
};

// One spelling of the database's path for every spelling of its folder ("//home/p", "/home/p/",
// "/home/p/x/.."), without following links.
std::filesystem::path DatabasePath(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    return ((ec ? folder : absolute) / SqlitePreferenceStore::kFileName).lexically_normal();
}

// Every byte outside the unreserved set is percent-encoded, so that no '?', '#' or '%' in a folder's
// name reads as URI syntax; an absolute path gets the empty authority of "file:///".
std::string ImmutableUri(const std::filesystem::path& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = path.is_absolute() ? "file://" : "file:";
    for (const char c : path.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri.push_back(c);
        } else {
            uri.push_back('%');
            uri.push_back(kHex[byte >> 4]);
            uri.push_back(kHex[byte & 0xf]);
        }
    }
    return uri + "?immutable=1";
}

// On failure the result is empty and `code` says why. The persistent flag tells SQLite that the
// statement will be kept for a long time.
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
    // Only the first row is read. No row and a NULL both give an empty string, so nullopt always
    // means failure, with the error left in `code`.
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        code = SQLITE_OK;
        // The text belongs to the statement, so it is copied before the statement is finalized on
        // return.
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (code == SQLITE_DONE) {
        code = SQLITE_OK;
        return std::string();
    }
    return std::nullopt;
}

// "empty" for a database that holds nothing yet, "prefs" for one with the table of preferences (other
// tables beside it are tolerated), "foreign" for anything else.
constexpr const char* kContentQuery =
    "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM sqlite_schema) THEN 'empty' "
    "WHEN EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs' COLLATE NOCASE) "
    "AND (SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'type', 'i', 's')) = 4 "
    "THEN 'prefs' ELSE 'foreign' END";

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not outlive the
    // call.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Runs a write statement and leaves it ready for the next use; SQLITE_OK when it ran to its end.
int Run(sqlite3_stmt* statement, bool bound = true) {
    // `bound` carries the result of the caller's bind calls. If one failed, the statement is not
    // stepped, since it would write a NULL or incomplete row, and SQLITE_MISUSE is reported
    // instead.
    const int code = bound ? sqlite3_step(statement) : SQLITE_MISUSE;
    // Reset must follow a failed step too: a statement that is still active can keep locks and
    // cannot be bound again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool IsLocked(int code) {
    // The mask also catches extended codes, for example 517 (SQLITE_BUSY_SNAPSHOT) & 0xff = 5,
    // which is SQLITE_BUSY.
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp takes 16 characters and its terminator, so 32 are ample. It has no colons or
    // spaces and can be part of a file name.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// The empty suffix stands for the database itself; the others are the write-ahead log and its
// shared-memory index, which SQLite names after the database.
const char* const kCompanionSuffixes[] = {"", "-wal", "-shm"};

// Moves the database and its companions to a free name next to it; returns that name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::string stamp = path.string() + ".corrupt-" + UtcStamp();
    std::string base = stamp;
    std::error_code ec;
    // A second move within the same second finds the stamp taken and tries "-1", then "-2" and so
    // on. The log's name must be free as well, because rename could replace a log kept from an
    // earlier move.
    for (int n = 1; std::filesystem::exists(base, ec) || std::filesystem::exists(base + "-wal", ec); ++n) {
        base = stamp + "-" + std::to_string(n);
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path from = path.string() + suffix;
        // symlink_status looks at the entry itself, so a companion that does not exist is skipped
        // and a link with a missing target still counts as present.
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) {
            continue;
        }
        // The companions take the same new base name, so SQLite still finds the log when the moved
        // database is opened for a rescue.
        std::filesystem::rename(from, base + suffix, ec);
        if (ec) {
            error = "cannot move " + from.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    return std::filesystem::path(base);
}

// A symbolic link could send every write to a file of someone else's choosing.
std::optional<std::filesystem::path> SymbolicLinkAmong(const std::filesystem::path& path) {
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path file = path.string() + suffix;
        // A file that does not exist yet is not a link, so a first start passes.
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
            return file;
        }
    }
    return std::nullopt;
}

// True when no write-ahead log holds pages that an immutable read would miss.
bool HasNoPendingLog(const std::filesystem::path& path) {
    const std::filesystem::path log = path.string() + "-wal";
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(log, ec);
    if (!std::filesystem::exists(status)) {
        return true;
    }
    // An empty log holds no pages. If the size cannot be read, the answer is false, which rules
    // out the immutable read.
    return std::filesystem::is_regular_file(status) && std::filesystem::file_size(log, ec) == 0 && !ec;
}

}  // namespace

struct SqlitePreferenceStore::Database {
    // Everything that can find the file unhealthy happens here, before the store takes it: on Ok,
    // `values` holds the rows and, with write access, `database` the open database. Read-only
    // access never leaves a database behind.
    static OpenResult Open(const std::filesystem::path& path, Access access,
                           std::chrono::milliseconds timeout, Logger& log,
                           std::unique_ptr<Database>& database, MemoryPreferenceStore& values);
    static OpenResult LoadRows(sqlite3* connection, Logger& log, MemoryPreferenceStore& values);

    // Declared before the statements and so destroyed after them: they are finalized first, and
    // the connection can then really close.
    Connection connection;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

// Copies the rows of `prefs` into `values`. A row that does not fit its declared type is logged
// and skipped, and the rest still load. An error in mid-read returns a failure with `values`
// partly filled, which is why Open passes a temporary store.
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
        // The length is asked for after the text, since fetching the text may convert the value.
        // Passing it explicitly keeps keys that contain a zero byte whole.
        const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        const int type = sqlite3_column_int(row, 1);
        if (type == kIntType && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            // SQLite integers have 64 bits. A stored 3000000000 does not fit a 32-bit int and goes
            // to the warning below instead of being cut to another number.
            if (value >= INT_MIN && value <= INT_MAX) {
                values.SetInt(key, static_cast<int>(value));
                continue;
            }
        } else if (type == kStringType && sqlite3_column_type(row, 3) != SQLITE_NULL) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
            values.SetString(key, std::string_view(text ? text : "",
                                                   static_cast<std::size_t>(sqlite3_column_bytes(row, 3))));
            // Both accepted kinds continue the loop, so only rejected rows reach the warning.
            continue;
        }
        log.Warn("Ignoring preference \"" + key + "\": its stored value is not an integer or a string");
    }
    // The loop ends on any code but SQLITE_ROW; only SQLITE_DONE means that the whole table was
    // read.
    if (code != SQLITE_DONE) {
        return Failure(code, connection);
    }
    return OpenResult{OpenOutcome::Ok, {}};
}

OpenResult SqlitePreferenceStore::Database::Open(const std::filesystem::path& path, Access access,
                                                 std::chrono::milliseconds timeout, Logger& log,
                                                 std::unique_ptr<Database>& database,
                                                 MemoryPreferenceStore& values) {
    sqlite3* raw = nullptr;
    int code = SQLITE_OK;
    switch (access) {
        case Access::ReadWrite:
            code =
                sqlite3_open_v2(path.c_str(), &raw,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
            break;
        case Access::ReadOnly:
            code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
            break;
        case Access::Immutable:
            code = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
            break;
    }
    Connection connection(raw);
    if (code != SQLITE_OK) {
        return Failure(code, connection.get());
    }
    const bool writable = access == Access::ReadWrite;
    // SQLite quietly opens a write-protected file read-only.
    if (writable && sqlite3_db_readonly(connection.get(), "main") == 1) {
        return OpenResult{OpenOutcome::Failed, "the file is write-protected"};
    }
    sqlite3_busy_timeout(connection.get(), static_cast<int>(timeout.count()));
    // The file is outside input: whatever its schema holds may not reach past the database itself.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Until the file proves healthy, closing must leave its log untouched so that it can be moved
    // aside together with the database instead of being folded into damaged pages.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const std::optional<std::string> integrity = QueryText(connection.get(), "PRAGMA quick_check", code);
    if (!integrity) {
        return Failure(code, connection.get());
    }
    if (*integrity != "ok") {
        return OpenResult{OpenOutcome::Unusable, "quick check: " + *integrity};
    }
    // Decided before anything is written: a file of another program must stay as it is, byte for byte.
    const std::optional<std::string> content = QueryText(connection.get(), kContentQuery, code);
    if (!content) {
        return Failure(code, connection.get());
    }
    if (*content == "foreign") {
        // An empty log is only what this connection made to read a file in write-ahead-log mode:
        // closing may take it away again, as it takes away its own.
        if (HasNoPendingLog(path)) {
            sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        }
        return OpenResult{OpenOutcome::Foreign,
                          "it holds other tables, not a prefs table of key, type, i and s"};
    }
    // The quick check trusts the key index. One that disagrees with the rows sends a write to the row
    // of another key, where the next launch never finds it; rebuilt from the rows, it keeps every value
    // they hold. Rows that share a key cannot be indexed again and condemn the file.
    if (writable) {
        const std::optional<std::string> indexes =
            QueryText(connection.get(), "PRAGMA integrity_check", code);
        if (!indexes) {
            return Failure(code, connection.get());
        }
        if (*indexes != "ok") {
            code = sqlite3_exec(connection.get(), "REINDEX", nullptr, nullptr, nullptr);
            std::optional<std::string> rebuilt;
            if (code == SQLITE_OK) {
                rebuilt = QueryText(connection.get(), "PRAGMA integrity_check", code);
            }
            // A key that two rows share is SQLite's verdict on the content; a lock or a full disk is not.
            if (code != SQLITE_OK && (code & 0xff) != SQLITE_CONSTRAINT) {
                return Failure(code, connection.get());
            }
            if (rebuilt != "ok") {
                return OpenResult{OpenOutcome::Unusable, "integrity check: " + *indexes};
            }
            log.Warn("Preferences database " + path.string() +
                     " had a key index that disagreed with its rows (" + *indexes +
                     "); rebuilt it from the rows");
        }
    }

    auto opened = std::make_unique<Database>();
    if (writable) {
        const std::optional<std::string> journal =
            QueryText(connection.get(), "PRAGMA journal_mode=WAL", code);
        if (!journal) {
            return Failure(code, connection.get());
        }
        if (*journal != "wal") {
            log.Warn("Preferences database " + path.string() + " runs in journal mode " + *journal +
                     " because the folder does not support a write-ahead log");
        }
        const char* const setup[] = {
            "PRAGMA synchronous=NORMAL",
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, i "
            "INTEGER, "
            "s TEXT)",
        };
        for (const char* sql : setup) {
            code = sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) {
                return Failure(code, connection.get());
            }
        }
        struct {
            Statement& statement;
            const char* sql;
        } const statements[] = {
            {opened->begin, "BEGIN IMMEDIATE"},
            {opened->commit, "COMMIT"},
            {opened->rollback, "ROLLBACK"},
            {opened->upsert,
             "INSERT INTO prefs(key, type, i, s) VALUES(?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, i = excluded.i, s = excluded.s"},
            {opened->remove, "DELETE FROM prefs WHERE key = ?1"},
            {opened->removeAll, "DELETE FROM prefs"},
        };
        for (const auto& [statement, sql] : statements) {
            statement = Prepare(connection.get(), sql, code);
            if (code != SQLITE_OK) {
                return Failure(code, connection.get());
            }
        }
    } else if (*content == "empty") {
        // A database that was never written has no table yet: nothing to read.
        values = MemoryPreferenceStore();
        return OpenResult{OpenOutcome::Ok, {}};
    }

    MemoryPreferenceStore rows;
    const OpenResult loaded = LoadRows(connection.get(), log, rows);
    if (loaded.outcome != OpenOutcome::Ok) {
        return loaded;
    }
    values = std::move(rows);
    if (writable) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // From here on a lock held by another program must never stall the caller.
        sqlite3_busy_timeout(connection.get(), 0);
        opened->connection = std::move(connection);
        database = std::move(opened);
    }
    return loaded;
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                             std::chrono::milliseconds openTimeout)
    : _path(DatabasePath(dataFolder)), _log(Logger::Get("SqlitePreferenceStore")) {
    Open(openTimeout);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The last chance for changes that an earlier Flush could not write, for instance because
    // another program held the lock.
    if (hasUnsavedChanges() && !Flush()) {
        _log.Error("Preference changes of this run could not be saved to " + _path.string());
    }
}

void SqlitePreferenceStore::Open(std::chrono::milliseconds openTimeout) {
    if (const std::optional<std::filesystem::path> link = SymbolicLinkAmong(_path)) {
        _log.Error(
            "Preferences database file " + link->string() +
            " is a symbolic link; it is not followed, and preferences are kept in memory for this run");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(_path.parent_path(), ec);
    if (ec) {
        _log.Error("Cannot create the data folder " + _path.parent_path().string() + ": " + ec.message());
    }

    OpenResult result = Database::Open(_path, Access::ReadWrite, openTimeout, _log, _database, _cache);
    if (result.outcome == OpenOutcome::Unusable) {
        std::string moveError;
        const std::optional<std::filesystem::path> aside = MoveAside(_path, moveError);
        if (!aside) {
            _log.Error("Preferences database " + _path.string() + " is unusable (" + result.reason +
                       ") and " + moveError + "; preferences are kept in memory for this run");
            return;
        }
        _log.Error("Preferences database " + _path.string() + " is unusable (" + result.reason +
                   "); moved it to " + aside->string() + " and started a fresh one");
        result = Database::Open(_path, Access::ReadWrite, openTimeout, _log, _database, _cache);
    }
    if (result.outcome == OpenOutcome::Ok) {
        return;
    }
    if (result.outcome == OpenOutcome::Foreign) {
        ReportForeign(result.reason);
        return;
    }

    // It cannot be written now; what it holds may still be read, so that progress is not hidden.
    OpenResult read = Database::Open(_path, Access::ReadOnly, openTimeout, _log, _database, _cache);
    if (read.outcome != OpenOutcome::Ok && read.outcome != OpenOutcome::Foreign && HasNoPendingLog(_path)) {
        read = Database::Open(_path, Access::Immutable, openTimeout, _log, _database, _cache);
    }
    if (read.outcome == OpenOutcome::Foreign) {
        ReportForeign(read.reason);
        return;
    }
    if (read.outcome == OpenOutcome::Ok) {
        _log.Error("Preferences database " + _path.string() + " can be read but not written (" +
                   result.reason + "); progress made in this run will not be saved");
        return;
    }
    _log.Error("Cannot open preferences database " + _path.string() + " (" + result.reason +
               "); it is left as it is and preferences are kept in memory for this run");
}

void SqlitePreferenceStore::ReportForeign(const std::string& reason) {
    _log.Error("Preferences database " + _path.string() + " belongs to something else (" + reason +
               "); it is left as it is and preferences are kept in memory for this run");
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
    // The cache is changed first because Flush takes the value to write from there.
    _cache.SetInt(key, value);
    Persist(key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    _cache.SetString(key, value);
    Persist(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    _cache.DeleteKey(key);
    // A key that is pending but absent from the cache is how Flush recognises a deletion.
    Persist(key);
}

void SqlitePreferenceStore::DeleteAll() {
    _cache.DeleteAll();
    if (!_database) {
        return;
    }
    // Wiping the table covers the keys still pending, so they are dropped. Keys set later are
    // added again and written after the wipe.
    _unsaved.clear();
    _deleteAllUnsaved = true;
    Flush();
}

void SqlitePreferenceStore::Persist(std::string_view key) {
    // Without a writable database the key could never be saved, so it is not marked; otherwise the
    // destructor would report a loss that was already logged when opening.
    if (!_database) {
        return;
    }
    // Only the key is noted, not the value. If "a" is set to 1 while the file is locked and then
    // to 2, a single row with 2 is written later.
    if (_unsaved.find(key) == _unsaved.end()) {
        _unsaved.emplace(key);
    }
    // The result is not needed here: on failure the key stays in `_unsaved`, and the next Flush
    // takes it along.
    Flush();
}

// Writes all pending changes or none of them. The pending marks are cleared only after COMMIT
// succeeded, so a failure at any step loses nothing and the whole set is tried again. Returns true
// also when there is nothing to write.
bool SqlitePreferenceStore::Flush() {
    if (!_database || !hasUnsavedChanges()) {
        return true;
    }
    sqlite3* connection = _database->connection.get();
    int code = Run(_database->begin.get());
    // The wipe has to precede the single keys: after DeleteAll and then SetInt("a", 1), the
    // opposite order would delete the new row.
    if (code == SQLITE_OK && _deleteAllUnsaved) {
        code = Run(_database->removeAll.get());
    }
    // The loop stops at the first error, and the code of that error decides what is reported
    // below.
    for (auto key = _unsaved.begin(); code == SQLITE_OK && key != _unsaved.end(); ++key) {
        const MemoryPreferenceStore::Value* value = _cache.Find(*key);
        if (value == nullptr) {
            sqlite3_stmt* statement = _database->remove.get();
            code = Run(statement, BindText(statement, 1, *key));
        } else if (const int* number = std::get_if<int>(value)) {
            sqlite3_stmt* statement = _database->upsert.get();
            // The value goes into the column of its type and the other is set to NULL, so a key
            // that changes from string to int keeps no old text.
            code = Run(statement, BindText(statement, 1, *key) &&
                                      sqlite3_bind_int(statement, 2, kIntType) == SQLITE_OK &&
                                      sqlite3_bind_int64(statement, 3, *number) == SQLITE_OK &&
                                      sqlite3_bind_null(statement, 4) == SQLITE_OK);
        } else {
            sqlite3_stmt* statement = _database->upsert.get();
            code = Run(statement, BindText(statement, 1, *key) &&
                                      sqlite3_bind_int(statement, 2, kStringType) == SQLITE_OK &&
                                      sqlite3_bind_null(statement, 3) == SQLITE_OK &&
                                      BindText(statement, 4, std::get<std::string>(*value)));
        }
    }
    if (code == SQLITE_OK) {
        code = Run(_database->commit.get());
    }
    if (code != SQLITE_OK) {
        // The message is taken before the rollback, which would overwrite it. SQLITE_MISUSE can
        // come from Run without SQLite having seen the statement, so it gets the general text of
        // the code.
        const std::string reason = code == SQLITE_MISUSE ? sqlite3_errstr(code) : sqlite3_errmsg(connection);
        // Autocommit is off only while a transaction is open. If BEGIN failed, or SQLite already
        // rolled back by itself, there is nothing to undo.
        if (sqlite3_get_autocommit(connection) == 0) {
            Run(_database->rollback.get());
        }
        const SaveProblem problem = IsLocked(code) ? SaveProblem::Locked : SaveProblem::Failed;
        // Logs only when the kind of problem changes. Ten writes against the same lock give one
        // warning, and a different failure after that gives an error of its own.
        if (problem != _saveProblem) {
            if (problem == SaveProblem::Locked) {
                _log.Warn("Preferences database " + _path.string() + " is locked by another program (" +
                          reason + "); changes are kept and saved once it is free");
            } else {
                _log.Error("Cannot save preferences to " + _path.string() + " (" + reason +
                           "); progress made in this run will not be saved while this lasts");
            }
            _saveProblem = problem;
        }
        return false;
    }
    _unsaved.clear();
    _deleteAllUnsaved = false;
    // Reported only after an earlier problem, so normal saves stay silent; resetting the state
    // lets the next problem be logged again.
    if (_saveProblem != SaveProblem::None) {
        _log.Info("Preferences are saved again to " + _path.string());
        _saveProblem = SaveProblem::None;
    }
    return true;
}

void SqlitePreferenceStore::Save() {
    // A checkpoint makes sense only once the pending changes are in the database; if Flush failed,
    // it has already reported why.
    if (!_database || !Flush()) {
        return;
    }
    // Folds the log back into the main file; the data is already safe either way.
    const int code = sqlite3_wal_checkpoint_v2(_database->connection.get(), nullptr,
                                               SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A passive checkpoint does not wait for other users of the file. Busy only means that some
    // pages stay in the log for a later one, so it is no reason to warn.
    if (code != SQLITE_OK && code != SQLITE_BUSY) {
        _log.Warn(std::string("Cannot checkpoint the preferences database: ") +
                  sqlite3_errmsg(_database->connection.get()));
    }
}

}  // namespace engine
