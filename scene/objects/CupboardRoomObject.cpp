/*
 * Shows a finished wardrobe as geometry baked from its JSON text, and keeps that text as the state
 * saving, pricing and catalog lookup work from. SetCupboard bakes at once, while
 * SetCupboardWithinFrameBudget may store the text first and leave the bake to a task in a later
 * frame. Both paths charge their time to one per-frame tally shared by all wardrobes. Deserialize
 * restores the body before it looks for the catalog item, because that lookup can fall back on ids
 * inside the kept text.
 */
#include "scene/objects/CupboardRoomObject.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/objects/ICupboardGeometryBaker.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

namespace {

// The time this frame's wardrobe bakes have taken (main thread only).
struct FrameBakes {
  std::int64_t frame = -1;
  double spentMs = 0;
};
// The tally resets itself on the first call in a new frame, so nothing has to clear it at frame
// start. With 30 ms noted in frame 7, a call in frame 8 finds 0.
FrameBakes& ThisFramesBakes() {
  static FrameBakes bakes;
  if (bakes.frame != engine::Time::FrameCount()) bakes = {engine::Time::FrameCount(), 0};
  return bakes;
}

}  // namespace

// Reuses a controller already on the object before adding one, and does nothing once the handle is
// live, so a repeated call does not add a second.
void CupboardRoomObject::OnInitializeParentArea() {
  if (furnitureController.Exists()) return;
  FurnitureController* fc = GetSceneObject().GetComponent<FurnitureController>();
  if (!fc) fc = GetSceneObject().AddComponent<FurnitureController>();
  SetFurnitureController(fc);
}

// The bake comes before any change to the object, so a failed one leaves the old model, text and
// cached price as they were.
bool CupboardRoomObject::SetCupboard(const std::string& json) {
  if (json.empty()) {
    engine::Log::Warning("No json data for cupboard");
    return false;
  }
  ICupboardGeometryBaker* baker = Provider<ICupboardGeometryBaker>::Get();
  const auto start = std::chrono::steady_clock::now();
  engine::SceneObject* geometry = baker ? baker->BakeSerializedCupboardGeometry(json) : nullptr;
  // Charged before the result is checked: a failed bake has used up frame time too.
  ThisFramesBakes().spentMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!geometry) return false;
  // Also calls off a waiting task, which ends when it finds the flag down.
  bakePending_ = false;
  TryModify();
  if (engine::Transform* skin = SkinTrs()) engine::Object::DestroyImmediate(&skin->GetSceneObject());
  engine::Transform& t = GetTransform();
  // The new body is attached while the object has no world rotation. Local position and world
  // rotation are put back afterwards, so the swap does not move or turn the wardrobe.
  const engine::Vector3 lp = t.GetLocalPosition();
  const engine::Quaternion wr = t.GetRotation();
  t.SetRotation(engine::Quaternion::Identity());
  AttachSkinGOWithMeshScale(geometry);
  t.SetLocalPosition(lp);
  t.SetRotation(wr);
  m_jsonData = json;
  // The cached price belongs to the previous text; MadePrice reads the new one on demand.
  madePrice_.reset();
  return true;
}

// The budget is tested before a bake, not during it: at 24 ms spent another full bake still
// starts, at 25 ms it waits. A frame can therefore overrun by one bake. Empty text goes straight
// to SetCupboard for its warning and false result.
bool CupboardRoomObject::SetCupboardWithinFrameBudget(const std::string& json) {
  if (json.empty() || ThisFramesBakes().spentMs < kFrameBakeBudgetMs || !GetSceneObject().ActiveInHierarchy())
    return SetCupboard(json);
  // Stored before the body exists, so a save made while the bake waits already writes the new
  // text.
  m_jsonData = json;
  madePrice_.reset();
  // One task is enough: a further call while waiting only replaces the text, and the task reads
  // whichever is current when it bakes.
  if (!bakePending_) {
    bakePending_ = true;
    StartTask(BakeWhenTheFrameAllows(engine::Handle<CupboardRoomObject>(this)));
  }
  return true;
}

// Static and given a handle because the wardrobe may be destroyed between frames; the handle is
// resolved again after each wait and no raw pointer is kept across one.
engine::Task CupboardRoomObject::BakeWhenTheFrameAllows(engine::Handle<CupboardRoomObject> self) {
  for (;;) {
    co_await engine::NextFrame();
    CupboardRoomObject* wardrobe = self.Get();
    if (!wardrobe || !wardrobe->bakePending_) co_return;
    if (ThisFramesBakes().spentMs >= kFrameBakeBudgetMs) continue;
    // A copy, since SetCupboard assigns to the member this text comes from.
    const std::string json = wardrobe->m_jsonData;
    if (!wardrobe->SetCupboard(json)) {
      // Lowering the flag ends the attempt, so a bad record is not baked again every frame.
      wardrobe->bakePending_ = false;
      engine::Log::Warning("CupboardRoomObject: the wardrobe " + wardrobe->GetSceneObject().GetName() +
                           " was not made from its record (kept for the next save)");
    }
    co_return;
  }
}

// Parses the whole text on each call. Unreadable text is logged and gives the same empty result as
// no text.
std::optional<Serialization::CupboardAreaData> CupboardRoomObject::GetCupboardAreaData() const {
  if (m_jsonData.empty()) return std::nullopt;
  try {
    return engine::JsonUtility::FromJson<Serialization::CupboardAreaData>(m_jsonData);
  } catch (const engine::JsonError& e) {
    engine::Log::Error(std::string("CupboardRoomObject: the wardrobe record does not read: ") + e.what());
    return std::nullopt;
  }
}

