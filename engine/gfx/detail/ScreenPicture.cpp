// The screen's picture: its cameras, gathered this frame, drawn, or the kept picture of the last
// drawn frame shown when everything they depend on signs as it did then.
//   Reads:  the gathered screen cameras and their signatures, the switches, quality and render
//           settings and the sky.
//   Writes: the screen's image (before the interface), and the kept picture after a drawn frame
//           that could be signed.
//   Costs:  a copy of the screen's colour when the picture is kept or shown; the cameras' passes
//           otherwise.
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/detail/RenderSystemImpl.h"
#include "engine/render/LightmapSettings.h"

namespace engine {

void RenderSystem::DrawScreenPicture(std::vector<CameraWork>& works) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const detail::Surface screen = im.Screen();
  // What every camera's picture depends on besides its own gathering: the screen, the switches,
  // the quality and render settings, the sky.
  detail::Signer g;
  g.Int(screen.width), g.Int(screen.height);
  g.Int(levelsOn_), g.Int(facingOn_), g.Int(mergingOn_), g.Int(im.draws.variantsOn), g.Int(im.draws.variantsAllowed);
  const int cascades = QualitySettings::GetShadowCascades();
  g.Int(QualitySettings::GetQualityLevel()), g.Int(QualitySettings::GetAntiAliasing());
  g.Float(QualitySettings::GetShadowDistance()), g.Int(static_cast<int>(QualitySettings::GetActiveColorSpace()));
  g.Int(static_cast<int>(QualitySettings::GetShadows())), g.Int(cascades);
  for (float split : QualitySettings::CascadeSplits(cascades)) g.Float(split);
  g.Int(QualitySettings::GetPixelLightCount()), g.Int(QualitySettings::GetRealtimeReflectionProbes());
  g.Int(static_cast<int>(RenderSettings::GetAmbientMode())), g.Col(RenderSettings::GetAmbientSkyColor());
  g.Col(RenderSettings::GetAmbientEquatorColor()), g.Col(RenderSettings::GetAmbientGroundColor());
  g.Float(RenderSettings::GetAmbientIntensity());
  g.Int(RenderSettings::GetFog()), g.Col(RenderSettings::GetFogColor()), g.Float(RenderSettings::GetFogDensity());
  g.Int(static_cast<int>(RenderSettings::GetFogMode())), g.Float(RenderSettings::GetFogStartDistance());
  g.Float(RenderSettings::GetFogEndDistance()), g.Int(static_cast<int>(RenderSettings::GetDefaultReflectionMode()));
  g.Tex(RenderSettings::GetCustomReflection());
  if (const Material* sky = RenderSettings::GetSkybox()) {
    g.Mat(sky);
    g.Id(sky->GetShader() ? sky->GetShader()->GetId() : ObjectId{});
    for (const std::string& name : sky->GetTexturePropertyNames()) g.Tex(sky->GetTexture(name));
  } else {
    g.Add(0);
  }
  g.Int(static_cast<int>(LightmapSettings::GetLightmapsMode()));
  g.Int(static_cast<long long>(LightmapSettings::GetLightmaps().size()));
  g.Int(static_cast<long long>(works.size()));
  for (const CameraWork& w : works) {
    g.Add(w.sign.h);
    g.sure = g.sure && w.sign.sure;
  }
  // A probe captured this frame changed what the draws reflect.
  if (stats_.probeCaptures > 0) g.sure = false;
  const std::uint64_t signature = g.h ? g.h : 1;
  lastSignature_ = g.sure ? signature : 0;

  if (pictureReuse_ && pictureKept_ && g.sure && signature == keptSignature_ && im.targets.keptFbo &&
      im.targets.keptWidth == screen.width && im.targets.keptHeight == screen.height) {
    detail::FrameTargets::CopyColor(im.targets.keptFbo, screen.framebuffer, screen.width, screen.height);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stats_ = keptStats_;
    stats_.reused = true;
    return;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (CameraWork& w : works) DrawCamera(w);
  pictureKept_ = false;
  if (!pictureReuse_ || !g.sure) return;
  context_.MakeCurrent();
  const GLuint kept = im.targets.Kept(screen.width, screen.height);
  detail::FrameTargets::CopyColor(screen.framebuffer, kept, screen.width, screen.height);
  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  pictureKept_ = true;
  keptSignature_ = signature;
  keptStats_ = stats_;
}

void RenderSystem::SetPictureReuse(bool on) {
  pictureReuse_ = on;
  pictureKept_ = false;
}

void RenderSystem::InvalidatePicture() { pictureKept_ = false; }

}  // namespace engine
