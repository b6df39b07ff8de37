#pragma once
// CupboardRoomObject: a finished wardrobe as baked static geometry made from the wardrobe's saved
// JSON text, which it keeps so that the wardrobe can be saved again and reopened in the wardrobe
// constructor. Lifecycle: that of the room object. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "scene/records/ConstructorRecords.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class Furniture;
namespace Serialization {
struct CupboardObjectData;
}

class CupboardRoomObject : public RoomObject {
 public:
  // Set by the editor for a built-in wardrobe: it cuts into walls.
  bool builtInWalls = false;

  const std::string& JsonData() const { return m_jsonData; }
  // Replaces the model by the geometry baked from `json` (the box takes its size) and keeps the
  // text; false, changing nothing, when no geometry can be made ("No json data for cupboard"
  // for an empty text).
  bool SetCupboard(const std::string& json);
  // SetCupboard while this frame's wardrobe bakes have taken less than kFrameBakeBudgetMs (or the
  // object is not shown); else the text is kept at once and the body baked in the first later
  // frame with room, so a project of many wardrobes opens over several frames and no frame waits
  // for all of them. True when baked now or waiting.
  bool SetCupboardWithinFrameBudget(const std::string& json);
  // A bake is waiting for a frame with room.
  bool BakePending() const { return bakePending_; }
  static constexpr double kFrameBakeBudgetMs = 25;
  // The wardrobe record read from the kept text; none when it is empty or does not read.
  std::optional<Serialization::CupboardAreaData> GetCupboardAreaData() const;
  // The total of the estimate the wardrobe's constructor kept with its record, in whole kopecks
  // (what the constructor showed as its price); 0 without one. Read once per kept text.
  float MadePrice() const override;

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  // Takes a furniture component of its own (no base step).
  void OnInitializeParentArea() override;

 private:
  // The catalog item a stored record names (by its full name, or for an older record by the ids the
  // wardrobe's own record keeps), as a stored wardrobe of its saved name; none when not found.
  Furniture* FindSavedItem(const Serialization::CupboardObjectData& data) const;

  static engine::Task BakeWhenTheFrameAllows(engine::Handle<CupboardRoomObject> self);

  std::string m_jsonData;
  bool bakePending_ = false;
  // MadePrice of the kept text, once read.
  mutable std::optional<float> madePrice_;
};

}  // namespace DuduverudIzeriv