namespace {

// The one field of a wardrobe's estimate model the room's estimate takes.
struct MadeWardrobeEstimateTotal : engine::JsonRecord {
  float totalPrice = 0.0f;
  void Fields(engine::JsonFields& f) override { f("totalPrice", totalPrice); }
};

}  // namespace

// A result of 0 is cached as well, so a missing or unreadable estimate is parsed and logged once
// per text, not at each query.
float CupboardRoomObject::MadePrice() const {
  if (madePrice_) return *madePrice_;
  float price = 0.0f;
  if (const std::optional<Serialization::CupboardAreaData> area = GetCupboardAreaData(); area && !area->estimateData.empty()) {
    try {
      // The estimate is itself JSON text held in a string of the record, hence the second parse.
      // Rounding example: 99.996 becomes 9999.6, then 10000, then 100.00. Negative, infinite and
      // NaN totals leave the price at 0.
      const auto total = engine::JsonUtility::FromJson<MadeWardrobeEstimateTotal>(area->estimateData);
      // In whole kopecks, as the constructor shows it.
      if (std::isfinite(total.totalPrice) && total.totalPrice > 0) price = std::round(total.totalPrice * 100.0f) / 100.0f;
    } catch (const engine::JsonError& e) {
      engine::Log::Error(std::string("CupboardRoomObject: the wardrobe's estimate does not read: ") + e.what());
    }
  }
  madePrice_ = price;
  return price;
}

std::shared_ptr<Serialization::BoxObjectData> CupboardRoomObject::Serialize() {
  auto data = std::make_shared<Serialization::CupboardObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  data->jsonData = m_jsonData;
  // The full name is what FindSavedItem looks up first on loading; without a furniture item the id
  // keeps its default.
  if (const FurnitureController* fc = GetSceneObject().GetComponent<FurnitureController>(); fc && fc->GetFurniture())
    data->id = fc->GetFurniture()->GetFullName();
  return data;
}

// Relies on m_jsonData being restored already, because the fallback by ids reads it.
Furniture* CupboardRoomObject::FindSavedItem(const Serialization::CupboardObjectData& data) const {
  FurnitureData* registry = FurnitureData::Instance();
  if (!registry) return nullptr;
  Furniture* item = data.id.empty() ? nullptr : registry->GetFurnitureByFullName(data.id);
  // Older records named the wardrobe without its catalog and subcatalog; its own record still
  // tells the item it was made from.
  if (!item)
    if (const std::optional<Serialization::CupboardAreaData> area = GetCupboardAreaData(); area && area->furnitureId != 0)
      item = registry->GetFurniture(area->catalogId, area->subcatalogId, area->furnitureId);
  if (!item) return nullptr;
  // A stored wardrobe of the item: read again under its saved name.
  const std::string& saved = data.furnControllerData.name;
  // The registry's item is returned as it is only when it came from JSON and its name fits the
  // saved one; otherwise a saved cupboard is created from it, under the item's own name if none
  // was saved.
  if (item->loadFromJson && (saved.empty() || item->name == saved)) return item;
  return registry->CreateSavedCupboard(*item, saved.empty() ? item->name : saved);
}

// The lock covers the whole restore and is lowered after the catch, so a std::exception part way
// through cannot leave the object locked.
void CupboardRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  SetLockFlag(LockModifyFlags::Deserialize, true);
  try {
    Deserialize_RoomObject(dynamic_cast<const Serialization::RoomObjectData*>(&data));
    Deserialize_BoxObject(&data);
    // Null for a record of another kind; geometry, item and GUID are then skipped, but the
    // controller is still added to the editor's objects.
    const auto* cd = dynamic_cast<const Serialization::CupboardObjectData*>(&data);
    // The body made from this very record when the object was created is not baked again.
    if (cd && (cd->jsonData != m_jsonData || (!SkinTrs() && !bakePending_))) SetCupboard(cd->jsonData);
    if (FurnitureController* fc = furnitureController.Get()) {
      if (Furniture* item = cd ? FindSavedItem(*cd) : nullptr) {
        // The component knows its wardrobe: the editor counts the opened project's pieces by it.
        if (!fc->roomObject.Exists()) fc->SetRoomObject(this);
        fc->Init(item);
        // The wardrobe is as large as it was made, not as the item it was made from.
        fc->currentSize = item->size.CloneSize();
        // The box's size replaces the item's only when all three dimensions are positive, so the
        // two are never mixed. The box's depth goes into the controller's length.
        if (WidthFD() > 0 && HeightFD() > 0 && DepthFD() > 0) {
          fc->currentSize.width = WidthFD();
          fc->currentSize.height = HeightFD();
          fc->currentSize.length = DepthFD();
        }
      }
      // The piece keeps its identity across saves (sensors and scenarios name it by it).
      if (cd && !cd->furnControllerData.guid.empty()) fc->GUID(cd->furnControllerData.guid);
      AddToEditorObjects(fc);
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("CupboardRoomObject.Deserialize: ") + e.what());
  }
  SetLockFlag(LockModifyFlags::Deserialize, false);
}

}  // namespace DuduverudIzeriv
