#pragma once
// MaterialsManager: the wireframe view and colour marks of the scene, and the scene-wide material
// settings (colour correction, the mobile shader group). Lifecycle: OnCreate (the Singleton step,
// then the settings are copied into MaterialSettings).

#include "core/base/MaterialSettings.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/core/Log.h"
#include "core/base/Provider.h"
#include "materials/IMetricsDisplay.h"

namespace engine {
class Shader;
}

namespace DuduverudIzeriv {

class MaterialsManager : public Singleton<MaterialsManager> {
 public:
  bool isActive = false;            // the wireframe view is on
  bool colorMetricsActive = false;  // the colour marks are on
  // Scene settings, copied into MaterialSettings when the manager starts.
  bool applyColorCorrection = false;
  float colorCorrectionSmoothness = 0.25f;
  float colorCorrectionMetallic = 0.05f;
  // The mobile shader group; none leaves a material's shader as it is.
  engine::Handle<engine::Shader> mobileTransparentShader;
  engine::Handle<engine::Shader> mobileStandardShader;

  static bool ApplyColorCorrection() { return MaterialSettings::ApplyColorCorrection; }
  static float ColorCorrectionSmoothness() { return MaterialSettings::ColorCorrectionSmoothness; }
  static float ColorCorrectionMetallic() { return MaterialSettings::ColorCorrectionMetallic; }
  engine::Shader* GetMobileTransparentShader() const { return mobileTransparentShader.Get(); }
  engine::Shader* GetMobileStandardShader() const { return mobileStandardShader.Get(); }

  // Leaves the wireframe view.
  virtual void HideWireframeMode() { isActive = false; }
  // Switches the wireframe view on with its two options.
  virtual void ShowWireframeMode(bool first, bool second) {
    isActive = true;
    wireframeOptions_[0] = first;
    wireframeOptions_[1] = second;
  }
  bool WireframeOption(int index) const { return wireframeOptions_[index & 1]; }

  // Leaves the wireframe view, sets the colour marks and shows every dimension line with all
  // three options.
  virtual void ShowColorMetrics() {
    if (isActive) HideWireframeMode();
    colorMetricsActive = true;
    if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(true, true, true);
  }
  // Leaves the wireframe view, clears the colour marks and shows every dimension line with the
  // third option only.
  virtual void HideColorMetrics() {
    if (isActive) HideWireframeMode();
    colorMetricsActive = false;
    if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(false, false, true);
    engine::Log::Info("HideColorMetrics");
  }

 protected:
  void OnCreate() override;

 private:
  bool wireframeOptions_[2] = {false, false};
};

}  // namespace DuduverudIzeriv
