#pragma once
// The small views of the side panel of the selected object: the flip buttons (FlipPanel), the
// facade side (FacadeSidePanel), a partition's layer and hole (PrimitivePanel), the distances to
// the neighbours on six sides (RelativeTransformPanel) and the alignment buttons (AlignmentPanel).
// Their buttons and inputs are bound on the scene objects to the operations below.

#include <functional>
#include <vector>

#include "core/geometry/PrimitiveHelper.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "scene/box/BoxArea.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"

namespace DuduverudIzeriv {

class PartitionRoomObject;

class FlipPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> flipPanel;       // the row of both buttons
  engine::Handle<engine::ui::RectTransform> panel;     // optional; laid out again after a change
  engine::Handle<engine::SceneObject> flipX, flipY;
  std::function<void()> onFlipX, onFlipY;

  void SetActiveButtonX(bool active);
  void SetActiveButtonY(bool active);
  // The row shows when at least one button does.
  void SetActivePanel();
  void SetFlipXCallback(std::function<void()> action) { onFlipX = std::move(action); }
  void SetFlipYCallback(std::function<void()> action) { onFlipY = std::move(action); }
  void OnFlipX() {
    if (onFlipX) onFlipX();
  }
  void OnFlipY() {
    if (onFlipY) onFlipY();
  }
};

class FacadeSidePanel : public engine::Component {
 public:
  using Side = FurnitureController::FacadeSide;
  engine::Handle<TabWithIndicatorManager> tabWithIndicatorManager;
  engine::Handle<TabWithIndicator> leftSideButton, rightSideButton;
  std::function<void(Side)> onSelectSide;

  void SetCallbacks(std::function<void(Side)> callback) { onSelectSide = std::move(callback); }
  void SetActive(bool active) { GetSceneObject().SetActive(active); }
  // Left and right show the panel with that tab; any other side hides it.
  void SetCurrentSide(Side side);
  void OnSelectLeftSide() {
    if (onSelectSide) onSelectSide(Side::Left);
  }
  void OnSelectRightSide() {
    if (onSelectSide) onSelectSide(Side::Right);
  }
  bool IsShowen() const { return GetSceneObject().ActiveSelf() && GetSceneObject().ActiveInHierarchy(); }
};

class PrimitivePanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> holePanel;
  engine::Handle<PartitionRoomObject> _primitive;
  std::vector<ExtendedPrimitiveType> supportedHoleTypes{ExtendedPrimitiveType::Cylinder, ExtendedPrimitiveType::Cube};

  void Show(PartitionRoomObject* primitive);
  void Hide() { GetSceneObject().SetActive(false); }
  // 0 wall, 1 floor, 2 ceiling, 3 untagged; other indexes do nothing.
  void SelectPrimitiveLayer(int index);
  // A hole of the relative size (clamped to 0..1; 0.0001 or less removes it).
  void SetPrimitiveHole(float value);
};

class RelativeTransformPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> left, right, bottom, top, forward, backward;
  engine::Handle<FurnitureController> _furnitureController;

  void SetFurnitureController(FurnitureController* fc);
  // Each input shows its segment's distance with two decimals.
  void UpdatePositions(const BoxArea::WallSegments& segments);
  // A text that is not a number changes nothing.
  void UpdateTopPosition(const std::string& text) { Move(text, {0, 1, 0}, false); }
  void UpdateBottomPosition(const std::string& text) { Move(text, {0, -1, 0}, false); }
  void UpdateRightPosition(const std::string& text) { Move(text, {-1, 0, 0}, true); }
  void UpdateLeftPosition(const std::string& text) { Move(text, {1, 0, 0}, true); }
  void UpdateForwardPosition(const std::string& text) { Move(text, {0, 0, 1}, true); }
  void UpdateBackwardPosition(const std::string& text) { Move(text, {0, 0, -1}, true); }
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  // Binds the inputs' end of edit and the distances event (once; also done at creation).
  void Bind();

 protected:
  void OnCreate() override { Bind(); }
  void OnDestroy() override { metrics_.Reset(); }

 private:
  void Move(const std::string& text, const engine::Vector3& direction, bool local);
  bool bound_ = false;
  engine::Subscription metrics_;
};

class AlignmentPanel : public engine::Component {
 public:
  // Disabling also hides the panel.
  void SetEnable(bool enable);
  // Shown only when asked and enabled.
  void SetActive(bool active) { GetSceneObject().SetActive(active && IsEnabled()); }
};

// The distance text of the side panel: two decimals with a point ("0.80").
std::string DistanceText(float metres);

}  // namespace DuduverudIzeriv
