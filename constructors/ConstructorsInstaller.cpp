#include "constructors/ConstructorsInstaller.h"

#include "constructors/RoomObjectConstructors.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "constructors/cupboard/CupboardCoverManager.h"
#include "constructors/cupboard/CupboardManager.h"
#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

// The wardrobe's scene-set values: the size of a new wardrobe.
constexpr float kCupboardHeight = 2.4f, kCupboardWidth = 2.0f, kCupboardLength = 0.6f;

CupboardGeometryBaker& Baker() {
  static CupboardGeometryBaker baker;
  return baker;
}

}  // namespace

void InstallConstructors(StartScene& scene) {
  scene.Managers().AddComponent<CunstructorConfigsManager>();
  scene.Managers().AddComponent<RoomObjectConstructors>();

  // A new start scene is a new run: the wardrobes store reads the settings store again.
  CupboardManager::ResetJsonSaver();
  engine::SceneObject* cupboards = engine::SceneObject::Create("CupboardManager");
  auto* cover = cupboards->AddComponent<CupboardCoverManager>();
  auto* manager = cupboards->AddComponent<CupboardManager>();
  manager->height = kCupboardHeight;
  manager->width = kCupboardWidth;
  manager->length = kCupboardLength;
  manager->coverManager = cover;
  // Shown by the wardrobe mode.
  cupboards->SetActive(false);
  Provider<ICupboardGeometryBaker>::Set([]() -> ICupboardGeometryBaker* { return &Baker(); });
}

}  // namespace DuduverudIzeriv
