// Settings store throughput: many 1 KB writes, and one 10 MB value.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp dir, removed afterwards.
class BenchFolder {
 public:
  // The process id keeps parallel runs apart, but two instances in one process would share a path,
  // so they must not be alive together.
  BenchFolder() : path_(fs::temp_directory_path() / ("settings-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    // The error_code overload reports failure without throwing, since an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

void BM_Settings10kWritesOf1KB(benchmark::State& state) {
  BenchFolder dir;
  // The store is declared after the folder and so is destroyed first, before its directory is
  // removed.
  auto store = engine::SettingsStore::Open(dir / "settings.db");
  const std::string value(1024, 'v');
  for (auto _ : state) {
    // Keys repeat in every iteration, so from the second one on the writes go to names already
    // set.
    for (int i = 0; i < 10000; ++i) store->SetString("ключ_" + std::to_string(i), value);
  }
  state.counters["writes/s"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Settings10kWritesOf1KB)->Unit(benchmark::kMillisecond);

void BM_Settings10MBWriteAndRead(benchmark::State& state) {
  BenchFolder dir;
  auto store = engine::SettingsStore::Open(dir / "settings.db");
  const std::string value(10 * 1024 * 1024, 'p');
  for (auto _ : state) {
    store->SetString("plan", value);
    std::string back = store->GetString("plan");
    benchmark::DoNotOptimize(back);
  }
  // The factor 2 counts one write and one read of the value, 20 MiB per iteration.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size() * 2));
}
BENCHMARK(BM_Settings10MBWriteAndRead)->Unit(benchmark::kMillisecond);

}  // namespace
