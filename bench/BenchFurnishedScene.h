#pragma once
// The furnished scene the estimate benchmarks share: a plan, the room editor and N placed pieces
// of `kinds` kinds (50 by default, so most pieces merge into an existing estimate row; as many
// kinds as pieces give a row each), 40 to a row on the floor; and the timing of a step with its
// bare operation run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"

namespace bench {

struct FurnishedScene {
  // `grouped`: the kinds fall into the three estimate groups in turn; otherwise all in the first.
  FurnishedScene(int pieces, bool grouped, int kinds = 50) {
    using namespace DuduverudIzeriv;
    using engine::SceneObject;
    engine::LayerMask::SetLayerName(16, "BoxObject");
    plan = SceneObject::Create("Plan")->AddComponent<PlanManager>();
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    editor->roomManager = plan;
    world.Step(0.02f);
    items.reserve(static_cast<std::size_t>(kinds));
    for (int k = 0; k < kinds; ++k) {
      items.emplace_back("Модуль " + std::to_string(k), Size(0.72f, 0.4f + (k % 50) * 0.01f, 0.56f));
      items.back().price = 1000 + k;
      if (grouped) items.back().estimateGroup = static_cast<EstimateModelGroup>(1 + k % 3);
    }
    for (int i = 0; i < pieces; ++i) {
      RoomObject* ro = area->CreateNewRoomObject(0.7f, 0.5f, 0.5f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      ro->GetTransform().SetPosition({(i % 40) * 0.6f, 0.35f, (i / 40) * 0.6f});
      FurnitureController* fc = ro->furnitureController.Get();
      fc->furnitureModel = &items[static_cast<std::size_t>(i) % items.size()];
      fc->SetRoomObject(ro);
      editor->AddToRoomObjects(fc);
      placed.push_back(fc);
    }
  }

  engine::World world;
  DuduverudIzeriv::PlanManager* plan = nullptr;
  DuduverudIzeriv::PlanArea* area = nullptr;
  DuduverudIzeriv::RoomTestGUI* editor = nullptr;
  std::vector<DuduverudIzeriv::Furniture> items;
  std::vector<DuduverudIzeriv::FurnitureController*> placed;
};

}  // namespace bench
