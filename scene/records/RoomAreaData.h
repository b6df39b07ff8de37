#pragma once
// RoomAreaData: the top record of a saved room: the area's own keys, then the surface materials,
// camera, light, scenarios, catalogs, user, plan attributes and settings and the saved views.
// KitchenAreaData adds the kitchen's main complex object.

#include <vector>

#include "scene/records/BoxAreaData.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/MaterialContainerData.h"
#include "scene/records/ProjectRecords.h"
#include "smarthome/model/ScenarioRecords.h"

namespace DuduverudIzeriv::Serialization {

struct RoomAreaData : BoxAreaData {
  std::vector<MaterialContainerData> wallMaterials;  // Forward, Left, Back, Right; empty for a plan
  MaterialContainerData floorMaterial;                // defaults when the room has none
  MaterialContainerData roofMaterial;
  CameraData camData;
  LightData lightData;
  SmartHomeScenariosData smartHomeScenariosData;
  ProjectData projectData;
  UserData userData;
  std::vector<PlanAttribute> planAttributesData;  // only a plan writes entries
  PlanSettingsData planSettingsData;
  CameraPositionsData cameraPositionsData;  // defaults without saved views

  void Fields(engine::JsonFields& f) override {
    BoxAreaData::Fields(f);
    f("wallMaterials", wallMaterials);
    f("floorMaterial", floorMaterial);
    f("roofMaterial", roofMaterial);
    f("camData", camData);
    f("lightData", lightData);
    f("smartHomeScenariosData", smartHomeScenariosData);
    f("projectData", projectData);
    f("userData", userData);
    f("planAttributesData", planAttributesData);
    f("planSettingsData", planSettingsData);
    f("cameraPositionsData", cameraPositionsData);
  }
};

struct KitchenAreaData : RoomAreaData {
  ComplexObjectData mainComplexObject;  // defaults when the kitchen has none

  void Fields(engine::JsonFields& f) override {
    RoomAreaData::Fields(f);
    f("mainComplexObject", mainComplexObject);
  }
  // False when the record carries no main complex object.
  bool HasMainComplexObject() const { return !IsDefaultRecord(mainComplexObject); }
};

}  // namespace DuduverudIzeriv::Serialization
