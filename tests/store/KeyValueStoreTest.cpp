/*
 * Exercises the key-value store in memory and on file, and SavedData on top of it. Tests about
 * persistence write through one store object, let its scope end and open the same folder again, so
 * the values they compare have been through the file. Read and ExpectSameValue rely on the
 * alternative order of StoredValue: index 0 is int, 1 is float, 2 is string. The fixture gives
 * each test its own folder, but SavedData is static state shared by the whole process, so its test
 * closes it first and last.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TempDirectory.h"
#include "engine/store/SavedData.h"
#include "engine/store/StoreFiles.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Floats compare by bit pattern, so -0.0 and NaN payloads count.
void ExpectSameValue(const StoredValue& expected, const StoredValue& actual, const std::string& key) {
  // A type mismatch has to return here, because std::get<float> below throws when actual holds
  // another alternative.
  ASSERT_EQ(expected.index(), actual.index()) << "key " << key;
  if (const auto* real = std::get_if<float>(&expected)) {
    // With == a NaN would differ from itself and -0.0 would equal 0.0, so the 32 raw bits are
    // compared instead.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*real), std::bit_cast<std::uint32_t>(std::get<float>(actual)))
        << "key " << key;
  } else {
    EXPECT_EQ(expected, actual) << "key " << key;
  }
}

// The type argument is a StoredValue index, so passing value.index() picks the getter that matches
// how the value was written. The result is wrapped back into a StoredValue, which lets one
// comparison serve the three types.
StoredValue Read(const KeyValueStore& store, std::string_view key, std::size_t type) {
  switch (type) {
    case 0: return store.GetInt(key);
    case 1: return store.GetFloat(key);
    default: return store.GetString(key);
  }
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  test::TempDirectory dir_;
};

TEST_F(KeyValueStoreTest, FreshStoreReadsDefaultsAndWritesNothing) {
  const std::vector<std::string> keys = {"Moedas", "name", "tempoBoss", "own3", "", "tamjoystick"};
  // HasKey and Entries are asked after the getters, so a read that inserted its default into the
  // store would show up here.
  auto check = [&](const KeyValueStore& store) {
    for (const auto& key : keys) {
      EXPECT_EQ(store.GetInt(key), 0) << key;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key)), 0u) << key;  // +0.0, not -0.0
      EXPECT_EQ(store.GetString(key), "") << key;
      EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_TRUE(store.Entries().empty());
  };
  check(KeyValueStore::InMemory());
  // Neither "new" nor "folder" exists yet, so Open has to create the missing parents to end up
  // backed by a file.
  const KeyValueStore opened = KeyValueStore::Open(dir_.Path() / "new" / "folder");
  EXPECT_EQ(opened.BackedBy(), KeyValueStore::Backing::File);
  check(opened);
}

TEST_F(KeyValueStoreTest, OtherTypeReadsAsDefaultAndLastWriteDecidesType) {
  // Position equals StoredValue index in both lists; the loop below uses that to pick the expected
  // default. A new type must go in at its own index in both.
  const std::vector<StoredValue> values = {std::int32_t{7}, 2.5f, "seven"s};
  const std::vector<StoredValue> defaults = {std::int32_t{0}, 0.0f, ""s};
  for (const auto& written : values) {
    for (const auto& overwritten : values) {
      SCOPED_TRACE(std::string(TypeName(written)) + " then " + std::string(TypeName(overwritten)));
      // Each of the nine pairs gets an empty folder, so a key left by the pair before cannot
      // decide the result.
      test::TempDirectory dir;
      {
        KeyValueStore store = KeyValueStore::Open(dir.Path());
        ASSERT_TRUE(store.Set("k", written));
        ASSERT_TRUE(store.Set("k", overwritten));
      }
      const KeyValueStore store = KeyValueStore::Open(dir.Path());
      EXPECT_TRUE(store.HasKey("k"));
      for (std::size_t type = 0; type < values.size(); ++type) {
        // Only the getter of the last written type sees the value. After 7 then 2.5f, GetInt gives
        // 0, GetFloat gives 2.5 and GetString gives an empty string.
        ExpectSameValue(type == overwritten.index() ? overwritten : defaults[type], Read(store, "k", type), "k");
      }
    }
  }
}

TEST_F(KeyValueStoreTest, ExtremeValuesAndOddKeysSurviveReopen) {
  // The s suffix matters for keys and values with a NUL: "a\0b"s has three characters, while a
  // plain literal would stop at "a" and collide with the key "a" in the same table. Keys that
  // differ only in case stand side by side to show that lookup is case-sensitive.
  const std::vector<std::pair<std::string, StoredValue>> cases = {
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"int zero", std::int32_t{0}},
      {"int minus one", std::int32_t{-1}},
      {"float max", std::numeric_limits<float>::max()},
      {"float lowest", std::numeric_limits<float>::lowest()},
      {"float min normal", std::numeric_limits<float>::min()},
      {"float denormal", std::numeric_limits<float>::denorm_min()},
      {"float negative denormal", -std::numeric_limits<float>::denorm_min()},
      {"float largest denormal", std::bit_cast<float>(std::uint32_t{0x007fffff})},
      {"float inf", std::numeric_limits<float>::infinity()},
      {"float minus inf", -std::numeric_limits<float>::infinity()},
      {"float minus zero", -0.0f},
      {"float nan payload", std::bit_cast<float>(std::uint32_t{0x7fc12345})},
      {"float third", 1.0f / 3.0f},
      {"string empty", ""s},
      {"string 4 KiB", std::string(4096, 'x')},
      {"string 1 MiB", std::string(1 << 20, 'y')},
      {"string non-ASCII", "Olá, coração! 日本語 🚀"s},
      {"string with NUL", "a\0b"s},
      {"string invalid UTF-8", "\xff\xfe\x80"s},
      {"string SQL", "'); DROP TABLE saved; --"s},
      {"", "empty key"s},
      {" ", "space key"s},
      {"Moedas", std::int32_t{1}},
      {"moedas", std::int32_t{2}},
      {"MOEDAS", std::int32_t{3}},
      {"own3", std::int32_t{1}},
      {"ключ🔑", "unicode key"s},
      {"a\0b"s, "key with NUL"s},
      {"a", "prefix of the NUL key"s},
      {"'; DROP TABLE saved; --", std::int32_t{42}},
      {"%s%n?*", 1.5f},
      {std::string(4096, 'k'), "4 KiB key"s},
  };
  auto check = [&](const KeyValueStore& store) {
    for (const auto& [key, value] : cases) {
      EXPECT_TRUE(store.HasKey(key)) << key;
      ExpectSameValue(value, Read(store, key, value.index()), key);
    }
    // An equal count proves that no two keys were folded into one, which the lookups alone might
    // not reveal.
    EXPECT_EQ(store.Entries().size(), cases.size());
  };
  {
    KeyValueStore store = KeyValueStore::Open(dir_.Path());
    for (const auto& [key, value] : cases) EXPECT_TRUE(store.Set(key, value)) << key;
    // The same check runs on the store that wrote the values and again after reopening, which
    // tells a failed write from a failed load.
    check(store);
  }
  check(KeyValueStore::Open(dir_.Path()));
}

TEST_F(KeyValueStoreTest, EntriesAreSortedByKeyWithTheirValues) {
  KeyValueStore store = KeyValueStore::Open(dir_.Path());
  store.SetString("name", "Ana");
  store.SetInt("Moedas", 500);
  store.SetFloat("tempoBoss", 12.5f);
  store.SetInt("own3", 1);
  store.SetInt("Moedas", 750);
  const auto entries = store.Entries();
  // Five writes leave four entries, because the second "Moedas" replaces the first.
  ASSERT_EQ(entries.size(), 4u);
  // Capitals sort before lower case, so "Moedas" precedes "name".
  const std::vector<std::pair<std::string, StoredValue>> expected = {
      {"Moedas", std::int32_t{750}}, {"name", "Ana"s}, {"own3", std::int32_t{1}}, {"tempoBoss", 12.5f}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].first);
    ExpectSameValue(expected[i].second, entries[i].value, entries[i].key);
  }
}

TEST_F(KeyValueStoreTest, FileUsesWalAndRecordsItsSchemaVersion) {
  { KeyValueStore::Open(dir_.Path()).SetInt("Moedas", 5); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(StoreFiles(dir_.Path()).Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  auto query = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sql;
    // The text is copied before the statement is finalized, since SQLite frees the column memory
    // then.
    std::string text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return text;
  };
  EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query("PRAGMA user_version"), "2");
  EXPECT_EQ(query("SELECT value FROM saved WHERE key = 'Moedas'"), "5");
  sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, WritesReportWhetherTheyReachedTheDisk) {
  KeyValueStore memory = KeyValueStore::InMemory();
  // False means "not on disk", not "ignored": the new value still reads back from memory.
  EXPECT_FALSE(memory.SetInt("Moedas", 1));
  EXPECT_EQ(memory.GetInt("Moedas"), 1);
  KeyValueStore file = KeyValueStore::Open(dir_.Path());
  EXPECT_TRUE(file.SetInt("Moedas", 1));
}

TEST_F(KeyValueStoreTest, SavedDataWorksInMemoryUntilOpenedAndThenPersists) {
  // SavedData outlives individual tests, so anything opened earlier in the process is dropped
  // first.
  SavedData::Close();
  EXPECT_EQ(SavedData::GetInt("Moedas"), 0);
  EXPECT_FALSE(SavedData::SetInt("Moedas", 10));
  EXPECT_EQ(SavedData::GetInt("Moedas"), 10);
  EXPECT_EQ(SavedData::Store().BackedBy(), KeyValueStore::Backing::Memory);

  SavedData::Open(dir_.Path());
  // Opening a folder replaces the in-memory store; the 10 written above is not carried over.
  EXPECT_FALSE(SavedData::HasKey("Moedas"));
  EXPECT_TRUE(SavedData::SetInt("Moedas", 20));
  EXPECT_TRUE(SavedData::SetFloat("tempoBoss", 9.75f));
  EXPECT_TRUE(SavedData::SetString("name", "Ana"));
  SavedData::OpenInMemory();
  // The switch to memory hides the file's values without deleting them, as the next Open shows.
  EXPECT_FALSE(SavedData::HasKey("Moedas"));

  SavedData::Open(dir_.Path());
  EXPECT_EQ(SavedData::GetInt("Moedas"), 20);
  EXPECT_EQ(SavedData::GetFloat("tempoBoss"), 9.75f);
  EXPECT_EQ(SavedData::GetString("name"), "Ana");
  EXPECT_EQ(SavedData::Entries().size(), 3u);
  SavedData::Close();
}

}  // namespace
}  // namespace engine
