#pragma once
// CameraTarget: sends the camera on the same object into a render texture instead of the screen.
// No lifecycle steps.

#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraTarget final : public Component {
 public:
  RenderTexture* GetTargetTexture() const { return target_.Get(); }
  void SetTargetTexture(RenderTexture* target) { target_ = target; }

 private:
  Handle<RenderTexture> target_;
};

}  // namespace engine
