/*
 * Forwards each switch to the plan manager that Plan() finds at that moment; without one, the
 * ground and white plane read as off and setters do nothing.
 */
#include "plan/PlanRecordSettings.h"

#include "core/base/Provider.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

void PlanRecordSettings::OnCreate() {
  const engine::Handle<PlanRecordSettings> self(this);
  Provider<IPlanRecordSettings>::Set([self]() -> IPlanRecordSettings* { return self.Get(); });
}

void PlanRecordSettings::OnDestroy() {
  // Clears the provider only while it still yields this object, so another one registered since
  // stays in place.
  if (Provider<IPlanRecordSettings>::Get() == this) Provider<IPlanRecordSettings>::Set({});
}

PlanManager* PlanRecordSettings::Plan() const { return plan.Exists() ? plan.Get() : GetComponent<PlanManager>(); }

bool PlanRecordSettings::GroundIsActive() const {
  const PlanManager* p = Plan();
  return p && p->GroundIsActive();
}

bool PlanRecordSettings::WhitePlaneIsActive() const {
  const PlanManager* p = Plan();
  return p && p->WhitePlaneIsActive();
}

// Read from a static member, so it answers even without a manager, unlike its setter.
bool PlanRecordSettings::CeilShadowsActive() const { return PlanManager::CeilShadowsActive; }

void PlanRecordSettings::SetGroundActive(bool active) {
  if (PlanManager* p = Plan()) p->SetActiveGround(active);
}

void PlanRecordSettings::SetWhitePlaneActive(bool active) {
  if (PlanManager* p = Plan()) p->SetActiveWhitePlane(active);
}

void PlanRecordSettings::SetCeilShadows(bool active) {
  if (PlanManager* p = Plan()) p->SetActiveCeilShadow(active);
}

}  // namespace DuduverudIzeriv
