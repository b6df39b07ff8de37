#pragma once
// The module of 30 inner objects the module benchmarks share: 2.1 × 0.6 × 1.2 with 6 partitions,
// 12 shelves, 4 drawers with their fronts and 2 doors with their handles, laid out once.
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace bench {

inline constexpr int kModulePlanksLayer = 22, kModuleBoundsLayer = 23;

inline engine::SceneObject* ModuleCube() {
  return DuduverudIzeriv::UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
}

// An empty module area of the size above with an 18 mm shell, on a new object.
inline DuduverudIzeriv::Module::FurnitureModuleArea* MakeModuleArea() {
  using DuduverudIzeriv::Module::FurnitureModuleArea;
  engine::SceneObject* go = engine::SceneObject::Create("FMArea");
  auto* area = go->AddComponent<FurnitureModuleArea>();
  area->Init(2.1f, 0.6f, 1.2f, kModulePlanksLayer, kModuleBoundsLayer, &go->GetTransform(), nullptr);
  area->Shell()->SetThickness(0.018f, true);
  area->SetSize(2.1f, 0.6f, 1.2f);
  return area;
}

// Fills `area` with the 30 inner objects and lays them out; returns the shelf the drags move.
inline DuduverudIzeriv::Module::FMPlank* FillModule30(DuduverudIzeriv::Module::FurnitureModuleArea& area) {
  using namespace DuduverudIzeriv;
  using namespace DuduverudIzeriv::Module;
  using Align = FMInnerObject::ObjectAligment;
  using engine::Vector3;
  const auto plank = [&](const Vector3& at, Align align) {
    BoxObject* p = area.CreateNewPlankObject(0.018f, ModuleCube(), static_cast<int>(align));
    p->GetTransform().SetLocalPosition(at);
  };
  for (int i = 0; i < 6; ++i) plank(Vector3(0.17f * (i + 1), 1.2f, 0.3f), Align::Vertical);
  for (int i = 0; i < 12; ++i) plank(Vector3(0.085f + 0.17f * (i % 6), 1.4f + 0.2f * (i / 6), 0.3f), Align::Horizontal);
  for (int i = 0; i < 4; ++i) {
    FMMultiPlanksObject* box = area.CreateNewBoxWithFacade(ModuleCube(), nullptr, Align::Horizontal, 0.012f);
    box->GetTransform().SetLocalPosition(Vector3(0.6f, 0.15f + 0.2f * i, 0.3f));
  }
  for (int i = 0; i < 2; ++i) {
    auto* door = dynamic_cast<FMFacadeObject*>(area.CreateNewFacadeObject(0.016f, 0.3f, 0.5f, nullptr, 1));
    door->GetTransform().SetLocalPosition(Vector3(0.2f + 0.6f * i, 1.8f, -0.01f));
    door->CreateDefaultHandle();
  }
  area.UpdateInnerObjects();
  return dynamic_cast<FMPlank*>(area.InnerObjects()[8]);
}

}  // namespace bench
