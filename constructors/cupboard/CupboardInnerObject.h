#pragma once
// CupboardInnerObject: the base of everything placed in a wardrobe body (shelves, partitions,
// rails, attached objects; also the body's own wall planks). It keeps its container (the body or a
// side box), places itself by box casts in the body's space (stretching between the nearest
// obstacles along its alignment and snapping to surfaces near its faces), and answers the start
// points of the dimension lines above and below it. Sizes come from the box collider: Length is
// x (the stretched side), Height y (the thickness), Width z (the depth); a vertical object is turned
// 90° about z. Lifecycle: the BoxObject steps; OnDestroy also leaves the container. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxObject.h"
#include "scene/records/ConstructorRecords.h"

namespace DuduverudIzeriv {
class FurnitureAnimation;
}

namespace DuduverudIzeriv::Cupboard {

class CupboardArea;
class ICupboardBoundContainer;

using ObjectAligment = Serialization::ObjectAligment;

class CupboardInnerObject : public BoxObject {
 public:
  static constexpr const char* kAlreadyAddedError = "Fail to add CupboardInnerObject, already added";
  // Thickness of the cast boxes along their sweep.
  static constexpr float kCastThickness = 0.00001f;
  // Snapping reach of a full placement.
  static constexpr float kStickOffset = 0.04f;

  ObjectAligment aligment = ObjectAligment::Horizontal;
  std::string Name;
  // Ids of the manager's dimension lines above and below; -1 for none.
  int topMetrics = -1;
  int bottomMetrics = -1;
  // Set by the body's inner price computation (planks only).
  float Price = 0;

  /* SIZES */
  float Length() const { return Size().x; }
  float Height() const { return Size().y; }
  float Width() const { return Size().z; }
  void SetHeight(float value);
  void SetWidth(float value);
  ObjectAligment Aligment() const { return aligment; }
  void SetAligment(ObjectAligment value) { aligment = value; }
  const engine::Bounds& LocalSkinBounds() const { return m_localSkinBounds; }
  FurnitureAnimation* FurnAnim() const;
  // Width, Length and Height joined by "x".
  std::string SizeString() const;
  engine::Vector3 LocalPosition() const;

  /* CONTAINER */
  CupboardArea* ParentCupboard() const;
  // The container, none when it or its body is gone.
  ICupboardBoundContainer* ParentContainer() const;
  // The container when it is the body itself.
  CupboardArea* CupboardContainer() const;
  // The body's door zone depth when the container is the body, else 0.
  float DoorOffset() const;
  virtual void SearchParentContainer(const engine::Vector3& localPos);
  // Same container: nothing. One that holds the object already: the error kAlreadyAddedError and
  // nothing changes. Else the object leaves the old container and joins the new one.
  void ReplaceParentContainer(ICupboardBoundContainer* container);
  // False without container or for a point outside it; else switches the object on.
  bool CheckParentArea(const engine::Vector3& localPos);
  // Copies the alignment and the container reference (the container's set is not touched).
  void CopyFrom(const CupboardInnerObject* other);

  /* PLACEMENT (body space) */
  // Container search, placement with the own size, snapping up then down.
  virtual void Place(const engine::Vector3& localPos);
  // Stretches between the nearest obstacles along the alignment; nothing outside the container.
  virtual void Place(const engine::Vector3& localPos, float width, float height);
  void PlaceInternal(const engine::Vector3& localPos) { Place(localPos, Width(), Height()); }
  void PlaceX(float x);
  void PlaceY(float y);
  void StickToYbyBoxCast(float stickOffset);
  // Moves the object until a surface within |stickOffset| of its upper (dir +1) or lower (−1)
  // face is 0.001 away.
  void StickToObjectByBoxCast(float dir, float stickOffset);
  engine::Vector3 GetBoxcastPoint(const engine::Vector3& localPos, const engine::Vector3& localDir, float dist,
                                  const engine::Vector3& boxSize);
  // [forward point, backward point] along the alignment (rotation set on the object first).
  std::vector<engine::Vector3> GetBoxcastPointsToObstacles(const engine::Vector3& localPos, float width, float height,
                                                           bool ignoreRotation);
  engine::Vector3 GetVerticalBoxCast(bool bUp);
  engine::Vector3 GetVerticalBoxCast(bool bUp, engine::Vector3& localDir);
  engine::Vector3 GetPositionForVerticalOffset(float offset, bool bUp);
  float GetOffsetFromUp();
  float GetOffsetFromDown();
  void SetOffsetFromUp(float offset);
  void SetOffsetFromDown(float offset);
  void RecalculateLocalSkinBounds();

  /* DIMENSION LINES */
  void ClearMetrics();
  engine::Rect Get2dRect() const;
  std::optional<engine::Vector2> GetTopVerticalRayPosition(float& height) const;
  std::optional<engine::Vector2> GetBottomVerticalRayPosition(float& height) const;
  std::optional<engine::Vector2> GetClosestVerticalRayPosition(const engine::Rect& mainRect,
                                                               const std::vector<CupboardInnerObject*>& innerObjects,
                                                               bool isTop, float minThreshold) const;

  /* RECORDS, AREA */
  virtual float GetSquare() const { return Width() * Length(); }
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;

 protected:
  void Serialize_CupboardInnerObject(Serialization::CupboardInnerObjectData& data) const;
  void OnInitializeParentArea() override;
  // Objects in the left box show their skin mirrored: the skin's x scale becomes |x| × sign.
  void OnSkinUpdated() override;
  void OnSetSkinGO(engine::SceneObject* go) override;
  void OnDestroy() override;
  // Enables or disables the own collider around one cast.
  void SetColliderEnabled(bool enabled);

  engine::Bounds m_localSkinBounds;

 private:
  std::optional<engine::Vector2> ClosestIn(const engine::Rect& mainRect,
                                           const std::vector<CupboardInnerObject*>& candidates, bool isTop,
                                           float minThreshold) const;

  ICupboardBoundContainer* parentContainer_ = nullptr;
  engine::Handle<CupboardArea> containerBody_;
  engine::Handle<FurnitureAnimation> m_furnAnim;
};

}  // namespace DuduverudIzeriv::Cupboard
