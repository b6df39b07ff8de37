#include "materials/GraphicQualitySettings.h"

#include "engine/gfx/QualitySettings.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"

namespace DuduverudIzeriv {

void GraphicQualitySettings::DisableMSAA() {
  if (engine::QualitySettings::GetQualityLevel() < 2) return;
  GraphicQualitySettings* settings = Instance();
  engine::Camera* cam = settings ? settings->camera.Get() : nullptr;
  if (!cam) cam = engine::Camera::GetMain();
  if (cam) cam->SetAllowMSAA(false);
  if (engine::QualitySettings::GetAntiAliasing() != 0) engine::QualitySettings::SetAntiAliasing(0);
}

void GraphicQualitySettings::UpdatePostEffectCurrentLevel() {
  if (AmbientOcclusionController* c = ambientOcclusion.Get()) c->ResetToCurrentQuality();
  if (BloomController* c = bloom.Get()) c->ResetToCurrentQuality();
  if (ColorCorrectionController* c = toneMapping.Get()) c->ResetToCurrentQuality();
  if (ScreenSpaceReflectionController* c = ssr.Get()) c->ResetToCurrentQuality();
  if (LensAbberationController* c = lensAbbetration.Get()) c->ResetToCurrentQuality();
}

}  // namespace DuduverudIzeriv
