#include "server/Database.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Commits copy nothing back into the file themselves: the log must still reach it, and nothing may be lost on the way.
TEST(Database, TheLogIsCopiedBackIntoTheFileWhileCommitsGoOn)
{
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "test.db";
    const std::string blob(4000, 'x');
    constexpr int rows = 3000;
    {
        Database db(file);
        db.Script("CREATE TABLE things (id INTEGER PRIMARY KEY, body TEXT)");
        const uintmax_t empty = std::filesystem::file_size(file);
        for (int row = 0; row < rows; ++row) {
            Transaction transaction(db);
            db.Run("INSERT INTO things (body) VALUES (?)", {std::string_view(blob)});
            transaction.Commit();
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::filesystem::file_size(file) < empty + blob.size() * rows / 2 &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(std::filesystem::file_size(file), empty + blob.size() * rows / 2);
        // Reused once copied, the log stays smaller than what passed through it.
        EXPECT_LT(std::filesystem::file_size(std::filesystem::path(file).concat("-wal")), blob.size() * rows);
    }
    Database reopened(file);
    EXPECT_EQ(reopened.Integer("SELECT COUNT(*) FROM things WHERE body = ?", {std::string_view(blob)}), rows);
}

} // namespace
