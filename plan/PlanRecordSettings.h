#pragma once
// PlanRecordSettings: the plan's switches that a project records (the ground, the white plane
// under the plan, the ceiling shadows), read and set on the plan manager beside it. Lifecycle:
// OnCreate hands it to Provider<IPlanRecordSettings>, OnDestroy takes it back.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class PlanManager;

class PlanRecordSettings : public engine::Component, public IPlanRecordSettings {
 public:
  // The plan manager on the same object when not set.
  engine::Handle<PlanManager> plan;

  bool GroundIsActive() const override;
  bool WhitePlaneIsActive() const override;
  bool CeilShadowsActive() const override;
  void SetGroundActive(bool active) override;
  void SetWhitePlaneActive(bool active) override;
  void SetCeilShadows(bool active) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  PlanManager* Plan() const;
};

}  // namespace DuduverudIzeriv
