/*
 * Keeps a list of weak handles to the lines the user draws and turns pointer rays into a selection
 * and a bound move gizmo. A pick collects the live lines, finds the nearest hit, binds the gizmo
 * to a point of that line and then changes the selection. Gizmo moves go straight to the line
 * through the bound callback, without passing through this object again. Loading and clearing a
 * plan arrive through the record hooks set at start, and both empty the list first.
 */
#include "views/metrics/DimensionsCreator.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/handles/HandlesManager.h"
#include "views/metrics/MetricsLabel.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

namespace {

void HideGizmos() {
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
}

}  // namespace

DimensionsCreator::DimensionsCreator() { onMeterSelected.Add([](ArrowMeter*) {}); }

void DimensionsCreator::OnCreate() {
  Singleton::OnCreate();
  if (!m_cam.Exists()) m_cam = engine::Camera::GetMain();
}

void DimensionsCreator::OnStart() {
  // The hooks capture a handle, not a raw pointer, and the first callback reports whether this
  // object still exists.
  engine::Handle<DimensionsCreator> self(this);
  planRecord_.Bind([self] { return self.Exists(); },
                   [self](Serialization::PlanAreaData* plan) { self->Deserialize(plan ? &plan->dimensionsData : nullptr); },
                   [self] { self->ClearMeters(); },
                   [self](Serialization::PlanAreaData& plan) { plan.dimensionsData = self->Serialize(); });
}

void DimensionsCreator::OnDestroy() { planRecord_.Unbind(); }

// Drops handles whose line was destroyed elsewhere, so the list does not grow with dead entries.
void DimensionsCreator::Prune() {
  std::erase_if(meters_, [](const engine::Handle<ArrowMeter>& m) { return !m.Exists(); });
}

std::vector<ArrowMeter*> DimensionsCreator::Meters() const {
  std::vector<ArrowMeter*> out;
  for (const auto& m : meters_)
    if (ArrowMeter* meter = m.Get()) out.push_back(meter);
  return out;
}

ArrowMeter* DimensionsCreator::CreateNewMeter(const engine::Color& lineColor, float lineWidth) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager) return nullptr;
  ArrowMeter* meter = manager->CreateNewArrowMeter(lineColor, lineWidth, &GetTransform(), true, true);
  if (meter) ShowLabelInRoom(*meter);
  meter->CreateDragHandles();
  Prune();
  meters_.emplace_back(meter);
  return meter;
}

void DimensionsCreator::DestroyMeter(ArrowMeter* meter) {
  if (!meter) return;
  // A line that is not in this list is left alone, so meters made by other owners cannot be
  // destroyed through here.
  auto it = std::find_if(meters_.begin(), meters_.end(), [meter](const auto& m) { return m.Get() == meter; });
  if (it == meters_.end()) return;
  meters_.erase(it);
  HideGizmos();
  engine::Object::DestroyImmediate(&meter->GetSceneObject());
}

// The gizmos go first because one of them may still be bound to a line that is about to be
// destroyed.
void DimensionsCreator::ClearMeters() {
  HideGizmos();
  for (auto& m : meters_)
    if (ArrowMeter* meter = m.Get()) engine::Object::DestroyImmediate(&meter->GetSceneObject());
  meters_.clear();
}

bool DimensionsCreator::SetSelectedMeter(ArrowMeter* meter) {
  if (meter == selected_.Get()) return false;
  selected_ = meter;
  // Clearing the selection with null raises no event, so listeners hear only of lines that become
  // selected.
  if (meter) onMeterSelected.InvokeGuarded("DimensionsCreator.onMeterSelected", meter);
  return true;
}

void DimensionsCreator::SelectNewMeterByRaycast(const engine::Ray& ray) {
  HandlesManager* handles = HandlesManager::inst();
  // During a drag the pointer can leave the line, and a new pick would then rebind or hide the
  // gizmo in use.
  if (handles)
    for (TransformGizmo* g : handles->AllHandles())
      if (g && g->IsDragging()) return;
  engine::Vector3 hit;
  ArrowMeter* meter = GetMeterByRaycast(ray, Meters(), hit);
  if (!meter) {
    HideGizmos();
  } else if (handles) {
    // This runs even when the line is already selected, so a second click near its other end moves
    // the gizmo there.
    TransformGizmo* gizmo = handles->ShowHandle(HandlesManager::HandleType::Move);
    if (auto* move = dynamic_cast<MoveGizmo*>(gizmo)) SetupHandle(meter, move, hit);
  }
  SetSelectedMeter(meter);
}

void DimensionsCreator::OnUpdate() {
  engine::Camera* cam = m_cam.Get();
  if (!cam) return;
  const engine::Vector3 pos = cam->GetTransform().GetPosition();
  for (ArrowMeter* meter : Meters()) meter->LookHandlesAtCamera(pos);
}

engine::Ray DimensionsCreator::GetMouseRay() {
  engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return engine::Ray(engine::Vector3::Zero(), engine::Vector3::Forward());
  return cam->ScreenPointToRay(engine::Input::MousePosition());
}

