#pragma once
// The program's start scene on the demo factory's content with a number of the catalog's plain
// pieces placed on a grid over the default room's floor and past it (32 to a row), every model
// arrived; for the benchmarks of the furnished program. Made outside every timing. Given a number
// of rooms to a side, the plan's walls are first replaced by that square grid of 3 m rooms and the
// pieces spread evenly over it.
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
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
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

// Replaces the walls of the plan's first floor by a grid of `side` × `side` rooms of 3 m.
inline bool DrawRoomGrid(int side) {
  using namespace DuduverudIzeriv;
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  PlanArea* area = plan ? plan->Area() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->FirstFloor() : nullptr;
  if (!floor) return false;
  floor->DestroyWalls();
  auto self = floor->shared_from_this();
  std::vector<std::shared_ptr<PlanArea::Node>> nodes;
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x)
      nodes.push_back(std::make_shared<PlanArea::Node>(engine::Vector2(3.0f * x, 3.0f * y), self));
  auto at = [&](int x, int y) { return nodes[static_cast<std::size_t>(y * (side + 1) + x)]; };
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x) {
      if (x < side) PlanArea::Wall::Create(at(x, y), at(x + 1, y), self, "");
      if (y < side) PlanArea::Wall::Create(at(x, y), at(x, y + 1), self, "");
    }
  floor->RcalculateRooms(*nodes.front());
  return true;
}

// Where the `i`-th of `n` pieces stands spread over the grid of `side` rooms (world units).
inline engine::Vector3 PlaceInGrid(int i, int n, int side, float height) {
  using namespace DuduverudIzeriv;
  int columns = 1;
  while (columns * columns < n) ++columns;
  const float step = 3.0f * static_cast<float>(side) / static_cast<float>(columns);
  const engine::Vector3 local((static_cast<float>(i % columns) + 0.5f) * step, 0,
                              (static_cast<float>(i / columns) + 0.5f) * step);
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  PlanArea::PlanFloor* floor = plan && plan->Area() ? plan->Area()->FirstFloor() : nullptr;
  engine::Vector3 world = floor && floor->trs.Exists() ? floor->trs->TransformPoint(local) : local;
  world.y = height;
  return world;
}

// The program with `pieces` pieces placed and their models arrived; `error` says what failed.
struct FurnishedProgram {
  std::unique_ptr<testing_support::ContentRootScope> root;
  std::unique_ptr<testing_support::StartSceneFixture> program;
  std::string error;
  // The model address of each piece, and the piece, in placing order.
  std::vector<std::string> urls;
  std::vector<engine::Handle<DuduverudIzeriv::RoomObject>> placed;

  explicit FurnishedProgram(int pieces, int roomsToASide = 0) {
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
    // Nothing is drawn while the program is furnished (a drawn frame of thousands of pieces takes
    // seconds on the software rasteriser); the usual headless drawing comes back at the end.
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (render) render->SetHeadlessScreenEvery(1 << 30);
    if (!WaitForTheCatalogs(*program)) {
      error = "the catalogs did not load";
      return;
    }
    if (roomsToASide > 0) {
      if (!DrawRoomGrid(roomsToASide)) {
        error = "the program has no plan to draw rooms in";
        return;
      }
      program->Frames(10);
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
        if (roomsToASide > 0)
          piece->GetTransform().SetPosition(PlaceInGrid(i, pieces, roomsToASide, p.y));
        else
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
    if (render) render->SetHeadlessScreenEvery(engine::RenderSystem::kHeadlessScreenEvery);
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
