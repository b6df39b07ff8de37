#pragma once
// IAnimationArCamera: the click animation of furniture takes the AR camera while AR is shown, so
// that any animated object can be clicked there. The click animation component hands itself
// through Provider.

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class IAnimationArCamera {
 public:
  virtual ~IAnimationArCamera() = default;
  // The AR camera, or null when AR is hidden.
  virtual void SetArCamera(engine::Camera* camera) = 0;
};

}  // namespace DuduverudIzeriv
