#pragma once
// CameraZoomTool: zooms a given camera by the two-finger pinch, by dividing its field of view by
// the pinch scale of the frame and clamping it to minFov..maxFov (after all frame updates). It
// does nothing until Init gives it a camera.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class CameraZoomTool : public engine::Component {
 public:
  float minFov = 10;
  float maxFov = 60;

  void Init(engine::Camera* camera);

 protected:
  void OnLateUpdate() override;

 private:
  engine::Handle<engine::Camera> m_camera;
};

}  // namespace DuduverudIzeriv
