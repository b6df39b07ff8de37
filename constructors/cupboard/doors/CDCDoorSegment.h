#pragma once
// CDCDoorSegment: one panel of a sliding door's front, a quad in front of the door box with its
// own material copy (wrapped in a MaterialContainer), its share of the door's usable height and
// its place on the door set's front for spreading one texture over several panels (door index,
// share of the door height). No lifecycle steps. Main thread only.

#include <memory>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/materials/MaterialContainer.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {
class TextureContainer;
}

namespace DuduverudIzeriv::Serialization {
struct CupboardDoorSegmentData;
}

namespace DuduverudIzeriv::Cupboard::Doors {

class CDCDoorObject;

class CDCDoorSegment : public engine::Component {
 public:
  CDCDoorSegment() = default;
  // A copy has its own container with the same values.
  CDCDoorSegment(const CDCDoorSegment& other);
  ~CDCDoorSegment() override;

  bool lockHeight = false;  // a locked panel keeps its share when another one changes
  engine::Handle<engine::SceneObject> quadGO;
  engine::Handle<engine::Renderer> quadRenderer;
  engine::Handle<CDCDoorObject> parentDoor;

  // Makes the quad, its renderer and its container; only the first call acts.
  void Initialize(CDCDoorObject& door);
  // Quad (width × height), panel at (0, y, z).
  void UpdateSegment(float width, float y, float z);
  // The quad takes the material (as its own copy) and the container wraps the copy.
  void SetMaterial(engine::Material* mat);
  // The container takes the texture entry; with applyToGroup the door's other panels too.
  void SetTexutre(TextureContainer* texture, bool applyToGroup);
  // With toAll every door's panel number `index` takes the height, else this one.
  void SetHeight(float val, int index, bool toAll);
  // (xOffset, yOffset, 1, proportion).
  void UpdateTextureRect(float xOffset, float yOffset);

  float Proportion() const { return proportion; }
  // Clamped to 0..1; nothing is laid out.
  void Proportion(float value);
  // The share of the usable height, in metres.
  float Height() const;
  // Takes the share, shares the rest among the other unlocked panels and lays the door out.
  void Height(float value);
  float MaxHeight() const;
  float ProportionalHeight() const;
  const engine::Rect& TextureRect() const { return textureRect; }
  engine::Transform& Trs() const { return GetTransform(); }
  MaterialContainer* MatContainer() const { return matContainer.get(); }
  // The main texture of the panel's material, or null.
  engine::Texture* Texture() const;
  engine::Material* Material() const;

  Serialization::CupboardDoorSegmentData Serialize() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  friend class CDCDoorObject;
  void SetOthersSegmentsHeight();

  std::unique_ptr<MaterialContainer> matContainer;
  bool init = false;
  float proportion = 1.0f;
  engine::Rect textureRect{0, 0, 1, 1};
};

}  // namespace DuduverudIzeriv::Cupboard::Doors
