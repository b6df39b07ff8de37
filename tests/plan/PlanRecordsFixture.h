#pragma once
// PlanRecordsFixture: a plan fixture whose wall sides and room planes carry a paintable surface,
// so their materials travel through the records, and helpers that read a plan record back into a
// second plan of the same world.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanSchemeData.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/materials/IFirstMaterialContainer.h"
#include "scene/materials/MaterialContainer.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {

class FakeSurface : public engine::Component, public IFirstMaterialContainer {
 public:
  MaterialContainer mc;
  MaterialContainer* GetFirstMaterial() override { return &mc; }
};

inline void Paintable(engine::SceneObject* go) {
  if (go && !go->GetComponent<FakeSurface>()) go->AddComponent<FakeSurface>();
}

// Every wall side and room plane the floor makes from now on (and those it has) gets a surface.
inline void MakePaintable(PlanArea::PlanFloor& floor) {
  const auto paintWall = [](PlanArea::Wall* w) {
    if (PlanWallMono* mono = w->wallMono.Get())
      for (WallPartMono* part : mono->Parts())
        if (part) Paintable(&part->GetSceneObject());
  };
  const auto paintRoom = [](PlanRoom* r) {
    if (PlanRoomMono* mono = r->RoomMono()) {
      Paintable(mono->Floor().GO());
      Paintable(mono->Ceil().GO());
    }
  };
  for (const auto& w : floor.Walls()) paintWall(w.get());
  for (const auto& r : floor.Rooms()) paintRoom(r.get());
  floor.wallAddEvent.Add(paintWall);
  floor.roomAddEvent.Add(paintRoom);
}

inline void MakePaintable(PlanArea& area) {
  for (const auto& f : area.Floors()) MakePaintable(*f);
  area.onFloorModified.Add([](PlanArea::PlanFloor* f, int, FloorModifyAction action) {
    if (action == FloorModifyAction::Added && f) MakePaintable(*f);
  });
}

// The surface's first material: the side's or plane's own controller, else the fake one.
inline MaterialContainer& SurfaceOf(engine::SceneObject* go) {
  for (engine::Component* c : go->GetComponents<engine::Component>())
    if (auto* holder = dynamic_cast<IFirstMaterialContainer*>(c))
      if (MaterialContainer* mc = holder->GetFirstMaterial()) return *mc;
  return go->GetComponent<FakeSurface>()->mc;
}

class PlanRecordsFixture : public PlanFixture {
 protected:
  PlanRecordsFixture() { MakePaintable(*area); }

  // A second plan of the same size, paintable like the first.
  PlanArea* NewPlan() {
    auto* other = engine::SceneObject::Create("Plan2")->AddComponent<PlanArea>();
    other->Init(2.7f, 10.0f, 10.0f, 9);
    MakePaintable(*other);
    return other;
  }
  // The record as the project file would carry it.
  static Serialization::PlanAreaData ThroughText(const Serialization::BoxAreaData& data) {
    return engine::JsonUtility::FromJson<Serialization::PlanAreaData>(engine::JsonUtility::ToJson(data));
  }
};

}  // namespace plan_testing
