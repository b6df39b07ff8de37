#pragma once
// RectTransform: the layout rectangle of a UI element relative to its parent's rectangle
// (anchors, pivot, anchored position, size delta). It drives the local x/y of the object's
// Transform; a root canvas sets its own rectangle from the screen. Uses OnCreate.
#include <functional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  const Vector2& GetAnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  const Vector2& GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  const Vector2& GetPivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  const Vector2& GetAnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  const Vector2& GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 GetOffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 GetOffsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Keeps the anchors; makes the size along `axis` equal to `size`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors on one parent edge, `inset` from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space (its origin is the pivot).
  Rect GetRect() const;
  // The parent's rectangle in the parent's local space (the screen for a root canvas).
  Rect GetParentRect() const;
  // World-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  // Screen-space (overlay) rectangle bounding the world corners.
  Rect GetScreenRect() const;

  // True when the screen point lies in the rectangle (min inclusive, max exclusive).
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // Screen point to a point in this rectangle's local space (overlay canvas: the screen is the
  // world plane z = 0). False when the transform cannot be inverted.
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

  // Rewrites the local x/y of this and every descendant's Transform from the rectangles.
  void SyncTransforms();
  // The parent rect transform, or null.
  RectTransform* GetParentRectTransform() const;

  // Set by a root canvas: the screen rectangle replaces the parent rectangle.
  void SetDrivenByScreen(std::function<Rect()> screenRect) { screenRect_ = std::move(screenRect); }

 protected:
  void OnCreate() override;

 private:
  void Changed();
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_, sizeDelta_{100, 100};
  std::function<Rect()> screenRect_;
};

// The rect transform of an object, added when missing.
RectTransform& EnsureRectTransform(SceneObject& object);

// A new UI child object with a rect transform.
SceneObject& CreateUIObject(const std::string& name, Transform* parent);

}  // namespace engine::ui
