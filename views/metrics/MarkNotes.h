#pragma once
// MarkNote: one note of the plan scene, a text at a world point that faces the camera; free notes
// are saved with the plan, notes that follow an object are not. MarkNotesManager makes notes from
// its templates, keeps them and the selected one, and reads and writes their record (written when
// the plan is saved): opening a project replaces them by the record's (no record: none), clearing the plan removes them.
// Temporary notes follow a moving object for a while (chat bubbles). NotesZSorting draws nearer
// notes over farther ones. Lifecycle: MarkNote::OnCreate takes the main camera, OnStart runs its
// one-time set-up, OnLateUpdate places it, OnDestroy leaves its manager; MarkNotesManager::OnStart
// follows the room manager's restore and the plan's clear, OnUpdate drops temporary notes whose
// object went.

#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "scene/RoomManager.h"
#include "views/metrics/PlanRecordHooks.h"

namespace DuduverudIzeriv {

class MarkNotesManager;

class MarkNote : public engine::Component, public engine::ui::IPointerClickHandler, public engine::ui::IDragHandler {
 public:
  // Longest text a note keeps, in bytes (cut at a character boundary).
  static constexpr std::size_t kMaxTextBytes = 2000;
  // `text` cut to kMaxTextBytes at a character boundary.
  static std::string CappedText(const std::string& text);

  engine::Handle<engine::ui::InputField> m_input;  // found at start among active children
  engine::Handle<engine::ui::Text> m_text;           // shown when there is no input field
  engine::Handle<engine::ui::RectTransform> m_graphic;  // the text box the leader line ends at
  engine::Handle<engine::ui::RectTransform> m_line;     // the leader line (an image along its height)
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;  // own one when not set
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::ui::RawImage> rawBackground;
  engine::Handle<engine::Transform> m_trsAttach;
  engine::Vector3 m_offset;
  float m_fCamProjectDist = -4;
  bool m_lockCamDist = false;
  float orthographicSize = 0.25f;
  engine::Vector3 m_vPosition3d;
  engine::Vector2 m_lineEndLocalPos;
  float m_fGraphicRotation = 0;
  engine::Handle<engine::Camera> m_cam;
  float m_fLifetime = -1;

  virtual void Initialize(MarkNotesManager* manager, int prefabId);
  MarkNotesManager* Manager() const { return manager_.Get(); }
  int PrefabID() const { return prefabId_; }
  bool DoNotSerialize() const { return doNotSerialize_; }
  void SetDoNotSerialize(bool value) { doNotSerialize_ = value; }
  engine::Vector3 AnchoredPosition3D() const;

  // One-time set-up before the first frame or a record: the canvas group, the hidden leader
  // line and, without an input field, the first active one below with its text cleared.
  void Init();
  void SetLifetime(float lifetime);
  // Into the input field and the label; shown as plain text (no markup), at most kMaxTextBytes.
  void SetText(const std::string& text);
  std::string Text() const;
  // The text component that holds the note's text: the input field's, else the label.
  engine::ui::Text* TextComponent() const;
  engine::ui::Image* LineImage() const;
  void SetInteractible(bool interactible);
  // Moves the leader line's end to where the ray meets the note's plane; false without a line or
  // a hit.
  bool SetLineEndPosition(const engine::Ray& ray);
  void SetGraphicRotation(float value);
  // The leader line from the note's origin to its end, and the text box at the end.
  void UpdateLineAndGraphic();
  void RotateToCamera();
  void RotateToCamera(const engine::Camera& cam);
  void RotateToCameraInstantly(const engine::Camera& cam);
  // A free note goes where the pointer ray hits a collider, else meets the plan's floor plane.
  void MoveToMousePosition();
  // 6 in the 3D view, -4 in 2D (at its world point), unless locked.
  void SetDistanceForViewMode(PlanViewMode mode);
  void ProjectToCamera(const engine::Camera& cam);
  // The placement of one frame; the frame step calls it after all updates.
  void Place(float deltaTime);

  Serialization::MarkNoteData Serialize() const;
  void Deserialize(const Serialization::MarkNoteData& data);

  // A click selects the note; a double click deletes it.
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  // Dragging a free note moves it to the pointer.
  void OnDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<MarkNotesManager> manager_;
  int prefabId_ = 0;
  bool doNotSerialize_ = false;
  bool inited_ = false;
};

class MarkNotesManager : public Singleton<MarkNotesManager> {
 public:
  engine::Event<MarkNote*> onNoteSelected;
  // Note templates; a note's template id is its index here.
  std::vector<engine::Handle<engine::SceneObject>> markNotesPrefabs;

  MarkNotesManager();

  // Null with "Incorrect Prefab Id" logged for an id out of range.
  MarkNote* CreateNewMarkNote(int prefabId, bool moveToMousePoint = false);
  MarkNote* CreateNewMarkNote(engine::SceneObject* prefab, int prefabId, bool moveToMousePoint = false);
  // The note that follows `trs` (made from the template on first use, shown again with a fresh
  // lifetime); null without `trs` or for a bad id.
  MarkNote* GetOrCreateTempNote(engine::Transform* trs, int prefabId, float lifetime);
  // Every live note turned and projected toward `cam`.
  void UpdateRotationAllNotes(const engine::Camera& cam);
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
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<MarkNote>> notes_;
  std::vector<std::pair<engine::Handle<engine::Transform>, engine::Handle<MarkNote>>> tempNotes_;
  engine::Handle<MarkNote> selected_;
  PlanRecordHooks planRecord_;
};

// Keeps the children of its object ordered farthest first, so the nearest note is drawn on top;
// at most once per m_fUpdateDelay seconds.
class NotesZSorting : public engine::Component {
 public:
  float m_fUpdateDelay = 0.01f;
  engine::Handle<engine::Camera> m_cam;

  void Sort();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float m_lastUpdateTime = -1e9f;
};

}  // namespace DuduverudIzeriv
