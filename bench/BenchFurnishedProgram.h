#pragma once
// The program's start scene on the demo factory's content with a number of the catalog's plain
// pieces placed on a grid over the default room's floor and past it (32 to a row), every model
// arrived; for the benchmarks of the furnished program. Made outside every timing.
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "scene/room/RoomObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace bench {

// Steps the program until its catalogs are loaded (at most 120 frames); false if they are not.
inline bool WaitForTheCatalogs(testing_support::StartSceneFixture& program) {
  return testing_support::StepFramesUntil(program, [] {
    const DuduverudIzeriv::CatalogLoader* l = DuduverudIzeriv::CatalogLoader::Instance();
    return l && l->CatalogLoaded && !l->IsLoading();
  }, 120);
}

// Steps the program until the model of every address has arrived (at most `seconds`).
inline bool WaitForTheModels(testing_support::StartSceneFixture& program, const std::vector<std::string>& urls,
                             int seconds) {
  return testing_support::StepFramesUntil(program, [&] {
    for (const std::string& url : urls) {
      const auto c = DuduverudIzeriv::BundlesLoader::Instance()->FindContainer(url);
      if (!c || !c->IsDone()) return false;
    }
    return true;
  }, seconds);
}

// The demo factory's plain pieces of the loaded catalogs (no doors or windows), in catalog order.
inline std::vector<DuduverudIzeriv::Furniture*> DemoPlainPieces() {
  using namespace DuduverudIzeriv;
  std::vector<Furniture*> items;
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (item.Factory() == demo_factory::kCompanyName && item.type == FurnitureType::Simple &&
            catalog->name != "Двери и окна")
          items.push_back(&item);
  return items;
}

// The program with `pieces` pieces placed and their models arrived; `error` says what failed.
struct FurnishedProgram {
  std::unique_ptr<testing_support::ContentRootScope> root;
  std::unique_ptr<testing_support::StartSceneFixture> program;
  std::string error;
  // The model address of each piece, and the piece, in placing order.
  std::vector<std::string> urls;
  std::vector<engine::Handle<DuduverudIzeriv::RoomObject>> placed;

  explicit FurnishedProgram(int pieces) {
    using namespace DuduverudIzeriv;
    if (testing_support::DemoContentPack::Folder().empty()) {
      error = "no demo pack: " + testing_support::DemoContentPack::Error();
      return;
    }
    root = std::make_unique<testing_support::ContentRootScope>(testing_support::DemoContentPack::Folder().string());
    program = std::make_unique<testing_support::StartSceneFixture>();
    if (!program->Built()) {
      error = program->Error();
      return;
    }
    if (!WaitForTheCatalogs(*program)) {
      error = "the catalogs did not load";
      return;
    }
    const std::vector<Furniture*> items = DemoPlainPieces();
    if (items.empty()) {
      error = "the demo catalogs hold no pieces";
      return;
    }
    for (int i = 0; i < pieces; ++i) {
      Furniture* item = items[static_cast<std::size_t>(i) % items.size()];
      RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
      if (RoomObject* piece = RoomTestGUI::Instance()->CurrentRoomObject.Get()) {
        const engine::Vector3 p = piece->GetTransform().GetPosition();
        piece->GetTransform().SetPosition({p.x - 2.0f + (i % 32) * 0.45f, p.y, p.z - 1.5f + (i / 32) * 0.75f});
        placed.emplace_back(piece);
      }
      urls.push_back(item->GetUrl());
      if (i % 10 == 9) program->Frames(1);
    }
    if (!WaitForTheModels(*program, urls, 600)) {
      error = "the models did not arrive";
      return;
    }
    program->Frames(10);
  }
  FurnishedProgram(const FurnishedProgram&) = delete;
  FurnishedProgram& operator=(const FurnishedProgram&) = delete;
  ~FurnishedProgram() {
    if (probesOff_) engine::QualitySettings::SetRealtimeReflectionProbes(probesWere_);
  }

  // From here on nothing is drawn, neither the screen nor the room's reflection probe (a capture
  // draws the room six times), and five frames let that settle: the program's own work is measured,
  // not the software rasteriser. The probes' setting comes back when this object goes.
  void DrawNothing() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetHeadlessScreenEvery(1 << 30);
    if (!probesOff_) probesWere_ = engine::QualitySettings::GetRealtimeReflectionProbes();
    probesOff_ = true;
    engine::QualitySettings::SetRealtimeReflectionProbes(false);
    program->Frames(5);
  }

 private:
  bool probesOff_ = false, probesWere_ = false;
};

}  // namespace bench
