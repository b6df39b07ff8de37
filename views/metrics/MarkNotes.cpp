/*
 * Places text notes in the scene each frame and manages their creation, selection and saving. A
 * note's anchor is either its own stored point or an attached transform plus an offset, and the
 * late update turns that anchor into a position, rotation and scale for the camera. The manager
 * instantiates notes from templates, registers them by handle and is told when one is destroyed.
 * Notes that follow an object are also kept in a second list, which is swept every frame. The
 * sorter works apart from both, reordering the children of its own object by depth.
 */
#include "views/metrics/MarkNotes.h"

#include <algorithm>
#include <cmath>

#include "core/utils/UtilsGeometry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

// `text` cut to at most `limit` bytes without splitting a UTF-8 character.
std::string Capped(const std::string& text, std::size_t limit) {
  // Past this test text[limit] is a valid index, which the loop below relies on.
  if (text.size() <= limit) return text;
  // The byte at end is the first one dropped. While it is a UTF-8 continuation byte, the cut moves
  // back to the start of that character: with limit 4 and "abc" followed by a two-byte character,
  // end goes from 4 to 3 and "abc" remains.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

/* NOTE */

std::string MarkNote::CappedText(const std::string& text) { return Capped(text, kMaxTextBytes); }

void MarkNote::OnCreate() {
  if (!m_cam.Exists()) m_cam = engine::Camera::GetMain();
}

// Points the copied handles at the clone's own children; otherwise a note made from a template
// would write into the template's text and line.
void MarkNote::OnCloned(const engine::CloneMap& map) {
  m_input = map.Remap(m_input);
  m_text = map.Remap(m_text);
  m_graphic = map.Remap(m_graphic);
  m_line = map.Remap(m_line);
  canvasGroup = map.Remap(canvasGroup);
  background = map.Remap(background);
  rawBackground = map.Remap(rawBackground);
  m_trsAttach = map.Remap(m_trsAttach);
  m_cam = engine::Camera::GetMain();
}

void MarkNote::OnStart() { Init(); }

void MarkNote::Init() {
  // Deserialize may run this before OnStart does. Without the flag the later call would hide the
  // leader line that the record has just shown.
  if (inited_) return;
  inited_ = true;
  if (!canvasGroup.Exists()) canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  if (engine::ui::RectTransform* line = m_line.Get()) line->GetSceneObject().SetActive(false);
  if (!m_input.Exists()) {
    m_input = GetComponentInChildren<engine::ui::InputField>(false);
    if (engine::ui::InputField* input = m_input.Get()) input->SetTextWithoutNotify("");
  }
}

engine::ui::Text* MarkNote::TextComponent() const {
  if (const engine::ui::InputField* input = m_input.Get()) return input->textComponent.Get();
  return m_text.Get();
}

engine::ui::Image* MarkNote::LineImage() const {
  const engine::ui::RectTransform* line = m_line.Get();
  return line ? line->GetComponent<engine::ui::Image>() : nullptr;
}

void MarkNote::SetInteractible(bool interactible) {
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
    group->interactable = interactible;
    group->blocksRaycasts = interactible;
  }
}

bool MarkNote::SetLineEndPosition(const engine::Ray& ray) {
  if (!m_line.Exists()) return false;
  engine::Transform& t = GetTransform();
  // The plane passes through the note's origin and faces along its forward axis, so the hit has no
  // local depth and x and y are enough to store it.
  const engine::Plane plane(t.GetForward(), t.GetPosition());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  const Vector3 local = t.InverseTransformPoint(ray.GetPoint(enter));
  m_lineEndLocalPos = engine::Vector2(local.x, local.y);
  UpdateLineAndGraphic();
  return true;
}

void MarkNote::SetGraphicRotation(float value) {
  m_fGraphicRotation = value;
  UpdateLineAndGraphic();
}

