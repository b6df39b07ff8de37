/*
 * Passes sensors catalog text on to the models registry, and offers itself through the provider
 * from OnCreate to OnDestroy.
 */
#include "smarthome/SensorsCatalogReceiver.h"

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "smarthome/model/sensors/SensorsModelManager.h"

namespace DuduverudIzeriv {

void SensorsCatalogReceiver::MergeSensors(const std::string& json) {
  SensorsModelManager* registry = SensorsModelManager::Instance();
  if (!registry) {
    engine::Log::Error("[SensorsCatalogReceiver] no sensor models registry: a sensors catalog is dropped");
    return;
  }
  registry->MergeSensors(json);
}

void SensorsCatalogReceiver::OnCreate() {
  const engine::Handle<SensorsCatalogReceiver> self(this);
  Provider<ISensorsCatalog>::Set([self]() -> ISensorsCatalog* { return self.Get(); });
}

void SensorsCatalogReceiver::OnDestroy() {
  // Clears the provider only while it still names this receiver, so one registered later is left
  // in place.
  if (Provider<ISensorsCatalog>::Get() == this) Provider<ISensorsCatalog>::Set({});
}

}  // namespace DuduverudIzeriv
