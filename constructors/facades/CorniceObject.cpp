/*
 * Registers the three pieces of a cornice and lays them out side by side, so that a change of
 * width falls on the centre piece alone. Registration measures a piece into its slot width and the
 * shared height and thickness; the setters change these stored numbers, and UpdateAll turns them
 * into scales and positions. An empty or inactive slot counts as width 0, though its stored width
 * is kept.
 */
#include "constructors/facades/CorniceObject.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/room/FacadeObject.h"

namespace DuduverudIzeriv::Facade {

using engine::Vector3;

void CorniceObject::OnStart() {
  SetElementAt(left.Get(), 0, "_L", true);
  SetElementAt(center.Get(), 1, "_C", true);
  SetElementAt(right.Get(), 2, "_R", true);
}

float CorniceObject::GetElementWidthAt(int i) const {
  if (i < 0 || i > 2) return 0;
  const BoundedScale* bs = m_elements[static_cast<std::size_t>(i)].Get();
  return bs && bs->GetSceneObject().ActiveSelf() ? widths[static_cast<std::size_t>(i)] : 0.0f;
}

bool CorniceObject::SetElementAt(engine::SceneObject* go, int i, const std::string& suffix, bool keepSkinSize) {
  if (i < 0 || i > 2) return false;
  BoundedScale* bs = HoldPiece(m_elements[static_cast<std::size_t>(i)], go, suffix, Trs());
  if (!bs) return false;
  if (keepSkinSize) {
    const Vector3 s = bs->Scale();
    widths[static_cast<std::size_t>(i)] = s.x;
    // A maximum, because the pieces register one after another: measured heights of 0.08, 0.10 and
    // 0.09 leave 0.10 for all three.
    height = std::max(s.y, height);
    thickness = std::max(s.z, thickness);
  }
  UpdateAll();
  return true;
}

void CorniceObject::SetWidth(float value) {
  // With ends of 0.1 each, a value of 2 gives a centre of 1.8. A value of 0.15 is less than the
  // ends take, so the centre becomes 0 and the cornice stays 0.2 wide.
  const float c = value - (GetElementWidthAt(0) + GetElementWidthAt(2));
  widths[1] = c > 0 ? c : 0;
  UpdateAll();
}

void CorniceObject::SetHeight(float value) {
  height = value;
  UpdateAll();
}

void CorniceObject::SetThickness(float value) {
  thickness = value;
  UpdateAll();
}

void CorniceObject::UpdateAll() {
  const float l = GetElementWidthAt(0), c = GetElementWidthAt(1), r = GetElementWidthAt(2);
  // The centre piece stays at x 0 and the ends touch its edges: widths 0.1, 1.8 and 0.1 put the
  // ends at 0.95 and -0.95. Unequal ends therefore leave the whole off centre.
  const float x[3] = {c / 2 + l / 2, 0, -(c / 2 + r / 2)};
  const float w[3] = {l, c, r};
  for (std::size_t i = 0; i < 3; ++i) {
    BoundedScale* bs = m_elements[i].Get();
    if (!bs || !bs->GetSceneObject().ActiveSelf()) continue;
    bs->Scale();  // measured once before the first resize
    bs->Trs().SetLocalRotation(engine::Quaternion::Identity());
    bs->SetScale(Vector3(w[i], height, thickness));
    bs->SetLocalPosition(Vector3(x[i], 0, thickness / 2));
  }
}

void CorniceObject::OnCloned(const engine::CloneMap& map) {
  left = map.Remap(left);
  right = map.Remap(right);
  center = map.Remap(center);
  for (auto& h : m_elements) h = map.Remap(h);
}

}  // namespace DuduverudIzeriv::Facade
