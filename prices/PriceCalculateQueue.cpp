#include "prices/PriceCalculateQueue.h"

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

void PriceCalculateQueue::OnCreate() {
  MonoSingleton::OnCreate();
  Provider<IPriceCalculateQueue>::Set([]() -> IPriceCalculateQueue* { return PriceCalculateQueue::Instance(); });
}

void PriceCalculateQueue::AddFurnitureToPriceQueue(FurnitureController* controller) {
  if (!controller || disableAddToQueue) return;
  lastAddTime_ = engine::Time::GetTime();
  const engine::SceneObject* object = &controller->GetSceneObject();
  for (const auto& h : queue_)
    if (const FurnitureController* queued = h.Get(); queued && &queued->GetSceneObject() == object) return;
  queue_.emplace_back(controller);
}

void PriceCalculateQueue::OnUpdate() {
  if (queue_.empty() || engine::Time::GetTime() - lastAddTime_ < updateRate) return;
  // A repricing may queue again; those entries wait for the next round.
  std::vector<engine::Handle<FurnitureController>> due;
  due.swap(queue_);
  for (const auto& h : due)
    if (FurnitureController* fc = h.Get()) fc->OnPriceUpdated();
}

}  // namespace DuduverudIzeriv
