/*
 * Turns raw amounts into one fraction, where 0 also serves as the inactive mark that IsActive
 * tests, and formats the progress as a percentage or as amounts.
 */
#include "ui/toolkit/BackgroundLoadingProgress.h"

#include <cmath>

#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

void BackgroundLoadingProgress::SetLoadingProgress(const std::string& title, float totalLoadingAmount,
                                                   float completedLoadingAmount) {
  ProgressInPercent = false;
  Title = title;
  // Tested first because 0 of 1 would otherwise divide to 0 and count as inactive; 0.1 makes it
  // show as 10%. Unequal, non-zero amounts give their ratio: 3 of 12 is 0.25.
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
  // The product stays a float: 0.29f * 100 is 29 in float and 28.99… in double.
  const float percent = _loadingProgress * 100.0f;
  return std::to_string(static_cast<long long>(std::trunc(percent))) + "%";
}

std::string BackgroundLoadingProgress::CompletedAmount() const {
  return engine::NumberFormat::ToText(_completedLoadingAmount) + "/" + engine::NumberFormat::ToText(_totalLoadingAmount);
}

}  // namespace DuduverudIzeriv
