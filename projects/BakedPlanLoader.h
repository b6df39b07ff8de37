#pragma once
// BakedPlanLoader: loads baked (pre-lit) plans into the prepared empty plan.

#include <functional>
#include <string>

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class BakedPlanLoader : public Singleton<BakedPlanLoader> {
 public:
  virtual void LoadBakedPlan(const std::string& plan) { (void)plan; }
  virtual void LoadTemplateBakedPlan(const std::string& plan) { (void)plan; }
  // Fetches the baked plan's data by id and downloads it; `errorCallback` gets a message on failure.
  virtual void LoadPlanDataAndDownloadPlan(const std::string& id, std::function<void(const std::string&)> errorCallback,
                                           const std::string& platform) {
    (void)id, (void)errorCallback, (void)platform;
  }
};

}  // namespace DuduverudIzeriv
