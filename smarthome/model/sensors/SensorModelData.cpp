/*
 * Reads and writes a sensors catalog as one JSON record with a separate list for each kind of
 * device.
 */
#include "smarthome/model/sensors/SensorModelData.h"

#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::SensorModel {

// The quoted names are the keys of the catalog text, so changing one cuts its list off from files
// already written.
void SensorModelData::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("alertSensors", alertSensors);
  f("controlSensors", controlSensors);
  f("dataSensors", dataSensors);
  f("rgbSensors", rgbSensors);
  f("hubSensors", hubSensors);
  f("openCloseSensors", openCloseSensors);
  f("motionSensors", motionSensors);
  f("cameraSensors", cameraSensors);
}

}  // namespace DuduverudIzeriv::SensorModel

namespace DuduverudIzeriv {

std::string SensorsModelConfig::ParseToJson() const { return engine::JsonUtility::ToJson(sensorModelData); }

void SensorsModelConfig::ParseFromJson(const std::string& json) {
  sensorModelData = engine::JsonUtility::FromJson<SensorModel::SensorModelData>(json);
}

}  // namespace DuduverudIzeriv
