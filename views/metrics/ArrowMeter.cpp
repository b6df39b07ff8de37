/*
 * Draws one dimension line with child line renderers, keeps its length label current and lets
 * pointer drags move its ends. The two stored world points are what everything else is derived
 * from: RecalculateSegment stores them, places the transform at the middle of the offset line,
 * then refreshes lines, label and handles in local space, where x runs along the line and y along
 * the offset. A drag goes back through that method, while a unit change only rewrites the labels,
 * reaching the meters through one shared static list. The camera methods turn or mirror what is
 * already placed.
 */
#include "views/metrics/ArrowMeter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/CustomInput.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MetricsUnitsSettings.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

constexpr float kPickRadius = 0.05f;
// World thickness of one unit of line width: the widths are those of a screen line library
// (1 to 3), drawn here as lines a few millimetres thick.
constexpr float kMetresPerWidthUnit = 0.004f;

engine::LineRenderer* MakeLine(engine::Transform& parent, const char* name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->GetTransform().SetParent(&parent, false);
  object->GetTransform().SetLocalPosition(Vector3::Zero());
  object->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->SetUseWorldSpace(false);
  // Points are taken in pairs, which lets the cap line hold two separate witness lines in one
  // renderer.
  line->SetSegments(true);
  line->SetStartWidth(kMetresPerWidthUnit), line->SetEndWidth(kMetresPerWidthUnit);
  line->SetPositions({Vector3::Zero(), Vector3::Right()});
  return line;
}

// The ray distance at which the ray enters the solid cylinder of radius r around a–b.
std::optional<float> RayCylinder(const engine::Ray& ray, const Vector3& a, const Vector3& b, float r) {
  // Splits the ray into parts along and across the axis, then intersects the distances inside the
  // endless cylinder with those between the end planes. For a = (0, 0, 0), b = (2, 0, 0), r = 0.05
  // and a ray from (1, 1, 0) pointing down, qa = 1, qb = -2 and qc = 0.9975, so the ray is inside
  // from 0.95 to 1.05 and 0.95 is returned.
  const Vector3 axis = b - a;
  const float len = axis.Magnitude();
  if (len < 1e-6f) return std::nullopt;
  const Vector3 u = axis / len;
  const Vector3 w = ray.origin - a;
  const float du = Vector3::Dot(ray.direction, u), wu = Vector3::Dot(w, u);
  const Vector3 dp = ray.direction - u * du, wp = w - u * wu;
  // Starting at 0 drops hits behind the origin; a ray that starts inside the cylinder returns 0.
  float lo = 0, hi = INFINITY;
  const float qa = Vector3::Dot(dp, dp), qb = 2 * Vector3::Dot(wp, dp), qc = Vector3::Dot(wp, wp) - r * r;
  // A ray parallel to the axis keeps its distance from it, so the origin alone decides, and the
  // division by qa is avoided.
  if (qa < 1e-12f) {
    if (qc > 0) return std::nullopt;
  } else {
    const float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return std::nullopt;
    const float root = std::sqrt(disc);
    lo = std::max(lo, (-qb - root) / (2 * qa));
    hi = std::min(hi, (-qb + root) / (2 * qa));
  }
  if (std::fabs(du) < 1e-9f) {
    if (wu < 0 || wu > len) return std::nullopt;
  } else {
    // Distances to the two end planes. They come out reversed when the ray runs from b towards a,
    // hence the swap.
    float s0 = -wu / du, s1 = (len - wu) / du;
    if (s0 > s1) std::swap(s0, s1);
    lo = std::max(lo, s0);
    hi = std::min(hi, s1);
  }
  if (lo > hi) return std::nullopt;
  return lo;
}

}  // namespace

std::string ArrowMeter::LengthText(float meters) {
  // Converts before rounding, so the decimals count in the displayed unit: with a factor of 100
  // and one decimal, 1.234 m becomes 123.4.
  const float value = engine::Mathf::Round(meters * MetricsUnitsSettings::GetMultiply(), MetricsUnitsSettings::GetRound());
  return engine::NumberFormat::ToText(value);
}

void ArrowMeter::OnCreate() {
  arrowLine_ = MakeLine(GetTransform(), "ArrowLine");
  capLine_ = MakeLine(GetTransform(), "CapLine");
  // Replaces the unit-long segment from MakeLine with one that fits the stored points.
  RebuildLines();
  FollowUnits();
}

void ArrowMeter::OnDestroy() { StopFollowingUnits(); }

// Covers a meter destroyed without OnDestroy, which would leave a dangling pointer in the list.
// After OnDestroy the second stop returns at once.
ArrowMeter::~ArrowMeter() { StopFollowingUnits(); }

