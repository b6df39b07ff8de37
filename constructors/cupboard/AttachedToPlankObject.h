#pragma once
// AttachedToPlankObject: a wardrobe filling that hangs under or stands on the nearest surface
// (vertical) or fixes to the nearest side surface (horizontal). HangerObject: one that always
// hangs under the nearest surface above. Both always lie in the body itself. Their Length is the
// collider's x size. Lifecycle: the BoxObject steps. Main thread only.

#include <memory>
#include <vector>

#include "constructors/cupboard/CupboardInnerObject.h"

namespace DuduverudIzeriv::Cupboard {

class AttachedToPlankObject : public CupboardInnerObject {
 public:
  void SetLength(float value);
  // Pushes the object off (or pulls it onto) the body's faces it lies within stickOffset of.
  void StickToCupboardWalls(float stickOffset, float wallOffset);
  void Place(const engine::Vector3& localPos) override;
  void Place(const engine::Vector3& localPos, float width, float height) override;
  // Moves next to the nearer of the two surface points; next to p[0] the object shows mirrored.
  virtual void OnMoveToPosition(const engine::Vector3& localPos, const std::vector<engine::Vector3>& p,
                                const engine::Vector3& dir);
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;

 protected:
  // The mirror the last placement asked for: the skin's x scale is |x| × this sign.
  float mirror_ = 1.0f;
  void OnSkinUpdated() override;
  void SetMirror(float sign);
};

class HangerObject : public AttachedToPlankObject {
 public:
  void OnMoveToPosition(const engine::Vector3& localPos, const std::vector<engine::Vector3>& p,
                        const engine::Vector3& dir) override;
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

}  // namespace DuduverudIzeriv::Cupboard
