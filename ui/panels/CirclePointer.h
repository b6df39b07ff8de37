#pragma once
// CirclePointer: the ring of icon buttons round the selected object, one per offered action.
// The caller binds its actions to the slots (Set…Callback), then passes CircleButtons flags; the
// ring picks the slots of the flags in ring order, grows out over animationDuration and follows
// the object on the canvas. CustomHandleButtons: the bar of scale, rotation, free-movement and
// scale-point toggles shown for positioning. Scene singleton (Singleton creation step); its first
// frame (OnStart) subscribes to the handle bar's close event. Main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "core/base/Singleton.h"
#include "editor/CircleButtons.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/panels/IContextMenu.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
namespace ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

enum class CustomHandleOffsetType { None = 0, Bottom = 1, Top = 2 };

class CustomHandleButtons : public engine::Component {
 public:
  engine::Handle<engine::Camera> worldCamera;
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::SceneObject> scaleButton, rotationButton, freeMovementButton, scalePointsButton;
  engine::Vector2 offset;
  engine::Vector2 offsetTop, offsetBottom;
  engine::Event<> onHide;

  // Scale and the scale points go together.
  void SetEnableScale(bool enable);
  void SetEnableRotation(bool enable);
  void SetEnableFreeMovement(bool enable);
  bool IsAllButtonDisabled() const;
  // Activates the bar with the free-movement toggle on.
  void Show();
  void Hide();
  bool IsShown() const;
  // Bound to the bar's close control.
  void OnHideButtons() { onHide.Invoke(); }
  // The canvas point of `worldPos` plus the offset of the type (None keeps the one in use), kept
  // five bar sizes inside the canvas.
  void SetPosition(const engine::Vector3& worldPos, CustomHandleOffsetType offsetType);
  CustomHandleOffsetType OffsetType() const { return offsetType_; }

 private:
  CustomHandleOffsetType offsetType_ = CustomHandleOffsetType::None;
};

class CirclePointer : public Singleton<CirclePointer>, public IContextMenu {
 public:
  static constexpr std::size_t kSlots = 22;
  // The slots in ring order (slot 5 only when a handle button is enabled), then the group pair.
  static constexpr int kRingOrder[] = {3, 1, 18, 19, 8, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0};
  // The flag of each slot (slot 5 stands for Scale, Rotation and FreeMovement).
  static CircleButtons SlotFlag(int slot);
  // The object name of each slot as the list and fixed menus know it.
  static const char* SlotName(int slot);

  engine::Vector3 scaleSize{1, 1, 1};
  engine::Handle<engine::ui::Image> backGround;
  float animationDuration = 1;
  std::vector<engine::Handle<engine::SceneObject>> buttons;
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::Camera> worldCamera;
  engine::Vector2 offset{0, 100};
  engine::Handle<CustomHandleButtons> customHandleButtons;
  engine::Handle<engine::SceneObject> rotationButton;
  engine::Handle<engine::Transform> activeButtonsParent, inactiveButtonsParent;
  engine::Handle<engine::SceneObject> sinksButton, ovensButton, hobsButton;
  float toolTipOffset = 60;
  engine::Event<> onHideHandlesButtons;
  // The panels that stand still over the view (the selection's fixed menu, the bottom slot, the
  // side panels). While one is shown the ring keeps off it: a panel higher than wide takes the
  // strip of the nearer side edge; a wider one, where the ring's buttons come over it, the strip of
  // the nearer of the bottom and top edges.
  std::vector<engine::Handle<engine::ui::RectTransform>> keepClearOf;

  // Picks the buttons of the flags (they stay inactive until Show).
  void Set(int circleButtons);
  void Set(CircleButtons flags) { Set(static_cast<int>(flags)); }
  void ShowCircle(int circleButtons) {
    Set(circleButtons);
    Show();
  }
  void ShowHide() { IsShown() ? Hide() : Show(); }
  void ShowAdditionalButtons();

  void ForceHide() override;
  bool IsShown() const override;
  void Show() override;
  void Hide() override;
  void ActivateContextMenu(bool activate) override;
  void SetPosition(const engine::Vector3& worldPos) override;
  void StopTween() override;
  void HideButtons(const std::vector<ContextMenuItem*>& contextMenuItems) override;

