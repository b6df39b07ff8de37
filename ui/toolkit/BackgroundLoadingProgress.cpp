#include "ui/toolkit/BackgroundLoadingProgress.h"

#include <cmath>

#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

void BackgroundLoadingProgress::SetLoadingProgress(const std::string& title, float totalLoadingAmount,
                                                   float completedLoadingAmount) {
  ProgressInPercent = false;
  Title = title;
  if (completedLoadingAmount == 0 && totalLoadingAmount == 1)
    _loadingProgress = 0.1f;
  else if (totalLoadingAmount == completedLoadingAmount || totalLoadingAmount == 0)
    _loadingProgress = 0;
  else
    _loadingProgress = completedLoadingAmount / totalLoadingAmount;
  _totalLoadingAmount = totalLoadingAmount;
  _completedLoadingAmount = completedLoadingAmount;
  if (totalLoadingAmount == 1) ProgressInPercent = true;
}

std::string BackgroundLoadingProgress::CompletedInPercent() const {
  return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(_loadingProgress) * 100))) + "%";
}

std::string BackgroundLoadingProgress::CompletedAmount() const {
  return engine::NumberFormat::ToText(_completedLoadingAmount) + "/" + engine::NumberFormat::ToText(_totalLoadingAmount);
}

}  // namespace DuduverudIzeriv
