/*
 * Collects repricing requests and runs them after a quiet period, either all at once (the
 * dictionary) or one piece per period (the queue). Both variants share `lastUpdate`, so activity
 * in one also delays the other. Pieces are held by handle, and those destroyed while waiting are
 * skipped.
 */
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

void PriceCalculateQueue::AddToDictionary(FurnitureController* controller) {
  if (!controller) return;
  lastUpdate = engine::Time::GetTime();
  const engine::SceneObject* object = &controller->GetSceneObject();
  // The map stores the piece's position in the vector. A repeated request finds that position and
  // adds nothing, but has already restarted the quiet time above.
  const auto [it, added] = pendingIndex_.try_emplace(object, calculaterDictionary_.size());
  if (added) {
    calculaterDictionary_.emplace_back(controller);
    return;
  }
  // The same address may belong to a new piece once the old one is gone.
  engine::Handle<FurnitureController>& held = calculaterDictionary_[it->second];
  if (held.Get() != controller) held = engine::Handle<FurnitureController>(controller);
}

void PriceCalculateQueue::CalculateDictionary() {
  if (calculaterDictionary_.empty()) return;
  const float now = engine::Time::GetTime();
  // With a rate of 0.5, requests at 10.0 and 10.3 are both priced at the first update from 10.8
  // on.
  if (now < lastUpdate + updateRate) return;
  lastUpdate = now;
  // A repricing may ask again; those requests wait for the next round.
  std::vector<engine::Handle<FurnitureController>> due;
  due.swap(calculaterDictionary_);
  // The stored positions refer to the vector just swapped out, so both containers must be emptied
  // together.
  pendingIndex_.clear();
  for (const auto& h : due)
    if (FurnitureController* fc = h.Get()) fc->OnPriceUpdated();
}

void PriceCalculateQueue::AddToQueue(FurnitureController* controller) {
  if (!controller) return;
  for (const auto& h : calculateQueue_)
    if (h.Get() == controller) return;
  lastUpdate = engine::Time::GetTime();
  calculateQueue_.emplace_back(controller);
}

void PriceCalculateQueue::CalculateQueue() {
  const float now = engine::Time::GetTime();
  // An idle queue keeps moving the time forward.
  if (calculateQueue_.empty()) {
    lastUpdate = now;
    return;
  }
  if (now < lastUpdate + updateRate) return;
  lastUpdate = now;
  const engine::Handle<FurnitureController> next = calculateQueue_.front();
  // Removed before the call, so a piece that asks again while being repriced is queued anew and
  // not dropped as a duplicate.
  calculateQueue_.pop_front();
  if (FurnitureController* fc = next.Get()) fc->OnPriceUpdated();
}

}  // namespace DuduverudIzeriv
