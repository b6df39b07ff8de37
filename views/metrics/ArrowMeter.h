#pragma once
// ArrowMeter: one dimension line between two points, with arrow heads, optional witness lines down
// to the measured points and an optional length label in the measuring unit. Made only through
// MetricsManger::CreateNewArrowMeter. A width unit is drawn 4 mm thick. Lifecycle: OnCreate builds both lines and follows the unit
// change; OnDestroy stops following it. The meters follow the unit change together, through one
// handler of the event, so a project of thousands of meters is closed without each meter looking
// for its own handler among all the others'.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "plan/PlanSchemeData.h"

namespace DuduverudIzeriv {

using Serialization::ArrowMeterData;

class ArrowMeter;

// One drag handle of a user dimension line: dragging moves the line's middle (0), last (1) or
// first (2) point; a click selects the line.
class ArrowMeterHandle : public engine::Component,
                         public engine::ui::IDragHandler,
                         public engine::ui::IPointerClickHandler {
 public:
  int index = 0;
  engine::Handle<ArrowMeter> meter;

  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
};

class ArrowMeter : public engine::Component {
 public:
  // The label text of a length in metres: the length in the measuring unit, rounded half to even
  // to the unit's decimals, in the user culture, without a symbol.
  static std::string LengthText(float meters);

  bool IsCapLine() const { return capLine_.Exists(); }
  engine::Transform* Trs() const { return &GetTransform(); }
  engine::Vector3 FirstPoint() const { return points_[0]; }
  engine::Vector3 LastPoint() const { return points_[1]; }
  engine::Vector3 Direction() const { return points_[1] - points_[0]; }
  engine::Vector3 MiddlePoint() const { return points_[0] + Direction() * 0.5f; }
  float LineOffset() const { return lineOffset_; }
  engine::Transform* CamTrs() const { return camTrs_.Get(); }
  float LineWidth() const { return lineWidth_; }
  engine::Vector3 BoundSign() const { return boundSign_; }
  void SetBoundSign(const engine::Vector3& sign) { boundSign_ = sign; }
  engine::ui::Text* MText() const { return text_.Get(); }
  void SetMText(engine::ui::Text* text);
  engine::LineRenderer* ArrowLine() const { return arrowLine_.Get(); }
  engine::LineRenderer* CapLine() const { return capLine_.Get(); }
  // The label's base scale and its short-line factor.
  engine::Vector3 TextBaseScale() const { return textScale_; }
  float TextScaleKoef() const { return textScaleKoef_; }

  // Places the meter between p1 and p2, its line offset `lineOffset` along the part of `upNormal`
  // perpendicular to the line; a given camera is remembered for later placements.
  void RecalculateSegment(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& upNormal,
                          float lineOffset, engine::Transform* camTrs, int roundDigits = 0);
  void UpdateText();
  void SetLinesColor(const engine::Color& color);
  void SetTextColor(const engine::Color& color);
  void SetLinesWidth(float width);
  void SetTextSize(float size);
  void DestroyCapLine();
  // Mirrors the label so that it reads left to right from the camera's side of its plane.
  void LookTextOnCamera(const engine::Vector3& cameraPos);
  // Turns the line's plane about the line toward the viewer, then mirrors the label.
  void LookArrowOnCamera(const engine::Vector3& cameraPos, const engine::Vector3& camUp, const engine::Vector3& camFwd);
  ArrowMeterData Serialize() const;

  /* DRAG HANDLES of user lines: 0 middle, 1 at the last point, 2 at the first point */
  // Once per meter; placed at every placement after.
  void CreateDragHandles();
  bool HasDragHandles() const { return handles_[0].Exists(); }
  ArrowMeterHandle* DragHandle(int index) const;
  // Each handle's forward axis toward the camera; nothing before a camera was remembered.
  void LookHandlesAtCamera(const engine::Vector3& camPos);
  // Moves the handle's points by the pointer's move (from position - delta to position) on the
  // plane through the handle facing `cam`; nothing when a ray misses the plane.
  void DragHandleBy(int index, const engine::Camera& cam, const engine::Vector2& position, const engine::Vector2& delta);
  // Selects the line in the user's lines unless the measuring tools hold the pointer.
  void OnHandleClick();

  // Whether the ray passes within 0.05 of the drawn line (or of the witness lines when the offset
  // exceeds 0.05); `point` is the hit nearest the ray's origin, else (0, 0, 0).
  bool HasRaycast(const engine::Ray& ray, engine::Vector3& point) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 public:
  ArrowMeter() = default;
  // Not copied with its object: a copy would not follow the unit change.
  ArrowMeter(const ArrowMeter&) = delete;
  ArrowMeter& operator=(const ArrowMeter&) = delete;
  ~ArrowMeter() override;

 private:
  // The meters that follow the unit change, each at its `followIndex_`.
  static std::vector<ArrowMeter*>& Following();
  void FollowUnits();
  void StopFollowingUnits();
  void RebuildLines();
  void PlaceHandles();

  engine::Handle<engine::ui::Text> text_;
  engine::Handle<engine::LineRenderer> capLine_;
  engine::Handle<engine::LineRenderer> arrowLine_;
  engine::Handle<engine::Transform> camTrs_;
  engine::Vector3 points_[2];
  float lineOffset_ = 0;
  float lineWidth_ = 1.5f;
  engine::Vector3 textScale_;
  float textScaleKoef_ = 1;
  engine::Vector3 boundSign_ = engine::Vector3::One();
  engine::Color lineColor_ = engine::Color::White();
  static constexpr std::size_t kNotFollowing = static_cast<std::size_t>(-1);
  std::size_t followIndex_ = kNotFollowing;
  std::array<engine::Handle<ArrowMeterHandle>, 3> handles_;
};

}  // namespace DuduverudIzeriv
