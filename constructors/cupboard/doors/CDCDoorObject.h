#pragma once
// CDCDoorObject: one sliding door: a box (the leaf, with the door's box collider) with a frame of
// four bars in front of it and a front divided top to bottom into panels (CDCDoorSegment) with
// divider bars between them. Its local position is the door centre in the door set's frame
// (x across, y up, the front towards -z). Every renderer of the door holds its own copy of the
// material given to it. The door object also carries the slide (CDCDoorAnimation) and a
// kinematic body, so that a press on the box reaches the slide. Operations on a door whose object
// is gone do nothing. No lifecycle steps. Main thread only.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/records/ConstructorRecords.h"

namespace engine {
class BoxCollider;
class Material;
class Renderer;
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {
class BoundedScale;
class TextureContainer;
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Cupboard::Doors {

class CDCDoorAnimation;
class CDCDoorSegment;
class CupboardDoorsConstuctor;

class CDCDoorObject : public engine::Component {
 public:
  static constexpr float BorderDepth = 0.01f;    // of every frame and divider bar
  static constexpr float BorderWidth = 0.03f;    // of the four frame bars
  static constexpr float SegmentMargin = 0.02f;  // above, between and below the panels
  // A record is read for at most this many panels of a door.
  static constexpr std::size_t kMaxRecordSegments = 64;

  // One bar of the frame or one divider.
  class Border {
   public:
    // A copy of `templateObject` named like it, or a cube without collider named "DoorBorder",
    // under the door.
    Border(CDCDoorObject& door, const engine::SceneObject* templateObject = nullptr);
    // Centre (0, y, z), size width × margin × depth.
    void UpdatePosition(float y, float z, float margin, float width, float depth);
    void UpdatePosition(const engine::Vector3& position, const engine::Vector3& scale);
    void Destroy();
    BoundedScale* Bs() const;
    engine::Renderer* Renderer() const;
    engine::SceneObject* Object() const;
    void Remap(const engine::CloneMap& map);

   private:
    engine::Handle<CDCDoorObject> parentDoor;
    engine::Handle<BoundedScale> bs;
    engine::Handle<engine::Renderer> renderer;
  };

  engine::Handle<engine::SceneObject> doorBox;
  engine::Handle<engine::BoxCollider> m_boxColl;
  engine::Handle<engine::Renderer> doorRenderer;
  int xPos = 0;                       // the door's index in its set
  std::vector<Border> outerBorders;   // top, bottom, right (+x), left (-x)
  std::vector<Border> innerBorders;   // one per gap between panels
  std::vector<engine::Handle<CDCDoorSegment>> segments;  // top first
  float handleSign = 1.0f;            // +1 right, -1 left
  engine::Handle<BoundedScale> handle;

  // Names the object "CDC_DOOR_<index>", builds the box, the slide, the kinematic body, the frame
  // and 4 panels. Only the first call acts.
  void Initialize(int index, CupboardDoorsConstuctor* parentConstr);
  // Rebuilds the panels (no materials applied) when the count changes; a negative count gives none.
  void SetSegmentsCount(int count);
  CDCDoorSegment* AddSegment();
  // SetSegmentsCount, then the box, panel and frame materials last given.
  void SetSegmentsCountAndUpdateMaterial(int count);

  // Puts the door closed at `startPos` with that size and slide.
  void UpdateSize(const engine::Vector3& moveDirection, float width, float height, float depth,
                  const engine::Vector3& startPos);
  void UpdateSegments(float margin, float borderDepth);
  void UpdateOuterBorders();
  void UpdateSegmentsTexturesRects();
  void UpdateHandle();
  // The handle becomes a copy of the template on the side of `sign`; none removes it.
  void SetHandle(const engine::SceneObject* templateObject, float sign);

  // The box's own copy of the material.
  engine::Material* SetDoorMaterial(engine::Material* material);
  // The bars' own copies, frame bars then dividers.
  std::vector<engine::Material*> SetBordersMaterial(engine::Material* material);
  // Every panel takes the material with that tiling and offset along x; the panels' containers
  // then know each other as related ones. Nothing without a material.
  void SetSegmentsMaterial(engine::Material* mat, float tilingX, float offsetX);
  void SetSegmentsTexture(engine::Texture* texture);
  void SetSegmentsTexture(TextureContainer* texture);

  void SetKorvetSystem(bool enableBorders);
  void SetDalvaSystem();

  Serialization::CupboardDoorData Serialize() const;
  // One panel per segment record (rebuilt only when the count differs; at most
  // kMaxRecordSegments, more are logged and left out), each with its share and material; the set
  // lays the door out afterwards.
  void Deserialize(const Serialization::CupboardDoorData& cdd);
  // A copy of the door under `parent` (local placement kept), active; its door component.
  CDCDoorObject* Bake(engine::Transform& parent) const;

  std::vector<Border> AllBorders() const;
  int SegmentsCount() const { return static_cast<int>(segments.size()); }
  // Of the box; 0 without one.
  float Height() const;
  float Width() const;
  float Depth() const;
  std::vector<CDCDoorSegment*> Segments() const;
  CDCDoorAnimation* DoorAnim() const;
  CupboardDoorsConstuctor* ParentConstructor() const;
  engine::BoxCollider* BoxColl() const { return m_boxColl.Get(); }
  float AllSegmentsMarginsHeight() const { return SegmentMargin * (SegmentsCount() + 1); }
  engine::Renderer* DoorRender() const { return doorRenderer.Get(); }
  engine::Material* DoorBorderMaterial() const;
  engine::Material* DoorMaterial() const { return boxMaterial.Get(); }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CreateOuterBorders();
  bool Gone() const;

  engine::Handle<engine::Component> m_parentConstructor;
  engine::Handle<CDCDoorAnimation> m_doorAnim;
  engine::Handle<engine::Material> boxMaterial;
  engine::Handle<engine::Material> bordersMaterial;
  engine::Handle<engine::Material> currentSegmentMaterial;
  engine::Vector2 currentSegmentOffset;  // x the tiling, y the offset last given
};

}  // namespace DuduverudIzeriv::Cupboard::Doors
