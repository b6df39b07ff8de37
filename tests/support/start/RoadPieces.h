// Set-ups the start-scene tests share when they work on one placed piece: a served catalog
// merged into the program's registry and the browser's main list shown, a stand-in model delivered for an item, the item placed and
// selected through the room editor (its model delivered first, or arriving after the request), and
// the selected piece's settings panel shown.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/DescriptionMenu.h"

namespace testing_support {

// Merges a catalog text into the program's registry, as a catalog file served to it would be.
inline DuduverudIzeriv::FurnitureData* MergeCatalogText(const char* json) {
  using namespace DuduverudIzeriv;
  FurnitureData* registry = FurnitureData::inst();
  if (registry) registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(json));
  return registry;
}

// The catalog browser's main list shown, as the project front shows it once a project is open, and
// three frames after; gives the browser, or nullptr with a test failure when the start scene has
// none.
inline DuduverudIzeriv::CatalogMenuManager* ShowTheMainCatalog(StartSceneFixture& program) {
  DuduverudIzeriv::CatalogMenuManager* menus = DuduverudIzeriv::CatalogMenuManager::inst();
  EXPECT_NE(menus, nullptr) << "the start scene holds the catalog browser";
  if (!menus) return nullptr;
  menus->ShowMainCatalog();
  program.Frames(3);
  return menus;
}

// A cube far from the room with a furniture component: what a piece's model bundle stands for.
inline engine::SceneObject* CubeModel(const std::string& name) {
  using namespace DuduverudIzeriv;
  engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName(name);
  model->GetTransform().SetPosition({500, 500, 500});
  model->AddComponent<FurnitureController>();
  return model;
}

// Delivers `model` as the item's bundle, places the item through the editor and lets `frames`
// frames run; gives the placed piece when it is the editor's selection, else nullptr.
inline DuduverudIzeriv::RoomObject* PlaceDelivered(StartSceneFixture& program, DuduverudIzeriv::Furniture& item,
                                                   engine::SceneObject* model, int frames = 4) {
  using namespace DuduverudIzeriv;
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return nullptr;
  BundlesLoader::Instance()->DeliverBundle(item.GetUrl(), model);
  editor->CreateSimpleOrComplexFurniture(&item, false);
  program.Frames(frames);
  return editor->CurrentRoomObject.Exists() ? editor->CurrentRoomObject.Get() : nullptr;
}

// Places the item through the editor, then hands it a plain cube with a furniture component as
// its model bundle, a model arriving after its request; lets `frames` frames run after that and
// gives the placed piece when it is the editor's selection, else nullptr.
inline DuduverudIzeriv::RoomObject* PlaceWithArrivingCube(StartSceneFixture& program, DuduverudIzeriv::Furniture& item,
                                                          int frames = 5) {
  using namespace DuduverudIzeriv;
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return nullptr;
  editor->CreateSimpleOrComplexFurniture(&item, false);
  program.Frames(1);
  engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName(item.name);
  model->AddComponent<FurnitureController>();
  BundlesLoader::Instance()->DeliverBundle(item.GetUrl(), model);
  program.Frames(frames);
  return editor->CurrentRoomObject.Exists() ? editor->CurrentRoomObject.Get() : nullptr;
}

// Opens the selected piece's settings panel (what F2 does) unless it shows; gives the panel when
// it shows after a few frames, else nullptr.
inline DuduverudIzeriv::DescriptionMenu* ShowSelectedSettings(StartSceneFixture& program) {
  using namespace DuduverudIzeriv;
  DescriptionMenu* settings = DescriptionMenu::inst();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!settings || !editor) return nullptr;
  if (!settings->IsShown()) editor->ShowSettings();
  program.Frames(3);
  return settings->IsShown() ? settings : nullptr;
}

}  // namespace testing_support
