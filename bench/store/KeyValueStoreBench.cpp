// Saved-data costs: a committed write (ours against a bare C program on the SQLite API with the
// same pragmas and a prepared upsert, write by write in turn) and a cached read (against a
// prepared SELECT on the file).
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/store/BareUpsert.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SavedData.h"
#include "engine/store/StoreFiles.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::KeyValueStore;

constexpr int kWritesPerRepetition = 1000;
constexpr int kRepetitions = 5;

// Keys as the game spells them, so hashing and comparing cost what they will in play.
const std::vector<std::string>& GameKeys() {
  // Built once on first use and kept until exit, so references to the list and pointers into its
  // strings stay valid, which the SQLITE_STATIC bindings below need.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names = {"Moedas", "skinAtual", "trailAtual", "speed", "ammo", "carregamento",
                                      "shot", "combo", "FireRate", "perkGranada", "perkDina", "perkLife",
                                      "Recorde", "recExtreme", "maiorcombo", "qtdKills", "bosscount", "wave",
                                      "tempoBoss", "recordeOnlineHorda", "ArenaKills", "name", "gameMode",
                                      "tutorial", "tutoHorda", "ViuTutoConfig", "viuAviso", "loteria",
                                      "RateUs", "staticJoystick", "tamjoystick", "joystickX", "joystickY"};
    // With the 33 names above, these 16 and the next 15 make 64 keys.
    for (int i = 0; i < 16; ++i) names.push_back("own" + std::to_string(i));
    for (int i = 0; i < 15; ++i) names.push_back("ownT" + std::to_string(i));
    return names;
  }();
  return keys;
}

// A scratch directory that is deleted with everything in it when the object goes out of scope.
// Whatever holds files open inside should be declared after it, so that it is destroyed first.
class BenchDirectory {
 public:
  BenchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable string, and the path is
    // stored only once the directory exists.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDirectory() {
    // With an error code, remove_all reports a failed removal without throwing, which would end
    // the program from a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Sorts its own copy, so the caller's order is kept, and picks the nearest rank without
// interpolating: for 1,000 values and 0.99, 0.99 × 999 + 0.5 = 989.51 gives index 989. It needs at
// least one value, because size() - 1 wraps around on an empty vector.
double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

// With an even count this is the upper of the two middle values, index 500 of 1,000.
double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// Figures of each repetition, summarised after the run.
struct Summary {
  // Write times are in microseconds and read times in nanoseconds, as the suffixes say. A run of
  // WriteInterleaved adds one entry to each of the six write vectors, so they stay equally long.
  std::vector<double> writeMedianUs, writeP99Us, writeMeanUs, bareMedianUs, bareP99Us, bareMeanUs;
  std::vector<double> readIntNs, readStringNs, selectNs;
};
// Global because benchmark functions return nothing, and PrintSummary needs the figures once they
// have all run.
Summary summary;

// Writes each key once, so the timed writes later replace existing rows and the file does not grow
// by new keys while it is measured.
KeyValueStore OpenFilledStore(const fs::path& dir) {
  KeyValueStore store = KeyValueStore::Open(dir);
  for (const auto& key : GameKeys()) store.SetInt(key, 1);
  return store;
}

// One committed write of ours, then one of the bare C peer on its own copy of the file, in turn;
// each timed alone.
void WriteInterleaved(benchmark::State& state) {
  // Separate directories keep the two writers from waiting on each other's locks. Declared before
  // the store, they are removed only after it is destroyed.
  BenchDirectory ours, theirs;
  KeyValueStore store = OpenFilledStore(ours.Path());
  { OpenFilledStore(theirs.Path()); }  // same file layout and rows as ours
  // The peer opens without the create flag, so the file must already exist; the block above makes
  // it and closes its store first.
  BareUpsert* bare = bare_upsert_open(engine::StoreFiles(theirs.Path()).Database().c_str());
  if (!bare) {
    state.SkipWithError("the bare peer could not open its file");
    return;
  }
  const auto& keys = GameKeys();
  std::vector<double> mine, peer;
  mine.reserve(kWritesPerRepetition);
  peer.reserve(kWritesPerRepetition);
  std::int32_t value = 0;
  for (auto _ : state) {
    // Walks the keys in turn, so value 65 goes to key 1. Both sides write the same key and value,
    // which keeps their work comparable.
    const std::string& key = keys[static_cast<std::size_t>(value) % keys.size()];
    auto start = Clock::now();
    const bool committed = store.SetInt(key, value);
    // One clock reading ends our write and starts the peer's, so nothing else falls between the
    // two.
    auto middle = Clock::now();
    const int rc = bare_upsert_write_int(bare, key.c_str(), value);
    auto end = Clock::now();
    if (!committed || rc != 0) state.SkipWithError("write not committed");
    // Only our write counts as the benchmark's own time; the peer's appears in the counters alone.
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    mine.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    peer.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    ++value;
  }
  // Closed before the directory holding its file is removed at the end of the function.
  bare_upsert_close(bare);
  const auto mean = [](const std::vector<double>& v) {
    double total = 0;
    for (double x : v) total += x;
    return total / static_cast<double>(v.size());
  };
  state.counters["median_us"] = Median(mine);
  state.counters["bare_median_us"] = Median(peer);
  // Above 1 means ours is slower: 120 us against 100 us gives 1.2.
  state.counters["mean_ratio"] = mean(mine) / mean(peer);
  summary.writeMedianUs.push_back(Median(mine));
  summary.writeP99Us.push_back(Percentile(mine, 0.99));
  summary.writeMeanUs.push_back(mean(mine));
  summary.bareMedianUs.push_back(Median(peer));
  summary.bareP99Us.push_back(Percentile(peer, 0.99));
  summary.bareMeanUs.push_back(mean(peer));
}

// Times one read callable over the game's keys and appends the mean nanoseconds per read to the
// given vector. SavedData is shared by the whole program, so it is opened here and closed again
// before the next benchmark uses it.
template <typename Read>
void CachedRead(benchmark::State& state, std::vector<double>& figures, Read read) {
  // In memory, so no disk work enters the figures.
  engine::SavedData::OpenInMemory();
  for (const auto& key : GameKeys()) engine::SavedData::SetInt(key, 3);
  // "name" is also among the keys just filled with ints, so the string must be written after that
  // loop to be the value that stays.
  engine::SavedData::SetString("name", "Jogador");
  const auto& keys = GameKeys();
  std::size_t i = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    // Keeps the optimiser from dropping a read whose result is otherwise unused.
    benchmark::DoNotOptimize(read(keys[i]));
    // Wraps by comparison, from 63 back to 0, sparing the timed loop a division that would show at
    // this scale.
    i = i + 1 == keys.size() ? 0 : i + 1;
  }
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  figures.push_back(ns / static_cast<double>(state.iterations()));
  engine::SavedData::Close();
}

