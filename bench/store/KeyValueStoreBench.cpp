// Saved-data costs: a committed write (ours against the sqlite3 shell doing the same upserts
// with the same pragmas, in the same run) and a cached read (against a SELECT on the file).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SavedData.h"
#include "engine/store/StoreFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::KeyValueStore;

constexpr int kWritesPerRepetition = 1000;
constexpr int kShellCommits = 200;
constexpr int kShellRunsPerRepetition = 8;
constexpr int kRepetitions = 5;

// Keys as the game spells them, so hashing and comparing cost what they will in play.
const std::vector<std::string>& GameKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names = {"Moedas", "skinAtual", "trailAtual", "speed", "ammo", "carregamento",
                                      "shot", "combo", "FireRate", "perkGranada", "perkDina", "perkLife",
                                      "Recorde", "recExtreme", "maiorcombo", "qtdKills", "bosscount", "wave",
                                      "tempoBoss", "recordeOnlineHorda", "ArenaKills", "name", "gameMode",
                                      "tutorial", "tutoHorda", "ViuTutoConfig", "viuAviso", "loteria",
                                      "RateUs", "staticJoystick", "tamjoystick", "joystickX", "joystickY"};
    for (int i = 0; i < 16; ++i) names.push_back("own" + std::to_string(i));
    for (int i = 0; i < 15; ++i) names.push_back("ownT" + std::to_string(i));
    return names;
  }();
  return keys;
}

class BenchDirectory {
 public:
  BenchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDirectory() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// Figures of each repetition, summarised after the run.
struct Summary {
  std::vector<double> writeMedianUs, writeP99Us, writeMeanUs, shellCommitUs;
  std::vector<double> readIntNs, readStringNs, selectNs;
};
Summary summary;

KeyValueStore OpenFilledStore(const fs::path& dir) {
  KeyValueStore store = KeyValueStore::Open(dir);
  for (const auto& key : GameKeys()) store.SetInt(key, 1);
  return store;
}

void StoreWrite(benchmark::State& state) {
  BenchDirectory dir;
  KeyValueStore store = OpenFilledStore(dir.Path());
  const auto& keys = GameKeys();
  std::vector<double> latencies;
  latencies.reserve(kWritesPerRepetition);
  std::int32_t value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool committed = store.SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (!committed) state.SkipWithError("write not committed");
    ++value;
  }
  double total = 0;
  for (double latency : latencies) total += latency;
  const double median = Median(latencies);
  const double p99 = Percentile(latencies, 0.99);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  summary.writeMedianUs.push_back(median);
  summary.writeP99Us.push_back(p99);
  summary.writeMeanUs.push_back(total / static_cast<double>(latencies.size()));
}

bool WriteScript(const fs::path& file, int commits) {
  std::ofstream script(file);
  script << ".bail on\nPRAGMA journal_mode=WAL;\nPRAGMA synchronous=FULL;\n";
  const auto& keys = GameKeys();
  for (int i = 0; i < commits; ++i) {
    // The same row as ours, checksum column included (any number: the shell only stores it).
    script << "INSERT INTO saved (key, type, value, sum) VALUES ('" << keys[static_cast<std::size_t>(i) % keys.size()]
           << "', 'int', " << i << ", " << 2654435761u * static_cast<unsigned>(i)
           << ") ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value, sum = excluded.sum;\n";
  }
  return static_cast<bool>(script);
}

