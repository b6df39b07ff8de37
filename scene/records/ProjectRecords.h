#pragma once
// The smaller records of a room or plan project: the camera and the saved views, the main light
// and the lighting settings, the plan settings, the catalogs and the user a project was saved
// with, key-value pairs, and a group of linked objects copied as one.
// A nested record that a writer leaves out is written with its defaults; IsDefaultRecord tells
// such a record apart on reading.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/JsonUtility.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/records/FurnitureControllerData.h"
#include "scene/records/LoadCatalog.h"
#include "scene/records/ObjectData.h"
#include "scene/records/PlanAttributes.h"

namespace DuduverudIzeriv::Serialization {

// True when the record writes the same JSON as a record made by its default constructor.
template <class T>
bool IsDefaultRecord(const T& record) {
  return engine::JsonUtility::ToJson(record) == engine::JsonUtility::ToJson(T{});
}

// The scene camera when the project was saved.
struct CameraData : engine::JsonRecord {
  bool isOrthographic = true;
  engine::Vector3 targetPos;
  engine::Quaternion rotation = engine::Quaternion::Identity();
  float desiredDistance = 0;
  engine::Vector3 position;
  engine::Vector3 target2dPos;
  float orthographicSize = 0;

  void Fields(engine::JsonFields& f) override;
};

// One saved view.
struct CameraPositionData : engine::JsonRecord {
  std::string name;
  std::int32_t id = 0;
  engine::Vector3 cameraPosition;
  engine::Quaternion cameraRotation = engine::Quaternion::Identity();
  engine::Vector3 targetPosition;
  engine::Vector2 mouseRotation;
  float orthoSize = 0;
  float desiredDistance = 0;
  bool showInEstimate = true;

  void Fields(engine::JsonFields& f) override;
};

struct CameraPositionsData : engine::JsonRecord {
  std::vector<CameraPositionData> positions;

  void Fields(engine::JsonFields& f) override { f("positions", positions); }
};

// The main light and the lighting settings. The scene writes and restores them
// (scene/ProjectRecordServices.h).
struct LightData : engine::JsonRecord {
  enum class LightKind : std::int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3, Disc = 4 };
  enum class AmbientMode : std::int32_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::Identity();
  float intensity = 0;
  engine::Color color{0, 0, 0, 0};
  float range = 0;
  LightKind lightType = LightKind::Spot;
  AmbientMode ambientMode = AmbientMode::Skybox;
  std::string skyBoxName;
  engine::Color ambientColor{0, 0, 0, 0};
  float phase = -1;  // no day-phase controller
  bool updatePhase = false;
  bool ceilShadow = false;
  std::int32_t postprocessPreset = 0;

  void Fields(engine::JsonFields& f) override;
};

// Whether the plan's ground and white plane are shown.
struct PlanSettingsData : engine::JsonRecord {
  bool groundIsActive = true;
  bool whitePlaneIsActive = true;

  void Fields(engine::JsonFields& f) override {
    f("groundIsActive", groundIsActive);
    f("whitePlaneIsActive", whitePlaneIsActive);
  }
};

// The catalogs a project uses and the company it was made with.
struct ProjectData : engine::JsonRecord {
  std::vector<LoadCatalog> usedFurnitureCatalogs;
  std::vector<LoadCatalog> usedTexturesCtatogs;
  std::string companyName;

  void Fields(engine::JsonFields& f) override {
    f("usedFurnitureCatalogs", usedFurnitureCatalogs);
    f("usedTexturesCtatogs", usedTexturesCtatogs);
    f("companyName", companyName);
  }
};

// Who saved the project; nothing reads it back.
struct UserData : engine::JsonRecord {
  std::string userId;
  std::string workstation;
  std::string company;

  void Fields(engine::JsonFields& f) override {
    f("userId", userId);
    f("workstation", workstation);
    f("company", company);
  }
};

struct ProjectAttributes : engine::JsonRecord {
  std::vector<PlanAttribute> planAttributes;

  void Fields(engine::JsonFields& f) override { f("planAttributes", planAttributes); }
};

// Objects copied as one, each placed relative to the first of them. The scene writes and makes
// them (scene/box/LinkedObjects.h).
struct LinkedObjectsData : engine::JsonRecord {
  std::vector<ObjectData> linkedObjects;
  std::vector<engine::Vector3> relativePositions;    // in the first object's space
  std::vector<engine::Quaternion> relativeRotations;  // inverse(first) * object

  void Fields(engine::JsonFields& f) override {
    f("linkedObjects", linkedObjects);
    f("relativePositions", relativePositions);
    f("relativeRotations", relativeRotations);
  }

  // At least two objects, each with its pose.
  bool IsDataCorrect() const {
    return linkedObjects.size() >= 2 && relativePositions.size() >= linkedObjects.size() &&
           relativeRotations.size() >= linkedObjects.size();
  }
};

}  // namespace DuduverudIzeriv::Serialization
