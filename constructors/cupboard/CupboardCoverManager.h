#pragma once
// CupboardCoverManager: the simple room drawn around the wardrobe being edited, matching its walls
// configuration: floor, ceiling and 3 wall quads around a free-standing wardrobe, 7 forming a
// niche for a built-in one, 5 forming a corner. The quads are children of its transform, which
// stands with the wardrobe. Its configuration is what the wardrobe record stores, drawn or not.
// No lifecycle steps. Main thread only.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/materials/MaterialContainer.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class CupboardManager;

class CupboardCoverManager : public engine::Component {
 public:
  static constexpr int kNoConfiguration = -100;

  engine::Handle<engine::Material> floorMat, ceilingMat, wallsMat;  // scene-set; none: the default
  float cellingHeight = 3;    // metres above the wardrobe's bottom
  float cellingMargin = 0.5f;  // least gap above the wardrobe's top
  bool enableCoverManager = false;
  float zLength = 2;  // how far floor, ceiling and side walls reach in front
  float xOffset = 2;  // side clearance
  engine::Handle<engine::Transform> ceiling, floor;
  std::vector<engine::Handle<engine::Transform>> walls;
  // The materials in use, each around a private copy of its source; rebuilt after a reset.
  std::unique_ptr<MaterialContainer> floorMatC, ceilingMatC, wallsMatC;

  int CurrentConfiguration() const { return currentConfiguration; }
  // Nothing for the configuration in force; else stores it and, when enabled, rebuilds the quads
  // (none for a value outside 0..3) and fits them.
  void ChangeConfiguration(int config, CupboardManager* cpbManager);
  // Re-fits the quads to the manager's wardrobe; only when enabled.
  void UpdateWalls(CupboardManager* cpbManager);
  void ResetConfiguration() { currentConfiguration = kNoConfiguration; }
  void ResetMaterials();

 private:
  void DestroyQuads();
  void CreateQuads(int config);
  engine::Transform* NewQuad(MaterialContainer* mat);

  int currentConfiguration = kNoConfiguration;
};

}  // namespace DuduverudIzeriv
