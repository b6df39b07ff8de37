#pragma once
// The badge templates of the scene, built in code: one per device look (the look ids the device
// models name) and the parameter badge, each a world-space canvas with its controller, kept
// inactive under `holder` and handed to the view manager.

#include <string>

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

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

// The sign a badge of that look shows until the device's own icon comes (a dark picture on a clear
// ground, 64 pixels a side): one texture per look, made on first use and kept while it lives; none
// for a look without a sign.
engine::Texture2D* LookSignTexture(const std::string& look);

}  // namespace DuduverudIzeriv
