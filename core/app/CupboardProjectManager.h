#pragma once
// CupboardProjectManager: the wardrobe constructor, as a mode of its own and opened on top of the
// plan for a placed wardrobe; the editor's host (the save question, the way back). Lifecycle:
// OnCreate (hands itself as ICupboardEditorHost), OnStart (start item, panel), OnUpdate (while
// the wardrobe is open its camera frames it, again whenever its size changes), OnDestroy
// (subscriptions).

#include <vector>

#include "constructors/cupboard/ICupboardEditorHost.h"
#include "core/app/PanelsPutAside.h"
#include "core/base/IProjectManager.h"
#include "core/base/MonoSingleton.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "views/CameraPosition.h"

namespace DuduverudIzeriv {

class CupboardManager;
class CupboardTestGUI;
namespace Cupboard {
class CupboardArea;
}
class CameraController;
class CupboardPanel;
class CustomCubemapLoader;
class PlanManager;

class CupboardProjectManager : public MonoSingleton<CupboardProjectManager>,
                               public IProjectManager,
                               public ICupboardEditorHost {
 public:
  engine::Handle<CupboardManager> cupboardManager;
  engine::Handle<CupboardTestGUI> cupboardTestGui;
  engine::Handle<CameraController> cameraController;
  engine::Handle<engine::Transform> cupboardCameraPosition;
  engine::Handle<CupboardPanel> cupboardPanel;  // taken from its singleton at the first frame when not set
  engine::Handle<CustomCubemapLoader> cubemapLoader;  // optional
  bool showAtStart = false;

  // The wardrobe's bounds in the world: its body's box is in the body's own space, and the body
  // stands where the wardrobe was let go in the room, turned as it was.
  static engine::Bounds WorldBounds(const Cupboard::CupboardArea& area);

  engine::SceneObject* CurrentEditCupboard() const { return currentEditCupboard.Get(); }

  /* IProjectManager; Show() and ReplaceFurniture are not offered: they log a warning */
  void Show() override;
  void Show(const Furniture* fur) override;
  void Hide() override;
  void SelectFurniture(const Furniture*, bool) override {}
  void ReplaceFurniture(const Furniture* fur) override;
  void ShowMenu() override;
  void SetActive() override {}

  // Opens the constructor in the plan for the placed wardrobe `backedCupboard`, which the edit
  // object replaces at `position`.
  void ShowInPlanCupboard(const Furniture* fur, engine::SceneObject* backedCupboard, const engine::Vector3& position,
                          PlanManager* plan);
  // Closes the constructor opened in the plan, storing the wardrobe when `save`; returns the edited
  // item. Null and nothing done when the constructor is not open. The room camera comes back to
  // the pose it had when the constructor opened.
  const Furniture* HideCupboardInPlan(bool save);

  /* ICupboardEditorHost */
  void SaveBeforeClose(const std::string& name, std::function<void()> onSave, std::function<void()> onCancel) override;
  void ShowCurrentMode(const Furniture* fur) override;
  // As the furniture edit buttons of the top panel: the room editor ends the editing.
  void EndEditInPlan(bool save) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;


 private:
  // The orbit camera frames the open wardrobe: it looks at its middle from the distance at which
  // the wardrobe's bounding ball fills most of the view left of the wardrobe's panel.
  void FitCameraToCupboard();
  engine::Task ShowStartCupboard();
  void SetConstructorActive(bool active);
  // Hides the plan's view switch («2D», «3D», the wall modes) while the constructor is open, and
  // shows again what it hid.
  void SetPlanViewSwitchShown(bool shown);
  // Forward to the editor and the panel while the wardrobe is open.
  void SetCupboardCatalogMenu();
  void ShowCupboardMenu();
  void UnsubscribeCatalogs();
  void UnsubscribeDescriptionMenu();
  // Puts the room's panels aside: as a mode, all those the wardrobe's screen has no use for; over
  // the plan, the room view's own.
  void PutRoomPanelsAside(bool asMode);

  engine::Handle<engine::SceneObject> currentEditCupboard;
  // The room's panels put away while the wardrobe is open, as a mode (the catalog browser, the bottom
  // panel, the piece settings and the room view's own panels) or over the plan (the room view's own
  // panels: its camera panel and quick buttons); they come back as they were left.
  PanelsPutAside roomPanels_;
  std::vector<engine::Handle<engine::SceneObject>> hiddenViewSwitch_;
  // The room camera's pose when the constructor opened over the plan: the constructor's orbit
  // camera turns the same rig, and leaving puts the rig back where the user left it.
  void KeepRoomCameraPose();
  void RestoreRoomCameraPose();
  bool roomCameraKept_ = false;
  CameraPosition roomCameraPose_;
  engine::Vector3 roomCamera2dTarget_;
  // The wardrobe size the camera was last fitted to; none until the first fit of a showing.
  bool cameraFitted_ = false;
  engine::Vector3 fittedSize_;
  engine::Vector3 fittedCentre_;
};

}  // namespace DuduverudIzeriv
