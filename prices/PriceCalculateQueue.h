#pragma once
// PriceCalculateQueue: the scene's queue of pieces of furniture waiting to be repriced. It keeps
// one entry per scene object and, once `updateRate` seconds of game time have passed since the
// last request, asks every pending piece that still exists to reprice (OnPriceUpdated) and
// empties itself, so a burst of changes costs one computation per piece. A second, one-at-a-time
// queue (AddToQueue / CalculateQueue) prices one piece per quiet period.
// Lifecycle: OnCreate registers it and hands it as the IPriceCalculateQueue; OnUpdate runs the
// pending set. Main thread only.

#include <deque>
#include <unordered_map>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "furniture/FurnitureControllerFwd.h"
#include "furniture/IFurnitureServices.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class PriceCalculateQueue : public MonoSingleton<PriceCalculateQueue>, public IPriceCalculateQueue {
 public:
  bool disableAddToQueue = false;
  float updateRate = 0.5f;  // seconds of quiet after the last request
  // The time of the last request or flush (game time).
  float lastUpdate = 0.0f;

  bool DisableAddToQueue() const override { return disableAddToQueue; }
  void AddFurnitureToPriceQueue(FurnitureController* controller) override { AddToDictionary(controller); }
  // Asks for a new price of the piece; a piece asked twice is held once.
  void AddToDictionary(FurnitureController* controller);
  // Prices every pending piece once the quiet time has passed since the last request.
  void CalculateDictionary();
  // The one-at-a-time variant.
  void AddToQueue(FurnitureController* controller);
  void CalculateQueue();

  std::size_t QueuedCount() const { return calculaterDictionary_.size(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override { CalculateDictionary(); }

 private:
  // The pending pieces in the order they were first asked for, and each one's place by object.
  std::vector<engine::Handle<FurnitureController>> calculaterDictionary_;
  std::unordered_map<const engine::SceneObject*, std::size_t> pendingIndex_;
  std::deque<engine::Handle<FurnitureController>> calculateQueue_;
};

}  // namespace DuduverudIzeriv
