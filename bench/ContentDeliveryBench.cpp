// Models and pictures from the content server: reading a 20,000-entry version list (against a bare
// nlohmann-json parse of the same text), its lookup map of 50,000 entries with repeated names
// (against bare map inserts), a bundle read into a model (against a bare tinygltf load of the
// same bytes), 2,000 pictures through the texture loader's cache (against bare stb decodes), and
// cache churn at 50 entries (against bare map operations), the bundle loader's frame step with
// 1,000 waiting requests (against a bare walk of as many entries), and the texture loader's
// freeing pass and admission count over 1,000 entries (against a bare loop over as many). Inputs
// are made before any timing.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <tiny_gltf.h>

#include "content/BundlesLoader.h"
#include "content/IBundleCallback.h"
#include "content/ServerFiles.h"
#include "content/TexturesLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/DemoContentPack.h"
#include "engine/scene/World.h"
#include "tests/support/GlbWriter.h"

namespace {

using namespace DuduverudIzeriv;

// When repeatEvery is above 0, each entry at a multiple of it reuses the name just before it: with
// 10, entry 10 is named model_9 and entry 20 model_19, so repeats sit next to each other and no
// entry is named model_10. With 0 every name is distinct.
std::string VersionList(int entries, int repeatEvery) {
  std::string text = R"({"files":[)";
  for (int i = 0; i < entries; ++i) {
    // Entry 0 is left out of the repeats because it has no predecessor; without the i > 0 test its
    // id would be -1.
    const int id = repeatEvery > 0 && i % repeatEvery == 0 && i > 0 ? i - 1 : i;
    if (i) text += ",";
    // Folder, time and size follow i, not id, so a repeated name carries different data: model_9
    // comes once with size 1009 and again with size 1010. That lets a reader tell which of the two
    // a map has kept.
    text += R"({"name":"model_)" + std::to_string(id) + R"(_android","variants":[{"dir":"/Fab)" + std::to_string(i % 40) +
            R"(","time":)" + std::to_string(1700000000 + i) + R"(,"size":)" + std::to_string(1000 + i) + "}]}";
  }
  return text + "]}";
}

