// Benchmarks of the parametric facades and the constructor configurations, each with its ratio to
// the bare operation measured beside it in the same run:
// - Rebake of a facade of 9 parts with 3 materials each, against one bare combine of the same
//   meshes (merged, with matrices);
// - updating the 30 facades of a kitchen set (resize, place, bake), against 30 plain transform
//   writes;
// - ParceFromJson of a company file against a bare parse of the same text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "constructors/facades/FacadeAttacmentData.h"
#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/room/FacadeObject.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Facade::FacadeAttacmentData;
using Facade::FacadeObject;

// A cube whose six faces are three submeshes (two faces each).
engine::Mesh* ThreeMaterialCube() {
  // The primitive is handed out as const, so the submeshes are cut in a copy and the engine's own
  // cube keeps its single index list.
  const engine::Mesh* cube = engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
  engine::Mesh* m = engine::Mesh::Copy(*cube);
  const std::vector<int> all = cube->GetTriangles();
  m->SetSubMeshCount(3);
  // A cube of 12 triangles has 36 indices, so each submesh takes 12 of them: 4 triangles, or two
  // faces. The cut has to fall on a multiple of 3, or a triangle would be split between two
  // submeshes.
  const std::size_t third = all.size() / 3;
  for (int s = 0; s < 3; ++s)
    m->SetTriangles(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(third * s),
                                     all.begin() + static_cast<std::ptrdiff_t>(third * (s + 1))),
                    s);
  return m;
}

// A nine-part facade; every part a cube with three materials.
FacadeObject* Facade9x3(const std::string& name, engine::Mesh* mesh, const std::vector<engine::Material*>& mats) {
  // Builds the facade from the outside in: root and component first, then the nine parts into
  // their slots, and InitElements last, once every slot holds an object with its mesh and
  // materials.
  SceneObject* root = SceneObject::Create(name);
  auto* f = root->AddComponent<FacadeObject>();
  // Size is given through the local scale alone and no position is set here. All parts share one
  // mesh and the same material pointers, so a change to either would show in every part.
  auto part = [&](const Vector3& size) {
    SceneObject* go = SceneObject::Create("part");
    go->GetTransform().SetParent(&root->GetTransform(), false);
    go->GetTransform().SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(mats);
    return go;
  };
  // Corners are c × c, and the lines between them are as thick as the corners: 0.3 + 2 × 0.05
  // gives a width of 0.4, and 0.5 + 2 × 0.05 a height of 0.6. The centre is half as deep as the
  // frame, 0.01 against 0.02.
  const float c = 0.05f, d = 0.02f;
  f->lTopCorner = part({c, c, d});
  f->rTopCorner = part({c, c, d});
  f->lBotCorner = part({c, c, d});
  f->rBotCorner = part({c, c, d});
  f->topLine = part({0.3f, c, d});
  f->botLine = part({0.3f, c, d});
  f->leftLine = part({c, 0.5f, d});
  f->rightLine = part({c, 0.5f, d});
  f->center = part({0.3f, 0.5f, 0.01f});
  f->InitElements();
  return f;
}

// Makes one material per submesh of ThreeMaterialCube, in submesh order. Each call creates new
// ones, so a benchmark calls it once and passes the same list to all its facades.
std::vector<engine::Material*> ThreeMaterials() {
  std::vector<engine::Material*> mats;
  for (const char* name : {"Frame", "Edge", "Panel"}) {
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(name);
    mats.push_back(m);
  }
  return mats;
}

void BM_RebakeNinePartsThreeMaterials(benchmark::State& state) {
  engine::World world;
  const std::vector<engine::Material*> mats = ThreeMaterials();
  engine::Mesh* mesh = ThreeMaterialCube();
  FacadeObject* f = Facade9x3("Door", mesh, mats);
  // The size is set before the part matrices are read below. The entries are not refreshed later,
  // so resizing after that point would leave the bare combine with outdated placements.
  f->Width(0.6f);
  f->Height(0.9f);
  // The bare combine: the same 27 submeshes placed by the same matrices into one mesh.
  std::vector<engine::CombineInstance> entries;
  // Local-to-world of a part followed by world-to-local of the root gives the part relative to the
  // root: with the root at x = 5 and a part at x = 5.3, the entry places it at 0.3.
  const engine::Matrix4x4 toRoot = f->GetTransform().GetWorldToLocalMatrix();
  for (int slot = 0; slot < FacadeObject::kSingle; ++slot)
    for (int s = 0; s < 3; ++s)
      entries.push_back({mesh, s, toRoot * f->Part(slot)->GetTransform().GetLocalToWorldMatrix()});
  engine::Mesh* bare = engine::Mesh::Create("bare");
  bench::Samples rebake, combine;
  // Both operations run inside the benchmark's own timed loop, so its reported time is their sum.
  // The separate costs are in the counters.
  for (auto _ : state) {
    rebake.Time([&] { f->Rebake(); });
    combine.Time([&] { bare->CombineMeshes(entries, true, true); });
    benchmark::DoNotOptimize(f->MF()->GetSharedMesh());
  }
  state.counters["bare_combine_ms"] = combine.Median();
  state.counters["rebake_ms"] = rebake.Median();
  state.counters["x_bare"] = rebake.Median() / combine.Median();
}
BENCHMARK(BM_RebakeNinePartsThreeMaterials)->Unit(benchmark::kMicrosecond);

