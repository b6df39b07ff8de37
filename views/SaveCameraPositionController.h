#pragma once
// SaveCameraPositionController: the user's saved views of the room camera, by id. A new view gets
// the largest id + 1 (never one still in use), is titled "Позиция " + blank + id and goes into the
// estimate unless switched off; the estimate's picture set asks for their pictures, each taken
// with the camera moved to the view and put back at once. The views are written into the project
// (only when there are any) and read back; opening another project or clearing the plan starts
// from that project's views alone, and the list panel is refilled.
// The older numbered-slot operations keep a view under the slot's number (its id is the slot).
// Lifecycle: OnCreate (the Singleton step, then it hands itself as the ISavedViewsRecord);
// OnStart takes the main camera, fills the list panel and follows the picture set, the room
// manager's restore and the plan's clearing; OnDestroy stops following them.

#include <map>
#include <optional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "scene/ProjectRecordServices.h"
#include "views/CameraPosition.h"
#include "views/CameraPositionView.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

class SaveCameraPositionController : public Singleton<SaveCameraPositionController>, public ISavedViewsRecord {
 public:
  engine::Handle<engine::Camera> mainCamera;  // the main camera at start when not set
  engine::Handle<RoomCamera> roomCamera;      // the scene's room camera when not set
  engine::Handle<CameraPositionView> view;    // the list panel; may be absent
  std::map<int, CameraPosition> cameraPositionDictionary;

  // The present pose as a new view under the largest id + 1, with an entry in the list panel;
  // its id, or 0 without a room camera.
  int OnAddCameraPosition();
  // The camera goes to the view at once; false for an unknown id.
  bool OnSelectCameraPosition(int id);
  bool OnSelectCameraPosition(CameraPositionItemView* entry);
  // The present pose replaces the view's (name, id and estimate switch stay); false for an
  // unknown id.
  bool OnUpdateCameraPosition(int id);
  bool OnUpdateCameraPosition(CameraPositionItemView* entry);
  // The entry's view goes, and the entry with it.
  void OnClickDeleteButton(CameraPositionItemView* entry);
  // The view and its picture go.
  void OnDeleteCameraPosition(int id);
  void OnSetActiveCameraPosition(int id, bool active);
  void OnSetActiveCameraPosition(CameraPositionItemView* entry, bool active);
  // The picture of every view marked for the estimate, under its id, in id order; the camera
  // ends where it was.
  void UpdateAllCameraPositionsScreenshots();
  int GetVisiblePositionsAmount() const;
  // Fills the list panel with the stored views and binds its callbacks.
  void InitView();

  // Slot operations of the numbered-slot buttons.
  void SaveButtonIndex(int buttonIndex) { index_ = buttonIndex; }
  int SlotIndex() const { return index_; }
  // The present pose under the slot's number (replacing one there) and its picture.
  void OnClickSaveButton();
  // The camera goes to the slot's view when there is one.
  void OnClickLookButton();

  std::optional<Serialization::CameraPositionsData> SerializeViews() override;
  // Views of the record are stored by their id (replacing one under the same id).
  void DeserializeViews(const Serialization::CameraPositionsData& data) override;
  // Every view, its picture and its entry go (another project).
  void ClearViews();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  RoomCamera* Rig() const;
  void RefillView();

  int index_ = 1;
  engine::Subscription picturesSub_, restoreSub_, clearSub_;
};

// A numbered-slot button: its click makes the number written in its own text the slot of the
// controller; a text that is not a whole number changes nothing (logged).
class SaveCameraPositionButton : public engine::Component {
 public:
  void OnClickCameraPosition();
};

}  // namespace DuduverudIzeriv
