#pragma once
// Canvas: the root of a UI tree. An overlay root canvas covers the screen, its units being screen
// pixels divided by the scale factor. A world-space root canvas is placed by its own transform
// (units are world units scaled by it), drawn through its camera after the scene, its elements
// farther from the camera first, and hit by the rays of that camera through the pointer. Uses
// OnCreate and OnLateUpdate (pending layout rebuilds and a screen-size check).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Component {
 public:
  RenderMode GetRenderMode() const { return renderMode_; }
  // World space frees the rectangle from the screen (the transform keeps its placement); overlay
  // drives it by the screen again. Only a root canvas's mode counts.
  void SetRenderMode(RenderMode mode);
  bool IsWorldSpace() const { return renderMode_ == RenderMode::WorldSpace; }
  // The camera a world-space canvas is drawn and hit with; empty: the main camera.
  Handle<Camera> worldCamera;
  // worldCamera when it exists, else the main camera; may be null.
  Camera* GetEventCamera() const;
  // The root canvas above or at `t` when it is world space, else null.
  static Canvas* WorldCanvasOf(const Transform& t);
  float GetScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float scale);
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  // No canvas above it.
  bool IsRootCanvas() const;
  Canvas* GetRootCanvas();
  RectTransform& GetRectTransform() const;
  // The canvas's rectangle in screen pixels (a root canvas: the screen).
  Rect GetPixelRect() const { return GetRectTransform().GetScreenRect(); }
  // Re-reads the screen size: the rectangle of a root canvas follows it.
  void UpdateFromScreen();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void DriveByScreen();
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  int sortingOrder_ = 0;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int lastWidth_ = 0, lastHeight_ = 0;
};

enum class ScaleMode { ConstantPixelSize };

// CanvasScaler: sets the canvas scale factor (constant pixel size). Uses OnEnable.
class CanvasScaler final : public Component {
 public:
  ScaleMode GetUiScaleMode() const { return ScaleMode::ConstantPixelSize; }
  float GetScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float scale);
  float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value);

 protected:
  void OnEnable() override { Apply(); }

 private:
  void Apply();
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
};

// CanvasGroup: alpha, interactable and raycast blocking for a subtree. Groups multiply down the
// hierarchy unless a group ignores its parent groups.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// The combined groups above and at an object.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState EvaluateGroups(const SceneObject& object);

}  // namespace engine::ui
