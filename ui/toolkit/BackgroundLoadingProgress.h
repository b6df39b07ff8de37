#pragma once
// BackgroundLoadingProgress: the progress of a background loading (texture batches, spreadsheet
// downloads) that the small loader shows while no foreground loading runs.

#include <string>

namespace DuduverudIzeriv {

class BackgroundLoadingProgress {
 public:
  std::string Title;
  bool Showen = false;
  bool ProgressInPercent = false;

  // A single item (total 1) is shown in percent and starts at 10 %; a batch as completed/total;
  // a finished batch (completed = total) or a total of 0 is inactive.
  void SetLoadingProgress(const std::string& title, float totalLoadingAmount, float completedLoadingAmount);
  bool IsActive() const { return _loadingProgress != 0; }
  std::string Completed() const { return ProgressInPercent ? CompletedInPercent() : CompletedAmount(); }
  std::string CompletedInPercent() const;
  std::string CompletedAmount() const;

 private:
  float _loadingProgress = 0;
  float _totalLoadingAmount = 0;
  float _completedLoadingAmount = 0;
};

}  // namespace DuduverudIzeriv
