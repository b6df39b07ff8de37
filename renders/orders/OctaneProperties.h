#pragma once
// The outside renderer's settings as the render service runs them: named presets held as XML
// text in a configuration asset (OctanePropertiesConfig), the scene component that turns an
// order's quality index and resolution text into a preset name and a picture size and picks the
// sky material (OctanePropertiesManager), and the adapter to the renderer's editor plug-in
// (OctaneReflectionAPI). Applying a preset changes nothing in this program: the preset XML is the
// outside renderer's. The plug-in does not exist in this build, so every adapter call logs why it
// cannot be reached and answers false.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

struct OctanePropertiesXml {
  std::string name;  // for example "Low"
  std::string xml;   // the renderer's settings of the preset
};

class OctanePropertiesConfig {
 public:
  std::vector<OctanePropertiesXml> octanePropertiesXmls;

  // The first preset of exactly that name; none when no preset has it.
  std::optional<OctanePropertiesXml> GetProperties(const std::string& name) const;
};

class OctanePropertiesManager : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> targetObject;
  engine::Handle<engine::Camera> camera;
  float cameraFieldOfView = 55;
  const OctanePropertiesConfig* octanePropertiesConfig = nullptr;
  std::string startProperties = "Low";
  int resolutionWidth = 0;   // 0: not set
  int resolutionHeight = 0;  // 0: not set
  bool enviromentRenderTarget = false;  // a sky material is chosen whatever the ambient mode
  bool autofocusActive = false;
  float autofocusAperture = 0.9f;
  engine::Handle<engine::Material> defaulSkybox;
  std::vector<engine::Handle<engine::Material>> skyboxes;
  bool overrideImager = false;
  float gamma = 1;
  float exposure = 1;

  void ApplyLowProperties() { ApplyProperties("Low"); }
  void ApplyMediumProperties() { ApplyProperties("Medium"); }
  void ApplyHighProperties() { ApplyProperties("High"); }
  void ApplySuperHighProperties() { ApplyProperties("SuperHigh"); }
  // The preset named by startProperties ("Low" when it is empty).
  void ApplyCurrentProperties();
  // 0 "Low", 1 "Medium", 2 "High", 3 "SuperHigh"; any other index keeps the current name.
  void SetQuality(int quality);
  // "<width>x<height>" with a lower-case x; anything else leaves the size at 0 by 0.
  void SetResolution(const std::string& resolution);
  void UpdateEnviromentTarget();
  void UpdateEnviroment() {}
  void UpdateImager() {}
  void SetEnviromentTarget(bool /*renderTarget*/) {}
  void SetActiveFocus(bool /*active*/, float /*aperture*/) {}
  // The known sky material of the scene sky's name, else defaulSkybox; none when the ambient light
  // does not come from the sky (and enviromentRenderTarget is off) or the scene has no sky.
  engine::Material* InitSkybox() const;

 private:
  void ApplyProperties(const std::string& /*name*/) {}
  void CachePBRRenderTargetComponent() {}
};

class OctaneReflectionAPI {
 public:
  OctaneReflectionAPI() = delete;

  // The full name of the plug-in's editor library ("Editor", version sVersion).
  static std::string GetEditorAssemblyName(const std::string& sVersion);
  static bool OpenRenderWindow(const std::string& sVersion);
  static bool CloseRenderWindow(const std::string& sVersion);
  static bool FocusRenderWindow(const std::string& sVersion);
  static bool IsRenderWindowOpened(const std::string& sVersion);
  static bool LoadOctane(const std::string& sVersion);
  static bool IsInitialized(const std::string& sVersion);
};
