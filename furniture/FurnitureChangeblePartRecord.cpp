// Anchors of a changeable part and the record of its state saved with the project.

#include <exception>
#include <stdexcept>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/IFurnitureRoomObject.h"

namespace DuduverudIzeriv {

void FurnitureChangeblePart::SelectAnchor(int index) {
  if (!anchors.empty()) {
    // An index just past the end falls back to the last anchor: with three anchors, 3 becomes 2.
    // The slots below and the stored value then use the reduced index too.
    if (index >= static_cast<int>(anchors.size())) --index;
    // The value -2 hides the model instead of placing it; a later valid index switches it on
    // again. With -1 the model stays as it is.
    if (index == -2) {
      if (engine::SceneObject* m = model.Get()) m->SetActive(false);
    } else if (index >= 0 && index < static_cast<int>(anchors.size())) {
      engine::SceneObject* m = model.Get();
      engine::Transform* anchor = anchors[index].Get();
      if (m && anchor) {
        if (!m->ActiveSelf()) m->SetActive(true);
        m->GetTransform().SetPositionAndRotation(anchor->GetPosition(), anchor->GetRotation());
      }
    }
  }
  for (MultipleChanbaleParts& slot : multipleParts) {
    engine::SceneObject* m = slot.model.Get();
    // Each slot is checked against its own list, so a short list leaves that slot's model in place
    // while the others move.
    if (!m || index < 0 || index >= static_cast<int>(slot.anchors.size())) continue;
    if (engine::Transform* anchor = slot.anchors[index].Get())
      m->GetTransform().SetPositionAndRotation(anchor->GetPosition(), anchor->GetRotation());
  }
  currentAnchor = index;
}

Serialization::AdditionalPartData FurnitureChangeblePart::GetAdditionalPartData() const {
  Serialization::AdditionalPartData data;
  data.currentAnchor = currentAnchor;
  data.name = GetModelGroupName();
  const engine::SceneObject* m = model.Get();
  const auto* own = dynamic_cast<const IFurnitureRoomObject*>(modelAttachedRoomObject.Get());
  // The placement is saved only for a model whose attached room object offers the furniture
  // interface; otherwise the record carries just the anchor and the name.
  if (m && own) {
    data.savePositionAndOrientaion = true;
    data.currentPosition = m->GetTransform().GetLocalPosition() + localOffset;
    data.currentRotation = m->GetTransform().GetLocalEulerAngles();
    data.currentScale = own->RoomCurrentScale();
  }
  return data;
}

// A record restores either an anchor or a free placement. The anchor is applied at once, whereas
// the placement is only stored in the local fields and moves nothing here.
void FurnitureChangeblePart::SetFromPartData(const Serialization::AdditionalPartData& data) {
  if (!data.savePositionAndOrientaion) {
    currentAnchor = data.currentAnchor;
    SelectAnchor(currentAnchor);
    return;
  }
  localPosition = data.currentPosition;
  localRotation = engine::Quaternion::Euler(data.currentRotation);
  localScale = data.currentScale;
}

// Only the anchor is filled in; the other fields go out with their default values.
std::string FurnitureChangeblePart::Serialize() const {
  Serialization::AdditionalPartData data;
  data.currentAnchor = currentAnchor;
  return engine::JsonUtility::ToJson(data);
}

bool FurnitureChangeblePart::Deserialize(const std::string& json) {
  Serialization::AdditionalPartData data;
  // Empty text is thrown as an error so that it ends in the same log entry and false result as
  // malformed text. Reading goes into a local record, so a failure leaves the part unchanged.
  try {
    if (json.empty()) throw std::invalid_argument("empty text");
    engine::JsonUtility::FromJsonOverwrite(json, data);
  } catch (const std::exception& e) {
    engine::Log::Error("[FurnitureChangeblePart] Part record of " + GetModelGroupName() + " not read: " + e.what());
    return false;
  }
  if (!data.savePositionAndOrientaion) {
    currentAnchor = data.currentAnchor;
    SelectAnchor(currentAnchor);
  }
  return true;
}

// Gives one record for each live facade, with the part's texture, and one more with a placement
// when a live model has a room object attached.
std::vector<Serialization::AdditionalPartData> FurnitureChangeblePart::GetPartsData() const {
  std::vector<Serialization::AdditionalPartData> out;
  for (const auto& facade : fasades) {
    const engine::SceneObject* f = facade.Get();
    if (!f) continue;
    Serialization::AdditionalPartData& data = out.emplace_back();
    data.name = f->GetName();
    data.colorName = textureName;
    data.Orientation = IFurnitureRoomObject::ModuleOrientaion::Left;
  }
  const engine::SceneObject* m = model.Get();
  if (m && modelAttachedRoomObject) {
    Serialization::AdditionalPartData& data = out.emplace_back();
    data.name = m->GetName();
    data.savePositionAndOrientaion = true;
    data.currentPosition = m->GetTransform().GetLocalPosition();
    data.currentRotation = m->GetTransform().GetLocalEulerAngles();
  }
  return out;
}

}  // namespace DuduverudIzeriv