std::vector<ArrowMeter*>& ArrowMeter::Following() {
  static std::vector<ArrowMeter*> meters;
  return meters;
}

namespace {
// The one handler of the unit change while any meter follows it.
engine::Subscription& UnitsFollow() {
  static engine::Subscription follow;
  return follow;
}
}  // namespace

void ArrowMeter::FollowUnits() {
  if (followIndex_ != kNotFollowing) return;
  std::vector<ArrowMeter*>& meters = Following();
  // The first follower subscribes for the whole list, and StopFollowingUnits drops the
  // subscription with the last one.
  if (meters.empty())
    UnitsFollow() = MetricsUnitsSettings::onUnitsChanged.Subscribe([](Units) {
      // By index: a meter's text change may add or remove meters.
      std::vector<ArrowMeter*>& all = Following();
      for (std::size_t i = 0; i < all.size(); ++i) all[i]->UpdateText();
    });
  followIndex_ = meters.size();
  meters.push_back(this);
}

void ArrowMeter::StopFollowingUnits() {
  if (followIndex_ == kNotFollowing) return;
  std::vector<ArrowMeter*>& meters = Following();
  // Removal in constant time: the last meter takes the freed slot and learns its new index.
  // Removing A from A, B, C leaves C, B with C at 0. The own index is cleared only afterwards,
  // because when this meter is itself the last, the line below writes to it.
  meters[followIndex_] = meters.back();
  meters[followIndex_]->followIndex_ = followIndex_;
  meters.pop_back();
  followIndex_ = kNotFollowing;
  if (meters.empty()) UnitsFollow().Reset();
}

void ArrowMeter::SetMText(engine::ui::Text* text) {
  text_ = text;
  if (!text) return;
  engine::Transform& t = text->GetTransform();
  // Under the arrow line the label turns with it in LookArrowOnCamera.
  t.SetParent(arrowLine_ ? &arrowLine_->GetTransform() : &GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  // Kept as the base scale, which UpdateText multiplies by the short-line factor instead of
  // shrinking an already shrunken label.
  textScale_ = t.GetLocalScale();
}

void ArrowMeter::RebuildLines() {
  const float half = Direction().Magnitude() / 2;
  if (engine::LineRenderer* line = arrowLine_.Get()) line->SetPositions({Vector3(-half, 0, 0), Vector3(half, 0, 0)});
  // The transform sits lineOffset_ away from the measured points, so going down by the same amount
  // in local y brings each witness line back to its point.
  if (engine::LineRenderer* line = capLine_.Get())
    line->SetPositions({Vector3(-half, 0, 0), Vector3(-half, -lineOffset_, 0), Vector3(half, 0, 0), Vector3(half, -lineOffset_, 0)});
}

void ArrowMeter::RecalculateSegment(const Vector3& p1, const Vector3& p2, const Vector3& upNormal, float lineOffset,
                                    engine::Transform* camTrs, int /*roundDigits*/) {
  const Vector3 d = p2 - p1;
  const float length = d.Magnitude();
  if (camTrs) camTrs_ = camTrs;
  lineOffset_ = lineOffset;
  points_[0] = p1, points_[1] = p2;
  engine::Transform& trs = GetTransform();
  if (engine::Transform* cam = camTrs_.Get())
    trs.SetPositionAndRotation(cam->GetPosition() + cam->GetForward(), engine::Quaternion::Identity());
  RebuildLines();
  // The double cross product keeps the part of upNormal perpendicular to the line: d = (2, 0, 0)
  // and upNormal = (0, 1, 0) give (0, 4, 0), normalized to (0, 1, 0). An upNormal parallel to the
  // line has no such part and gives no offset direction.
  const Vector3 up = Vector3::Cross(Vector3::Cross(d, upNormal), d).Normalized();
  trs.SetPosition(p1 + d * 0.5f + up * lineOffset);
  if (length > 0.001f) trs.SetRotation(engine::Quaternion::LookRotation(Vector3::Cross(d, up), up));
  UpdateText();
  PlaceHandles();
}

/* DRAG HANDLES */

void ArrowMeter::CreateDragHandles() {
  if (HasDragHandles()) return;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* go = engine::SceneObject::Create("DragHandle");
    go->AddComponent<engine::ui::RectTransform>();
    engine::Transform& t = go->GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(Vector3::One() * 0.002f);
    // Zero alpha keeps the handle from showing over the line.
    go->AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    auto* handle = go->AddComponent<ArrowMeterHandle>();
    handle->index = i;
    handle->meter = this;
    handles_[static_cast<std::size_t>(i)] = handle;
  }
  PlaceHandles();
}

