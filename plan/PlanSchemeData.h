#pragma once
// The records of a saved plan: one floor's scheme (nodes, walls, rooms), its nodes and rooms, a
// room kept as a template, and the plan's top record. The estimate, dimension-line and note
// records are filled by their own subsystems through the plan manager's record events.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plan/PlanWallData.h"
#include "prices/model/EstimateBase.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomAreaData.h"

namespace DuduverudIzeriv::Serialization {

struct PlanNodeData : engine::JsonRecord {
  std::uint32_t iId = 0;
  engine::Vector2 pos;  // floor-local x, z

  PlanNodeData() = default;
  PlanNodeData(std::uint32_t id, const engine::Vector2& p) : iId(id), pos(p) {}
  void Fields(engine::JsonFields& f) override {
    f("iId", iId);
    f("pos", pos);
  }
};

struct PlanRoomData : engine::JsonRecord {
  // Positions in the floor record's walls; 64 bits wide so that a position beyond the walls is
  // read as such and refused, not cut to a wall that exists.
  std::vector<std::int64_t> wallIds;
  std::string name;
  engine::Vector3 uiOffs;
  MaterialContainer floorMC;
  MaterialContainer roofMC;

  void Fields(engine::JsonFields& f) override {
    f("wallIds", wallIds);
    f("name", name);
    f("uiOffs", uiOffs);
    f("floorMC", floorMC);
    f("roofMC", roofMC);
  }
};

struct FloorSchemeData : engine::JsonRecord {
  // Metres: no plan reaches that far, and beyond it the wall geometry loses every digit.
  static constexpr float kMaxCoordinate = 1e5f;
  static constexpr float kMaxLength = 1e3f;
  float height = 0;
  std::vector<engine::Vector3> nodes;  // older form: node i at (x, y), id i + 1; never written
  std::vector<PlanNodeData> nodesD;
  std::vector<PlanWallData> walls;
  std::vector<PlanRoomData> rooms;

  void Fields(engine::JsonFields& f) override {
    f("height", height);
    f("nodes", nodes);
    f("nodesD", nodesD);
    f("walls", walls);
    f("rooms", rooms);
  }
  // `defHeight` for a height below or about 0.
  float GetHeightOrDefault(float defHeight) const { return height < 0 || height < 1e-5f ? defHeight : height; }
  // Turns the older node form into nodesD: node i gets the id i + 1, ahead of the nodesD entries
  // (a later entry of the same id wins), and the walls' n1 and n2, which counted from 0, are
  // raised by one. Nothing when `nodes` is empty.
  void UpgradeOldNodes();
  // Why the scheme cannot be loaded, for the user, or empty when it can: a node id 0 or a
  // position that is no number or lies farther than kMaxCoordinate from the origin, a height or a
  // wall width that is no number or over kMaxLength, a wall end naming no node or both ends on one
  // node, a room of
  // fewer than three walls, a wall position outside `walls`, or a room loop that breaks off.
  // Accepts the older node form too.
  std::string FindError() const;
};

struct PlanRoomTemplateData : engine::JsonRecord {
  std::vector<ObjectData> objects;
  FloorSchemeData schemeData;  // height 0

  void Fields(engine::JsonFields& f) override {
    f("objects", objects);
    f("schemeData", schemeData);
  }
};

// The user's additional materials and works (the estimate's), dimension lines and notes; their
// entries belong to the estimate and measuring subsystems.
using EstimateProjectData = DuduverudIzeriv::EstimateProjectData;
// One user dimension line: the measured points, the line's up axis and its offset along it.
struct ArrowMeterData : engine::JsonRecord {
  engine::Vector3 firstPoint;
  engine::Vector3 lastPoint;
  engine::Vector3 upNormal;
  float lineOffset = 0;

  void Fields(engine::JsonFields& f) override {
    f("firstPoint", firstPoint);
    f("lastPoint", lastPoint);
    f("upNormal", upNormal);
    f("lineOffset", lineOffset);
  }
};

struct DimensionsCreatorData : engine::JsonRecord {
  std::vector<ArrowMeterData> meters;

  void Fields(engine::JsonFields& f) override { f("meters", meters); }
};
// One note: its template, its world point, the end of its leader line, its text and looks.
struct MarkNoteData : engine::JsonRecord {
  int prefabId = 0;
  engine::Vector3 position3d;
  engine::Vector2 lineEndPosition;
  std::string text;
  float fCamProjectDist = 0;
  engine::Color textColor;
  int textSize = 0;
  int textAlignment = 0;
  float lineWidth = 0;
  engine::Color lineColor;

  void Fields(engine::JsonFields& f) override {
    f("prefabId", prefabId);
    f("position3d", position3d);
    f("lineEndPosition", lineEndPosition);
    f("text", text);
    f("fCamProjectDist", fCamProjectDist);
    f("textColor", textColor);
    f("textSize", textSize);
    f("textAlignment", textAlignment);
    f("lineWidth", lineWidth);
    f("lineColor", lineColor);
  }
};

struct MarkNotesManagerData : engine::JsonRecord {
  std::vector<MarkNoteData> notes;

  void Fields(engine::JsonFields& f) override { f("notes", notes); }
};

struct PlanAreaData : RoomAreaData {
  FloorSchemeData schemeData;                  // the bottom floor
  std::vector<FloorSchemeData> otherFloorsData;  // bottom up
  EstimateProjectData estimateData;
  DimensionsCreatorData dimensionsData;
  MarkNotesManagerData markNotesData;

  void Fields(engine::JsonFields& f) override {
    RoomAreaData::Fields(f);
    f("schemeData", schemeData);
    f("otherFloorsData", otherFloorsData);
    f("estimateData", estimateData);
    f("dimensionsData", dimensionsData);
    f("markNotesData", markNotesData);
  }
  // The largest plan that is opened: storeys, and walls and nodes over all storeys together. A
  // larger one is refused whole before anything is built.
  static constexpr std::size_t kMaxFloors = 10000;
  static constexpr std::size_t kMaxWalls = 100000;
  static constexpr std::size_t kMaxNodes = 200000;

  // A plan over the limits above ("План слишком велик: …"), else the first reason any floor
  // cannot be loaded ("Этаж 2: …"), or empty.
  std::string FindError() const;
};

}  // namespace DuduverudIzeriv::Serialization
