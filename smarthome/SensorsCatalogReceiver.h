#pragma once
// SensorsCatalogReceiver: takes the sensors catalog files the content loader hands over and
// merges each into the device models registry (SensorsModelManager) of the scene.
// Lifecycle: OnCreate hands it as the ISensorsCatalog; OnDestroy takes it back. Main thread only.

#include <string>

#include "content/IContentReceivers.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class SensorsCatalogReceiver : public engine::Component, public ISensorsCatalog {
 public:
  // Without a registry in the scene the text is logged as dropped.
  void MergeSensors(const std::string& json) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