ArrowMeterHandle* ArrowMeter::DragHandle(int index) const {
  return index >= 0 && index < 3 ? handles_[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ArrowMeter::PlaceHandles() {
  const float half = Direction().Magnitude() / 2;
  // Local positions, so the handles lie on the drawn offset line and not on the measured points.
  // Positive x is the last point's end, which must agree with the indices in DragHandleBy.
  const Vector3 at[3] = {Vector3::Zero(), Vector3(half, 0, 0), Vector3(-half, 0, 0)};
  for (int i = 0; i < 3; ++i)
    if (ArrowMeterHandle* h = DragHandle(i)) h->GetTransform().SetLocalPosition(at[i]);
}

void ArrowMeter::LookHandlesAtCamera(const Vector3& camPos) {
  if (!HasDragHandles() || !camTrs_.Exists()) return;
  for (int i = 0; i < 3; ++i) {
    ArrowMeterHandle* h = DragHandle(i);
    if (!h) continue;
    // Runs from the camera to the handle, so the forward axis points away from the viewer.
    const Vector3 dir = h->GetTransform().GetPosition() - camPos;
    if (dir.SqrMagnitude() > 1e-12f) h->GetTransform().SetRotation(engine::Quaternion::LookRotation(dir.Normalized()));
  }
}

void ArrowMeter::DragHandleBy(int index, const engine::Camera& cam, const engine::Vector2& position,
                              const engine::Vector2& delta) {
  ArrowMeterHandle* h = DragHandle(index);
  if (!h) return;
  // The plane passes through the handle and is parallel to the screen, which turns pointer pixels
  // into a world move at the handle's own depth.
  const engine::Plane plane(-cam.GetTransform().GetForward(), h->GetTransform().GetPosition());
  const engine::Ray now = cam.ScreenPointToRay(Vector3(position.x, position.y, 0));
  const engine::Ray before = cam.ScreenPointToRay(Vector3(position.x - delta.x, position.y - delta.y, 0));
  float a = 0, b = 0;
  if (!plane.Raycast(now, a) || !plane.Raycast(before, b)) return;
  // A difference of two hits, not the hit itself, so a handle grabbed off its centre does not jump
  // to the pointer.
  const Vector3 move = now.GetPoint(a) - before.GetPoint(b);
  Vector3 first = points_[0], last = points_[1];
  // The middle handle moves both points and keeps the length; an end handle moves only its own
  // point.
  if (index == 0 || index == 2) first += move;
  if (index == 0 || index == 1) last += move;
  RecalculateSegment(first, last, GetTransform().GetUp(), lineOffset_, camTrs_.Get());
}

void ArrowMeter::OnHandleClick() {
  DimensionsCreator* creator = DimensionsCreator::inst();
  if (creator && !CustomInput::globalLockInput) creator->SetSelectedMeter(this);
}

void ArrowMeterHandle::OnDrag(engine::ui::PointerEventData& data) {
  ArrowMeter* m = meter.Get();
  if (!m) return;
  const engine::Camera* cam = dynamic_cast<const engine::Camera*>(data.pressEventCamera.Get());
  // Events without a press camera fall back to the main one.
  if (!cam) cam = engine::Camera::GetMain();
  if (cam) m->DragHandleBy(index, *cam, data.position, data.delta);
}

void ArrowMeterHandle::OnPointerClick(engine::ui::PointerEventData&) {
  if (ArrowMeter* m = meter.Get()) m->OnHandleClick();
}

void ArrowMeter::UpdateText() {
  engine::ui::Text* text = text_.Get();
  if (!text) return;
  const float length = Direction().Magnitude();
  text->SetText(LengthText(length));
  engine::Transform& t = text->GetTransform();
  // A zero base scale means none has been recorded; the label then keeps its present scale.
  if (textScale_ != Vector3::Zero()) {
    // Lines under 0.1 m get a half-size label: a base scale of 0.2 is shown as 0.1 on an 8 cm
    // line, and is lifted by 0.1 below.
    textScaleKoef_ = length > 0 && length < 0.1f ? 0.5f : 1.0f;
    t.SetLocalScale(textScale_ * textScaleKoef_);
  }
  t.SetLocalPosition(Vector3(0, t.GetLocalScale().y, 0));
}

void ArrowMeter::SetLinesColor(const engine::Color& color) {
  // The trip through Color32 reduces the channels to 8-bit steps.
  lineColor_ = engine::Color(engine::Color32(color));
  for (engine::LineRenderer* line : {arrowLine_.Get(), capLine_.Get()})
    if (line) line->SetStartColor(lineColor_), line->SetEndColor(lineColor_);
  RebuildLines();
}

void ArrowMeter::SetTextColor(const engine::Color& color) {
  if (engine::ui::Text* text = text_.Get()) text->SetColor(color);
}

void ArrowMeter::SetLinesWidth(float width) {
  lineWidth_ = 1.5f * width;
  const float arrow = lineWidth_ * kMetresPerWidthUnit, cap = width * kMetresPerWidthUnit;
  if (engine::LineRenderer* line = arrowLine_.Get()) line->SetStartWidth(arrow), line->SetEndWidth(arrow);
  if (engine::LineRenderer* line = capLine_.Get()) line->SetStartWidth(cap), line->SetEndWidth(cap);
  RebuildLines();
}

void ArrowMeter::SetTextSize(float size) {
  engine::ui::Text* text = text_.Get();
  if (!text) return;
  engine::Transform& t = text->GetTransform();
  // A positive size makes x positive, so a mirrored label stays unmirrored until LookTextOnCamera
  // runs again.
  t.SetLocalScale(Vector3(size, size, size) * textScaleKoef_);
  t.SetLocalPosition(Vector3(0, t.GetLocalScale().y, 0));
  textScale_ = t.GetLocalScale();
}

void ArrowMeter::DestroyCapLine() {
  if (engine::LineRenderer* line = capLine_.Get()) engine::Object::DestroyImmediate(&line->GetSceneObject());
  // With the handle empty, IsCapLine is false and the later width, colour and rebuild calls skip
  // the witness lines.
  capLine_ = nullptr;
}

void ArrowMeter::LookTextOnCamera(const Vector3& cameraPos) {
  engine::ui::Text* text = text_.Get();
  if (!text) return;
  engine::Transform& t = text->GetTransform();
  const Vector3 toCamera = cameraPos - t.GetPosition();
  const Vector3 scale = t.GetLocalScale();
  const float sign = boundSign_.x;
  textScale_.x = -(sign * std::fabs(textScale_.x));
  // With a sign of 1, x is positive when the camera is behind the label's forward side and
  // negative when it is in front, where the text would otherwise read backwards. A bound sign of
  // -1 swaps the two cases.
  const float x = Vector3::Dot(toCamera, t.GetForward()) < 0 ? sign * std::fabs(scale.x) : -sign * std::fabs(scale.x);
  t.SetLocalScale(Vector3(x, scale.y, scale.z));
}

void ArrowMeter::LookArrowOnCamera(const Vector3& cameraPos, const Vector3& camUp, const Vector3& camFwd) {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  const Vector3 r = GetTransform().GetRight();
  const Vector3 v = Vector3::Cross(camFwd, r);
  const float magnitude = v.Magnitude();
  // When the camera looks straight along the line there is no facing direction, so the last
  // rotation stays.
  if (magnitude > 1e-5f) {
    // Picks the up direction nearer the camera's. The opposite choice reverses local x, which does
    // not show on a line symmetric about its middle. Only the arrow line turns, as the witness
    // lines must keep reaching their points.
    const float s = Vector3::Dot(camUp, v) < 0 ? -1.0f : 1.0f;
    const Vector3 vn = v / magnitude;
    if (engine::LineRenderer* line = arrowLine_.Get())
      line->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3::Cross(r, vn), vn * s));
  }
  LookTextOnCamera(cameraPos);
}

