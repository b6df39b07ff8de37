#pragma once
// RoomRepairEstimator: hands the repair rules of RoomRepair to the plan's surfaces
// (IRoomRepairEstimator): a wall side, a floor or a ceiling asks it for the quantity and price of
// its first material. A component of the estimate managers; hands itself in its creation step.

#include "engine/scene/Component.h"
#include "prices/model/IRoomRepairEstimator.h"

namespace DuduverudIzeriv {

class RoomRepairEstimator : public engine::Component, public IRoomRepairEstimator {
 public:
  float EstimateWall(RoomRepair& specs, float length, float height, float wallObjectsSquare, float square) override {
    return specs.EstimateWall(length, height, wallObjectsSquare, square);
  }
  float EstimateFloor(RoomRepair& specs, float square) override { return specs.EstimateFloor(square); }
  float EstimateCeil(RoomRepair& specs, float square) override { return specs.EstimateCeil(square); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
