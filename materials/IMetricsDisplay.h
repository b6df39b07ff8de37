#pragma once
// IMetricsDisplay: the dimension lines as the materials manager switches them. The dimension
// display implements it and hands a finder (Provider) in its creation step.

namespace DuduverudIzeriv {

class IMetricsDisplay {
 public:
  virtual ~IMetricsDisplay() = default;

  // Shows every dimension line with the three display options given.
  virtual void ShowAllMetrics(bool first, bool second, bool third) = 0;
};

}  // namespace DuduverudIzeriv
