#pragma once
// EditSubstarteMode: mode 2, tracing a background picture. Entering shows the load button and the
// two-point scale widget; leaving hides them. The wall and node layers and the walls' meshes are
// hidden by the manager and the plan manager while it is current.

#include "editor/plan/Mode.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class EditSubstarteMode : public Mode {
 public:
  using Mode::Mode;

  engine::Handle<engine::Texture2D> loadedLexture;  // owned: freed when replaced or deleted

  void OnEnterMode() override;
  void OnExitMode() override;
  void DeleteSubstrateTexture();
  // A picture arrived: the previous one is freed and this one is kept.
  void OnLoadedCustomTexture(engine::Texture2D* picture, const std::string& name);
};

}  // namespace DuduverudIzeriv
