// Project container: encode and decode of a 20 MB project JSON (time and peak heap), and the
// listing of 1,000 backup files.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"

namespace {

std::atomic<std::size_t> gLive{0}, gPeak{0};

void Count(void* p) {
  const std::size_t live = gLive += malloc_usable_size(p);
  std::size_t peak = gPeak.load();
  while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
  }
}

// A project-like JSON text of about `bytes` bytes.
std::string ProjectJson(std::size_t bytes) {
  std::string json = "{\"objects\":[";
  for (int i = 0; json.size() < bytes; ++i) {
    json += "{\"objId\":\"" + std::to_string(1000000 + i) + "a1b2c3d4e5f6a7b8c9d0e1f2\",\"dataType\":\"DuduverudIzeriv."
            "Serialization.RoomObjectData\",\"position\":{\"x\":" + std::to_string(i % 97) + ".25,\"y\":0,\"z\":" +
            std::to_string(i % 89) + ".5},\"name\":\"Шкаф " + std::to_string(i) + "\"},";
  }
  json += "{}]}";
  return json;
}

const std::string& Json20MB() {
  static const std::string json = ProjectJson(20u << 20);
  return json;
}

void BM_EncodeProject(benchmark::State& state) {
  const std::string& json = Json20MB();
  std::size_t peak = 0, size = 0;
  for (auto _ : state) {
    const std::size_t base = gLive.load();
    gPeak = base;
    auto bytes = DuduverudIzeriv::Network::OnlineUtils::StrToGzipArray(json);
    peak = gPeak.load() - base;
    size = bytes->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["text_MB"] = static_cast<double>(json.size()) / (1 << 20);
  state.counters["container_MB"] = static_cast<double>(size) / (1 << 20);
}
BENCHMARK(BM_EncodeProject)->Unit(benchmark::kMillisecond);

void BM_DecodeProject(benchmark::State& state) {
  const std::string& json = Json20MB();
  const auto bytes = DuduverudIzeriv::Network::OnlineUtils::StrToGzipArray(json).value();
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t base = gLive.load();
    gPeak = base;
    auto text = DuduverudIzeriv::Network::OnlineUtils::StrFromGzipArray(bytes);
    peak = gPeak.load() - base;
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["text_MB"] = static_cast<double>(json.size()) / (1 << 20);
}
BENCHMARK(BM_DecodeProject)->Unit(benchmark::kMillisecond);

void BM_ListBackups(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "interior-bench-backups";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 1000; ++i)
    engine::WriteFileAtomic(folder / ("Проект " + std::to_string(i) + "_18122026_905.qzx"), "x");
  for (auto _ : state) {
    std::vector<std::string> files;
    DuduverudIzeriv::UtilsFiles::GetFilesRecursively(folder, files);
    benchmark::DoNotOptimize(files);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListBackups)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counting allocator: malloc and free behind the global new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  Count(p);
  return p;
}
void operator delete(void* p) noexcept {
  if (p) gLive -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