// Must run after each change of the line end or the box rotation, since both the line and the box
// are derived from them.
void MarkNote::UpdateLineAndGraphic() {
  const engine::Vector2 end = m_lineEndLocalPos;
  const float len = end.Magnitude();
  engine::ui::RectTransform* line = m_line.Get();
  // An end at the origin gives no direction to turn the line to, so the line is hidden and the box
  // is centred on the note.
  const bool lineActive = line && len > 0.00001f;
  if (line) {
    line->GetSceneObject().SetActive(lineActive);
    if (lineActive) {
      line->SetSizeDelta(engine::Vector2(line->GetSizeDelta().x, len));
      // The line is centred halfway to the end and is as tall as the distance: an end at (30, 40)
      // gives a height of 50 and a centre at (15, 20).
      line->GetTransform().SetLocalPosition(Vector3(end.x / 2, end.y / 2, 0));
      line->GetTransform().SetLocalRotation(
          engine::Quaternion::Euler(0, 0, UtilsGeometry::ClockwiseAngleSign2D(end, engine::Vector2(0, 1))));
    }
  }
  engine::ui::RectTransform* box = m_graphic.Get();
  if (!box) return;
  engine::Transform& bt = box->GetTransform();
  if (lineActive) {
    const Vector3 lp = bt.GetLocalPosition();
    const engine::Vector2 anchored = box->GetAnchoredPosition();
    const engine::Vector2 d(anchored.x - lp.x, anchored.y - lp.y);
    // d is the gap between the box's anchored and local positions, and r is that gap turned by the
    // box rotation. The result below equals end + d - r, so at rotation 0 the two cancel and the
    // anchored position is exactly the line end.
    const engine::Vector2 r = UtilsGeometry::RotateVector2D(d, m_fGraphicRotation);
    bt.SetLocalRotation(engine::Quaternion::Euler(0, 0, m_fGraphicRotation));
    box->SetAnchoredPosition(anchored - (r + engine::Vector2(lp.x, lp.y)) + end);
  } else {
    bt.SetLocalPosition(Vector3::Zero());
    bt.SetLocalRotation(engine::Quaternion::Euler(0, 0, m_fGraphicRotation));
  }
}

void MarkNote::RotateToCamera() {
  if (const engine::Camera* cam = m_cam.Get()) RotateToCamera(*cam);
}

void MarkNote::RotateToCamera(const engine::Camera& cam) { GetTransform().SetRotation(cam.GetTransform().GetRotation()); }

void MarkNote::RotateToCameraInstantly(const engine::Camera& cam) {
  RotateToCamera(cam);
  ProjectToCamera(cam);
}

void MarkNote::MoveToMousePosition() {
  const engine::Camera* cam = m_cam.Get();
  // An attached note takes its anchor from the followed transform, so a new stored point would
  // have no effect.
  if (!cam || m_trsAttach.Exists()) return;
  const engine::Ray ray = cam->ScreenPointToRay(engine::Input::MousePosition());
  engine::RaycastHit hit;
  float distance = 0;
  if (engine::Physics::Raycast(ray, hit, 10000)) {
    distance = hit.distance;
  } else {
    // With no collider within 10000 units the ray is tried on the plan's floor. If there is no
    // plan or the ray misses the plane, the note stays where it was.
    const PlanManager* plan = PlanManager::Inst.Get();
    if (!plan) return;
    const engine::Plane floor(plan->GetTransform().GetUp(), plan->GetTransform().GetPosition());
    if (!floor.Raycast(ray, distance)) return;
  }
  m_vPosition3d = ray.GetPoint(distance);
}

void MarkNote::Initialize(MarkNotesManager* manager, int prefabId) {
  manager_ = manager;
  prefabId_ = prefabId;
}

Vector3 MarkNote::AnchoredPosition3D() const {
  if (const engine::Transform* t = m_trsAttach.Get()) return t->GetPosition() + m_offset;
  return m_vPosition3d;
}

// A negative lifetime means no expiry. Switching the object on matters for a note that Place has
// already hidden, since it is reused.
void MarkNote::SetLifetime(float lifetime) {
  m_fLifetime = lifetime;
  GetSceneObject().SetActive(true);
}

void MarkNote::SetText(const std::string& text) {
  const std::string capped = Capped(text, kMaxTextBytes);
  // Unlike Init, this search also takes inactive children, so text can be set while the input
  // field is switched off.
  if (!m_input.Exists()) m_input = GetComponentInChildren<engine::ui::InputField>(true);
  if (engine::ui::InputField* input = m_input.Get()) {
    // Markup is turned off before the text goes in, so tags typed by a user show as plain
    // characters.
    if (engine::ui::Text* shown = input->textComponent.Get()) shown->supportRichText = false;
    input->SetText(capped);
  }
  if (engine::ui::Text* label = m_text.Get()) {
    label->supportRichText = false;
    label->SetText(capped);
  }
}

