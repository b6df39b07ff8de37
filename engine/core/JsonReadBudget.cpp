/*
 * Keeps a thread's live budgets as a stack linked through previous_, whose top ChargeJsonList
 * asks.
 */
#include "engine/core/JsonReadBudget.h"

#include "engine/core/JsonRecord.h"

namespace engine {

namespace {
thread_local JsonReadBudget* active = nullptr;
}  // namespace

JsonReadBudget::JsonReadBudget() : previous_(active) { active = this; }

// Budgets must end in reverse order of their making, on the same thread, or active would dangle.
JsonReadBudget::~JsonReadBudget() { active = previous_; }

JsonReadBudget* JsonReadBudget::Active() { return active; }

namespace detail {

void ChargeJsonList(const std::type_info& type, std::size_t count, std::size_t elementBytes) {
  if (JsonReadBudget* budget = active) budget->OnList(type, count, elementBytes);
}

}  // namespace detail
}  // namespace engine
