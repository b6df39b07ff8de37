#pragma once
// IWallRaycastHitFix: a wall side that corrects a placement ray's hit on its own collider (a hit
// from behind moves to the other side of the wall). The plan's wall side components implement
// it; the room manager asks the hit collider's scene object for it.

namespace engine {
struct RaycastHit;
}

namespace DuduverudIzeriv {

class IWallRaycastHitFix {
 public:
  virtual ~IWallRaycastHitFix() = default;
  // True when the hit was moved (point and normal changed).
  virtual bool FixWallRaycastHit(engine::RaycastHit& hit) const = 0;
};

}  // namespace DuduverudIzeriv
