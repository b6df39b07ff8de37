// Decoding a burst of online messages: 1,000 contents, a quarter of each record, read strictly.
// The bare baseline copies each content into a new buffer (the least any decoder that keeps the
// message does); the ratio sets the best iteration against the best of five bare runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "views/presence/NetworkMessages.h"

namespace {

using namespace DuduverudIzeriv::Network;

// Packs 1,000 messages of four kinds once, then times how long it takes to unpack them all,
// choosing the message type by the code stored beside the bytes. A decode pass counts the messages
// that parsed, and the benchmark reports an error if any did not. The copy baseline runs over the
// same burst before the timed loop, and both times are in milliseconds per burst, so their
// quotient is a plain factor.
struct Content {
  std::uint8_t code;
  std::vector<std::uint8_t> bytes;
};

// The static is filled by the lambda on the first call and reused afterwards, so packing stays out
// of the timing as long as the first call comes before the loop. Callers get a reference that
// stays valid until the program ends.
const std::vector<Content>& Burst() {
  static const std::vector<Content> burst = [] {
    std::vector<Content> out;
    const std::string id = "0a1b2c3d-0000-4000-8000-00000000abcd";
    for (int i = 0; i < 250; ++i) {
      const std::string n = std::to_string(i);
      out.push_back({MessageCodes::SendChatMessage,
                     NetworkMessages::PackChatMessage("Сообщение номер " + n + ", немного текста для чата", "msg-" + n,
                                                      "Пользователь " + n, "100" + n)});
      out.push_back({MessageCodes::SendCharacterTargetPosition,
                     NetworkMessages::PackCharacterTargetPosition({i * 0.1f, 0, -i * 0.2f}, id, "100" + n, "")});
      out.push_back({MessageCodes::SendCharacterAnimation, NetworkMessages::PackCharacterAnimation("Wait", id, "100" + n)});
      out.push_back({MessageCodes::SendRoomObjectAnimation,
                     NetworkMessages::PackRoomObjectAnimation(i % 3, "door_left", id, "100" + n)});
    }
    return out;
  }();
  return burst;
}

// Adds has_value() as 0 or 1, so a full success returns the burst's size. DoNotOptimize keeps each
// unpacked message alive, otherwise the compiler could drop work whose result is unused.
std::size_t Decode(const std::vector<Content>& burst) {
  std::size_t decoded = 0;
  for (const Content& c : burst) {
    switch (c.code) {
      case MessageCodes::SendChatMessage: {
        auto m = NetworkMessages::Unpack<ChatMessage>(c.bytes);
        decoded += m.has_value();
        benchmark::DoNotOptimize(m);
        break;
      }
      case MessageCodes::SendCharacterTargetPosition: {
        auto m = NetworkMessages::Unpack<CharacterTargetPositionMessage>(c.bytes);
        decoded += m.has_value();
        benchmark::DoNotOptimize(m);
        break;
      }
      case MessageCodes::SendCharacterAnimation: {
        auto m = NetworkMessages::Unpack<CharacterAnimationMessage>(c.bytes);
        decoded += m.has_value();
        benchmark::DoNotOptimize(m);
        break;
      }
      // Any code without a case above is unpacked as a room object animation, so a new kind added
      // to the burst needs its own case here.
      default: {
        auto m = NetworkMessages::Unpack<RoomObjectAnimationMessage>(c.bytes);
        decoded += m.has_value();
        benchmark::DoNotOptimize(m);
        break;
      }
    }
  }
  return decoded;
}

// Each timed run copies the burst 50 times, which makes it long compared with the clock's
// resolution; the division by 50 brings the result back to one burst.
double BareCopyMs(const std::vector<Content>& burst) {
  return bench::BestMs([&] {
    for (int repeat = 0; repeat < 50; ++repeat)
      for (const Content& c : burst) {
        std::vector<std::uint8_t> copy(c.bytes.begin(), c.bytes.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
      }
  }) / 50;
}

void BM_DecodeMessageBurst(benchmark::State& state) {
  const std::vector<Content>& burst = Burst();
  std::size_t bytes = 0;
  for (const Content& c : burst) bytes += c.bytes.size();
  const double bare = BareCopyMs(burst);
  // A start value above any real time, so the first iteration always replaces it.
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t decoded = Decode(burst);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (decoded != burst.size()) state.SkipWithError("a message did not decode");
  }
  state.counters["messages"] = static_cast<double>(burst.size());
  state.counters["burst_KB"] = static_cast<double>(bytes) / 1024;
  state.counters["best_ms"] = best;
  state.counters["bare_copy_ms"] = bare;
  state.counters["x_bare_copy"] = best / bare;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * burst.size()));
}
BENCHMARK(BM_DecodeMessageBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
