#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite file. Not for several threads at once: its owner takes a lock around each transaction.
class Database {
public:
    using Parameter = std::variant<std::nullptr_t, int64_t, double, std::string_view>;

    // A statement with its parameters bound, stepped one row at a time. It is reset when it ends.
    class Rows {
    public:
        Rows(sqlite3_stmt* statement) : statement(statement) {}
        Rows(const Rows&) = delete;
        ~Rows();

        bool Next();
        int64_t Integer(int column) const;
        double Number(int column) const;
        std::string Text(int column) const;
        bool IsNull(int column) const;

    private:
        sqlite3_stmt* statement;
    };

    // Makes the file and its folder when they are missing. Throws DatabaseError.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Any number of statements without parameters.
    void Script(const char* sql);
    // Statements are prepared once and kept.
    Rows Query(std::string_view sql, std::initializer_list<Parameter> parameters = {});
    // Runs a statement that returns nothing and answers the number of rows it changed.
    int Run(std::string_view sql, std::initializer_list<Parameter> parameters = {});
    // The first column of the first row, or none.
    std::optional<int64_t> Integer(std::string_view sql, std::initializer_list<Parameter> parameters = {});
    int64_t LastRow() const;

private:
    // Copies the log back into the file on a connection and a thread of its own, so that no commit waits for that and
    // for the disk. The file stays as durable as before.
    class Checkpointer {
    public:
        explicit Checkpointer(const std::filesystem::path& file);
        ~Checkpointer();
        void Request();

    private:
        void Run(std::stop_token stop);

        sqlite3* db = nullptr;
        std::mutex lock;
        std::condition_variable_any requested;
        bool pending = false;
        std::jthread thread;
    };

    sqlite3_stmt* Prepare(std::string_view sql, std::initializer_list<Parameter> parameters);

    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    std::optional<Checkpointer> checkpointer;
};

// Commits when Commit is called, and rolls back when it ends without that, as when an answer is refused.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& db;
    bool open = true;
};
