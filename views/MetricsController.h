#pragma once
// MetricsController: the scene's dimension lines of walls and objects; so far the switches others
// set and the last request to show all of them. Lifecycle: OnCreate (the Singleton step, then it
// hands itself as the IMetricsDisplay).

#include "core/base/Provider.h"
#include "core/base/Singleton.h"
#include "materials/IMetricsDisplay.h"

namespace DuduverudIzeriv {

class MetricsController : public Singleton<MetricsController>, public IMetricsDisplay {
 public:
  bool showObjectsMetricsPermanent = false;  // object dimension lines always shown

  // Shows or hides the dimension lines of walls and objects.
  virtual void SetActiveWallsAndObjectsMetrics(bool active) { wallsAndObjectsMetrics_ = active; }
  bool WallsAndObjectsMetricsActive() const { return wallsAndObjectsMetrics_; }

  // Shows every dimension line with the three display options given.
  struct ShowAllOptions {
    bool first = false, second = false, third = false;
  };
  void ShowAllMetrics(bool first, bool second, bool third) override { lastShowAll_ = {first, second, third}; }
  const ShowAllOptions& LastShowAll() const { return lastShowAll_; }

 protected:
  void OnCreate() override {
    Singleton::OnCreate();
    Provider<IMetricsDisplay>::Set([]() -> IMetricsDisplay* { return MetricsController::inst(); });
  }

 private:
  bool wallsAndObjectsMetrics_ = true;
  ShowAllOptions lastShowAll_;
};

}  // namespace DuduverudIzeriv
