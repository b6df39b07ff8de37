#pragma once
// Canvas: the root of a UI tree drawn over the screen. A root canvas covers the screen, its
// units being screen pixels divided by the scale factor. Uses OnCreate and OnLateUpdate (pending
// layout rebuilds and a screen-size check).
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
 public:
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
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  int sortingOrder_ = 0;
  int lastWidth_ = 0, lastHeight_ = 0;
};

enum class ScaleMode { ConstantPixelSize };

// CanvasScaler: sets the canvas scale factor (constant pixel size). Uses OnEnable.
class CanvasScaler : public Component {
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
class CanvasGroup : public Component {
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
