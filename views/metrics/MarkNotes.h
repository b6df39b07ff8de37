#pragma once
// MarkNote: one note of the plan scene, a text at a world point that faces the camera; free notes
// are saved with the plan, notes that follow an object are not. MarkNotesManager makes notes from
// its templates, keeps them and the selected one, and reads and writes their record: opening a
// project replaces them by the record's (no record: none), clearing the plan removes them.
// Lifecycle: MarkNote::OnCreate takes the main camera, OnLateUpdate places it, OnDestroy leaves
// its manager; MarkNotesManager::OnStart follows the room manager's restore and the plan's clear.

#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

class MarkNotesManager;

class MarkNote : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  // Longest text a note keeps, in bytes (cut at a character boundary).
  static constexpr std::size_t kMaxTextBytes = 2000;

  engine::Handle<engine::ui::Text> m_text;
  engine::Handle<engine::Transform> m_trsAttach;
  engine::Vector3 m_offset;
  float m_fCamProjectDist = -4;
  bool m_lockCamDist = false;
  float orthographicSize = 0.25f;
  engine::Vector3 m_vPosition3d;
  engine::Vector2 m_lineEndLocalPos;
  engine::Handle<engine::Camera> m_cam;
  float m_fLifetime = -1;

  virtual void Initialize(MarkNotesManager* manager, int prefabId);
  MarkNotesManager* Manager() const { return manager_.Get(); }
  int PrefabID() const { return prefabId_; }
  bool DoNotSerialize() const { return doNotSerialize_; }
  void SetDoNotSerialize(bool value) { doNotSerialize_ = value; }
  engine::Vector3 AnchoredPosition3D() const;

  void SetLifetime(float lifetime);
  // Shown as plain text (no markup), at most kMaxTextBytes.
  void SetText(const std::string& text);
  std::string Text() const;
  // 6 in the 3D view, -4 in 2D (at its world point), unless locked.
  void SetDistanceForViewMode(PlanViewMode mode);
  void ProjectToCamera(const engine::Camera& cam);
  // The placement of one frame; the frame step calls it after all updates.
  void Place(float deltaTime);

  Serialization::MarkNoteData Serialize() const;
  void Deserialize(const Serialization::MarkNoteData& data);

  // A click selects the note; a double click deletes it.
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<MarkNotesManager> manager_;
  int prefabId_ = 0;
  bool doNotSerialize_ = false;
};

class MarkNotesManager : public Singleton<MarkNotesManager> {
 public:
  engine::Event<MarkNote*> onNoteSelected;
  // Note templates; a note's template id is its index here.
  std::vector<engine::Handle<engine::SceneObject>> markNotesPrefabs;

  MarkNotesManager();

  // Null with "Incorrect Prefab Id" logged for an id out of range.
  MarkNote* CreateNewMarkNote(int prefabId, bool moveToMousePoint = false);
  MarkNote* CreateNewMarkNote(engine::SceneObject* prefab, int prefabId);
  bool ChangeSelectedNote(MarkNote* note);
  MarkNote* SelectedNote() const { return selected_.Get(); }
  void DeleteCurrentSelected();
  void ClearMetrics();
  void RemoveMarkNote(MarkNote* note);
  std::vector<MarkNote*> MarkNotes() const;

  Serialization::MarkNotesManagerData Serialize() const;
  // Replaces the notes by the record's; no record removes them all.
  void Deserialize(const Serialization::MarkNotesManagerData* data);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<MarkNote>> notes_;
  engine::Handle<MarkNote> selected_;
  engine::Handle<RoomManager> roomManager_;
  engine::Delegate<void(RoomArea*, Serialization::RoomAreaData*)> restoreHandler_;
  engine::Delegate<void(PlanArea*)> areaHandler_;
};

}  // namespace DuduverudIzeriv
