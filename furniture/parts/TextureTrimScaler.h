#pragma once
// TextureTrimScaler: keeps the texture density of a stretched part. When the room object has
// refitted its skin, the main texture tiling of the part's own material instance follows the
// part's world scale in x and y. Lifecycle: OnCreate takes the start scale and tiling.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/IRoSkinUpdatedReceiver.h"

namespace engine {
class Renderer;
}

namespace DuduverudIzeriv {

class TextureTrimScaler : public engine::Component, public IRoSkinUpdatedReceiver {
 public:
  engine::Handle<engine::Renderer> m_render;
  engine::Vector2 m_startTiling{1.0f, 1.0f};  // of the shared material
  engine::Vector3 m_startScale{1.0f, 1.0f, 1.0f};  // world scale

  // Nothing without a renderer; the shared material is never changed.
  void OnRoSkinUpdated() override;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
