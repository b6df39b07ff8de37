#pragma once
// MetricsController: the scene's dimension lines of walls and objects; so far the switches others
// set and the last request to show all of them. Uses the Singleton creation step.

#include "core/app/Singleton.h"

namespace DuduverudIzeriv {

class MetricsController : public Singleton<MetricsController> {
 public:
  bool showObjectsMetricsPermanent = false;  // object dimension lines always shown

  // Shows or hides the dimension lines of walls and objects.
  virtual void SetActiveWallsAndObjectsMetrics(bool active) { wallsAndObjectsMetrics_ = active; }
  bool WallsAndObjectsMetricsActive() const { return wallsAndObjectsMetrics_; }

  // Shows every dimension line with the three display options given.
  struct ShowAllOptions {
    bool first = false, second = false, third = false;
  };
  virtual void ShowAllMetrics(bool first, bool second, bool third) { lastShowAll_ = {first, second, third}; }
  const ShowAllOptions& LastShowAll() const { return lastShowAll_; }

 private:
  bool wallsAndObjectsMetrics_ = true;
  ShowAllOptions lastShowAll_;
};

}  // namespace DuduverudIzeriv
