// The render order's text work: the project text of a 10 MB plan (the JSON as the string record's
// gzip container, written as hex pairs) against a bare zlib gzip of the same JSON at the same level,
// and reading a 500-entry render-server list against a bare JSON parse of the same text.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchPlanText.h"
#include "bench/BenchTiming.h"
#include "engine/core/Json.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/orders/RenderRecords.h"

namespace {

using namespace DuduverudIzeriv::OctaneNetwork;

void BM_ProjectTextOf10MBPlan(benchmark::State& state) {
  const std::string plan = bench::PlanText(10u << 20);
  // compressBound covers zlib's own wrapper; the spare 64 bytes leave room for the longer gzip
  // header and trailer, so one deflate call can finish the stream.
  std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(plan.size())) + 64);
  bench::Samples text, gzip;
  std::size_t textBytes = 0;
  for (auto _ : state) {
    text.Time([&] {
      const std::string hex = RenderProjectText::FromProjectJson(plan);
      textBytes = hex.size();
      benchmark::DoNotOptimize(hex.data());
    });
    // The reference run sits in the same iteration, so both sample sets meet similar machine
    // conditions, while the pause keeps it out of the benchmark's reported time.
    state.PauseTiming();
    gzip.Time([&] {
      // Zeroed allocator fields make zlib use its default allocation functions.
      z_stream z{};
      // Adding 16 to MAX_WBITS (15) gives 31, which asks zlib for a gzip wrapper around a full 32
      // KB window.
      deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plan.data()));
      z.avail_in = static_cast<uInt>(plan.size());
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      // Input and output are both supplied whole, so a single Z_FINISH call needs no loop.
      deflate(&z, Z_FINISH);
      deflateEnd(&z);
      benchmark::DoNotOptimize(out.data());
    });
    state.ResumeTiming();
  }
  state.counters["plan_mb"] = static_cast<double>(plan.size()) / (1 << 20);
  // This is the length from the last iteration; two hex digits per byte make the text twice its
  // gzip container's size.
  state.counters["text_mb"] = static_cast<double>(textBytes) / (1 << 20);
  state.counters["ms"] = text.Median();
  state.counters["gzip_ms"] = gzip.Median();
  state.counters["ratio_to_gzip"] = text.Median() / gzip.Median();
}
BENCHMARK(BM_ProjectTextOf10MBPlan)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_ReadRenderServersOf500(benchmark::State& state) {
  std::string list = "[";
  for (int i = 0; i < 500; ++i) {
    if (i) list += ',';
    // For i = 251 the entry is "webgl" (251 % 3 = 2), with online flag 1, last two address parts 1
    // and 1, and port 4251. Dividing by 250 keeps the last part below 250.
    list += R"({"name":"Узел )" + std::to_string(i) + R"(","platform":")" +
            (i % 3 == 0 ? "android" : i % 3 == 1 ? "windows" : "webgl") + R"(","supportOnlineConnection":)" +
            std::to_string(i % 2) + R"(,"address":"10.0.)" + std::to_string(i / 250) + "." + std::to_string(i % 250) +
            R"(","port":)" + std::to_string(4000 + i) + "}";
  }
  list += "]";
  bench::Samples read, parse;
  for (auto _ : state) {
    read.Time([&] {
      const auto servers = ReadRenderServers(list);
      benchmark::DoNotOptimize(servers.data());
    });
    state.PauseTiming();
    // The bare parse reads the very same string, so the ratio shows what turning JSON into server
    // records adds.
    parse.Time([&] {
      const nlohmann::json parsed = engine::JsonParse(list);
      benchmark::DoNotOptimize(&parsed);
    });
    state.ResumeTiming();
  }
  state.counters["list_kb"] = static_cast<double>(list.size()) / 1024;
  state.counters["ms"] = read.Median();
  state.counters["parse_ms"] = parse.Median();
  state.counters["ratio_to_parse"] = read.Median() / parse.Median();
}
BENCHMARK(BM_ReadRenderServersOf500)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
