#pragma once
// Pointer event data and the handler interfaces UI components implement to get pointer events.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

// Pointer ids of the mouse buttons; touches use their finger ids.
inline constexpr int kLeftPointerId = -1;
inline constexpr int kRightPointerId = -2;
inline constexpr int kMiddlePointerId = -3;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
  Handle<SceneObject> gameObject;
  int depth = 0;          // higher is nearer the viewer
  int sortingOrder = 0;   // of the canvas
  Vector2 screenPosition;
  float distance = 0;     // from the camera to the hit, world units; 0 when not measured
  bool IsValid() const { return gameObject.Exists(); }
};

struct PointerEventData {
  int pointerId = kLeftPointerId;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Handle<SceneObject> pointerEnter;
  Handle<SceneObject> pointerPress;     // the object that got the down event (or the click handler)
  Handle<SceneObject> rawPointerPress;  // the object under the pointer at the press
  Handle<SceneObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last click
  // The camera that received the press; empty for screen-overlay canvases.
  Handle<Component> pressEventCamera;
  Handle<Component> enterEventCamera;
  bool used = false;
  void Use() { used = true; }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Gets the release of a drag over the element (before the dragged element's end of drag).
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Sends an event to the enabled handlers on one object; true when one took it.
template <class Handler, class F>
bool ExecuteOn(SceneObject* object, F&& call) {
  if (!object || !object->ActiveInHierarchy()) return false;
  bool handled = false;
  for (const auto& c : object->Components()) {
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c.get())) {
      call(*h);
      handled = true;
    }
  }
  return handled;
}

// The object itself or its nearest ancestor with an enabled handler, or null.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* object) {
  for (SceneObject* o = object; o;) {
    for (const auto& c : o->Components())
      if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return o;
    Transform* parent = o->GetTransform().GetParent();
    o = parent ? &parent->GetSceneObject() : nullptr;
  }
  return nullptr;
}

// Sends the event to the first handler up the hierarchy; returns the object that took it.
template <class Handler, class F>
SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
  SceneObject* target = GetEventHandler<Handler>(object);
  if (target) ExecuteOn<Handler>(target, call);
  return target;
}

}  // namespace engine::ui
