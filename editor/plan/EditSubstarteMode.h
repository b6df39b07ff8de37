#pragma once
// EditSubstarteMode: mode 2, tracing a background picture. Entering makes the plan's substrate
// when there is none (with the default picture when the manager has one), binds the two-point
// scale widget to it, shows the load button and opens the substrate panel with the scale and
// rotation inputs; leaving hides them. The wall and node layers and the walls' meshes are hidden
// by the manager and the plan manager while it is current.

#include <functional>
#include <string>

#include "editor/plan/Mode.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class SubstrateRoomObject;

class EditSubstarteMode : public Mode {
 public:
  using Mode::Mode;

  engine::Handle<engine::Texture2D> loadedLexture;  // owned: freed when replaced or deleted

  void OnEnterMode() override;
  void OnExitMode() override;
  void TrySetDefaultTexture();
  void DeleteSubstrateTexture();
  // A picture arrived: the previous one is freed, this one lies 9 m long under the plan.
  void OnLoadedCustomTexture(engine::Texture2D* picture, const std::string& name);
  void OnLoadedCustomTexture(const std::string& address);
  // The panel's inputs: the real length of the marked segment (0.1 to 100 m), the turn in degrees.
  void OnScaleInput(float length);
  void OnRotationInput(float degrees);
  SubstrateRoomObject* Substrate() const;

  // The substrate panel: (segment length, rotation) opens it, a null argument hides it.
  struct PanelValues {
    float segmentSize = 0;
    float rotation = 0;
  };
  static inline std::function<void(const PanelValues*)> s_showSubstratePanel;
};

}  // namespace DuduverudIzeriv
