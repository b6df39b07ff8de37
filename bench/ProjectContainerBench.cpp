// Project container: encode and decode of a 20 MB project JSON (time and peak heap) against raw
// deflate and inflate of the same bytes, and the listing of 1,000 backup files. Inputs are built
// before timing; each iteration runs the bare operations beside it, and the ratios set the median
// iteration against the median bare run.
#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"
#include <libdeflate.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

const std::vector<std::uint8_t>& Container20MB() {
  static const std::vector<std::uint8_t> bytes = DuduverudIzeriv::Network::OnlineUtils::StrToGzipArray(Json20MB()).value();
  return bytes;
}

// The raw deflate data inside the container (after the 10-byte header, before the trailer).
std::span<const std::uint8_t> Stream() {
  return std::span<const std::uint8_t>(Container20MB()).subspan(10, Container20MB().size() - 18);
}

// zlib's fastest inflate: one call into a buffer that takes the whole output.
void RawInflateZlib(std::vector<std::uint8_t>& out) {
  z_stream z{};
  inflateInit2(&z, -15);
  z.next_in = const_cast<Bytef*>(Stream().data());
  z.avail_in = static_cast<uInt>(Stream().size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  inflate(&z, Z_FINISH);
  inflateEnd(&z);
}

void RawInflateLibdeflate(libdeflate_decompressor* d, std::vector<std::uint8_t>& out) {
  std::size_t produced = 0;
  libdeflate_deflate_decompress(d, Stream().data(), Stream().size(), out.data(), out.size(), &produced);
}

void RawDeflate() {
  const std::string& json = Json20MB();
  std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(json.size())));
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
  z.avail_in = static_cast<uInt>(json.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  deflateEnd(&z);
  benchmark::DoNotOptimize(out.data());
}

// Each iteration encodes once and runs the floor once beside it; the ratio sets the medians.
void BM_EncodeProject(benchmark::State& state) {
  const std::string& json = Json20MB();
  std::size_t peak = 0, size = 0;
  bench::Samples encode, floor;
  for (auto _ : state) {
    const std::size_t base = gLive.load();
    gPeak = base;
    std::optional<std::vector<std::uint8_t>> bytes;
    encode.Time([&] { bytes = DuduverudIzeriv::Network::OnlineUtils::StrToGzipArray(json); });
    peak = gPeak.load() - base;
    size = bytes->size();
    benchmark::DoNotOptimize(bytes);
    state.PauseTiming();
    floor.Time(RawDeflate);
    state.ResumeTiming();
  }
  state.counters["encode_ms"] = encode.Median();
  state.counters["raw_deflate_ms"] = floor.Median();
  state.counters["x_raw_deflate"] = encode.Median() / floor.Median();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["text_MB"] = static_cast<double>(json.size()) / (1 << 20);
  state.counters["container_MB"] = static_cast<double>(size) / (1 << 20);
}
BENCHMARK(BM_EncodeProject)->Unit(benchmark::kMillisecond);

// Each iteration decodes once and runs the three inflate floors once beside it.
void BM_DecodeProject(benchmark::State& state) {
  const std::string& json = Json20MB();
  const auto& bytes = Container20MB();
  std::vector<std::uint8_t> out(json.size() + 64);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::size_t peak = 0;
  bench::Samples decode, zlib, libdeflate, libdeflateFresh;
  for (auto _ : state) {
    const std::size_t base = gLive.load();
    gPeak = base;
    std::optional<std::string> text;
    decode.Time([&] { text = DuduverudIzeriv::Network::OnlineUtils::StrFromGzipArray(bytes); });
    peak = gPeak.load() - base;
    benchmark::DoNotOptimize(text);
    state.PauseTiming();
    text.reset();
    zlib.Time([&] { RawInflateZlib(out); });
    libdeflate.Time([&] { RawInflateLibdeflate(d, out); });
    // Into a new string, as the decoder must give one.
    libdeflateFresh.Time([&] {
      std::string fresh(out.size(), '\0');
      std::size_t produced = 0;
      libdeflate_deflate_decompress(d, Stream().data(), Stream().size(), fresh.data(), fresh.size(), &produced);
      benchmark::DoNotOptimize(fresh.data());
    });
    state.ResumeTiming();
  }
  libdeflate_free_decompressor(d);
  const double best = decode.Median();
  state.counters["decode_ms"] = best;
  state.counters["raw_inflate_zlib_ms"] = zlib.Median();
  state.counters["raw_inflate_libdeflate_ms"] = libdeflate.Median();
  state.counters["x_raw_inflate_zlib"] = best / zlib.Median();
  state.counters["x_raw_inflate_libdeflate"] = best / libdeflate.Median();
  state.counters["raw_inflate_libdeflate_fresh_ms"] = libdeflateFresh.Median();
  state.counters["x_raw_inflate_libdeflate_fresh"] = best / libdeflateFresh.Median();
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
