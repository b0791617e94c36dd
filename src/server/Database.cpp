#include "server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what)
{
    throw DatabaseError(fmt::format("{}: {}", what, sqlite3_errmsg(db)));
}

// As many pages of log as SQLite would let gather before it copied them back itself. While commits keep coming, the
// checkpoint of another connection may never catch up with them, and the log would grow for ever: past twice that,
// the commit copies back itself, as SQLite would.
constexpr int checkpointPages = 1000, mostPages = 2 * checkpointPages;

sqlite3* Open(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw DatabaseError(fmt::format("{}: {}", file.string(), message));
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

} // namespace

Database::Rows::~Rows()
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool Database::Rows::Next()
{
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        Fail(sqlite3_db_handle(statement), "step");
    return false;
}

int64_t Database::Rows::Integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

double Database::Rows::Number(int column) const
{
    return sqlite3_column_double(statement, column);
}

std::string Database::Rows::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

bool Database::Rows::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    db = Open(file);
    // A write-ahead log that is not flushed at every commit survives the end of the process at any moment, though
    // not the loss of power.
    try {
        Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
               "PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY;");
        checkpointer.emplace(file);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    // This takes the place of SQLite's own checkpoints.
    sqlite3_wal_hook(
        db,
        [](void* checkpointer, sqlite3* db, const char* name, int pages) {
            if (pages >= mostPages)
                sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            else if (pages >= checkpointPages)
                static_cast<Checkpointer*>(checkpointer)->Request();
            return SQLITE_OK;
        },
        &*checkpointer);
}

Database::~Database()
{
    sqlite3_wal_hook(db, nullptr, nullptr);
    checkpointer.reset();
    for (const auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    // The last connection to close copies what is left of the log back.
    sqlite3_close(db);
}

Database::Checkpointer::Checkpointer(const std::filesystem::path& file) : db(Open(file))
{
    // A connection sees the log only once it has read the file.
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw DatabaseError(fmt::format("{}: {}", file.string(), message));
    }
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

Database::Checkpointer::~Checkpointer()
{
    thread.request_stop();
    thread.join();
    sqlite3_close(db);
}

void Database::Checkpointer::Request()
{
    {
        const std::scoped_lock guard(lock);
        pending = true;
    }
    requested.notify_one();
}

void Database::Checkpointer::Run(std::stop_token stop)
{
    while (true) {
        {
            std::unique_lock guard(lock);
            if (!requested.wait(guard, stop, [this] { return pending; }))
                return;
            pending = false;
        }
        // Passive: it copies what no reader still needs, and waits for no one. What it cannot copy now waits for the
        // next request, as it would in SQLite's own checkpoints.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

void Database::Script(const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(db, "script");
}

sqlite3_stmt* Database::Prepare(std::string_view sql, std::initializer_list<Parameter> parameters)
{
    auto found = statements.find(sql);
    if (found == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK)
            Fail(db, sql);
        found = statements.emplace(std::string(sql), statement).first;
    }
    sqlite3_stmt* statement = found->second;
    int index = 0;
    for (const Parameter& parameter : parameters) {
        ++index;
        int result = SQLITE_OK;
        if (const auto* integer = std::get_if<int64_t>(&parameter))
            result = sqlite3_bind_int64(statement, index, *integer);
        else if (const auto* number = std::get_if<double>(&parameter))
            result = sqlite3_bind_double(statement, index, *number);
        else if (const auto* text = std::get_if<std::string_view>(&parameter))
            result = sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
        else
            result = sqlite3_bind_null(statement, index);
        if (result != SQLITE_OK)
            Fail(db, "bind");
    }
    return statement;
}

Database::Rows Database::Query(std::string_view sql, std::initializer_list<Parameter> parameters)
{
    return Rows(Prepare(sql, parameters));
}

int Database::Run(std::string_view sql, std::initializer_list<Parameter> parameters)
{
    Rows rows(Prepare(sql, parameters));
    while (rows.Next()) {
    }
    return sqlite3_changes(db);
}

std::optional<int64_t> Database::Integer(std::string_view sql, std::initializer_list<Parameter> parameters)
{
    Rows rows(Prepare(sql, parameters));
    if (!rows.Next() || rows.IsNull(0))
        return std::nullopt;
    return rows.Integer(0);
}

int64_t Database::LastRow() const
{
    return sqlite3_last_insert_rowid(db);
}

Transaction::Transaction(Database& db) : db(db)
{
    db.Script("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // SQLite may have rolled back already, after a failure such as a full disk.
    if (open)
        try {
            db.Script("ROLLBACK");
        } catch (const DatabaseError&) {
        }
}

void Transaction::Commit()
{
    db.Script("COMMIT");
    open = false;
}
