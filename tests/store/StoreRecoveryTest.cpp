/*
 * Damages, locks or write-protects the files of a store and checks what the next open makes of
 * them. The outcomes are a file-backed store, with damaged files moved aside under a ".damaged-"
 * name, a read-only store, or one that lives in memory. The usual path is to build a store, close
 * it, change its bytes or permissions, start a LogCapture, reopen, and then compare values, log
 * text and the files left in the folder. Permission tests go through OpenAsPlayer and
 * RunUnprivileged, because root is not held back by file modes.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers check
// size or existence where the difference matters.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The seed is fixed, so each run damages files with the same bytes and a failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
  std::vector<fs::path> moved;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) moved.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting makes the result stable.
  std::sort(moved.begin(), moved.end());
  return moved;
}

// Creates the file if it is missing. Closing the last connection to a WAL database folds the log
// into the main file, so callers can read the database bytes right afterwards. A failed ASSERT
// leaves only this helper, not the calling test.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Runs `body` where file permissions hold: as the "nobody" user in a child when we are root.
// Returns what `body` returned.
std::string RunUnprivileged(const std::function<std::string()>& body) {
  // An ordinary user is already bound by file modes, so the body runs in this process without a
  // fork.
  if (geteuid() != 0) return body();
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    std::string result = "could not drop privileges";
    // Groups go first: after setuid the process no longer has the privilege to change them. If a
    // step fails, the body is skipped and the message set above is sent instead.
    if (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0) result = body();
    const ssize_t written = write(pipeFds[1], result.data(), result.size());
    // _exit leaves without running destructors or exit handlers, so the child neither cleans up
    // the fixture it shares with the parent nor goes on with the remaining tests. Test failures
    // recorded in the child are lost too, which is why the body returns its findings as text.
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  // While the parent holds its own write end open, the read loop below would never see end of
  // file.
  close(pipeFds[1]);
  std::string result;
  char buffer[4096];
  ssize_t got;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after the pipe is drained; a child with more to say than the pipe can hold would
  // otherwise block in write while the parent blocks here.
  waitpid(child, &status, 0);
  // The prefix makes a failed child's report differ from the expected text, so the comparison in
  // the test fails and shows what arrived.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed: " + result;
}


class StoreRecoveryTest : public ::testing::Test {
 protected:
  // The store closes when SetUp returns, so each test starts from files that no connection holds
  // open.
  void SetUp() override {
    KeyValueStore store = KeyValueStore::Open(dir());
    store.SetInt("Moedas", 500);
    store.SetString("name", "Ana");
    // Enough rows for several pages, so a cut file loses real data pages.
    for (int i = 0; i < 300; ++i) store.SetString("filler" + std::to_string(i), std::string(100, 'f'));
  }

  const fs::path& dir() const { return temp_.Path(); }
  StoreFiles files() const { return StoreFiles(dir()); }

  // Requires that the 500 from SetUp is gone and that a new value survives a close and a second
  // open. It leaves "Moedas" at 7 on disk.
  void ExpectFreshWritableStore() {
    {
      KeyValueStore store = KeyValueStore::Open(dir());
      EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::File);
      EXPECT_FALSE(store.HasKey("Moedas"));
      EXPECT_TRUE(store.SetInt("Moedas", 7));
    }
    EXPECT_EQ(KeyValueStore::Open(dir()).GetInt("Moedas"), 7);
  }

  test::TempDirectory temp_;
};

TEST_F(StoreRecoveryTest, DamagedDatabaseIsMovedAsideUntouchedAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
  };
  // Each function receives the intact bytes and returns the damaged ones, so the cases do not
  // build on each other. The cuts fall at 5096 bytes, one page and 1000 bytes of the next, and at
  // 50 bytes, inside the 100-byte SQLite header. The bad magic replaces 15 characters of the
  // header string.
  const std::vector<Case> cases = {
      {"truncated to half", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"truncated inside a page", [](const std::string& good) { return good.substr(0, 4096 + 1000); }},
      {"truncated inside the header", [](const std::string& good) { return good.substr(0, 50); }},
      {"bad magic", [](const std::string& good) { return "not a database!" + good.substr(15); }},
      {"bad page size",
       [](const std::string& good) {
         std::string bad = good;
         // Bytes 16 and 17 of the header hold the page size, high byte first. 0x1234 is 4660,
         // which is not a power of two and so not a valid size.
         bad[16] = 0x12;
         bad[17] = 0x34;
         return bad;
       }},
      {"random bytes", [](const std::string& good) { return RandomBytes(good.size(), 1); }},
      {"a few random bytes", [](const std::string&) { return RandomBytes(10, 2); }},
      {"text file", [](const std::string&) { return std::string("Moedas=500\n"); }},
      {"zeroed pages",
       [](const std::string& good) {
         std::string bad = good;
         // Clears bytes 4096 to 12287, the second and third pages. The first page with the header
         // stays intact, so a look at the header alone would not notice.
         std::fill(bad.begin() + 4096, bad.begin() + 3 * 4096, '\0');
         return bad;
       }},
  };
  const std::string good = ReadBytes(files().Database());
  // More than four pages guarantees that the zeroed range and the cut at 5096 lie inside the file.
  ASSERT_GT(good.size(), 4u * 4096);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files moved aside by the case before would break the count of exactly one below.
    for (const auto& old : MovedAside(dir())) fs::remove(old);
    fs::remove(files().Database());
    const std::string damaged = c.damage(good);
    WriteBytes(files().Database(), damaged);

    test::LogCapture log;
    ExpectFreshWritableStore();
    const auto moved = MovedAside(dir());
    ASSERT_EQ(moved.size(), 1u);
    // The moved file must match the damaged bytes exactly, so opening may not repair or write to
    // it before moving it.
    EXPECT_EQ(ReadBytes(moved[0]), damaged);
    EXPECT_NE(log.Text().find("is damaged"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(moved[0].string()), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("started a fresh store"), std::string::npos) << log.Text();
  }
}

TEST_F(StoreRecoveryTest, DirectoryInPlaceOfTheDatabaseIsMovedAside) {
  fs::remove(files().Database());
  fs::create_directory(files().Database());
  // The directory has content so the test can show that it was renamed whole rather than emptied
  // or replaced.
  WriteBytes(files().Database() / "keep.txt", "mine");
  ExpectFreshWritableStore();
  const auto moved = MovedAside(dir());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadBytes(moved[0] / "keep.txt"), "mine");
}

TEST_F(StoreRecoveryTest, EmptyFileIsAFreshStore) {
  // SQLite treats a zero-length file as an empty database, so there is nothing to rescue and
  // nothing is moved aside.
  WriteBytes(files().Database(), "");
  ExpectFreshWritableStore();
  EXPECT_TRUE(MovedAside(dir()).empty());
}

TEST_F(StoreRecoveryTest, JunkWalIsMovedAsideAndTheDatabaseKept) {
  // Random bytes from the very start leave the log without a valid header, unlike the torn log in
  // the next test. The 500 is in the database itself, so only the log has to go.
  const std::string junk = RandomBytes(5000, 3);
  WriteBytes(files().Wal(), junk);
  test::LogCapture log;
  {
    KeyValueStore store = KeyValueStore::Open(dir());
    EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::File);
    EXPECT_EQ(store.GetInt("Moedas"), 500);
    EXPECT_TRUE(store.SetInt("Moedas", 600));
  }
  EXPECT_EQ(KeyValueStore::Open(dir()).GetInt("Moedas"), 600);
  const auto moved = MovedAside(dir());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadBytes(moved[0]), junk);
  EXPECT_NE(log.Text().find("write-ahead log"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find(moved[0].string()), std::string::npos) << log.Text();
}

TEST_F(StoreRecoveryTest, TornWalTailIsIgnoredLikeAfterACrash) {
  // A valid header followed by frames that fail their checksums: what a crash mid-write leaves.
  std::string header;
  {
    KeyValueStore store = KeyValueStore::Open(dir());
    store.SetInt("Moedas", 501);
    // The log is read while the store is still open, because SQLite deletes it when the last
    // connection closes.
    header = ReadBytes(files().Wal()).substr(0, 32);
  }
  ASSERT_EQ(header.size(), 32u);
  // 4120 is one frame, a 24-byte header and a 4096-byte page, so three frames of noise follow the
  // valid header. The 501 expected below comes from the database, where closing the store had put
  // it.
  WriteBytes(files().Wal(), header + RandomBytes(3 * 4120, 4));
  const KeyValueStore store = KeyValueStore::Open(dir());
  EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::File);
  EXPECT_EQ(store.GetInt("Moedas"), 501);
  EXPECT_EQ(store.GetString("name"), "Ana");
  EXPECT_TRUE(MovedAside(dir()).empty());
}

TEST_F(StoreRecoveryTest, NewerSchemaIsReadButNeverWritten) {
  // Both versions are above the 2 that this store writes. In the first case the table can still be
  // read; in the second "saved" is gone and the defaults are all that is left.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"same table", "PRAGMA user_version=3"},
      {"other layout", "DROP TABLE saved; CREATE TABLE values2 (k, v); PRAGMA user_version=9"},
  };
  for (const auto& [name, upgrade] : cases) {
    SCOPED_TRACE(name);
    test::TempDirectory temp;
    { KeyValueStore::Open(temp.Path()).SetInt("Moedas", 500); }
    const fs::path file = StoreFiles(temp.Path()).Database();
    RunSql(file, upgrade);
    const std::string before = ReadBytes(file);

    test::LogCapture log;
    {
      KeyValueStore store = KeyValueStore::Open(temp.Path());
      EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::ReadOnly);
      EXPECT_EQ(store.GetInt("Moedas"), std::string(name) == "same table" ? 500 : 0);
      EXPECT_FALSE(store.SetInt("Moedas", 1));
      // The refused write still counts for this session: the value changes in memory while the
      // file keeps its bytes.
      EXPECT_EQ(store.GetInt("Moedas"), 1);
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_NE(log.Text().find("newer than this build knows"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("opened read-only"), std::string::npos) << log.Text();
  }
}

// Lets the unprivileged test user into the data folder.
void OpenFolderToEveryone(const fs::path& dir) { fs::permissions(dir, fs::perms::all); }

// What a store opened by an unprivileged user reports: its backing, "Moedas" as stored, whether
// writing 1 there reached the disk, and what it reads afterwards.
std::string OpenAsPlayer(const fs::path& dir, std::string* log = nullptr) {
  // The first line of the report carries the four fields and the lines after it the log, for
  // example "500 0 1" after the backing number: 500 read, not kept, 1 read back.
  const std::string report = RunUnprivileged([&] {
    // The capture lives inside the body because a forked child logs into its own copy of memory,
    // which the parent cannot see.
    test::LogCapture capture;
    KeyValueStore store = KeyValueStore::Open(dir);
    const int coins = store.GetInt("Moedas");
    const bool kept = store.SetInt("Moedas", 1);
    return std::to_string(static_cast<int>(store.BackedBy())) + " " + std::to_string(coins) + " " +
           std::to_string(kept) + " " + std::to_string(store.GetInt("Moedas")) + "\n" + capture.Text();
  });
  // If the report has no newline, find gives npos: npos + 1 wraps to 0, so both the log and the
  // returned line become the whole report, and the message reaches the test output.
  if (log) *log = report.substr(report.find('\n') + 1);
  return report.substr(0, report.find('\n'));
}

// Builds the same line as OpenAsPlayer. The closing 1 is fixed because a write is expected to read
// back even when it did not reach the disk.
std::string Expected(KeyValueStore::Backing backing, int coins, bool kept) {
  return std::to_string(static_cast<int>(backing)) + " " + std::to_string(coins) + " " + std::to_string(kept) +
         " 1";
}



TEST_F(StoreRecoveryTest, ReadOnlyDirectoryRunsInMemoryWithWhatWasStored) {
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  const auto writable = readOnly | fs::perms::owner_write;
  const fs::path empty = dir() / "empty";
  fs::create_directory(empty);
  const std::vector<std::pair<fs::path, int>> cases = {{dir(), 500}, {empty, 0}};
  for (const auto& [folder, coins] : cases) {
    SCOPED_TRACE(folder.string());
    // Others need execute permission on the outer folder to reach "empty" inside it.
    fs::permissions(dir(), writable);
    // Names and contents go into one string, so an extra file, a missing one or a changed byte
    // each make the comparison fail.
    const auto listing = [&] {
      std::string text;
      for (const auto& entry : fs::directory_iterator(folder)) {
        text += entry.path().filename().string() + ":" +
                (entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("dir")) + ";";
      }
      return text;
    };
    const std::string before = listing();
    fs::permissions(folder, readOnly);
    std::string log;
    // The backing is memory, yet the 500 is there: what the folder held is loaded first, and only
    // the changes are lost.
    EXPECT_EQ(OpenAsPlayer(folder, &log), Expected(KeyValueStore::Backing::Memory, coins, false)) << log;
    EXPECT_NE(log.find("is read-only"), std::string::npos) << log;
    EXPECT_NE(log.find("changes will not be kept"), std::string::npos) << log;
    fs::permissions(folder, writable);
    EXPECT_EQ(listing(), before);
  }
}

TEST_F(StoreRecoveryTest, WriteProtectedFileIsReadButNotWritten) {
  // The folder stays writable and just the database file is protected, so the result is the
  // read-only backing rather than memory as in the test above.
  fs::permissions(dir(), fs::perms::all);
  fs::permissions(files().Database(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = ReadBytes(files().Database());
  EXPECT_EQ(OpenAsPlayer(dir()), Expected(KeyValueStore::Backing::ReadOnly, 500, false));
  EXPECT_EQ(ReadBytes(files().Database()), before);
  EXPECT_TRUE(MovedAside(dir()).empty());
}

TEST_F(StoreRecoveryTest, LockedDatabaseIsLeftAloneAndTheGameRunsInMemory) {
  // A second SQLite connection takes the exclusive lock and keeps it while the store tries to
  // open.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(files().Database().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  const std::string before = ReadBytes(files().Database());
  {
    test::LogCapture log;
    const KeyValueStore store = KeyValueStore::Open(dir());
    EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::Memory);
    EXPECT_NE(log.Text().find("cannot open"), std::string::npos) << log.Text();
  }
  // Closing the holder ends its open transaction and releases the lock. The last open then finds
  // the 500 still in place, so a busy database was not mistaken for a damaged one.
  sqlite3_close(holder);
  EXPECT_TRUE(MovedAside(dir()).empty());
  EXPECT_EQ(ReadBytes(files().Database()), before);
  EXPECT_EQ(KeyValueStore::Open(dir()).GetInt("Moedas"), 500);
}

TEST_F(StoreRecoveryTest, AStoreThatCannotWriteSaysSoWhenItOpens) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case { const char* name; std::function<void(const StoreFiles&)> damage; };
  // The first two cases create an empty side file without write permission; the third puts a
  // directory where SQLite needs a file.
  const std::vector<Case> cases = {
      {"write-protected -wal", [&](const StoreFiles& f) { WriteBytes(f.Wal(), ""); fs::permissions(f.Wal(), readOnly); }},
      {"write-protected -shm",
       [&](const StoreFiles& f) { WriteBytes(f.SharedMemory(), ""); fs::permissions(f.SharedMemory(), readOnly); }},
      {"directory at -shm", [](const StoreFiles& f) { fs::create_directory(f.SharedMemory()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDirectory temp;
    { KeyValueStore::Open(temp.Path()).SetInt("Moedas", 500); }
    const StoreFiles f(temp.Path());
    c.damage(f);
    OpenFolderToEveryone(temp.Path());
    // The database itself is opened to everyone, so the side file is the only thing in the way.
    fs::permissions(f.Database(), fs::perms::all);
    const std::string before = ReadBytes(f.Database());
    std::string log;
    const std::string report = OpenAsPlayer(temp.Path(), &log);
    // Read-only with what was stored, or in memory when even reading needs what is protected.
    EXPECT_TRUE(report == Expected(KeyValueStore::Backing::ReadOnly, 500, false) ||
                report == Expected(KeyValueStore::Backing::Memory, 0, false))
        << report << "\n" << log;
    EXPECT_NE(log.find("changes will not be kept"), std::string::npos) << log;
    EXPECT_EQ(log.find("keys)"), std::string::npos) << log;
    EXPECT_EQ(ReadBytes(f.Database()), before);
  }
}

// Mode none makes a file unreadable without making it wrong. The store must then run in memory,
// name the file in the log and neither call it damaged nor move it.
TEST_F(StoreRecoveryTest, UnreadableFilesAreLeftAloneNotMovedAside) {
  struct Case { const char* name; fs::path file; };
  for (const Case& c : {Case{"database", files().Database()}, Case{"write-ahead log", files().Wal()}}) {
    SCOPED_TRACE(c.name);
    // The database exists after SetUp and keeps its content; a log is normally gone after a close,
    // so that case gets filler bytes.
    if (!fs::exists(c.file)) WriteBytes(c.file, RandomBytes(100, 5));
    const std::string before = ReadBytes(c.file);
    OpenFolderToEveryone(dir());
    fs::permissions(c.file, fs::perms::none);
    std::string log;
    EXPECT_EQ(OpenAsPlayer(dir(), &log), Expected(KeyValueStore::Backing::Memory, 0, false)) << log;
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
    EXPECT_NE(log.find(c.file.string()), std::string::npos) << log;
    EXPECT_TRUE(MovedAside(dir()).empty());
    // Without owner access, a run as an ordinary user could not read the bytes back for the
    // comparison.
    fs::permissions(c.file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(c.file), before);
  }
}

// The files of a store as a crash leaves them: a log holding three commits of "qtdKills".
struct CrashImage {
  // Both hold raw file contents, so a case can edit them before they are written back to disk.
  std::string database, wal;
};

// Reads both files while the store is still open: the return value is built before the store is
// destroyed, and closing it would fold the log into the database and delete it.
CrashImage CommitsInTheLog(const fs::path& dir) {
  KeyValueStore store = KeyValueStore::Open(dir);
  for (int kills : {23, 100, 209}) store.SetInt("qtdKills", kills);
  return {ReadBytes(StoreFiles(dir).Database()), ReadBytes(StoreFiles(dir).Wal())};
}

TEST_F(StoreRecoveryTest, LogFramesThatRecoveryWouldDropAreKeptBesideTheDatabase) {
  // A log is a 32-byte header followed by frames, each with a 24-byte header and one page. That
  // gives the offsets below: 32 + 24 + 1000 is byte 1000 of the first page, and 32 + 8 is the salt
  // in the first frame header.
  constexpr std::size_t kFrame = 24 + 4096;
  struct Case { const char* name; std::function<void(CrashImage&)> damage; bool kept; };
  // SQLite stops replaying at the first frame that fails its check, so a flip in the first one
  // would lose the valid commits behind it. A log cut short inside its last frame is the normal
  // trace of a crash and needs no copy.
  const std::vector<Case> cases = {
      {"flipped byte in the first frame", [](CrashImage& i) { i.wal[32 + 24 + 1000] ^= 0x40; }, true},
      {"flipped salt of the first frame", [](CrashImage& i) { i.wal[32 + 8] ^= 0x01; }, true},
      {"flipped byte in the last commit", [](CrashImage& i) { i.wal[i.wal.size() - 7] ^= 0x04; }, true},
      {"empty database beside a full log", [](CrashImage& i) { i.database.clear(); }, true},
      {"torn last frame, as a crash leaves it", [](CrashImage& i) { i.wal.resize(i.wal.size() - 1000); }, false},
      {"log as it was", [](CrashImage&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDirectory temp;
    CrashImage image = CommitsInTheLog(temp.Path());
    // Three commits need at least one frame each; a smaller log would mean that the image was
    // taken too late.
    ASSERT_GE(image.wal.size(), 32 + 3 * kFrame);
    c.damage(image);
    const StoreFiles f(temp.Path());
    // The shared-memory file is an index of the log, and without it SQLite rebuilds the index from
    // the bytes written below. Removing a file that is not there does no harm.
    fs::remove(f.SharedMemory());
    // Closing the store has changed the files since the image was taken, so both halves are put
    // back together.
    WriteBytes(f.Database(), image.database);
    WriteBytes(f.Wal(), image.wal);

    test::LogCapture log;
    { const KeyValueStore store = KeyValueStore::Open(temp.Path()); }
    const auto kept = MovedAside(temp.Path());
    if (!c.kept) {
      EXPECT_TRUE(kept.empty());
      EXPECT_EQ(log.Text().find("would throw away"), std::string::npos) << log.Text();
      continue;
    }
    ASSERT_EQ(kept.size(), 1u);
    // The kept copy equals the log as damaged, not as first written, so it was taken before
    // recovery touched it.
    EXPECT_EQ(ReadBytes(kept[0]), image.wal);
    EXPECT_NE(log.Text().find("would throw away"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(kept[0].string()), std::string::npos) << log.Text();
  }
}

TEST_F(StoreRecoveryTest, AFileThatIsNotOursIsLeftTrulyUntouched) {
  // These are sound databases whose tables or version do not match the store's layout. The last
  // one has tables but a user_version of 0, which sets it apart from the empty file that counts as
  // a fresh store.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"other columns", "CREATE TABLE saved (k, v); INSERT INTO saved VALUES ('Moedas', 5); PRAGMA user_version=1"},
      {"no table", "CREATE TABLE other (x); PRAGMA user_version=2"},
      {"no checksums at layout 2",
       "CREATE TABLE saved (key TEXT PRIMARY KEY, type TEXT, value); PRAGMA user_version=2"},
      {"tables but no layout version", "CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')"},
  };
  for (const auto& [name, sql] : cases) {
    SCOPED_TRACE(name);
    test::TempDirectory temp;
    const StoreFiles f(temp.Path());
    RunSql(f.Database(), sql);
    const std::string before = ReadBytes(f.Database());
    test::LogCapture log;
    {
      KeyValueStore store = KeyValueStore::Open(temp.Path());
      // Memory rather than read-only, since nothing in such a file can be read as saved values.
      EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::Memory);
      EXPECT_FALSE(store.SetInt("Moedas", 1));
    }
    EXPECT_NE(log.Text().find("left as it is"), std::string::npos) << log.Text();
    EXPECT_EQ(ReadBytes(f.Database()), before);
    // Not even side files may remain, as they would if the file had been opened in WAL mode and
    // left so.
    EXPECT_FALSE(fs::exists(f.Wal()));
    EXPECT_FALSE(fs::exists(f.SharedMemory()));
  }
}

TEST_F(StoreRecoveryTest, ADamagedValueReadsAsItsDefaultAndTheFileIsKept) {
  // Every case spoils the row "name" and leaves "Moedas" intact. The SQL cases change one column
  // each, so the row no longer agrees with its stored checksum, while the database as a whole
  // stays valid to SQLite.
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
      {"flipped byte in the stored text",
       [](const fs::path& file) {
         std::string bytes = ReadBytes(file);
         const auto at = bytes.find("Ana");
         ASSERT_NE(at, std::string::npos);
         // Flips the lowest bit of the last letter: 'a' is 0x61 and becomes 0x60, so "Ana" turns
         // into "An`" at the same length.
         bytes[at + 2] ^= 0x01;
         WriteBytes(file, bytes);
       }},
      {"value changed", [](const fs::path& file) { RunSql(file, "UPDATE saved SET value = 'Ann' WHERE key = 'name'"); }},
      {"checksum changed", [](const fs::path& file) { RunSql(file, "UPDATE saved SET sum = sum + 1 WHERE key = 'name'"); }},
      {"type changed", [](const fs::path& file) { RunSql(file, "UPDATE saved SET type = 'int' WHERE key = 'name'"); }},
      {"checksum missing", [](const fs::path& file) { RunSql(file, "UPDATE saved SET sum = 'x' WHERE key = 'name'"); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    test::TempDirectory temp;
    {
      KeyValueStore store = KeyValueStore::Open(temp.Path());
      store.SetInt("Moedas", 500);
      store.SetString("name", "Ana");
    }
    const StoreFiles f(temp.Path());
    damage(f.Database());
    const std::string damaged = ReadBytes(f.Database());

    test::LogCapture log;
    {
      KeyValueStore store = KeyValueStore::Open(temp.Path());
      // One bad row does not cost the whole store: it stays backed by the file, loses that key and
      // keeps the others.
      EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::File);
      EXPECT_FALSE(store.HasKey("name"));
      EXPECT_EQ(store.GetInt("Moedas"), 500);
    }
    const auto kept = MovedAside(temp.Path());
    ASSERT_EQ(kept.size(), 1u);
    // The copy holds the damaged bytes as they were before the store dropped the row.
    EXPECT_EQ(ReadBytes(kept[0]), damaged);
    EXPECT_NE(log.Text().find("key \"name\" is damaged"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(kept[0].string()), std::string::npos) << log.Text();

    // Once kept aside, the damaged value is out of the file: the next launch is quiet.
    test::LogCapture next;
    // Messages of this second launch are searched in their own capture, because the first one
    // already contains "damaged".
    KeyValueStore store = KeyValueStore::Open(temp.Path());
    EXPECT_EQ(next.Text().find("damaged"), std::string::npos) << next.Text();
    EXPECT_TRUE(store.SetString("name", "Bia"));
    // Opens the folder a second time while the store above is still alive, so the new value is
    // seen through another connection.
    EXPECT_EQ(KeyValueStore::Open(temp.Path()).GetString("name"), "Bia");
  }
}

TEST_F(StoreRecoveryTest, AFileOfTheLayoutWithoutChecksumsIsUpgradedKeepingEveryValue) {
  test::TempDirectory temp;
  const StoreFiles f(temp.Path());
  // Writes the older layout by hand: version 1, with no checksum column. Floats are stored as the
  // integer value of their bits, so 1094713344 is 0x41400000, which is 12.0f.
  RunSql(f.Database(),
         "PRAGMA journal_mode=WAL; CREATE TABLE saved (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT "
         "NULL) WITHOUT ROWID; INSERT INTO saved VALUES ('Moedas', 'int', 500), ('name', 'string', 'Ana'), "
         "('tempoBoss', 'float', 1094713344); PRAGMA user_version=1");
  // The first launch meets the old layout and the second what the first left behind, so an upgrade
  // that reads well once but stores bad checksums would fail on the second pass.
  for (int launch = 0; launch < 2; ++launch) {
    test::LogCapture log;
    const KeyValueStore store = KeyValueStore::Open(temp.Path());
    EXPECT_EQ(store.BackedBy(), KeyValueStore::Backing::File);
    EXPECT_EQ(store.GetInt("Moedas"), 500);
    EXPECT_EQ(store.GetString("name"), "Ana");
    EXPECT_EQ(store.GetFloat("tempoBoss"), 12.0f);
    EXPECT_EQ(log.Text().find("damaged"), std::string::npos) << log.Text();
  }
}

}  // namespace
}  // namespace engine