void DimensionsCreator::SetupHandle(ArrowMeter* meter, MoveGizmo* mh, const engine::Vector3& hitPoint) {
  if (!mh || !meter) return;
  engine::Transform& g = mh->GetTransform();
  // The gizmo takes the line's rotation because the callbacks below pass the gizmo's up vector to
  // the line as its up normal.
  g.SetRotation(meter->GetTransform().GetRotation());
  const engine::Vector3 candidates[3] = {meter->FirstPoint(), meter->LastPoint(), meter->MiddlePoint()};
  int nearest = 0;
  // The strict comparison lets the earlier candidate win a tie: first point, then last, then
  // middle.
  for (int i = 1; i < 3; ++i)
    if ((candidates[i] - hitPoint).SqrMagnitude() < (candidates[nearest] - hitPoint).SqrMagnitude()) nearest = i;
  const engine::Handle<ArrowMeter> line(meter);
  const engine::Handle<MoveGizmo> gizmo(mh);
  switch (nearest) {
    case 0:
      g.SetPosition(meter->FirstPoint());
      // The callback holds handles, so a move after the line or gizmo is gone does nothing. The
      // fixed end is read again on each move, not captured here.
      mh->onMoved = [line, gizmo](const engine::Vector3& pos) {
        ArrowMeter* m = line.Get();
        MoveGizmo* h = gizmo.Get();
        if (m && h) m->RecalculateSegment(pos, m->LastPoint(), h->GetTransform().GetUp(), m->LineOffset(), m->CamTrs());
      };
      break;
    case 1:
      g.SetPosition(meter->LastPoint());
      mh->onMoved = [line, gizmo](const engine::Vector3& pos) {
        ArrowMeter* m = line.Get();
        MoveGizmo* h = gizmo.Get();
        if (m && h) m->RecalculateSegment(m->FirstPoint(), pos, h->GetTransform().GetUp(), m->LineOffset(), m->CamTrs());
      };
      break;
    default:
      g.SetPosition(meter->GetTransform().GetPosition());
      mh->onMoved = [line, gizmo](const engine::Vector3& pos) {
        ArrowMeter* m = line.Get();
        MoveGizmo* h = gizmo.Get();
        if (!m || !h) return;
        const engine::Transform& t = m->GetTransform();
        // The drag is split along the line's own axes: x and z shift both ends, y changes only the
        // line offset. A local drag of (0.2, 0.5, 0) moves both ends by 0.2 along the line's x
        // axis and adds 0.5 to the offset.
        const engine::Vector3 local = t.InverseTransformDirection(pos - t.GetPosition());
        const engine::Vector3 shift = t.TransformDirection(engine::Vector3(local.x, 0, local.z));
        m->RecalculateSegment(m->FirstPoint() + shift, m->LastPoint() + shift, h->GetTransform().GetUp(),
                              m->LineOffset() + local.y, m->CamTrs());
        // Puts the gizmo back on the line's origin after the rebuild, so the next move is measured
        // from where the line really is.
        h->GetTransform().SetPosition(m->GetTransform().GetPosition());
      };
      break;
  }
}

ArrowMeter* DimensionsCreator::GetMeterByRaycast(const engine::Ray& ray, const std::vector<ArrowMeter*>& meters,
                                                 engine::Vector3& point) {
  point = engine::Vector3::Zero();
  ArrowMeter* best = nullptr;
  float bestDistance = 0;
  for (ArrowMeter* meter : meters) {
    engine::Vector3 hit;
    if (!meter || !meter->HasRaycast(ray, hit)) continue;
    // Squared distances give the same order without a root: hits 3 and 2 units away compare as 9
    // and 4, and the second wins. Equal distances keep the line listed first.
    const float distance = (hit - ray.origin).SqrMagnitude();
    if (!best || distance < bestDistance) best = meter, bestDistance = distance, point = hit;
  }
  return best;
}

// The new line is not added to any list; the caller must store it, as Deserialize does, or it will
// be neither picked nor saved.
ArrowMeter* DimensionsCreator::CreateMeterFromData(const Serialization::ArrowMeterData& data,
                                                   const engine::Color& lineColor, float lineWidth,
                                                   engine::Transform* parent) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager) return nullptr;
  ArrowMeter* meter = manager->CreateNewArrowMeter(lineColor, lineWidth, parent, true, true);
  if (meter) ShowLabelInRoom(*meter);
  meter->RecalculateSegment(data.firstPoint, data.lastPoint, data.upNormal, data.lineOffset, manager->LinesCameraTrs());
  return meter;
}

Serialization::DimensionsCreatorData DimensionsCreator::Serialize() const {
  Serialization::DimensionsCreatorData data;
  for (ArrowMeter* meter : Meters()) data.meters.push_back(meter->Serialize());
  return data;
}

void DimensionsCreator::Deserialize(const Serialization::DimensionsCreatorData* data) {
  // Clearing comes before the null check, so a plan without a record ends with no lines instead of
  // those of the previous plan.
  ClearMeters();
  if (!data) return;
  for (const Serialization::ArrowMeterData& record : data->meters)
    if (ArrowMeter* meter = CreateMeterFromData(record, engine::Color(1, 0, 0, 1), 1, &GetTransform()))
      meters_.emplace_back(meter);
}

}  // namespace DuduverudIzeriv
