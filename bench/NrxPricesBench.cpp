// Speed of the Nrx third-generation router's price text: reading a 10 MB envelope (a flat table
// and rows in every section) against a bare parse of the same text into an ordered JSON tree, and
// writing it back (ToJson) against a bare dump of that parsed tree; its sheets: a 300 × 40
// standard sheet compiled (ArrayToDictionary) against a bare walk that parses every cell; its
// articles: 10,000 articles taken (SetArticles) against a bare insertion of their lower-cased
// names into a hash map. Inputs are built outside the timed region; each reports its ratio to the
// bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "bench/BenchTiming.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterKit.h"

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::NRXPriceReaderUpdate3;
using nlohmann::ordered_json;

namespace {

// Numbering the keys keeps them distinct, so the table holds n entries. Table("кухня", 4, 1500)
// runs from "кухня 0" at 1500 to "кухня 3" at 1531.5.
PriceTable Table(const std::string& prefix, int n, float base) {
  PriceTable table;
  for (int i = 0; i < n; ++i) table[prefix + " " + std::to_string(i)] = base + static_cast<float>(i) * 10.5f;
  return table;
}

// Fills the fields shared by all the complex module types; Envelope also assigns the result to the
// base part of the richer ones. Colours alternate by parity: odd numbers are white, even ones oak.
NRXComplexSimpleModule Simple(const std::string& kind, int i) {
  NRXComplexSimpleModule m;
  m.name = kind + " " + std::to_string(i);
  m.fullName = "Набор " + kind + " номер " + std::to_string(i);
  m.ms = kind;
  m.color = i % 2 ? "белый" : "дуб сонома";
  m.desc = "";
  m.price = 10000.0f + static_cast<float>(i);
  return m;
}

// An envelope of about 10 MB: `scale` rows per list section, `flat` flat prices.
std::string Envelope(int scale, int flat = 10000) {
  // Each section is built in a local object and moved into the envelope once complete, so a local
  // must not be read after its move.
  NrxPriceReader2JsonData e;
  e.prices = Table("арна шн", flat, 1000);
  NrxPenalParsing penals;
  for (int i = 0; i < scale; ++i) {
    NrxPenal p;
    p.moduleName = "ПМ " + std::to_string(i);
    p.corpusName = "корпус пм " + std::to_string(i);
    p.corpusPrice = 4000.0f + static_cast<float>(i);
    // Together with the facade table below, each row carries 15 nested prices, four in each of
    // three kitchen tables and three for facades.
    p.kitchenPricesForFacadeUp = Table("кухня", 4, 1500);
    p.kitchenPricesForFacadeDown = Table("кухня", 4, 900);
    p.facadeUpPricesForOpenModules = Table("кухня", 4, 700);
    p.facadesPrices = Table("фасад", 3, 300);
    penals.penals->push_back(std::move(p));
  }
  e.penalParsing = std::move(penals);
  NRXTableTopParsing tabletops;
  // The list is assigned before anything is pushed through it. The penal list above is used
  // without this step and so relies on its type starting out with a list.
  tabletops.tableTops = std::vector<NRXTableTop>();
  // There is one grid per 20 rows of scale, each with 50 sizes, so a scale of 6,000 gives 300
  // grids and 15,000 sizes.
  for (int g = 0; g < scale / 20; ++g) {
    NRXTableTop grid;
    grid.colors = Texts{"дуб", "бетон", "мрамор"};
    grid.titleSize = g % 2 ? 26 : 38;
    grid.sizes = Texts();
    grid.prices = std::vector<float>();
    for (int k = 0; k < 50; ++k) {
      // Sizes and prices are parallel lists matched by index, so they must grow together: entry 0
      // is 600 mm at 1000, entry 49 is 3050 mm at 2237.25.
      grid.sizes->push_back(std::to_string(600 + k * 50) + " мм");
      grid.prices->push_back(1000.0f + static_cast<float>(k) * 25.25f);
    }
    tabletops.tableTops->push_back(std::move(grid));
  }
  // Taking the front needs at least one grid, so the scale must be 20 or more. It also has to
  // happen before the tabletops are moved away.
  tabletops.firstTableTop = tabletops.tableTops->front();
  e.tableTopParsing = std::move(tabletops);
  NRXPriceCornicesParsing cornices;
  cornices.cornices = std::vector<NRXCornice>();
  NRXPriceMetalPropParsing props;
  props.metalProps = std::vector<NRXMetalProp>();
  NRXSocleParsing socles;
  socles.socles = std::vector<NRXSocle>();
  NRXKavi20Parsing kavi;
  FiskaNRXParsing fiska;
  FiskaNrx1620Parsing layout;
  for (int i = 0; i < scale; ++i) {
    const std::string n = std::to_string(i);
    cornices.cornices->push_back({100.0f + static_cast<float>(i), "карниз " + n});
    props.metalProps->push_back({200.0f + static_cast<float>(i), "опора " + n});
    socles.socles->push_back({300.0f + static_cast<float>(i), "цоколь пластиковый " + n, n});
    kavi.modules->push_back({"Тумба Kavi 2.0 " + n, "тумба " + n, std::string("белый"), n, 5000.0f + static_cast<float>(i)});
    FiskaNRXModule f;
    f.corpusName = "фиска шн " + n;
    f.corpusPrice = 3000;
    f.facadeName = "фасад фиска " + n;
    f.colorPricePairs = Table("цвет", 4, 800);
    // The second colour table is present but empty, which is set here explicitly.
    f.secondColorPricePairs = PriceTable();
    fiska.modules->push_back(std::move(f));
    FiskaNrx1620 l;
    l.fiskaPostfix = n;
    l.corpusName = "фиска 16 " + n;
    l.facadeUpColorPricePairs = Table("цвет", 3, 100);
    l.facadeDownColorPricePairs = Table("цвет", 3, 90);
    layout.modules->push_back(std::move(l));
  }
  e.cornicesParsing = std::move(cornices);
  e.metalPropParsing = std::move(props);
  e.socleParsing = std::move(socles);
  e.kavi20Parsing = std::move(kavi);
  e.fiskaParsing = std::move(fiska);
  e.fiskaNrx1620Parsing = std::move(layout);
  NRXComplexParsing sets;
  // The five lists of sets get half the scale each, 3,000 rows at a scale of 6,000.
  for (int i = 0; i < scale / 2; ++i) {
    sets.nuvraModules->push_back(Simple("nuvra", i));
    sets.kaviModules->push_back(Simple("kavi", i));
    NRXComplexCFPModule cfp;
    // Assigning through a base reference fills the inherited fields and leaves the two prices of
    // the derived type to be set below. The same finished row then goes into two lists.
    static_cast<NRXComplexSimpleModule&>(cfp) = Simple("zoltry", i);
    cfp.priceFacade = 100;
    cfp.priceCorpus = 200;
    sets.zoltryModules->push_back(cfp);
    sets.fiskaHallways->push_back(cfp);
    NRXComplexExtendModule ext;
    static_cast<NRXComplexSimpleModule&>(ext) = Simple("crevan", i);
    ext.corpuses->push_back(Simple("корпус", i));
    ext.facades->push_back(Simple("фасад", i));
    (*ext.facadeElements)["ручка"] = 2;
    sets.crevanModules->push_back(std::move(ext));
  }
  e.complexParsing = std::move(sets);
  // The text comes from the envelope type's own ToJson, so the input follows its field names and
  // layout, and the ordered dump keeps the fields in the order they were written.
  return engine::JsonDumpOrdered(e.ToJson());
}

struct Text {
  std::string text = Envelope(6000);
};
const Text& TenMegabytes() {
  // The text is built once, on the first call, and shared by the benchmarks that ask for it. They
  // call this before measuring, so building it is not timed.
  static const Text t;
  return t;
}

void BM_NrxReadOf10MbEnvelope(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  const std::string& text = TenMegabytes().text;
  state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
  // Holds the result of the latest read, which is checked once measuring is over.
  bool read = false;
  bench::MeasureBesideBare(
      state, [&] { read = router->Read(text); }, [&] { benchmark::DoNotOptimize(ordered_json::parse(text)); });
  if (!read) state.SkipWithError("the envelope did not read");
}
BENCHMARK(BM_NrxReadOf10MbEnvelope)->Unit(benchmark::kMillisecond)->Iterations(8);

// A price list of N flat prices with 0.6 N rows in every list section (10,000: the 11.7 MB
// envelope above; 100,000: ten times it) read by the router, against a bare simdjson parse of the
// same text with a kept parser, in interleaved rounds: the read is to stay within a few parses and
// linear in the rows.
void BM_NrxReadOfRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  engine::World world;
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  // With 10,000 rows Envelope would be called with 6,000 and 10,000, exactly what the shared text
  // was built from, so that text is copied instead. With 100,000 rows the scale is 60,000.
  const std::string text = rows == 10000 ? TenMegabytes().text : Envelope(rows * 6 / 10, rows);
  state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
  // The parser lives outside the timed lambda so that its buffers are reused between rounds. The
  // parsed root points into it and is good until the next parse.
  simdjson::dom::parser parser;
  bool read = true;
  bench::MeasureInterleaved(
      state, [&] { read = router->Read(text) && read; },
      [&] {
        simdjson::dom::element root;
        if (parser.parse(text).get(root)) read = false;
        benchmark::DoNotOptimize(root);
      });
  if (!read) state.SkipWithError("the price list did not read");
}
BENCHMARK(BM_NrxReadOfRows)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_NrxToJsonOf10MbEnvelope(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  const std::string& text = TenMegabytes().text;
  // ToJson writes what the router holds, so the envelope has to be read in first, outside the
  // timing.
  if (!router->Read(text)) {
    state.SkipWithError("the envelope did not read");
    return;
  }
  // Parsing once up front leaves the bare side with the cost of the dump alone.
  const ordered_json parsed = ordered_json::parse(text);
  std::size_t written = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        std::string name;
        const std::string out = router->ToJson(name);
        // The reported megabytes are those of the text written, not of the text read.
        written = out.size();
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        const std::string out = parsed.dump();
        benchmark::DoNotOptimize(out.data());
      });
  state.counters["megabytes"] = static_cast<double>(written) / 1e6;
}
BENCHMARK(BM_NrxToJsonOf10MbEnvelope)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_NrxArrayToDictionaryOf300x40(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  const char* systems[] = {"арна", "brenna pallith", "tamsk fyrn", "tusvel ravko", "velbrik sorvanta tammor", "лиора"};
  // System names are matched to grid columns by index, so the two columns before the prices get
  // blank names. Column 2 then takes "tamsk fyrn" and column 6 "арна"; six names repeat over 38
  // price columns.
  router->moduleSystemsStandard = {"", ""};
  for (int j = 2; j < 40; ++j) router->moduleSystemsStandard.push_back(systems[j % 6]);
  PriceReaderNrxUpdater3::Grid grid;
  for (int i = 0; i < 300; ++i) {
    std::vector<Opt<std::string>> row(40);
    row[1] = "ШН " + std::to_string(300 + i) + "*720";
    // Prices are texts with a decimal comma: row 1, column 13 holds "1020,3". Column 0 stays unset
    // and column 1 has the module name.
    for (int j = 2; j < 40; ++j) row[j] = std::to_string(1000 + i * 7 + j) + "," + std::to_string(j % 10);
    grid.push_back(std::move(row));
  }
  // The grid is assigned and not moved, because the bare walk still reads it.
  router->stringArray = grid;
  bench::MeasureBesideBare(
      state, [&] { benchmark::DoNotOptimize(router->ArrayToDictionary()); },
      [&] {
        float sum = 0;
        for (const auto& row : grid)
          for (std::size_t j = 2; j < row.size(); ++j) {
            float value = 0;
            // An unset cell is tested before it is dereferenced. The walk covers 300 rows of 38
            // prices, 11,400 cells.
            if (row[j] && router_kit::ParseDecimal(*row[j], value, true)) sum += value;
          }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["keys"] = static_cast<double>(router->furnituresPrices->size());
}
BENCHMARK(BM_NrxArrayToDictionaryOf300x40)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_NrxSetArticlesOf10000(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  std::vector<NRXArticleJson> articles;
  const char* kinds[] = {"Фасад ШН ", "Корпус ШН ", "Столешница дуб ", "МС Zoltry тумба ", "Шкаф "};
  for (int i = 0; i < 10000; ++i) {
    NRXArticleJson a;
    // The running number makes all 10,000 names distinct, although they share five beginnings:
    // article 6 is "Корпус ШН 6".
    a.name = kinds[i % 5] + std::to_string(i);
    a.artikul = "A-" + std::to_string(i);
    a.module = "ШН " + std::to_string(i);
    a.color = "Белый";
    a.collection = "Арна";
    a.price = static_cast<float>(1000 + i);
    articles.push_back(std::move(a));
  }
  bench::MeasureBesideBare(
      state, [&] { router->SetArticles(articles); },
      [&] {
        std::unordered_map<std::string, std::string> bare;
        bare.reserve(articles.size());
        // Name and article number are dereferenced unchecked, which holds because the loop above
        // sets both on each article. Reserving beforehand keeps rehashing out of the bare time.
        for (const NRXArticleJson& a : articles) bare.emplace(router_kit::Lower(*a.name), *a.artikul);
        benchmark::DoNotOptimize(bare.size());
      });
  state.counters["keys"] = static_cast<double>(router->nrxArticles->size());
}
BENCHMARK(BM_NrxSetArticlesOf10000)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
