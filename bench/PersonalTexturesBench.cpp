// The personal textures: Base64 of a 1024 px picture for its upload against a bare table encoder,
// the cloud catalog rebuilt from a list of 200 textures against copying their records, and the
// store's list of 20 textures written against a bare JSON dump of the same fields.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/UtilsFiles.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/textures/ApiTextureController.h"
#include "materials/textures/PersonalTextureManager.h"
#include "materials/textures/TexturesSaver.h"

namespace {

using namespace DuduverudIzeriv;

// Three benchmarks each time one texture operation against a minimal equivalent: Base64 encoding,
// rebuilding the cloud catalog and writing the store's list. Inputs are made before the loop; each
// iteration times the real operation, then the plain one with the library's timer paused, and the
// medians give the ratio. The encoders' outputs are compared before timing, and the catalog's
// shape is checked after it.
std::vector<std::uint8_t> Png1024() {
  engine::Texture2D image(1024, 1024, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x)
      image.SetPixel(x, y, engine::Color(static_cast<float>((x * 7 + y) % 255) / 255, static_cast<float>(y % 255) / 255,
                                         static_cast<float>((x ^ y) % 255) / 255, 1));
  image.Apply();
  return image.EncodeToPNG();
}

// The plainest encoder: three bytes to four table characters, padded.
std::string BareBase64(std::span<const std::uint8_t> bytes) {
  static constexpr char kTable[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Reserves the exact padded length, so appending does not reallocate: 4 bytes give (4 + 2) / 3 *
  // 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Takes whole triples only. Writing the test as i + 2 < size also avoids the unsigned wrap that
  // size - 2 would have on empty input.
  for (; i + 2 < bytes.size(); i += 3) {
    // Packs 24 bits and cuts them into four 6-bit indexes: bytes 77, 97, 110 give 19, 22, 5, 46,
    // that is "TWFu".
    const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kTable[v >> 18];
    out += kTable[(v >> 12) & 63];
    out += kTable[(v >> 6) & 63];
    out += kTable[v & 63];
  }
  // One or two bytes remain. The missing bits count as zero and '=' fills the group to four: 77
  // alone gives "TQ==", 77 and 97 give "TWE=".
  if (i < bytes.size()) {
    const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    out += kTable[v >> 18];
    out += kTable[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kTable[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

void BM_UploadBase64Of1024pxPng(benchmark::State& state) {
  const std::vector<std::uint8_t> png = Png1024();
  const std::span<const std::uint8_t> bytes(png.data(), png.size());
  // Equal output shows that both encoders do the same job, without which the ratio would mean
  // nothing.
  if (UtilsFiles::ToBase64(bytes) != BareBase64(bytes)) state.SkipWithError("the encoders disagree");
  bench::Samples encode, bare;
  for (auto _ : state) {
    encode.Time([&] { benchmark::DoNotOptimize(UtilsFiles::ToBase64(bytes)); });
    state.PauseTiming();
    bare.Time([&] { benchmark::DoNotOptimize(BareBase64(bytes)); });
    state.ResumeTiming();
  }
  state.counters["png_kb"] = static_cast<double>(png.size()) / 1024;
  state.counters["ms"] = encode.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = encode.Median() / bare.Median();
}
BENCHMARK(BM_UploadBase64Of1024pxPng)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_CloudCatalogOf200Rebuilt(benchmark::State& state) {
  engine::World world;
  engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  PersonalTextureManager* manager = engine::SceneObject::Create("PersonalTextureManager")->AddComponent<PersonalTextureManager>();
  std::vector<PersonalTextureResponse> list(200);
  for (int i = 0; i < 200; ++i) {
    PersonalTextureResponse& r = list[static_cast<std::size_t>(i)];
    r.id = i + 1;
    r.name = "Текстура " + std::to_string(i);
    // Every fourth texture goes to one subcatalog, 50 against 150, which gives the two subcatalogs
    // checked after the loop.
    r.subCatalog = i % 4 == 0 ? "Узоры" : "Текстуры";
    r.url = "https://textures.example.com/files/" + std::to_string(i) + ".png";
    r.smoothness = 0.2f;
  }
  bench::Samples rebuild, copy;
  for (auto _ : state) {
    rebuild.Time([&] { manager->OnTexturesLoaded(list); });
    state.PauseTiming();
    copy.Time([&] {
      std::vector<MaterialTexture> records;
      // Reserving up front keeps vector growth out of the baseline, which then measures only the
      // four field copies per record.
      records.reserve(list.size());
      for (const PersonalTextureResponse& r : list) {
        MaterialTexture t;
        t.name = r.name;
        t.downloadUrl = r.url;
        t.smoothness = r.smoothness;
        t.metallic = r.metallic;
        records.push_back(std::move(t));
      }
      benchmark::DoNotOptimize(records.data());
    });
    state.ResumeTiming();
  }
  CatalogTexture* cloud = manager->GetCloudCatalog();
  // The same list has been loaded in every iteration, so a count of two also shows that reloading
  // did not pile up repeated subcatalogs.
  if (!cloud || cloud->subcatalogs.size() != 2) state.SkipWithError("the cloud catalog was not built");
  state.counters["ms"] = rebuild.Median();
  state.counters["copy_ms"] = copy.Median();
  state.counters["ratio_to_copy"] = rebuild.Median() / copy.Median();
}
BENCHMARK(BM_CloudCatalogOf200Rebuilt)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_StoreListOf20WrittenAgainstBareDump(benchmark::State& state) {
  std::vector<TextureData> list(20);
  for (int i = 0; i < 20; ++i) {
    list[static_cast<std::size_t>(i)].name = "Текстура " + std::to_string(i);
    // 20 payloads of 200,000 characters make 4 MB. The letters run from A to T and need no JSON
    // escaping.
    list[static_cast<std::size_t>(i)].data = std::string(200000, static_cast<char>('A' + i % 26));
  }
  bench::Samples write, dump;
  for (auto _ : state) {
    write.Time([&] { benchmark::DoNotOptimize(TexturesListToJson(list)); });
    state.PauseTiming();
    dump.Time([&] {
      nlohmann::json all = nlohmann::json::array();
      // A braced list whose elements are all pairs starting with a string becomes a JSON object,
      // so each texture is written as an object with a null info.
      for (const TextureData& t : list) all.push_back({{"name", t.name}, {"data", t.data}, {"info", nullptr}});
      benchmark::DoNotOptimize(all.dump());
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = write.Median();
  state.counters["bare_dump_ms"] = dump.Median();
  state.counters["ratio_to_bare_dump"] = write.Median() / dump.Median();
}
BENCHMARK(BM_StoreListOf20WrittenAgainstBareDump)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