// Both sides read the same string, so the ratio shows what turning the text into typed entries
// costs beyond plain parsing.
void BM_ReadAVersionListOf20000Entries(benchmark::State& state) {
  const std::string text = VersionList(20000, 0);
  bench::Samples read, bare;
  for (auto _ : state) {
    read.Time([&] { benchmark::DoNotOptimize(engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(text)); });
    bare.Time([&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
  }
  state.counters["read_ms"] = read.Median();
  state.counters["bare_parse_ms"] = bare.Median();
  state.counters["x_bare_parse"] = read.Median() / bare.Median();
}
BENCHMARK(BM_ReadAVersionListOf20000Entries)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ToDictionaryOf50000EntriesWithRepeats(benchmark::State& state) {
  const auto list = engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(VersionList(50000, 10));
  // Tests only the parity of the name's length, so the filter's own cost stays tiny.
  // model_42_android has 16 characters and passes, model_7_android has 15 and does not; dropping
  // the 8-character suffix would not change either answer.
  const auto inCatalog = [](const std::string& model) { return model.size() % 2 == 0; };
  bench::Samples map, bare;
  for (auto _ : state) {
    map.Time([&] { benchmark::DoNotOptimize(list.ToDictionary(inCatalog)); });
    bare.Time([&] {
      std::map<std::string, Serialization::ServerFileData> out;
      // insert_or_assign lets the last of several equal names win, where emplace would keep the
      // first. Entries 10, 20 and so on up to 49990 repeat a name, 4,999 in all, so the map ends
      // with 45,001 keys.
      for (const Serialization::ServerFileData& f : list.files) out.insert_or_assign(f.name, f);
      benchmark::DoNotOptimize(out);
    });
  }
  state.counters["to_dictionary_ms"] = map.Median();
  state.counters["bare_insert_ms"] = bare.Median();
  state.counters["x_bare_insert"] = map.Median() / bare.Median();
}
BENCHMARK(BM_ToDictionaryOf50000EntriesWithRepeats)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ABundleReadIntoAModel(benchmark::State& state) {
  engine::World world;
  testing_support::GlbWriter glb("model");
  const int root = glb.AddGroup("Chair");
  // The 200 boxes stand 0.1 apart along x under one group, and the material names cycle from M0 to
  // M7, which gives 25 boxes to each name.
  for (int i = 0; i < 200; ++i)
    glb.AddBox({"Part" + std::to_string(i), "M" + std::to_string(i % 8), {i * 0.1f, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 1, 1, 1}}, 0, root);
  const std::vector<std::uint8_t> bytes = glb.Data();
  bench::Samples load, bare;
  for (auto _ : state) {
    engine::AssetBundle* bundle = nullptr;
    load.Time([&] { bundle = engine::AssetBundle::LoadFromMemory(bytes, "chair_android"); });
    // Unloading and destroying happen between the two timed parts, so bundle_ms holds the read
    // alone. The tinygltf model below dies inside its lambda, so the bare figure includes freeing
    // it.
    bundle->Unload(true);
    engine::Object::DestroyImmediate(bundle);
    bare.Time([&] {
      tinygltf::TinyGLTF loader;
      tinygltf::Model model;
      std::string err, warn;
      benchmark::DoNotOptimize(loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size())));
    });
  }
  state.counters["bundle_ms"] = load.Median();
  state.counters["bare_tinygltf_ms"] = bare.Median();
  state.counters["x_bare_tinygltf"] = load.Median() / bare.Median();
}
BENCHMARK(BM_ABundleReadIntoAModel)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every model bundle of the demo factory's content pack (the demo catalogs' pieces, doors and
// windows), each read into a model and unloaded, against a bare tinygltf load of the same bytes.
// Interleaved rounds, "ratio_to_bare" the median of the rounds' ratios.
void BM_TheDemoPacksModelBundlesReadIntoModels(benchmark::State& state) {
  engine::World world;
  const std::filesystem::path& pack = testing_support::DemoContentPack::Folder();
  // An empty path means there is no pack to read. SkipWithError has to come before the return,
  // since the library expects a benchmark that leaves without running its loop to have been
  // skipped.
  if (pack.empty()) {
    state.SkipWithError(testing_support::DemoContentPack::Error().c_str());
    return;
  }
  std::vector<std::vector<std::uint8_t>> bundles;
  std::size_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
    const std::string name = entry.path().filename().string();
    // The length test must come first: size() is unsigned, so size() - 8 would wrap round for a
    // shorter name and compare would throw. For chair_android, 13 characters, the comparison
    // starts at index 5.
    if (!entry.is_regular_file() || name.size() < 8 || name.compare(name.size() - 8, 8, "_android") != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Whole files are taken into memory here, so disk reads stay out of both measured sides.
    bundles.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += bundles.back().size();
  }
  if (bundles.empty()) {
    state.SkipWithError("the pack has no model bundles");
    return;
  }
  bench::MeasureInterleaved(
      state,
      [&] {
        for (const std::vector<std::uint8_t>& data : bundles) {
          // The bundles all load under one name, which works out because each is unloaded and
          // destroyed before the next is read. Unlike in the single-bundle benchmark, that release
          // is part of the measured time.
          engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(data, "demo_android");
          if (!bundle) continue;
          bundle->Unload(true);
          engine::Object::DestroyImmediate(bundle);
        }
      },
      [&] {
        for (const std::vector<std::uint8_t>& data : bundles) {
          tinygltf::TinyGLTF loader;
          tinygltf::Model model;
          std::string err, warn;
          benchmark::DoNotOptimize(
              loader.LoadBinaryFromMemory(&model, &err, &warn, data.data(), static_cast<unsigned>(data.size())));
        }
      });
  // This counts the files found, including any for which LoadFromMemory gave null and the loop
  // moved on.
  state.counters["bundles"] = static_cast<double>(bundles.size());
  state.counters["megabytes"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_TheDemoPacksModelBundlesReadIntoModels)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TextureCacheChurnAt50Entries(benchmark::State& state) {
  engine::World world;
  TexturesLoader* loader = engine::SceneObject::Create("TexturesLoader")->AddComponent<TexturesLoader>();
  std::vector<std::string> names;
  for (int i = 0; i < 2000; ++i) names.push_back("Furniture/Fab/" + std::to_string(i) + ".png");
  bench::Samples churn, bare;
  for (auto _ : state) {
    churn.Time([&] {
      // A null picture keeps decoding out of the figure, leaving only the cache's bookkeeping for
      // 2,000 distinct names.
      for (const std::string& name : names) loader->AddTextureToCache(name, nullptr);
    });
    bare.Time([&] {
      std::map<std::string, int> cache;
      for (std::size_t i = 0; i < names.size(); ++i) {
        // Room is made before the insert, so the map never exceeds 50 entries. The victim is the
        // first key in name order, not the oldest; with 2,000 distinct names, 1,950 of the inserts
        // erase one.
        if (cache.size() >= 50) cache.erase(cache.begin());
        cache[names[i]] = static_cast<int>(i);
      }
      benchmark::DoNotOptimize(cache);
    });
    // Clearing sits outside both timed parts, because the next round adds the same 2,000 names
    // again.
    loader->ForceClearTextures();
  }
  state.counters["churn_ms"] = churn.Median();
  state.counters["bare_map_ms"] = bare.Median();
  state.counters["x_bare_map"] = churn.Median() / bare.Median();
}
BENCHMARK(BM_TextureCacheChurnAt50Entries)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_2000PicturesDecodedForTheCache(benchmark::State& state) {
  engine::World world;
  engine::Texture2D picture(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, engine::Color(x / 64.0f, y / 64.0f, 0.5f, 1));
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  TexturesLoader* loader = engine::SceneObject::Create("TexturesLoader")->AddComponent<TexturesLoader>();
  bench::Samples kept, bare;
  for (auto _ : state) {
    kept.Time([&] {
      // Only 50 names are used, "0" to "49", so each is given the same picture 40 times in a pass.
      for (int i = 0; i < 2000; ++i) loader->AddAdditionalTexture(std::to_string(i % 50), png);
    });
    bare.Time([&] {
      for (int i = 0; i < 2000; ++i) {
        int w = 0, h = 0, n = 0;
        // The final 4 asks stb for RGBA whatever the file holds, so each decode fills 64 * 64 * 4
        // = 16,384 bytes; n still reports the file's own channel count.
        stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
      }
    });
  }
  state.counters["loader_ms"] = kept.Median();
  state.counters["bare_stb_ms"] = bare.Median();
  state.counters["x_bare_stb"] = kept.Median() / bare.Median();
}
BENCHMARK(BM_2000PicturesDecodedForTheCache)->Unit(benchmark::kMillisecond)->Iterations(5);

// A receiver has to be a component, so that AddComponent can make it, and an IBundleCallback, so
// that the loader accepts it. Its empty handler adds no work of its own to the frames.
class Waiting : public engine::Component, public IBundleCallback {
 public:
  void OnBundleLoaded(const BundleContainer&) override {}
  bool SetURL(const std::string&) override { return true; }
};

void BM_FrameStepWith1000WaitingRequests(benchmark::State& state) {
  engine::World world;
  BundlesLoader* loader = BundlesLoader::Instance();
  for (int i = 0; i < 1000; ++i) {
    auto* receiver = engine::SceneObject::Create("R")->AddComponent<Waiting>();
    // Every receiver asks for a different URL, so no two requests could be answered by one bundle.
    loader->TryGetBundleContainer("Fab/model_" + std::to_string(i), receiver);
  }
  // Two untimed frames let first-frame work pass before the measuring starts.
  world.StepFrames(2);
  struct Entry {
    std::string url;
    bool done = false;
    void* receiver = nullptr;
  };
  std::vector<Entry> bare(1000);
  // The receiver pointer is only compared with null, never followed, so the entry's own address
  // will do.
  for (int i = 0; i < 1000; ++i) bare[i] = {"Fab/model_" + std::to_string(i), false, &bare[i]};
  bench::Samples step, walk, empty;
  // Made after the set-up above, so none of the receivers is created while this world exists. Its
  // step time shows how much of a frame is spent without any requests.
  engine::World idle;
  for (auto _ : state) {
    step.Time([&] { world.StepFrames(1); });
    walk.Time([&] {
      int waiting = 0;
      // Each true condition adds 1, and every entry meets all three, so waiting comes to 1000 and
      // no test is cut short.
      for (const Entry& e : bare) waiting += !e.done && e.receiver != nullptr && !e.url.empty();
      benchmark::DoNotOptimize(waiting);
    });
    empty.Time([&] { idle.StepFrames(1); });
  }
  state.counters["frame_ms"] = step.Median();
  state.counters["bare_walk_ms"] = walk.Median();
  state.counters["empty_frame_ms"] = empty.Median();
  state.counters["x_bare_walk"] = step.Median() / walk.Median();
  state.counters["waiting"] = static_cast<double>(loader->pendingRequests.size());
}
BENCHMARK(BM_FrameStepWith1000WaitingRequests)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_FreeingPassAndAdmissionOver1000Entries(benchmark::State& state) {
  engine::World world;
  TexturesLoader* loader = engine::SceneObject::Create("TexturesLoader")->AddComponent<TexturesLoader>();
  // The limit is raised above the 1,000 entries before they are added, so that filling the cache
  // need not push earlier ones out.
  loader->texutresCacheSize = 2000;
  for (int i = 0; i < 1000; ++i) {
    TextureContainer* entry = loader->AddTextureToCache("Furniture/Fab/" + std::to_string(i) + ".png", nullptr);
    // Entries 0, 10, 20 and so on are loading, 100 in all, and every third is in use, 334 in all;
    // the 34 multiples of 30 are both.
    entry->isLoading = i % 10 == 0;
    entry->isUsing = i % 3 == 0;
  }
  struct Entry {
    float updateTime = 0;
    bool isUsing = false, isShowing = false, isLoading = false, hasPicture = false;
  };
  std::vector<Entry> bare(1000);
  for (int i = 0; i < 1000; ++i) bare[i] = {0, i % 3 == 0, false, i % 10 == 0, false};
  bench::Samples pass, loop;
  for (auto _ : state) {
    pass.Time([&] {
      benchmark::DoNotOptimize(loader->FreeIdleTextures());
      benchmark::DoNotOptimize(loader->CalculateLoadedAmount());
    });
    loop.Time([&] {
      int freed = 0, loading = 0;
      for (const Entry& e : bare) {
        // hasPicture is false throughout, matching the null pictures above, so the chain stops at
        // its first test and freed stays 0, while loading reaches 100.
        freed += e.hasPicture && !e.isUsing && !e.isShowing && !e.isLoading && e.updateTime > 60;
        loading += e.isLoading;
      }
      benchmark::DoNotOptimize(freed);
      benchmark::DoNotOptimize(loading);
    });
  }
  state.counters["pass_ms"] = pass.Median();
  state.counters["bare_loop_ms"] = loop.Median();
  state.counters["x_bare_loop"] = pass.Median() / loop.Median();
}
BENCHMARK(BM_FreeingPassAndAdmissionOver1000Entries)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
