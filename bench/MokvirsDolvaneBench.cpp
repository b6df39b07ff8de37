// Speed of the Mokvirs look-up and of the Dolvane CSV reading: FindProductOffer by name, colour
// and collection over 5,000 products (the offer sought among the last ones) against a bare scan
// that lower-cases every product name and tests it; and reading a 2 MB cp1251 CSV file
// (ReadFromPath: decoding, lines, fields, the table) against a bare ICU conversion of the same
// bytes (ICU's converters called directly) plus a split into lines. Inputs are built outside the
// timed region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/dolvane/CsvReaderDolvane.h"
#include "prices/factories/mokvirs/MokvirsProducts.h"
#include "prices/factories/router/RouterKit.h"

using namespace DuduverudIzeriv;

namespace {

MokvirsProducts FiveThousandProducts() {
  MokvirsProducts products;
  for (int i = 0; i < 5000; ++i) {
    MokvirsProduct p;
    p.NAME = "Комод Лучик модель " + std::to_string(i);
    p.collections.push_back({"c", i % 10 ? "Растимир" : "Лучик"});
    for (const char* colour : {"белый", "аква / белый", "розовый / белый"}) {
      MokvirsOffer o;
      o.NAME = p.NAME + " " + colour;
      o.PROPS.ATT_COLOR.UF_NAME = colour;
      o.price = 10000.0f + static_cast<float>(i);
      p.OFFERS.push_back(o);
    }
    products.push_back(std::move(p));
  }
  return products;
}

void BM_MokvirsFindProductOfferOver5000(benchmark::State& state) {
  const MokvirsProducts products = FiveThousandProducts();
  const std::string name = "модель 4990";
  const MokvirsOffer* found = nullptr;
  bench::MeasureBesideBare(
      state, [&] { found = mokvirs::FindProductOffer(products, name, "аква / белый", "лучик", false); },
      [&] {
        int hits = 0;
        for (const MokvirsProduct& p : products) hits += router_kit::Contains(router_kit::Lower(p.NAME), name);
        benchmark::DoNotOptimize(hits);
      });
  if (found == nullptr) state.SkipWithError("the offer was not found");
}
BENCHMARK(BM_MokvirsFindProductOfferOver5000)->Unit(benchmark::kMillisecond)->Iterations(30);

// The bare conversion: ICU's converters, code page 1251 to UTF-8, in one call over the bytes.
std::string IcuFromCp1251(const std::string& bytes) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* from = ucnv_open("windows-1251", &status);
  UConverter* to = ucnv_open("UTF-8", &status);
  std::string out(bytes.size() * 3 + 16, '\0');
  char* target = out.data();
  const char* source = bytes.data();
  ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, bytes.data() + bytes.size(), nullptr, nullptr,
                 nullptr, nullptr, true, true, &status);
  ucnv_close(to);
  ucnv_close(from);
  out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(target - out.data()) : 0);
  return out;
}

void BM_DolvaneReadOf2MbCp1251Csv(benchmark::State& state) {
  engine::World world;
  auto* reader = engine::SceneObject::Create("Dolvane")->AddComponent<CsvReaderDolvane>();
  reader->wordsForExclude.wordsForExclude = {"[акция]"};
  // About 2 MB: rows of code;price;description;colour, in cp1251 with CRLF.
  std::string utf8;
  for (int i = 0; utf8.size() < 3'000'000; ++i)
    utf8 += "DV-" + std::to_string(i) + ";" + std::to_string(1000 + i % 9000) + ",50;Шкаф распашной КАРКАС модель " +
            std::to_string(i) + ";дуб сонома\r\n";
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bytes += utf8[i++];
      continue;
    }
    // Cyrillic А..я (U+0410..U+044F) map to 0xC0..0xFF in cp1251.
    const int cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
    bytes += static_cast<char>(0xC0 + (cp - 0x410));
    i += 2;
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dolvane-bench.csv";
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  state.counters["megabytes"] = static_cast<double>(bytes.size()) / 1e6;
  bool read = false;
  bench::MeasureBesideBare(
      state, [&] { read = reader->ReadFromPath(file.string()); },
      [&] {
        std::ifstream in(file, std::ios::binary);
        std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(router_kit::Split(IcuFromCp1251(raw), "\n"));
      });
  std::filesystem::remove(file);
  if (!read) state.SkipWithError("the CSV did not read");
}
BENCHMARK(BM_DolvaneReadOf2MbCp1251Csv)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
