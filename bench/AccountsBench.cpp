// The accounts' costs: a list of 2,000 cloud projects read into ProjectData against a bare JSON
// parse of the same text, and the saved token read with a company set (its key, then "token")
// against a bare settings read.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTiming.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "net/ApiProjectsController.h"
#include "net/TokenUtils.h"

namespace {

using namespace DuduverudIzeriv;

// Builds the JSON array as text, with only the id, the name and the access link differing between
// entries. A count of 2 gives ids 0 and 1 with links ref-0 and ref-1; a count of 0 gives an empty
// array.
std::string ProjectList(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i) text += ',';
    text += R"({"id":)" + std::to_string(i) + R"(,"name":"Квартира )" + std::to_string(i) +
            R"(","company":"Наша","format":"json","data":"","icon_data":"","is_public":0,"is_template":0,)"
            R"("is_vr":0,"is_static":0,"is_access_link":1,"access_link":"ref-)" +
            std::to_string(i) + R"(","created_at":"2024-05-01 10:00:00"})";
  }
  return text + "]";
}

void BM_TwoThousandProjectsIntoProjectData(benchmark::State& state) {
  const std::string text = ProjectList(2000);
  bench::Samples read, parse;
  for (auto _ : state) {
    read.Time([&] {
      std::vector<ProjectData> list = ProjectDataResponse::ListFromJson(text);
      benchmark::DoNotOptimize(list.data());
    });
    // Pausing keeps the baseline out of the time the benchmark library reports. Both readings
    // alternate within one iteration, so drift in the machine's speed touches them alike.
    state.PauseTiming();
    parse.Time([&] {
      nlohmann::json json = engine::JsonParse(text);
      benchmark::DoNotOptimize(&json);
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = read.Median();
  state.counters["parse_ms"] = parse.Median();
  // Parsing is the least that reading the list can cost, so the part of the ratio above 1 is the
  // price of filling the ProjectData objects.
  state.counters["ratio_to_parse"] = read.Median() / parse.Median();
}
BENCHMARK(BM_TwoThousandProjectsIntoProjectData)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_GetTokenWithACompany(benchmark::State& state) {
  // An in-memory store keeps the benchmark away from the settings saved on the machine, and means
  // that no disk is involved in either reading.
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Settings::SetString("token", "last-login-token-0001");
  engine::Settings::SetString("token_for_company_Наша", "");  // empty: the last token is the answer
  TokenUtils::CompanyName = "Наша";
  // One read is too short to time well, so each sample covers 1,000. A counter of 0.5 ms therefore
  // means 0.5 microseconds a read.
  constexpr int kReads = 1000;
  bench::Samples token, bare;
  for (auto _ : state) {
    token.Time([&] {
      for (int i = 0; i < kReads; ++i) {
        std::string t = TokenUtils::GetToken();
        benchmark::DoNotOptimize(t.data());
      }
    });
    state.PauseTiming();
    bare.Time([&] {
      for (int i = 0; i < kReads; ++i) {
        std::string t = engine::Settings::GetString("token", "");
        benchmark::DoNotOptimize(t.data());
      }
    });
    state.ResumeTiming();
  }
  // The company name is shared by the whole process; left set, it would change the token lookup
  // for whatever runs next.
  TokenUtils::CompanyName.clear();
  state.counters["ms_per_1000"] = token.Median();
  state.counters["bare_ms_per_1000"] = bare.Median();
  state.counters["ratio_to_bare_read"] = token.Median() / bare.Median();
}
BENCHMARK(BM_GetTokenWithACompany)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
