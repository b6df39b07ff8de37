#pragma once
// CustomInput: the input reads of the 3D views, gated by the UI: every gated query answers
// false (or 0) while `disable` is set or the pointer is over a UI element. On phones the UI test
// is one UI raycast per fixed step, cached. Also the measuring tools' lock `globalLockInput`.
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class CustomInput {
 public:
  CustomInput() = delete;

  static inline bool disable = false;
  static inline bool globalLockInput = false;

  /* POINTER OVER UI */
  // True without an event system; on phones the cached raycast test.
  static bool IsPointerOverUI();
  // A hit on an element carrying `tag` does not count as UI. An empty tag reuses the raycast
  // made in the same fixed step.
  static bool IsPointerOverUIObject(std::string_view tag);
  // Elements that float over the view with the piece they belong to (the selection's ring and
  // menus) carry this tag on an ancestor: the wheel over them still turns the view's zoom.
  static constexpr std::string_view kViewOverlayTag = "ViewOverlay";
  // Whether the interface keeps the wheel at the pointer: the pointer is over an element that
  // scrolls under the wheel (itself or an ancestor), or over one that is not a view overlay.
  // False over the view and over an overlay that does not scroll; true without an event system.
  static bool IsWheelOverUI();
  // Raycasts the UI at the pointer; the first hit's object (also kept as LastSelectedObject).
  static engine::SceneObject* GetSelectedObject();
  static engine::SceneObject* LastSelectedObject() { return lastSelectedObject.Get(); }
  // The element holding keyboard focus, or null.
  static engine::SceneObject* GetLastSelectedUIObject();
  // The pointer counts as over the UI until the next fixed step.
  static void BlockUiForThisFrame();

  /* GATED QUERIES */
  static bool GetKeyDown(engine::KeyCode keyCode);
  static bool GetKeyUp(engine::KeyCode keyCode);
  static bool GetKey(engine::KeyCode keyCode);
  static bool GetButtonDown(std::string_view button);
  static bool GetButtonUp(std::string_view button, bool checkPointerOverUI);
  static bool GetButton(std::string_view button, bool checkPointerOverUI);
  static bool GetMouseButtonDown(int index);
  static bool GetMouseButtonUp(int index);
  static bool GetMouseButton(int index);
  static float GetAxis(std::string_view axis);

  /* UNGATED */
  // False while a UI element has keyboard focus.
  static bool GetKeyboardKeyDown(engine::KeyCode keyCode);
  static bool IsSingleTouch(std::string_view buttonName, bool checkPointerOverUI);

  /* POINTER MOVEMENT ("Mouse X" / "Mouse Y" of this frame) */
  static bool IsMouseMove();
  static bool IsMouseMoveEnough(float threshold);
  // The timer grows by frame time × 10 at every call; movement counts once it reaches
  // `timeThreshold`. Key and button reads through this class restart it.
  static bool IsMouseMove(float timeThreshold);
  static bool IsMouseMove(float threshold, float timeThreshold);

  // Clears globalLockInput 0.5 s later (at once without an event system).
  static void ResetGlobalLock();

  // Back to the start values (a new world starts with them).
  static void ResetState();

 private:
  static bool IsPointerOverUIObject() { return IsPointerOverUIObject(""); }
  static bool Gate();

  static inline float movingTime = 0;
  static inline float lastTimeMesureRaycast = 0;
  static inline bool raycastOverUI = false;
  static inline engine::Handle<engine::SceneObject> lastSelectedObject;
};

}  // namespace DuduverudIzeriv
