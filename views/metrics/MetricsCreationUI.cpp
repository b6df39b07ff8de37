/*
 * Turns clicks into dimension lines and notes through a small state machine: the Start methods
 * hand a fresh Mode to ChangeMode, and OnUpdate forwards each frame to the one held in
 * m_currentMode. A drawing mode keeps its progress in its own fields and ends itself by calling
 * ChangeMode(nullptr) from inside its step, so the old object is parked in retired_ until the next
 * frame. The modes reach the managers through UI and share the static
 * CustomInput::globalLockInput.
 */
#include "views/metrics/MetricsCreationUI.h"

#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "ui/toolkit/CustomInput.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

constexpr float kRayLength = 10000;
constexpr float kLineOffset = 0.1f;

void LookAtMainCamera(ArrowMeter& meter) {
  const engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return;
  const engine::Transform& c = cam->GetTransform();
  meter.LookArrowOnCamera(c.GetPosition(), c.GetUp(), c.GetForward());
}

engine::Transform* LinesCameraTrs() {
  const MetricsManger* manager = MetricsManger::inst();
  return manager ? manager->LinesCameraTrs() : nullptr;
}

}  // namespace

/* TOOLBAR */

void MetricsCreationUI::OnStart() {
  engine::World& world = engine::World::Current();
  if (!markNotesManager.Exists()) markNotesManager = world.FindObjectOfType<MarkNotesManager>(true);
  if (!dimensionsCreator.Exists()) dimensionsCreator = world.FindObjectOfType<DimensionsCreator>(true);
  if (engine::SceneObject* toggle = sensorsToggle.Get()) toggle->SetActive(enableSensorsUI);
}

void MetricsCreationUI::OnUpdate() {
  // No mode's step is on the stack here, so the object parked by ChangeMode can be freed.
  retired_.reset();
  if (Mode* mode = m_currentMode.get()) {
    mode->OnUpdate();
    return;
  }
  MarkNotesManager* notes = markNotesManager.Get();
  if (notes && engine::Input::GetKey(engine::KeyCode::Delete))
    if (MarkNote* note = notes->SelectedNote()) engine::Object::Destroy(&note->GetSceneObject());
}

// Going through ChangeMode also drops an unfinished line and releases the global lock, which is
// static and would otherwise outlast this component.
void MetricsCreationUI::OnDestroy() { ChangeMode(nullptr); }

void MetricsCreationUI::ChangeMode(std::unique_ptr<Mode> mode) {
  if (mode && mode.get() == m_currentMode.get()) return;
  if (!mode && !m_currentMode) {
    CustomInput::globalLockInput = false;
    return;
  }
  if (m_currentMode) {
    // Ownership moves to retired_ instead of being freed at once, because the caller may be this
    // mode's own OnUpdate, which still has to return.
    m_currentMode->OnDestroy();
    retired_ = std::move(m_currentMode);
  }
  m_currentMode = std::move(mode);
  if (m_currentMode) return;
  for (ToggleButton* button : {noteButton.Get(), textButton.Get(), sizeButton.Get(), noteWithLineRectangle.Get(),
                               noteWithLineCircle.Get(), sizeWithCapButton.Get()})
    if (button) button->SetActive(false);
  CustomInput::globalLockInput = false;
}

void MetricsCreationUI::StartCreateLinearDimension() {
  ChangeMode(std::make_unique<LinearDimensionCreateMode>(*this, false));
}

void MetricsCreationUI::StartCreateLinearDimensionWithCap() {
  ChangeMode(std::make_unique<LinearDimensionCreateMode>(*this, true));
}

void MetricsCreationUI::StartSelectLinearDimensions() { ChangeMode(std::make_unique<DimesnsionSelectionMode>(*this)); }

void MetricsCreationUI::StartCreateMarkNote(int index) {
  ChangeMode(std::make_unique<MarkNoteCreateMode>(*this, index, false));
}

void MetricsCreationUI::StartCreateMarkNoteWithLine() { ChangeMode(std::make_unique<MarkNoteCreateMode>(*this, 1, true)); }

void MetricsCreationUI::ClearMarkNotes() {
  MarkNotesManager* notes = markNotesManager.Get();
  if (!notes) return;
  // The loop needs DestroyImmediate: a deferred destroy would leave the child count unchanged and
  // the loop would not end.
  engine::Transform& t = notes->GetTransform();
  while (t.GetChildCount() > 0) engine::Object::DestroyImmediate(&t.GetChild(0)->GetSceneObject());
}

void MetricsCreationUI::ClearDimensions() {
  DimensionsCreator* creator = dimensionsCreator.Get();
  if (!creator) return;
  creator->ClearMeters();
  engine::Transform& t = creator->GetTransform();
  while (t.GetChildCount() > 0) engine::Object::DestroyImmediate(&t.GetChild(0)->GetSceneObject());
}

void MetricsCreationUI::SetActiveMarkNotes(bool active) {
  if (MarkNotesManager* notes = markNotesManager.Get()) notes->GetSceneObject().SetActive(active);
}

