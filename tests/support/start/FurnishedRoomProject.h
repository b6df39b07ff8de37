#pragma once
// The project text of the start room furnished with the demo factory's plain furniture: the program
// started on the demo content pack, `count` items of its catalogs (doors and windows left out)
// set on a grid over the room's floor, every model arrived, the project written as the program
// writes it for a render order (RoomManager::SerializeToJson), its camera brought in
// as a person orbits in (4.5 m from the middle of the furniture, 50° down, 20° round). Header-only: a test program that uses it links app_lib, test_support_start and
// tools_demo_factory.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace testing_support {

// The project text, or empty with `error` saying what failed.
inline std::string FurnishedRoomProjectJson(int count, std::string& error) {
  using namespace DuduverudIzeriv;
  if (DemoContentPack::Folder().empty()) {
    error = "no demo pack: " + DemoContentPack::Error();
    return {};
  }
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program;
  if (!program.Built()) {
    error = program.Error();
    return {};
  }
  if (!StepFramesUntil(program, [] {
        const CatalogLoader* l = CatalogLoader::Instance();
        return l && l->CatalogLoaded && !l->IsLoading();
      }, 120)) {
    error = "the catalogs did not load";
    return {};
  }
  std::vector<Furniture*> items;
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        // The cornice, the extending table and the pot came to the catalogs after this room was
        // composed: left out, the room keeps the pieces its pictures are checked against.
        if (item.Factory() == demo_factory::kCompanyName && item.type == FurnitureType::Simple &&
            catalog->name != "Двери и окна" && item.name != "Карниз" && item.name != "Раздвижной стол" &&
            item.name != "Кастрюля")
          items.push_back(&item);
  if (items.empty()) {
    error = "the demo catalogs hold no furniture";
    return {};
  }
  // Each item is dropped where the room's drop goes, waited for until its model is in and then
  // set on its place of the grid, so that the next one drops onto a free floor.
  constexpr int kColumns = 5;
  for (int i = 0; i < count; ++i) {
    // Every third item of the list, so that the room holds many kinds.
    Furniture* item = items[static_cast<std::size_t>(i * 3) % items.size()];
    RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
    const engine::Handle<RoomObject> dropped(RoomTestGUI::Instance()->CurrentRoomObject.Get());
    const std::string url = item->GetUrl();
    if (!StepFramesUntil(program, [&] {
          const auto c = BundlesLoader::Instance()->FindContainer(url);
          return c && c->IsDone();
        }, 60)) {
      error = "the model of " + url + " did not arrive";
      return {};
    }
    program.Frames(2);
    if (RoomObject* placed = dropped.Get()) {
      const engine::Vector3 p = placed->GetTransform().GetPosition();
      placed->GetTransform().SetPosition({-6.6f + static_cast<float>(i % kColumns) * 0.8f, p.y,
                                          -6.4f + static_cast<float>(i / kColumns) * 0.9f});
    }
    program.Frames(1);
  }
  program.Frames(10);
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  if (!plan) {
    error = "the program has no plan";
    return {};
  }
  nlohmann::json project = nlohmann::json::parse(plan->SerializeToJson(false), nullptr, false);
  if (!project.is_object() || !project.contains("camData")) {
    error = "the project holds no camera";
    return {};
  }
  const engine::Vector3 target(-5.0f, 0.5f, -4.6f);
  const engine::Quaternion rotation = engine::Quaternion::Euler(50.0f, 20.0f, 0.0f);
  const engine::Vector3 eye = target - (rotation * engine::Vector3::Forward()) * 4.5f;
  auto vector = [](const engine::Vector3& v) { return nlohmann::json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; };
  nlohmann::json& camera = project["camData"];
  camera["isOrthographic"] = false;
  camera["targetPos"] = vector(target);
  camera["position"] = vector(eye);
  camera["rotation"] = {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}};
  camera["desiredDistance"] = 4.5f;
  return project.dump();
}

}  // namespace testing_support
