/*
 * Builds the row in two stages: the list is first filled up with clones, then a point walks along
 * the direction and each object is put where it stands. The member UpdateAligment takes start and
 * direction from the transform and leaves the work to the static overload.
 */
#include "editor/tools/RODistributionGroup.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

void RODistributionGroup::UpdateAligment() {
  const engine::Transform& trs = GetTransform();
  const engine::Vector3 direction = m_aligment == Aligment::Vertical ? trs.GetUp() : -trs.GetRight();
  Objects row = UpdateAligment(trs.GetPosition(), direction, spacing, count, m_objects);
  m_objects.clear();
  for (const auto& o : row)
    if (o.Exists()) m_objects.push_back(o);
}

RODistributionGroup::Objects RODistributionGroup::TryMakeObjectsClones(int count, const Objects& objects) {
  Objects existing;
  for (const auto& o : objects)
    if (o.Exists()) existing.push_back(o);
  // Surplus objects are never removed: with count 3 and five objects, all five are lined up.
  if (existing.empty() || count < static_cast<int>(existing.size())) return existing;
  RoomObject* first = existing.front().Get();
  BoxArea* area = first->ParentArea();
  if (!area) return existing;
  Objects result = existing;
  const std::string json = first->SerializeToJSON();
  for (int i = static_cast<int>(existing.size()); i < count; ++i) {
    // A record that yields no RoomObject is skipped, so the row can end up shorter than count.
    if (auto* clone = dynamic_cast<RoomObject*>(area->CreateObjectFromJSON(json))) result.emplace_back(clone);
  }
  return result;
}

RODistributionGroup::Objects RODistributionGroup::UpdateAligment(engine::Vector3 p, engine::Vector3 d, float spacing,
                                                                 int count, const Objects& objects) {
  if (objects.empty()) return objects;
  Objects row = TryMakeObjectsClones(count, objects);
  d = d.Normalized();
  for (const auto& handle : row) {
    RoomObject* ro = handle.Get();
    if (!ro) continue;
    const float w = ro->WidthFD();
    const engine::Vector3 f = engine::Vector3::Cross(engine::Vector3::Up(), d);
    // A vertical row gives a zero cross product, so the objects keep their facing; d = (-1, 0, 0)
    // gives (0, 0, 1).
    if (f.Magnitude() > 0) ro->LookAtFacialDirection(f.Normalized());
    if (BoxArea* area = ro->ParentArea())
      ro->PlaceToFloor(area->GetTransform().InverseTransformPoint(p), engine::Vector3::Up());
    else
      ro->SetWPos(p);
    ro->BooleanUpdate();
    // A width of 0.6 with spacing 0.1 puts the next object 0.7 further on.
    p = p + d * (w + spacing);
  }
  return row;
}

}  // namespace DuduverudIzeriv
