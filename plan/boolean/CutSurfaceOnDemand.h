#pragma once
// CutSurfaceOnDemand: a component whose object gets its cut-out surface only when a cutter first
// reaches it (a room's floor and ceiling planes). A cutter's overlap search that meets such an
// object without a surface asks for one here, so the object is cut as if it had had it all along.

namespace DuduverudIzeriv::Boolean {

class BooleanSurface;

class CutSurfaceOnDemand {
 public:
  virtual ~CutSurfaceOnDemand() = default;
  // The object's surface, made now when it has none yet; null when it can have none.
  virtual BooleanSurface* CutSurface() = 0;
};

}  // namespace DuduverudIzeriv::Boolean
