// The baking host's costs: a frame of an idle listener with its UDP peer against an empty frame of
// the same world, and reading a 50 MB plan from its request (Base64, the gzip container, the
// string record) against a bare gunzip of the same container.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchPlanText.h"
#include "bench/BenchTiming.h"
#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "projects/BakingHttpClient.h"
#include "projects/BakingHttpServer.h"

namespace {

using namespace DuduverudIzeriv;

// The same world is timed twice: first bare, then with the listener and its peer added, so the
// difference between the two medians is the cost of the idle host.
void BM_IdleListenerFrame(benchmark::State& state) {
  // Declared outside the inner block, so the samples outlive the world and the counters are set
  // after its teardown.
  bench::Samples frame, empty;
  {
    engine::World world;
    // One untimed step keeps first-frame work out of the empty samples.
    world.Step(1.0f / 60.0f);
    for (int i = 0; i < 300; ++i) empty.Time([&] { world.Step(1.0f / 60.0f); });
    engine::SceneObject* host = engine::SceneObject::Create("BakingHost");
    // Inactive while it is set up, so that port, secret and peer are all in place before the host
    // is activated.
    host->SetActive(false);
    auto* server = host->AddComponent<BakingHttpServer>();
    server->m_iPort = 0;
    server->m_secret = "bench-secret";
    auto peer = std::make_shared<EditorP2PClient>();
    peer->Open();
    server->m_editorP2P = peer;
    host->SetActive(true);
    // Ten untimed frames keep the work of starting up out of the idle samples.
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    for (auto _ : state) frame.Time([&] { world.Step(1.0f / 60.0f); });
  }
  state.counters["frame_ms"] = frame.Median();
  state.counters["empty_frame_ms"] = empty.Median();
  state.counters["ratio_to_empty"] = frame.Median() / empty.Median();
}
BENCHMARK(BM_IdleListenerFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_DecodePlanOf50MB(benchmark::State& state) {
  const std::string plan = bench::PlanText(50u << 20);
  const std::string base64 = BakingHttpClient::PlanGzip(plan);
  // Base64 is undone once, outside the timing, so the bare run pays for inflating alone.
  const std::vector<std::uint8_t> container = *UtilsFiles::FromBase64(base64);
  // Allocated once and reused; the spare 1024 bytes leave room for what the container holds beyond
  // the plan's text.
  std::vector<std::uint8_t> out(plan.size() + 1024);
  bench::Samples decode, gunzip;
  for (auto _ : state) {
    decode.Time([&] {
      std::string error;
      auto json = BakingHttpServer::DecodePlan(base64, error);
      benchmark::DoNotOptimize(json->data());
    });
    state.PauseTiming();
    gunzip.Time([&] {
      z_stream z{};
      // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its
      // own.
      inflateInit2(&z, 16 + MAX_WBITS);
      z.next_in = const_cast<Bytef*>(container.data());
      z.avail_in = static_cast<uInt>(container.size());
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      // Z_FINISH suits a single call, as the whole input and an output buffer for all of it are
      // supplied at once.
      inflate(&z, Z_FINISH);
      inflateEnd(&z);
      benchmark::DoNotOptimize(out.data());
    });
    state.ResumeTiming();
  }
  state.counters["plan_mb"] = static_cast<double>(plan.size()) / (1 << 20);
  state.counters["base64_mb"] = static_cast<double>(base64.size()) / (1 << 20);
  state.counters["ms"] = decode.Median();
  state.counters["gunzip_ms"] = gunzip.Median();
  state.counters["ratio_to_gunzip"] = decode.Median() / gunzip.Median();
}
// With five iterations the median is the third smallest sample (index 5 / 2 = 2).
BENCHMARK(BM_DecodePlanOf50MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
