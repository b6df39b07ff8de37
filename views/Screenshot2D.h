#pragma once
// Screenshot2D: orthographic pictures of the plan on white: the current floor from above (with
// the "UI" layer), a wall side seen from the room, and one room from above. Each shot makes its
// own camera "Screenshot2DCamera" with an edge-line effect copied from the main camera's and set
// as a printed plan (dark lines over the scene's colours on white, laid over the off-screen
// picture as it is read), points the materials manager's main camera and edge-line effect at
// them, switches the line drawing for
// 2D dimensions on (the floor shot also shows the rooms' dimensions turned toward the shot
// camera and fills the walls solid and dark as the plan view draws them), hides the plan grid while it renders (floor and wall shots), and hands the PNG bytes
// to a callback. Afterwards the line drawing is off, the references and the grid are back, also
// when a step failed (logged; the picture is still taken after a failed switch). One shot at a
// time: a request made while another runs waits for it. The screen's own controls (toolbars,
// panels) are never drawn into these pictures. Lifecycle: none; the shots run as tasks
// on the component.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "materials/MaterialsManager.h"

namespace engine {
class RenderTexture;
}

namespace DuduverudIzeriv {

class Screenshot2D : public Singleton<Screenshot2D> {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using OnShot = std::function<void(const Bytes&)>;

  // The room picture stands this high above the room's top and shows the room with this margin.
  static constexpr float kRoomShotHeight = 10;
  static constexpr float kRoomShotMargin = 0.5f;

  engine::Handle<engine::Camera> mainCamera;  // the main camera when not set
  engine::Handle<MaterialsManager> materialsManager;  // the scene's when not set
  engine::Handle<engine::Camera> uiCamera;            // the world-space UI's camera; may be missing
  Bytes screenshotBytes;                      // the last picture

  engine::Task GetCurrentFloorScreenshot(OnShot onGetScreenshot);
  engine::Task GetWllScreenshot(OnShot onGetScreenshot, engine::Handle<engine::SceneObject> wall,
                                engine::Vector3 direction);
  engine::Task GetScreenshotOfOneRoom2D(std::function<void(const Bytes&, const std::string&)> onGetScreenshot,
                                        engine::Bounds roomBounds, std::string name);
  bool IsBusy() const { return busy_; }
  // The shot camera's picture at the screen size as PNG with the UI camera's pass, without the
  // screen's controls; empty without a renderer.
  Bytes SaveScreenshot(engine::Camera& cam);
  // The UI camera drawn into `rt` from the shot camera's place and projection, then put back;
  // nothing without a UI camera.
  void RenderUICamera(const engine::Camera& shot, engine::RenderTexture* rt);
  // Set by the smart home at start-up: places the world-space badges for the UI camera before it
  // draws them into the shot.
  static inline std::function<void(engine::Camera&)> placeWorldUI;
  // The floor shot without a callback.
  void TestFloorScreenshot();

  // Camera set-ups for scene controls.
  // (0, 10, 0) looking straight down, orthographic size 4, far plane 500.
  static void SetDefaultPosition(engine::Camera& cam);
  // `cam` switched on under `mainCam` at its place and turn, orthographic size 5, far plane 500.
  static void CopyCamerasComponents(engine::Camera& cam, engine::Camera& mainCam);
  // `_cam` under `cam` at its place and turn with its projection, switched off.
  static void ReturnCameraComponents(engine::Camera& _cam, engine::Camera& cam);

  // An orthographic camera looking along `direction` at the bounds grown by 1.5 on each axis,
  // the orthographic size fitted to them, `back` behind them.
  engine::Camera* CreateFramedCamera(const engine::Bounds& bounds, const engine::Vector3& direction, float back,
                                     bool withUiLayer);
  // The bounds of the selected floor's rooms; an empty box at the floor's origin without rooms.
  static engine::Bounds SelectedFloorRoomsBounds();

 private:
  enum class ShotKind { Floor, Wall, Room };
  engine::Task Shoot(engine::Camera* camera, ShotKind kind, OnShot onShot);
  engine::Task WaitTurn();

  bool busy_ = false;
};

}  // namespace DuduverudIzeriv