void BM_UpdateKitchenSet30Facades(benchmark::State& state) {
  engine::World world;
  const std::vector<engine::Material*> mats = ThreeMaterials();
  engine::Mesh* mesh = ThreeMaterialCube();
  SceneObject* set = SceneObject::Create("Kitchen");
  std::vector<FacadeAttacmentData*> places;
  for (int i = 0; i < 30; ++i) {
    SceneObject* go = SceneObject::Create("place");
    go->GetTransform().SetParent(&set->GetTransform(), false);
    // Ten places to a row, three rows: i = 13 is column 3 of row 1, so x = 1.8 and y = 0.8.
    go->GetTransform().SetLocalPosition({0.6f * static_cast<float>(i % 10), 0.8f * static_cast<float>(i / 10), 0.3f});
    go->GetTransform().SetLocalScale({0.58f, 0.7f, 0.02f});
    auto* place = go->AddComponent<FacadeAttacmentData>();
    FacadeObject* f = Facade9x3("Door", mesh, mats);
    // The link is made in both directions, and the bare writes below reach the facade through the
    // place's side of it.
    f->FacadeADRef = place;
    place->FacadeRef(f);
    place->SetOverhangs(0.001f, 0.001f, 0.002f, 0.002f);
    places.push_back(place);
  }
  bench::Samples update, writes;
  float step = 0;
  for (auto _ : state) {
    // Climbs by 0.01 and returns to 0 once past 0.05, so two iterations in a row never write the
    // same position.
    step = step > 0.05f ? 0 : step + 0.01f;
    update.Time([&] {
      for (FacadeAttacmentData* p : places) p->UpdateFacade(nullptr);
    });
    // Runs after the update and moves the same facades, all to one point, so the next iteration's
    // update starts with them away from their places.
    writes.Time([&] {
      for (FacadeAttacmentData* p : places) p->FacadeRef()->GetTransform().SetPosition(Vector3(step, 0, 0));
    });
  }
  state.counters["bare_writes_ms"] = writes.Median();
  state.counters["update_ms"] = update.Median();
  state.counters["x_bare"] = update.Median() / writes.Median();
}
BENCHMARK(BM_UpdateKitchenSet30Facades)->Unit(benchmark::kMillisecond);

// A company file of 50 companies, each with nine handle presets, two legs presets, an apron and
// two facade entries.
std::string CompanyFile() {
  std::string handles, legs, aprons, facades;
  for (int c = 0; c < 50; ++c) {
    // The quotes are part of the string, so it can be put straight after a colon as a JSON value.
    const std::string name = "\"Company " + std::to_string(c) + "\"";
    std::string presets;
    for (int p = 0; p < 9; ++p)
      presets +=
          std::string(p ? "," : "") + "{\"handleConfigPresetName\":" + std::to_string(p + 1) +
          ",\"handleConfigTag\":\"pivot\",\"anchor\":1,\"topOverhang\":0.05,\"leftOverhang\":0.02,\"boundSizeX\":0.4,"
          "\"boundSizeY\":0.7,\"handleSizeX\":0.1,\"handleSizeY\":0.02,\"disableHandle\":false}";
    // Empty for the first company and a comma before each later one, which avoids a trailing comma
    // that JSON does not allow.
    const std::string sep = c ? "," : "";
    handles += sep + "{\"configsForCompanyName\":" + name +
               ",\"configsForCompanyRussianName\":\"Компания\",\"universal\":false,"
               "\"handlesConfigsPresets\":[" +
               presets + "]}";
    legs += sep + "{\"configsForCompanyName\":" + name +
            ",\"legsPresets\":[{\"legsCount\":4,\"leftOffset\":0.05},"
            "{\"legsCount\":6,\"moduleName\":\"Большой\",\"backOffset\":0.04}]}";
    aprons += sep + "{\"configsForCompanyName\":" + name + ",\"arpronFwdOffset\":0.02}";
    facades += sep + "{\"companyName\":" + name +
               ",\"facadesConfigs\":[{\"isUniversal\":true,\"leftOverhang\":0.001},"
               "{\"targetFurnitureName\":\"Шкаф\",\"topOverhang\":0.002}]}";
  }
  return "{\"compositeGarnitureHandlesConfigs\":[" + handles + "],\"legsConfigs\":[" + legs +
         "],\"arpronConfigPreset\":[" + aprons + "],\"facadesConfigs\":[" + facades + "]}";
}

void BM_ParceFromJsonCompanyFile(benchmark::State& state) {
  engine::World world;
  auto* manager = SceneObject::Create("Configs")->AddComponent<CunstructorConfigsManager>();
  // Built once, outside the loop, so that neither sample includes the string building and both
  // parse identical text.
  const std::string text = CompanyFile();
  bench::Samples parce, bare;
  for (auto _ : state) {
    // One manager serves all iterations, so from the second one on it parses a text it has already
    // been given.
    parce.Time([&] { manager->ParceFromJson(text); });
    bare.Time([&] { benchmark::DoNotOptimize(engine::JsonParse(text)); });
  }
  // Counts bytes, not characters: in UTF-8 each Cyrillic letter of the names takes two.
  state.counters["file_kb"] = static_cast<double>(text.size()) / 1024.0;
  state.counters["bare_parse_ms"] = bare.Median();
  state.counters["parce_ms"] = parce.Median();
  state.counters["x_bare"] = parce.Median() / bare.Median();
}
BENCHMARK(BM_ParceFromJsonCompanyFile)->Unit(benchmark::kMicrosecond);

}  // namespace