void MetricsCreationUI::SetActiveDimensions(bool active) {
  if (DimensionsCreator* creator = dimensionsCreator.Get()) creator->GetSceneObject().SetActive(active);
}

void MetricsCreationUI::SetActiveSensorUI(bool active) {
  // Stored even when there is no toggle object yet, since OnStart applies the flag to it.
  enableSensorsUI = active;
  if (engine::SceneObject* toggle = sensorsToggle.Get()) toggle->SetActive(active);
}

/* LINEAR DIMENSION */

void MetricsCreationUI::LinearDimensionCreateMode::Finish() {
  MetricsCreationUI* ui = UI;
  ui->ChangeMode(nullptr);  // this mode is retired, freed next frame
  CustomInput::ResetGlobalLock();
}

// Works in three stages told apart by m_currentMeter and bHasSecondClick: waiting for the first
// point, stretching to the second and, in cap mode, pulling the line sideways. Each stage needs
// the ray to hit something, so a click into empty space changes nothing.
void MetricsCreationUI::LinearDimensionCreateMode::OnUpdate() {
  if (!inited) {
    inited = true;  // the click that started the mode does not count
    return;
  }
  const bool click = engine::Input::GetMouseButtonDown(0);
  const engine::Ray ray = GetMouseRay();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, kRayLength)) return;
  ArrowMeter* meter = m_currentMeter.Get();
  if (!meter) {
    if (!click) return;
    DimensionsCreator* creator = UI->dimensionsCreator.Get();
    meter = creator ? creator->CreateNewMeter(UI->dimensionsColor, UI->dimensionsLineWidth) : nullptr;
    if (!meter) return;
    m_currentMeter = meter;
    firstHit = hit;
    CustomInput::globalLockInput = true;
    return;
  }
  if (!bHasSecondClick) {
    meter->RecalculateSegment(firstHit.point, hit.point, firstHit.normal, kLineOffset, LinesCameraTrs());
    LookAtMainCamera(*meter);
    if (!click) return;
    // Set before Finish, whose ChangeMode call reaches OnDestroy: with the flag still false, the
    // line just completed would be destroyed.
    bHasSecondClick = true;
    if (!m_bCreateCapMode) Finish();
    return;
  }
  const engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return;
  const engine::Transform& c = cam->GetTransform();
  // A plane through the line, facing the camera, so that the pull is measured at the line's depth
  // and not on the geometry behind it.
  const engine::Plane plane(-c.GetForward(), meter->GetTransform().GetPosition());
  float enter = 0;
  if (plane.Raycast(ray, enter)) {
    const Vector3 p = ray.GetPoint(enter);
    // n is at right angles to both the view and the line, and the dot product keeps just the pull
    // along it. With forward (0,0,1), a line from (0,0,0) to (4,0,0) and the cursor 3 above its
    // middle, the cross product is (0,-4,0), n is (0,-1,0) and the offset is -3, which means 3
    // upwards.
    const Vector3 n = Vector3::Cross(c.GetForward(), meter->FirstPoint() - meter->LastPoint()).Normalized();
    meter->RecalculateSegment(meter->FirstPoint(), meter->LastPoint(), n, Vector3::Dot(n, p - meter->MiddlePoint()),
                              meter->CamTrs());
    LookAtMainCamera(*meter);
  }
  if (click) Finish();
}

void MetricsCreationUI::LinearDimensionCreateMode::OnDestroy() {
  // Past the second click the line stays, even when the mode is left during the sideways pull.
  if (bHasSecondClick) return;
  ArrowMeter* meter = m_currentMeter.Get();
  DimensionsCreator* creator = UI->dimensionsCreator.Get();
  if (meter && creator) creator->DestroyMeter(meter);
}

/* SELECTION */

void MetricsCreationUI::DimesnsionSelectionMode::OnUpdate() {
  DimensionsCreator* creator = UI->dimensionsCreator.Get();
  if (!creator) return;
  if (engine::Input::GetMouseButtonDown(0)) creator->SelectNewMeterByRaycast();
  if (engine::Input::GetKeyDown(engine::KeyCode::Delete)) creator->DestroySelectedMeter();
}

/* NOTE */

void MetricsCreationUI::MarkNoteCreateMode::OnUpdate() {
  MarkNote* note = m_currNote.Get();
  if (CustomInput::GetMouseButtonDown(0)) {
    if (!note) {
      MarkNotesManager* notes = UI->markNotesManager.Get();
      note = notes ? notes->CreateNewMarkNote(prefabId, true) : nullptr;
      if (!note) return;
      m_currNote = note;
      note->RotateToCamera();
      if (!m_bCreateLine) {
        UI->ChangeMode(nullptr);
        return;
      }
      note->SetInteractible(false);
      CustomInput::globalLockInput = true;
      return;
    }
    // On the second click the return below skips SetLineEndPosition, so the leader line ends where
    // an earlier frame put it.
    note->SetInteractible(true);
    CustomInput::globalLockInput = false;
    UI->ChangeMode(nullptr);
    return;
  }
  if (m_bCreateLine && note) note->SetLineEndPosition(GetMouseRay());
}

}  // namespace DuduverudIzeriv
