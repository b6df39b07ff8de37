#pragma once
// PriceCalculateQueue: the scene's queue of pieces of furniture waiting to be repriced. It keeps
// one entry per scene object and, once `updateRate` seconds of game time have passed since the
// last addition, asks every queued piece that still exists to reprice (OnPriceUpdated) and
// empties itself, so a burst of changes costs one computation per piece.
// Lifecycle: OnCreate registers it and hands it as the IPriceCalculateQueue; OnUpdate runs the
// queue. Main thread only.

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "furniture/FurnitureControllerFwd.h"
#include "furniture/IFurnitureServices.h"

namespace DuduverudIzeriv {

class PriceCalculateQueue : public MonoSingleton<PriceCalculateQueue>, public IPriceCalculateQueue {
 public:
  bool disableAddToQueue = false;
  float updateRate = 0.5f;  // seconds after the last addition

  bool DisableAddToQueue() const override { return disableAddToQueue; }
  void AddFurnitureToPriceQueue(FurnitureController* controller) override;
  std::size_t QueuedCount() const { return queue_.size(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<engine::Handle<FurnitureController>> queue_;
  float lastAddTime_ = 0.0f;
};

}  // namespace DuduverudIzeriv