  // Binds a slot's button to the action (replacing its listeners) and remembers it; a slot beyond
  // the array binds nothing.
  void SetButtonCallback(int number, std::function<void()> action);
  void SetDeleteButtonCallback(std::function<void()> a) { SetButtonCallback(0, std::move(a)); }
  void SetSettingsButtonCallback(std::function<void()> a) { SetButtonCallback(1, std::move(a)); }
  void SetAnimationButtonCallback(std::function<void()> a) { SetButtonCallback(2, std::move(a)); }
  void SetComplexObjectButtonCallback(std::function<void()> a) { SetButtonCallback(3, std::move(a)); }
  void SetLightAnimationButtonCallback(std::function<void()> a) { SetButtonCallback(4, std::move(a)); }
  void SetFreeMoveButtonCallback(std::function<void()> a) { SetButtonCallback(5, std::move(a)); }
  void SetEditButtonCallback(std::function<void()> a) { SetButtonCallback(6, std::move(a)); }
  void SetViewButtonCallback(std::function<void()> a) { SetButtonCallback(7, std::move(a)); }
  void SetCopyButtonCallback(std::function<void()> a) { SetButtonCallback(8, std::move(a)); }
  void SetShowHideButtonCallback(std::function<void()> a) { SetButtonCallback(9, std::move(a)); }
  void SetDeviderButtonCallback(std::function<void()> a) { SetButtonCallback(10, std::move(a)); }
  void SetFlipXCallback(std::function<void()> a) { SetButtonCallback(11, std::move(a)); }
  void SetFlipZCallback(std::function<void()> a) { SetButtonCallback(12, std::move(a)); }
  void SetStickAlignButtonsCallback(std::function<void()> left, std::function<void()> right) {
    SetButtonCallback(13, std::move(left));
    SetButtonCallback(14, std::move(right));
  }
  void ARButton(std::function<void()> a) { SetButtonCallback(15, std::move(a)); }
  void SetBendWallCallback(std::function<void()> a) { SetButtonCallback(16, std::move(a)); }
  void SetEnableSensorsManagerCallback(std::function<void()> a) { SetButtonCallback(17, std::move(a)); }
  void SetMaterialButtonCallback(std::function<void()> a) { SetButtonCallback(18, std::move(a)); }
  void SetAdditionalPartsButtonCallback(std::function<void()> a) { SetButtonCallback(19, std::move(a)); }
  void SetGropObjectsButton(std::function<void()> a) { SetButtonCallback(20, std::move(a)); }
  void SetUngropObjectsButton(std::function<void()> a) { SetButtonCallback(21, std::move(a)); }
  // The extra buttons, when present; not remembered in MapCallbacks.
  void SetSinksButtonCallback(std::function<void()> a);
  void SetOvensButtonCallback(std::function<void()> a);
  void SetHobsButtonCallback(std::function<void()> a);

  // Inside the ring's rectangle (from (0, 0), its width and height): half the width towards the
  // point's side of the centre on each axis; outside: zero.
  engine::Vector2 InsideCircle(const engine::Vector2& posision) const;
  // The box of the shown buttons about the ring's centre, at the ring's full size (canvas units).
  engine::Rect ButtonsBox() const;
  // The centre that keeps the box `buttons` (about the centre) inside `canvas` and off the
  // `panels` (all in canvas units) as keepClearOf tells; where the free part is too small for
  // the box, the box stands in its middle.
  static engine::Vector2 KeepOffPanels(engine::Vector2 centre, const engine::Rect& buttons, const engine::Rect& canvas,
                                       const std::vector<engine::Rect>& panels);
  void ShowCutomHandleButtons(bool show);
  void OnHideHandlesButtons();
  void SetHideHandlesButtonsCallback(std::function<void()> action);

  int CircleButtonsFlags() const { return circleButtons_; }
  const std::vector<engine::SceneObject*>& CurrentButtons() const { return currentButtons_; }
  const std::map<const engine::SceneObject*, std::function<void()>>& MapCallbacks() const { return mapCallbacks_; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::ui::RectTransform* Rect() const;
  void Relayout();
  void DeactivateCurrent();
  void ShowExtraButtons();

  engine::Vector3 baseSize_;
  int circleButtons_ = 0;
  std::vector<engine::SceneObject*> currentButtons_;
  std::map<const engine::SceneObject*, std::function<void()>> mapCallbacks_;
  engine::tween::TweenPtr tween_;
};

}  // namespace DuduverudIzeriv
