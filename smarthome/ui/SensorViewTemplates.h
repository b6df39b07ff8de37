#pragma once
// The badge templates of the scene, built in code: one per device look (the look ids the device
// models name) and the parameter badge, each a world-space canvas with its controller, kept
// inactive under `holder` and handed to the view manager.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class SensorsViewManager;

// The look ids the templates serve, by kind of badge.
inline constexpr const char* kLookAlert = "SensorAlert";
inline constexpr const char* kLookControl = "SensorControl";
inline constexpr const char* kLookData = "SensorData";
inline constexpr const char* kLookRgb = "SensorRGB";
inline constexpr const char* kLookHub = "SensorHub";
inline constexpr const char* kLookOpenClose = "SensorOpenClose";
inline constexpr const char* kLookMotion = "SensorMotion";
inline constexpr const char* kLookCamera = "SensorCamera";

void BuildSensorViewTemplates(SensorsViewManager& manager, engine::SceneObject& holder);

}  // namespace DuduverudIzeriv