void CachedReadInt(benchmark::State& state) {
  CachedRead(state, summary.readIntNs, [](const std::string& key) { return engine::SavedData::GetInt(key); });
}

void CachedReadString(benchmark::State& state) {
  // Ignores the key it is handed and reads the one entry that holds a string; the loop around it
  // costs the same as for ints.
  CachedRead(state, summary.readStringNs, [](const std::string&) { return engine::SavedData::GetString("name"); });
}

// What a read would cost without the copy: a prepared SELECT on the (hot) file.
void SqliteSelect(benchmark::State& state) {
  BenchDirectory dir;
  { OpenFilledStore(dir.Path()); }
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_open_v2(engine::StoreFiles(dir.Path()).Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (sqlite3_prepare_v2(db, "SELECT value FROM saved WHERE key = ?1", -1, &select, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  const auto& keys = GameKeys();
  std::size_t i = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    // Gives the length, so SQLite need not search for the terminator, and SQLITE_STATIC, so it
    // does not copy the text; the key list outlives the statement.
    sqlite3_bind_text(select, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
    // Ends this read and readies the statement for the next key; binding without it would fail.
    sqlite3_reset(select);
    i = i + 1 == keys.size() ? 0 : i + 1;
  }
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  summary.selectNs.push_back(ns / static_cast<double>(state.iterations()));
  sqlite3_finalize(select);
  sqlite3_close(db);
}

void PrintSummary() {
  // A benchmark filter can leave out the writes or the int reads; without both there is nothing to
  // compare, so no table is printed.
  if (summary.writeMeanUs.empty() || summary.readIntNs.empty()) return;
  // Takes the median of the per-repetition means, so one disturbed repetition does not decide the
  // ratio.
  const double mean = Median(summary.writeMeanUs), bareMean = Median(summary.bareMeanUs);
  const double median = Median(summary.writeMedianUs), bareMedian = Median(summary.bareMedianUs);
  std::printf("\nSaved data, median over %zu repetitions:\n", summary.writeMeanUs.size());
  std::printf("  store write        median %.1f us, p99 %.1f us, mean %.1f us (min mean %.1f)\n", median,
              Median(summary.writeP99Us), mean, Min(summary.writeMeanUs));
  std::printf("  bare C upsert      median %.1f us, p99 %.1f us, mean %.1f us (min mean %.1f)\n", bareMedian,
              Median(summary.bareP99Us), bareMean, Min(summary.bareMeanUs));
  std::printf("  write / bare       mean %.2fx, median %.2fx (target at most 1.2x)\n", mean / bareMean,
              median / bareMedian);
  std::printf("  cached read int    %.1f ns (min %.1f), string %.1f ns (min %.1f) (target under 100 ns)\n",
              Median(summary.readIntNs), Min(summary.readIntNs), Median(summary.readStringNs),
              Min(summary.readStringNs));
  if (!summary.selectNs.empty()) std::printf("  SELECT on the file %.1f ns\n", Median(summary.selectNs));
}

// Gives the benchmarks here the same five repetitions, with the minimum beside the usual
// aggregates and single runs left out of the report.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* bench) {
  return bench->Repetitions(kRepetitions)->ComputeStatistics("min", Min)->ReportAggregatesOnly(true);
}

// The fixed count matches the space reserved for the samples, and manual time makes the library
// use the value from SetIterationTime. The lambda drops the pointer Repeated returns, since Apply
// expects a function returning nothing.
BENCHMARK(WriteInterleaved)->Name("store_then_bare_c/write_int")->Iterations(kWritesPerRepetition)->UseManualTime()
    ->Unit(benchmark::kMicrosecond)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(CachedReadInt)->Name("store/cached_read_int")->Apply([](auto* b) { Repeated(b); });
BENCHMARK(CachedReadString)->Name("store/cached_read_string")->Apply([](auto* b) { Repeated(b); });
BENCHMARK(SqliteSelect)->Name("sqlite/select_int")->Apply([](auto* b) { Repeated(b); });

}  // namespace

// Written out in place of BENCHMARK_MAIN so the summary can be printed after the benchmarks have
// run.
int main(int argc, char** argv) {
  // Keeps messages below warning level out of the printed results and the timed writes.
  spdlog::set_level(spdlog::level::warn);
  // Removes the flags it knows from argv, so whatever remains is a mistake and ends the program
  // with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
