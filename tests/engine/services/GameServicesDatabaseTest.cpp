/*
 * Checks that the game services database opens in any circumstances, on disk when the file is
 * usable and in memory otherwise. Each test prepares a folder or file, opens the database on it,
 * and then looks at the result through the class, through raw file bytes or through a separate
 * SQLite connection. Handles are closed before a file is inspected or reopened, so that the tests
 * see what a later launch would find.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/services/GameServicesDatabase.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before anyone opens it.
  std::ofstream(file, std::ios::binary) << bytes;
}

void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // SQLite creates the file if it is missing, so this also serves to make a new database holding
  // nothing but what the SQL sets.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class GameServicesDatabaseTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder.Path() / GameServicesDatabase::kFileName; }
  test::TempDirectory folder;
};

// Files the platform cannot use: the session runs in memory and the file keeps every byte.
TEST_F(GameServicesDatabaseTest, UnusableFileIsLeftUntouchedAndTheSessionRunsInMemory) {
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path&);
  } cases[] = {
      {"not a database", [](const std::filesystem::path& f) { WriteAll(f, std::string(4096, 'x')); }},
      {"newer layout", [](const std::filesystem::path& f) { RunSql(f, "PRAGMA user_version = 9"); }},
      {"other tables",
       [](const std::filesystem::path& f) {
         RunSql(f, "PRAGMA user_version = 1; CREATE TABLE achievements (name TEXT); CREATE TABLE scores (x)");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without the file left by the one before; removing a missing file is not an
    // error.
    std::filesystem::remove(File());
    c.make(File());
    const std::string before = ReadAll(File());
    auto db = GameServicesDatabase::Open(folder.Path());
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->persistent());
    EXPECT_TRUE(db->Unlock("a"));
    EXPECT_TRUE(db->IsUnlocked("a"));
    // Closing comes first, so that anything written at close would show up in the comparison too.
    db.reset();
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
    EXPECT_TRUE(ReadAll(File()) == before) << "the file was changed";
  }
}

TEST_F(GameServicesDatabaseTest, FolderThatCannotBeCreatedGivesAnInMemoryDatabase) {
  // A regular file stands where the parent directory would have to be, so "sub" cannot be created
  // under it.
  WriteAll(folder.Path() / "file", "");
  auto db = GameServicesDatabase::Open(folder.Path() / "file" / "sub");
  ASSERT_TRUE(db);
  EXPECT_FALSE(db->persistent());
  EXPECT_TRUE(db->Submit("b", 3, ScoreOrder::HigherIsBetter));
  EXPECT_EQ(db->Best("b"), 3);
}

TEST_F(GameServicesDatabaseTest, IdsAreStoredVerbatim) {
  // The quote would end a string literal if the id were pasted into the SQL text; the id must come
  // back whole, and not as a bare "a".
  const std::string tricky = "a'); DROP TABLE achievements; --";
  {
    auto db = GameServicesDatabase::Open(folder.Path());
    ASSERT_TRUE(db->persistent());
    EXPECT_TRUE(db->Unlock(tricky));
  }
  auto db = GameServicesDatabase::Open(folder.Path());
  EXPECT_TRUE(db->IsUnlocked(tricky));
  EXPECT_FALSE(db->IsUnlocked("a"));
}

// A launch that finds the layout in place writes nothing, so it never waits for the disk; one
// that finds the tables without their stamp still stamps them.
TEST_F(GameServicesDatabaseTest, OpeningAStampedFileWritesNothing) {
  // Creates and stamps the file, then closes it, so the next open finds the layout in place.
  GameServicesDatabase::Open(folder.Path()).reset();
  {
    auto db = GameServicesDatabase::Open(folder.Path());
    ASSERT_TRUE(db->persistent());
    std::error_code ec;
    // A write would add frames to the write-ahead log. With an error code, file_size gives the
    // largest value for a missing file, so the log has to exist and be empty here.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / (std::string(GameServicesDatabase::kFileName) + "-wal"), ec),
              0u);
  }
  // Takes only the stamp away; the tables stay.
  RunSql(File(), "PRAGMA user_version = 0");
  auto db = GameServicesDatabase::Open(folder.Path());
  ASSERT_TRUE(db->persistent());
  db.reset();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* version = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(version, 0), GameServicesDatabase::kSchemaVersion);
  // SQLite refuses to close a connection that still has an unfinalised statement.
  sqlite3_finalize(version);
  sqlite3_close(raw);
}

}  // namespace
}  // namespace engine
