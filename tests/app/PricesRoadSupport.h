#pragma once
// What the price, estimate and order roads through the program's start scene share: stepping until
// a condition holds (bounded by wall time), the catalogs loaded, a piece placed through the editor
// with a plain box as its model, clicks as input-script steps, objects under a canvas, the fields
// of a form body and the open alerts.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/StartSceneFixture.h"

namespace prices_road {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

inline bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

inline bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// Places the item through the editor, handing it a plain box model when its bundle is asked for.
inline FurnitureController* Place(StartSceneFixture& program, Furniture* item) {
  BundlesLoader::Instance()->downloadBundles = false;
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
  for (int i = 0; i < 300; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (std::find(queued.begin(), queued.end(), item->GetUrl()) != queued.end()) {
      engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
      model->SetName(item->name);
      model->AddComponent<FurnitureController>();
      BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), model);
      program.Frames(3);
      RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
      return ro ? ro->furnitureController.Get() : nullptr;
    }
    program.Frames(1);
  }
  return nullptr;
}

// A press and release on the centre of the object.
inline std::string Click(const engine::SceneObject& o) {
  EXPECT_TRUE(o.ActiveInHierarchy()) << o.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

inline engine::SceneObject* Under(const std::string& root, const std::string& path) {
  engine::SceneObject* canvas = engine::SceneObject::Find(root);
  EXPECT_NE(canvas, nullptr) << root;
  engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
  EXPECT_NE(found, nullptr) << path;
  return found ? &found->GetSceneObject() : nullptr;
}

inline std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start < body.size()) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                        eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

inline std::vector<std::string> Alerts() {
  std::vector<std::string> texts;
  if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
    for (const engine::ui::DialogAlert* a : dialogs->OpenDialogs()) texts.push_back(a->GetTitle() + "|" + a->GetBody());
  return texts;
}

}  // namespace prices_road
