#pragma once
// A wardrobe of the user's own for the start-scene tests: made by the start scene's wardrobe
// manager, saved in the settings store under a name, and taken by the registry as a catalog item.

#include <gtest/gtest.h>

#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "engine/scene/World.h"

namespace testing_support {

// The start scene's wardrobe manager, shown or not, or none.
inline DuduverudIzeriv::CupboardManager* TheWardrobeManager() {
  for (auto* m : engine::World::Current().FindObjectsOfType<DuduverudIzeriv::CupboardManager>(true)) return m;
  return nullptr;
}

// A new wardrobe made by `manager` (shown for it, as the wardrobe mode shows it, and hidden again)
// and saved under `name` with a 256 × 256 icon; gives the catalog item the registry makes of it,
// or nullptr with a test failure when the wardrobe was not saved.
inline DuduverudIzeriv::Furniture* SaveANewWardrobe(DuduverudIzeriv::CupboardManager& manager, const std::string& name) {
  manager.GetSceneObject().SetActive(true);
  manager.CreateCupboard();
  const bool saved = manager.SaveCupboardToPlayersPrefs(name, false, 256, 256);
  EXPECT_TRUE(saved) << name;
  manager.ClearCupboard();
  manager.GetSceneObject().SetActive(false);
  if (!saved) return nullptr;
  DuduverudIzeriv::FurnitureData* registry = DuduverudIzeriv::FurnitureData::inst();
  return registry ? registry->CreateFurnitureForCupboard(name, 0) : nullptr;
}

}  // namespace testing_support
