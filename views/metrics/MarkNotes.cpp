#include "views/metrics/MarkNotes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

// `text` cut to at most `limit` bytes without splitting a UTF-8 character.
std::string Capped(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

/* NOTE */

void MarkNote::OnCreate() {
  if (!m_cam.Exists()) m_cam = engine::Camera::GetMain();
}

void MarkNote::OnCloned(const engine::CloneMap& map) {
  m_text = map.Remap(m_text);
  m_trsAttach = map.Remap(m_trsAttach);
  m_cam = engine::Camera::GetMain();
}

void MarkNote::Initialize(MarkNotesManager* manager, int prefabId) {
  manager_ = manager;
  prefabId_ = prefabId;
}

Vector3 MarkNote::AnchoredPosition3D() const {
  if (const engine::Transform* t = m_trsAttach.Get()) return t->GetPosition() + m_offset;
  return m_vPosition3d;
}

void MarkNote::SetLifetime(float lifetime) {
  m_fLifetime = lifetime;
  GetSceneObject().SetActive(true);
}

void MarkNote::SetText(const std::string& text) {
  engine::ui::Text* label = m_text.Get();
  if (!label) return;
  label->supportRichText = false;
  label->SetText(Capped(text, kMaxTextBytes));
}

std::string MarkNote::Text() const { return m_text ? m_text->GetText() : std::string(); }

void MarkNote::SetDistanceForViewMode(PlanViewMode mode) {
  if (!m_lockCamDist) m_fCamProjectDist = mode == PlanViewMode::_3D ? 6.0f : -4.0f;
}

void MarkNote::ProjectToCamera(const engine::Camera& cam) {
  engine::Transform& t = GetTransform();
  const engine::Transform& c = cam.GetTransform();
  const Vector3 anchor = AnchoredPosition3D();
  const Vector3 toAnchor = anchor - c.GetPosition();
  if (Vector3::Dot(toAnchor, c.GetForward()) <= 0) {
    t.SetPosition(anchor);
    return;
  }
  if (cam.GetOrthographic()) {
    t.SetPosition(anchor);
    const float s = cam.GetOrthographicSize() * orthographicSize;
    t.SetLocalScale(Vector3(s, s, s));
    return;
  }
  t.SetPosition(c.GetPosition() + toAnchor.Normalized() * (cam.GetNearClipPlane() + std::fabs(m_fCamProjectDist)));
  t.SetLocalScale(Vector3::One());
}

void MarkNote::Place(float deltaTime) {
  const engine::Camera* cam = m_cam.Get();
  if (m_fCamProjectDist < 0 || !cam) {
    GetTransform().SetPosition(AnchoredPosition3D());
  } else {
    GetTransform().SetRotation(cam->GetTransform().GetRotation());
    ProjectToCamera(*cam);
  }
  if (m_fLifetime >= 0) {
    m_fLifetime -= deltaTime;
    if (m_fLifetime <= 0) GetSceneObject().SetActive(false);
  }
}

void MarkNote::OnLateUpdate() { Place(engine::Time::DeltaTime()); }

void MarkNote::OnPointerClick(engine::ui::PointerEventData& data) {
  if (data.clickCount > 1) {
    engine::Object::Destroy(&GetSceneObject());
    return;
  }
  if (MarkNotesManager* manager = manager_.Get()) manager->ChangeSelectedNote(this);
}

void MarkNote::OnDestroy() {
  if (MarkNotesManager* manager = manager_.Get()) manager->RemoveMarkNote(this);
}

Serialization::MarkNoteData MarkNote::Serialize() const {
  Serialization::MarkNoteData data;
  data.prefabId = prefabId_;
  data.position3d = m_vPosition3d;
  data.lineEndPosition = m_lineEndLocalPos;
  data.fCamProjectDist = m_fCamProjectDist;
  if (const engine::ui::Text* label = m_text.Get()) {
    data.text = label->GetText();
    data.textColor = label->GetColor();
    data.textSize = label->fontSize;
    data.textAlignment = static_cast<int>(label->alignment);
  }
  return data;
}

void MarkNote::Deserialize(const Serialization::MarkNoteData& data) {
  m_vPosition3d = data.position3d;
  m_lineEndLocalPos = data.lineEndPosition;
  if (m_fCamProjectDist != 0) m_fCamProjectDist = data.fCamProjectDist;
  engine::ui::Text* label = m_text.Get();
  if (!label) return;
  SetText(data.text);
  if (data.textColor.a != 0) label->SetColor(data.textColor);
  if (data.textSize != 0) label->fontSize = data.textSize;
  if (data.textAlignment >= 0 && data.textAlignment <= 8) label->alignment = static_cast<engine::ui::TextAnchor>(data.textAlignment);
}

/* MANAGER */

MarkNotesManager::MarkNotesManager() { onNoteSelected.Add([](MarkNote*) {}); }

void MarkNotesManager::OnStart() {
  RoomManager* rooms = engine::World::Current().FindObjectOfType<RoomManager>();
  if (!rooms) return;
  engine::Handle<MarkNotesManager> self(this);
  restoreHandler_ = engine::Delegate<void(RoomArea*, Serialization::RoomAreaData*)>(
      [self](RoomArea*, Serialization::RoomAreaData* data) {
        MarkNotesManager* manager = self.Get();
        if (!manager) return;
        auto* plan = dynamic_cast<Serialization::PlanAreaData*>(data);
        manager->Deserialize(plan ? &plan->markNotesData : nullptr);
      });
  rooms->onDeserializeStart.Add(restoreHandler_);
  roomManager_ = rooms;
  if (auto* plan = dynamic_cast<PlanManager*>(rooms)) {
    areaHandler_ = engine::Delegate<void(PlanArea*)>([self](PlanArea* area) {
      if (MarkNotesManager* manager = self.Get(); manager && !area) manager->ClearMetrics();
    });
    plan->onAreaChanged.Add(areaHandler_);
  }
}

void MarkNotesManager::OnDestroy() {
  RoomManager* rooms = roomManager_.Get();
  if (!rooms) return;
  rooms->onDeserializeStart.Remove(restoreHandler_);
  if (auto* plan = dynamic_cast<PlanManager*>(rooms)) plan->onAreaChanged.Remove(areaHandler_);
}

MarkNote* MarkNotesManager::CreateNewMarkNote(int prefabId, bool /*moveToMousePoint*/) {
  if (prefabId < 0 || prefabId >= static_cast<int>(markNotesPrefabs.size())) {
    engine::Log::Error("Incorrect Prefab Id");
    return nullptr;
  }
  return CreateNewMarkNote(markNotesPrefabs[static_cast<std::size_t>(prefabId)].Get(), prefabId);
}

MarkNote* MarkNotesManager::CreateNewMarkNote(engine::SceneObject* prefab, int prefabId) {
  if (!prefab) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, nullptr);
  copy->GetTransform().SetParent(&GetTransform(), false);
  MarkNote* note = copy->GetComponent<MarkNote>();
  if (!note) {
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  note->Initialize(this, prefabId);
  notes_.emplace_back(note);
  note->SetDistanceForViewMode(PlanManager::currentViewMode);
  return note;
}

bool MarkNotesManager::ChangeSelectedNote(MarkNote* note) {
  if (note == selected_.Get()) return false;
  selected_ = note;
  if (note) onNoteSelected.InvokeGuarded("MarkNotesManager.onNoteSelected", note);
  return true;
}

void MarkNotesManager::DeleteCurrentSelected() {
  MarkNote* note = selected_.Get();
  if (!note) return;
  RemoveMarkNote(note);
  engine::Object::DestroyImmediate(&note->GetSceneObject());
}

void MarkNotesManager::ClearMetrics() {
  const std::vector<MarkNote*> live = MarkNotes();
  notes_.clear();
  for (MarkNote* note : live) engine::Object::DestroyImmediate(&note->GetSceneObject());
}

void MarkNotesManager::RemoveMarkNote(MarkNote* note) {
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
  ClearMetrics();
  if (!data) return;
  for (const Serialization::MarkNoteData& record : data->notes)
    if (MarkNote* note = CreateNewMarkNote(record.prefabId, false); note && !note->DoNotSerialize())
      note->Deserialize(record);
}

}  // namespace DuduverudIzeriv