std::string MarkNote::Text() const {
  if (const engine::ui::InputField* input = m_input.Get()) return input->GetText();
  return m_text ? m_text->GetText() : std::string();
}

void MarkNote::SetDistanceForViewMode(PlanViewMode mode) {
  if (!m_lockCamDist) m_fCamProjectDist = mode == PlanViewMode::_3D ? 6.0f : -4.0f;
}

void MarkNote::ProjectToCamera(const engine::Camera& cam) {
  engine::Transform& t = GetTransform();
  const engine::Transform& c = cam.GetTransform();
  const Vector3 anchor = AnchoredPosition3D();
  const Vector3 toAnchor = anchor - c.GetPosition();
  // An anchor behind or level with the camera is not projected, as that would put the note out of
  // view on the wrong side. The test also catches an anchor at the camera itself, which has no
  // direction.
  if (Vector3::Dot(toAnchor, c.GetForward()) <= 0) {
    t.SetPosition(anchor);
    return;
  }
  if (cam.GetOrthographic()) {
    t.SetPosition(anchor);
    // Scaling with the view size keeps the note's size on screen constant under zoom: a size of 8
    // with a factor of 0.25 gives scale 2.
    const float s = cam.GetOrthographicSize() * orthographicSize;
    t.SetLocalScale(Vector3(s, s, s));
    return;
  }
  // The note sits on the sight line to its anchor at a fixed distance, so it keeps its size
  // however far the anchor is. A near plane of 0.3 and a distance of 6 put it 6.3 units from the
  // camera.
  t.SetPosition(c.GetPosition() + toAnchor.Normalized() * (cam.GetNearClipPlane() + std::fabs(m_fCamProjectDist)));
  t.SetLocalScale(Vector3::One());
}

void MarkNote::Place(float deltaTime) {
  const engine::Camera* cam = m_cam.Get();
  // The sign of the distance selects the mode: negative leaves the note at its world point with
  // its rotation untouched, while zero or more turns it to the camera and projects it.
  if (m_fCamProjectDist < 0 || !cam) {
    GetTransform().SetPosition(AnchoredPosition3D());
  } else {
    GetTransform().SetRotation(cam->GetTransform().GetRotation());
    ProjectToCamera(*cam);
  }
  // Counts down only from zero or above. A lifetime of 3 with steps of 0.5 hides the note on the
  // sixth frame; a lifetime of 0 hides it on the first.
  if (m_fLifetime >= 0) {
    m_fLifetime -= deltaTime;
    if (m_fLifetime <= 0) GetSceneObject().SetActive(false);
  }
}

void MarkNote::OnLateUpdate() { Place(engine::Time::DeltaTime()); }

void MarkNote::OnPointerClick(engine::ui::PointerEventData& data) {
  // The first click of a double click has already selected the note; the second deletes it and
  // returns before touching the selection.
  if (data.clickCount > 1) {
    engine::Object::Destroy(&GetSceneObject());
    return;
  }
  if (MarkNotesManager* manager = manager_.Get()) manager->ChangeSelectedNote(this);
}

void MarkNote::OnDrag(engine::ui::PointerEventData&) { MoveToMousePosition(); }

void MarkNote::OnDestroy() {
  if (MarkNotesManager* manager = manager_.Get()) manager->RemoveMarkNote(this);
}

// Without a text component or a line image the matching fields keep their defaults. Only the
// line's width is stored, because its length follows from the end point.
Serialization::MarkNoteData MarkNote::Serialize() const {
  Serialization::MarkNoteData data;
  data.prefabId = prefabId_;
  data.position3d = m_vPosition3d;
  data.lineEndPosition = m_lineEndLocalPos;
  data.fCamProjectDist = m_fCamProjectDist;
  if (const engine::ui::Text* label = TextComponent()) {
    data.text = Text();
    data.textColor = label->GetColor();
    data.textSize = label->fontSize;
    data.textAlignment = static_cast<int>(label->alignment);
  }
  if (const engine::ui::Image* line = LineImage()) {
    data.lineColor = line->GetColor();
    data.lineWidth = m_line->GetSizeDelta().x;
  }
  return data;
}

