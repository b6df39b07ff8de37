#pragma once
// CorniceObject: the component on a cornice model (a moulding along the top of a furniture
// front) that stretches it to a width without distorting its ends: a left end, a centre and a
// right end side by side; the ends keep their widths and the centre takes the rest. Height and
// depth are common to the three pieces. Frame: x along the cornice (the left piece on +x), y up, z
// outwards; every piece spans z from 0 to the thickness. A piece counts only while its slot holds
// it and its object is active itself. The pieces register on the first frame. Lengths are metres.
// Main thread only. (The room object's own cornices are RoomObject::CorniceObject.)

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class BoundedScale;

namespace Facade {

class CorniceObject : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> left, right, center;
  // [0] left, [1] centre, [2] right.
  std::array<engine::Handle<BoundedScale>, 3> m_elements;
  std::array<float, 3> widths{1, 1, 1};
  float height = 0.001f;
  float thickness = 0.001f;

  engine::Transform& Trs() const { return GetTransform(); }

  float Width() const { return GetWidth(); }
  void Width(float value) { SetWidth(value); }
  float GetWidth() const { return GetElementWidthAt(0) + GetElementWidthAt(1) + GetElementWidthAt(2); }
  // The centre takes what the ends leave (0 when they leave nothing).
  void SetWidth(float value);
  float Height() const { return height; }
  void Height(float value) { SetHeight(value); }
  void SetHeight(float value);
  float Thickness() const { return thickness; }
  void Thickness(float value) { SetThickness(value); }
  void SetThickness(float value);
  // Slot widths (0 for a missing or inactive piece); setting one does not lay out.
  float LeftWidth() const { return GetElementWidthAt(0); }
  void LeftWidth(float value) { widths[0] = value; }
  float CenterWidth() const { return GetElementWidthAt(1); }
  void CenterWidth(float value) { widths[1] = value; }
  float RightWidth() const { return GetElementWidthAt(2); }
  void RightWidth(float value) { widths[2] = value; }

  BoundedScale* Left() const { return m_elements[0].Get(); }
  BoundedScale* Center() const { return m_elements[1].Get(); }
  BoundedScale* Right() const { return m_elements[2].Get(); }

  float GetElementWidthAt(int i) const;
  // Puts `go` into slot `i` (the old piece is destroyed at once); false and an empty slot for
  // none. With keepSkinSize the piece's measured size sets the slot width and may raise the
  // common height and depth.
  bool SetElementAt(engine::SceneObject* go, int i, const std::string& suffix, bool keepSkinSize);
  void UpdateAll();

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Facade
}  // namespace DuduverudIzeriv
