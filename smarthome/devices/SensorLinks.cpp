// SensorController: the walks over the graph of device links (the devices a device drives, the
// ones that drive it, and whether a new link would close a cycle).

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "smarthome/devices/SensorController.h"

namespace DuduverudIzeriv {

std::vector<SensorController*> SensorController::LinkedDevices() {
  std::vector<SensorController*> out;
  for (const auto& [name, links] : paramToParamListeners)
    for (const auto& link : links)
      if (auto* device = dynamic_cast<SensorController*>(link.SensorController.Get());
          device && std::find(out.begin(), out.end(), device) == out.end())
        out.push_back(device);
  return out;
}

bool SensorController::Drives(const SensorController* device) const {
  for (const auto& [name, links] : paramToParamListeners)
    for (const ParamToParamListener& link : links)
      if (link.device == device && link.SensorController.Get()) return true;
  return false;
}

std::vector<SensorController*> SensorController::Drivers() const {
  std::vector<SensorController*> out;
  for (const engine::Handle<engine::Component>& h : drivers_)
    if (auto* driver = static_cast<SensorController*>(h.Get());
        driver && std::find(out.begin(), out.end(), driver) == out.end() && driver->Drives(this))
      out.push_back(driver);
  return out;
}

bool SensorController::ReachableFrom(SensorController* from) {
  if (from->paramToParamListeners.empty() || drivers_.empty()) return false;
  // Both ways in turn, one device a side: down the links from `from` and up the drivers from
  // here. The search ends when the sides meet or either side has nothing left, so it costs what
  // the smaller side holds: a chain linked from either end checks each new link at once.
  std::unordered_set<const SensorController*> down{from}, up{this};
  std::vector<SensorController*> downNext{from}, upNext{this};
  while (!downNext.empty() && !upNext.empty()) {
    SensorController* at = downNext.back();
    downNext.pop_back();
    for (SensorController* d : at->LinkedDevices()) {
      if (up.count(d)) return true;
      if (down.insert(d).second) downNext.push_back(d);
    }
    SensorController* on = upNext.back();
    upNext.pop_back();
    for (SensorController* driver : on->Drivers()) {
      if (down.count(driver)) return true;
      if (up.insert(driver).second) upNext.push_back(driver);
    }
  }
  return false;
}

}  // namespace DuduverudIzeriv