void MarkNote::Deserialize(const Serialization::MarkNoteData& data) {
  // The set-up must come first, since it finds the input field that receives the text and hides
  // the line that is shown again below.
  Init();
  m_vPosition3d = data.position3d;
  m_lineEndLocalPos = data.lineEndPosition;
  if (m_fCamProjectDist != 0) m_fCamProjectDist = data.fCamProjectDist;
  if (engine::ui::Text* label = TextComponent()) {
    SetText(data.text);
    // Zero alpha, zero size and an alignment outside 0 to 8 count as not recorded, and the
    // template's own value stays.
    if (data.textColor.a != 0) label->SetColor(data.textColor);
    if (data.textSize != 0) label->fontSize = data.textSize;
    if (data.textAlignment >= 0 && data.textAlignment <= 8)
      label->alignment = static_cast<engine::ui::TextAnchor>(data.textAlignment);
  }
  UpdateLineAndGraphic();
  if (engine::ui::Image* line = LineImage()) {
    if (data.lineColor.a != 0) line->SetColor(data.lineColor);
    // The current height is written back with the new width, because UpdateLineAndGraphic has just
    // set it to the line's length.
    if (data.lineWidth != 0) m_line->SetSizeDelta(engine::Vector2(data.lineWidth, m_line->GetSizeDelta().y));
  }
}

/* MANAGER */

MarkNotesManager::MarkNotesManager() { onNoteSelected.Add([](MarkNote*) {}); }

void MarkNotesManager::OnStart() {
  // The hooks hold a handle, so they can tell whether the manager still exists before they use it.
  engine::Handle<MarkNotesManager> self(this);
  planRecord_.Bind([self] { return self.Exists(); },
                   [self](Serialization::PlanAreaData* plan) { self->Deserialize(plan ? &plan->markNotesData : nullptr); },
                   [self] { self->ClearMetrics(); },
                   [self](Serialization::PlanAreaData& plan) { plan.markNotesData = self->Serialize(); });
}

void MarkNotesManager::OnDestroy() { planRecord_.Unbind(); }

MarkNote* MarkNotesManager::CreateNewMarkNote(int prefabId, bool moveToMousePoint) {
  if (prefabId < 0 || prefabId >= static_cast<int>(markNotesPrefabs.size())) {
    engine::Log::Error("Incorrect Prefab Id");
    return nullptr;
  }
  return CreateNewMarkNote(markNotesPrefabs[static_cast<std::size_t>(prefabId)].Get(), prefabId, moveToMousePoint);
}

MarkNote* MarkNotesManager::GetOrCreateTempNote(engine::Transform* trs, int prefabId, float lifetime) {
  if (!trs) return nullptr;
  MarkNote* note = nullptr;
  // An entry counts only while its note lives, so a note deleted by the user is made again on the
  // next call.
  for (auto& [followed, temp] : tempNotes_)
    if (followed.Get() == trs && temp.Exists()) note = temp.Get();
  if (!note) {
    note = CreateNewMarkNote(prefabId, false);
    if (!note) return nullptr;
    // Removes the entry whose note has gone before adding the new one, which keeps one entry per
    // followed transform.
    std::erase_if(tempNotes_, [trs](const auto& e) { return e.first.Get() == trs; });
    tempNotes_.emplace_back(trs, note);
  }
  note->m_trsAttach = trs;
  note->SetLifetime(lifetime);
  // Set on every call, so a reused note also picks up a view mode that changed since it was made.
  note->SetDistanceForViewMode(PlanManager::currentViewMode);
  return note;
}

void MarkNotesManager::OnUpdate() {
  for (auto it = tempNotes_.begin(); it != tempNotes_.end();) {
    if (it->first.Exists() && it->second.Exists()) {
      ++it;
      continue;
    }
    // The followed object may be gone while its note still lives; the note is then destroyed along
    // with the entry.
    if (MarkNote* note = it->second.Get()) engine::Object::Destroy(&note->GetSceneObject());
    it = tempNotes_.erase(it);
  }
}

void MarkNotesManager::UpdateRotationAllNotes(const engine::Camera& cam) {
  for (MarkNote* note : MarkNotes()) note->RotateToCameraInstantly(cam);
}

