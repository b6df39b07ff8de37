/*
 * Publishes the component through Provider while it lives and withdraws it on destruction.
 */
#include "prices/estimates/RoomRepairEstimator.h"

#include "core/base/Provider.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

void RoomRepairEstimator::OnCreate() {
  const engine::Handle<RoomRepairEstimator> self(this);
  Provider<IRoomRepairEstimator>::Set([self]() -> IRoomRepairEstimator* { return self.Get(); });
}

void RoomRepairEstimator::OnDestroy() {
  // A later instance may have replaced this one; its registration must then stay.
  if (Provider<IRoomRepairEstimator>::Get() == this) Provider<IRoomRepairEstimator>::Set({});
}

}  // namespace DuduverudIzeriv