// Wall time of one shell run over `script`, or a negative number when it failed.
double RunShellSeconds(const fs::path& database, const fs::path& script) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const std::string db = database.string();
  char* argv[] = {const_cast<char*>(SQLITE3_SHELL), const_cast<char*>(db.c_str()), nullptr};
  const auto start = Clock::now();
  pid_t child = 0;
  const int rc = posix_spawn(&child, SQLITE3_SHELL, &actions, nullptr, argv, environ);
  int status = 0;
  if (rc == 0) waitpid(child, &status, 0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

// The shell's cost per commit: a run of kShellCommits upserts minus a run with none.
void ShellWrite(benchmark::State& state) {
  if (std::string_view(SQLITE3_SHELL).empty()) {
    state.SkipWithError("sqlite3 shell not found (package sqlite3)");
    return;
  }
  BenchDirectory dir;
  { OpenFilledStore(dir.Path()); }  // same file layout as ours
  const fs::path database = engine::StoreFiles(dir.Path()).Database();
  const fs::path writes = dir.Path() / "writes.sql";
  const fs::path pragmasOnly = dir.Path() / "pragmas.sql";
  if (!WriteScript(writes, kShellCommits) || !WriteScript(pragmasOnly, 0)) {
    state.SkipWithError("cannot write the shell scripts");
    return;
  }
  std::vector<double> perCommit;
  for (auto _ : state) {
    const double base = RunShellSeconds(database, pragmasOnly);
    const double full = RunShellSeconds(database, writes);
    if (base < 0 || full < 0) {
      state.SkipWithError("the sqlite3 shell failed");
      return;
    }
    const double seconds = std::max(full - base, 0.0) / kShellCommits;
    state.SetIterationTime(seconds);
    perCommit.push_back(seconds * 1e6);
  }
  state.counters["commit_us"] = Median(perCommit);
  summary.shellCommitUs.push_back(Median(perCommit));
}

template <typename Read>
void CachedRead(benchmark::State& state, std::vector<double>& figures, Read read) {
  engine::SavedData::OpenInMemory();
  for (const auto& key : GameKeys()) engine::SavedData::SetInt(key, 3);
  engine::SavedData::SetString("name", "Jogador");
  const auto& keys = GameKeys();
  std::size_t i = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(read(keys[i]));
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
    sqlite3_bind_text(select, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
    sqlite3_reset(select);
    i = i + 1 == keys.size() ? 0 : i + 1;
  }
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  summary.selectNs.push_back(ns / static_cast<double>(state.iterations()));
  sqlite3_finalize(select);
  sqlite3_close(db);
}

void PrintSummary() {
  if (summary.writeMeanUs.empty() || summary.shellCommitUs.empty() || summary.readIntNs.empty()) return;
  const double shell = Median(summary.shellCommitUs);
  const double mean = Median(summary.writeMeanUs);
  const double median = Median(summary.writeMedianUs);
  std::printf("\nSaved data, median over %zu repetitions:\n", summary.writeMeanUs.size());
  std::printf("  store write        median %.1f us, p99 %.1f us, mean %.1f us (min mean %.1f)\n", median,
              Median(summary.writeP99Us), mean, Min(summary.writeMeanUs));
  std::printf("  sqlite3 shell      %.1f us per commit (min %.1f)\n", shell, Min(summary.shellCommitUs));
  std::printf("  write / shell      mean %.2fx, median %.2fx (target at most 1.2x)\n", mean / shell, median / shell);
  std::printf("  cached read int    %.1f ns (min %.1f), string %.1f ns (min %.1f) (target under 100 ns)\n",
              Median(summary.readIntNs), Min(summary.readIntNs), Median(summary.readStringNs),
              Min(summary.readStringNs));
  if (!summary.selectNs.empty()) std::printf("  SELECT on the file %.1f ns\n", Median(summary.selectNs));
}

benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* bench) {
  return bench->Repetitions(kRepetitions)->ComputeStatistics("min", Min)->ReportAggregatesOnly(true);
}

BENCHMARK(StoreWrite)->Name("store/write_int")->Iterations(kWritesPerRepetition)->Unit(benchmark::kMicrosecond)
    ->Apply([](auto* b) { Repeated(b); });
BENCHMARK(ShellWrite)->Name("sqlite3_shell/write_int_per_commit")->Iterations(kShellRunsPerRepetition)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(CachedReadInt)->Name("store/cached_read_int")->Apply([](auto* b) { Repeated(b); });
BENCHMARK(CachedReadString)->Name("store/cached_read_string")->Apply([](auto* b) { Repeated(b); });
BENCHMARK(SqliteSelect)->Name("sqlite/select_int")->Apply([](auto* b) { Repeated(b); });

}  // namespace

int main(int argc, char** argv) {
  spdlog::set_level(spdlog::level::warn);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