MarkNote* MarkNotesManager::CreateNewMarkNote(engine::SceneObject* prefab, int prefabId, bool moveToMousePoint) {
  if (!prefab) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, nullptr);
  // False keeps the template's local placement relative to the new parent instead of its world
  // placement.
  copy->GetTransform().SetParent(&GetTransform(), false);
  copy->SetActive(true);  // templates are kept switched off
  MarkNote* note = copy->GetComponent<MarkNote>();
  // A template without a note component yields null, and its copy is removed so that no stray
  // object stays in the scene.
  if (!note) {
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  note->Initialize(this, prefabId);
  notes_.emplace_back(note);
  note->SetDistanceForViewMode(PlanManager::currentViewMode);
  if (moveToMousePoint) note->MoveToMousePosition();
  return note;
}

bool MarkNotesManager::ChangeSelectedNote(MarkNote* note) {
  if (note == selected_.Get()) return false;
  selected_ = note;
  // As with null, choosing the current note again raises no event; the return value tells whether
  // the selection changed.
  if (note) onNoteSelected.InvokeGuarded("MarkNotesManager.onNoteSelected", note);
  return true;
}

void MarkNotesManager::DeleteCurrentSelected() {
  MarkNote* note = selected_.Get();
  if (!note) return;
  // The note's own OnDestroy asks for the same removal again and then finds nothing left to erase.
  RemoveMarkNote(note);
  engine::Object::DestroyImmediate(&note->GetSceneObject());
}

void MarkNotesManager::ClearMetrics() {
  const std::vector<MarkNote*> live = MarkNotes();
  // The list is emptied before the notes are destroyed, because each note's OnDestroy calls back
  // into RemoveMarkNote, which edits this list. The loop therefore runs over a separate copy.
  notes_.clear();
  for (MarkNote* note : live) engine::Object::DestroyImmediate(&note->GetSceneObject());
}

void MarkNotesManager::RemoveMarkNote(MarkNote* note) {
  // Dead handles are swept out in the same pass.
  std::erase_if(notes_, [note](const engine::Handle<MarkNote>& h) { return !h.Exists() || h.Get() == note; });
}

std::vector<MarkNote*> MarkNotesManager::MarkNotes() const {
  std::vector<MarkNote*> out;
  for (const auto& h : notes_)
    if (MarkNote* note = h.Get()) out.push_back(note);
  return out;
}

Serialization::MarkNotesManagerData MarkNotesManager::Serialize() const {
  Serialization::MarkNotesManagerData data;
  for (MarkNote* note : MarkNotes())
    if (!note->DoNotSerialize()) data.notes.push_back(note->Serialize());
  return data;
}

void MarkNotesManager::Deserialize(const Serialization::MarkNotesManagerData* data) {
  // Runs before the null check, so a missing record leaves no notes behind. A record with an
  // unknown template id is logged and skipped, and the rest still load.
  ClearMetrics();
  if (!data) return;
  for (const Serialization::MarkNoteData& record : data->notes)
    if (MarkNote* note = CreateNewMarkNote(record.prefabId, false); note && !note->DoNotSerialize())
      note->Deserialize(record);
}

/* DEPTH ORDER */

void NotesZSorting::OnStart() {
  if (!m_cam.Exists()) m_cam = engine::Camera::GetMain();
}

void NotesZSorting::OnUpdate() {
  const float now = engine::Time::GetTime();
  // With a delay of 0.01 and a last sort at 2.000, a frame at 2.005 is skipped and one at 2.016
  // sorts. The large negative start value lets the first frame through.
  if (now < m_lastUpdateTime + m_fUpdateDelay) return;
  m_lastUpdateTime = now;
  Sort();
}

void NotesZSorting::Sort() {
  const engine::Camera* cam = m_cam.Get();
  if (!cam) return;
  const Vector3 eye = cam->GetTransform().GetPosition(), fwd = cam->GetTransform().GetForward();
  engine::Transform& t = GetTransform();
  // The children are collected first because moving siblings changes the indices that GetChild
  // uses.
  std::vector<std::pair<float, engine::Transform*>> children;
  for (std::size_t i = 0; i < t.GetChildCount(); ++i) {
    engine::Transform* c = t.GetChild(i);
    // Depth is measured along the view direction, not as straight distance, so notes at the
    // screen's edge are not counted as farther.
    children.emplace_back(Vector3::Dot(c->GetPosition() - eye, fwd), c);
  }
  std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Each child in turn is put in front of the earlier ones, which reverses the sorted order:
  // depths 2, 5, 9 end as 9, 5, 2, with the nearest last.
  for (const auto& [depth, child] : children) child->SetAsFirstSibling();
}

}  // namespace DuduverudIzeriv