ArrowMeterData ArrowMeter::Serialize() const {
  ArrowMeterData data;
  data.firstPoint = points_[0];
  data.lastPoint = points_[1];
  // The resolved axis, already perpendicular to the line, so RecalculateSegment can rebuild the
  // same placement from these four values.
  data.upNormal = GetTransform().GetUp();
  data.lineOffset = lineOffset_;
  return data;
}

bool ArrowMeter::HasRaycast(const engine::Ray& ray, Vector3& point) const {
  point = Vector3::Zero();
  const Vector3 up = GetTransform().GetUp();
  const Vector3 a = points_[0] + up * lineOffset_, b = points_[1] + up * lineOffset_;
  std::vector<Vector3> hits;
  auto test = [&](const Vector3& from, const Vector3& to) {
    if (auto t = RayCylinder(ray, from, to, kPickRadius)) hits.push_back(ray.GetPoint(*t));
  };
  test(a, b);
  // With a smaller offset the witness lines lie within the pick radius of the drawn line.
  if (std::fabs(lineOffset_) > kPickRadius) test(points_[0], a), test(points_[1], b);
  if (hits.empty()) return false;
  point = hits.front();
  for (const Vector3& hit : hits)
    if ((hit - ray.origin).SqrMagnitude() < (point - ray.origin).SqrMagnitude()) point = hit;
  return true;
}

}  // namespace DuduverudIzeriv
