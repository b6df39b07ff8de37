#pragma once
// RectTransform: the layout rectangle of a UI element relative to its parent's rectangle
// (anchors, pivot, anchored position, size delta). It drives the local x/y of the object's
// Transform; a root canvas sets its own rectangle from the screen. Uses OnCreate, OnEnable,
// OnDisable and the hierarchy notifications (they mark the layout dirty).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
 public:
  // The object's rectangle or null; faster than GetComponent (an exact type test).
  static RectTransform* Of(const SceneObject& object);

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
  // GetRect for a known parent rectangle (the screen replaces it for a root canvas); saves the
  // walk up to the canvas.
  Rect RectUnder(const Rect& parentRect) const { return RectIn(screenRect_ ? screenRect_() : parentRect); }
  // World-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  // Screen-space (overlay) rectangle bounding the world corners.
  Rect GetScreenRect() const;

  // True when the screen point lies in the rectangle (min inclusive, max exclusive).
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // Screen point to a point in this rectangle's local space (overlay canvas: the screen is the
  // world plane z = 0). False when the transform cannot be inverted.
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

  // Rewrites the local x/y of this Transform from the rectangle, and of the descendants whose
  // parent rectangle changed since they were last written.
  void SyncTransforms();
  // The parent rect transform, or null.
  RectTransform* GetParentRectTransform() const;

  // Set by a root canvas: the screen rectangle replaces the parent rectangle.
  void SetDrivenByScreen(std::function<Rect()> screenRect) { screenRect_ = std::move(screenRect); }
  // Set by a world-space root canvas: its transform places it, the rectangle only sizes it.
  void SetPlacedByTransform(bool placed) { placedByTransform_ = placed; }

  /* LAYOUT BOOKKEEPING */
  // True when the layout below this rectangle needs a pass; the ancestors of a dirty active
  // rectangle are dirty too.
  bool IsLayoutDirty() const { return layoutDirty_; }
  // Marks this rectangle and its ancestors for the next layout pass. Structure changes, size
  // and anchor setters, text and sprite changes and enabling layout components mark by
  // themselves; other changes (public fields of layout components) need this call or a forced
  // rebuild.
  void MarkLayoutDirty();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnTransformChildrenChanged() override;

 private:
  friend class LayoutRebuilder;
  friend class LayoutUtility;
  friend class LayoutGroup;
  friend class EventSystem;

  // Sizes of the object's layout elements along one axis, from its last layout pass.
  struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
    bool valid = false;
  };

  // Bookkeeping of the incremental layout pass; a copy starts without it.
  struct LayoutLinks {
    LayoutLinks() = default;
    LayoutLinks(const LayoutLinks&) {}
    LayoutLinks& operator=(const LayoutLinks&) { return *this; }
    // Children to visit in the next pass: marked dirty, or resized or moved since the last one.
    std::vector<Handle<Transform>> listedChildren;
    std::size_t pruneAt = 16;  // list length at which gone and moved children are dropped
    bool listedInParent = false;      // this rectangle is in its parent's list
    bool walkAllChildren = false;     // a child without a rectangle changed: visit every child
    bool mayStretchChildren = true;   // a child may span anchors, so this size resizes it
    // Per axis, the children that may be anchored elsewhere than at this pivot: a new size or
    // place of this rectangle moves only them (the others' anchors stay at the pivot's place).
    std::vector<Handle<Transform>> offPivot[2];
    std::size_t offPivotPruneAt[2] = {16, 16};
    bool offPivotUnknown = true;      // the lists are to be made from all children
    bool inParentOffPivot[2] = {false, false};
    // Place in the item list of the parent's layout group (see HorizontalOrVerticalLayoutGroup).
    std::uint64_t groupStamp = 0;
    std::size_t groupSlot = 0;
  };

  // `layout`: the change may alter the layout (size, anchors, pivot), not only the position.
  void Changed(bool layout);
  // Puts this rectangle in its parent's list for the next pass.
  void ListInParent();
  void AddListed(Transform& child);
  // Tells the parent when this rectangle spans its anchors or is anchored off its pivot.
  void NoteAnchorsInParent();
  bool PinnedAtParentPivot(const RectTransform& parent, int axis) const;
  void AddOffPivot(int axis, Transform& child);
  void SyncWith(const Rect& parentRect);
  Rect RectIn(const Rect& parentRect) const;


  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_, sizeDelta_{100, 100};
  std::function<Rect()> screenRect_;

  bool synced_ = false;  // syncedRect_ holds the rectangle the children were last written for
  Rect syncedRect_;
  bool placedByTransform_ = false;

  bool layoutDirty_ = true;
  bool ignoresLayout_ = false;  // from the last pass
  Vector2 laidOutSize_{-1, -1};
  LayoutSizes layoutSizes_[2];
  LayoutLinks links_;

  // Screen bounds of this rectangle and all below it, for raycasts (the event system's).
  Rect subtreeBounds_;
  bool hasSubtreeBounds_ = false;
  std::uint64_t boundsVersion_ = 0;
  Rect boundsScreen_;
};

// The rect transform of an object, added when missing.
RectTransform& EnsureRectTransform(SceneObject& object);

// Marks the layout of the object's rectangle dirty, when it has one.
void MarkLayoutDirtyOf(const SceneObject& object);

// A new UI child object with a rect transform.
SceneObject& CreateUIObject(const std::string& name, Transform* parent);

}  // namespace engine::ui
