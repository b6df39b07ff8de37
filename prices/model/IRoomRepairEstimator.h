#pragma once
// IRoomRepairEstimator: the repair rules of the pricing subsystem, which fill a specification's
// amounts and final price for a wall side or a floor or ceiling area and return the price. The
// pricing side hands it through Provider<IRoomRepairEstimator>; without it estimates price 0.

#include "prices/model/RoomRepair.h"

namespace DuduverudIzeriv {

class IRoomRepairEstimator {
 public:
  virtual ~IRoomRepairEstimator() = default;
  // Lengths in metres, areas in m².
  virtual float EstimateWall(RoomRepair& specs, float length, float height, float wallObjectsSquare, float square) = 0;
  virtual float EstimateFloor(RoomRepair& specs, float square) = 0;
  virtual float EstimateCeil(RoomRepair& specs, float square) = 0;
};

}  // namespace DuduverudIzeriv
