#pragma once
// BakedPlanLoader: the entries that load baked (pre-lit) plans into the prepared empty plan.

#include <functional>
#include <string>

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the baked plan loading; every entry does nothing and no callback runs.
class BakedPlanLoader : public Singleton<BakedPlanLoader> {
 public:
  virtual void LoadBakedPlan(const std::string& plan) { (void)plan; }
  virtual void LoadTemplateBakedPlan(const std::string& plan) { (void)plan; }
  // Meant to fetch the baked plan's data by id and download it, with `errorCallback` told of a
  // failure.
  virtual void LoadPlanDataAndDownloadPlan(const std::string& id, std::function<void(const std::string&)> errorCallback,
                                           const std::string& platform) {
    (void)id, (void)errorCallback, (void)platform;
  }
};

}  // namespace DuduverudIzeriv
