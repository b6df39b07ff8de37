#pragma once
// Post-processing model: effect settings whose every parameter carries an override flag, profiles
// listing effect settings (shared, not copied, between profiles that add the same object), global
// volumes holding a profile, and the camera layer that turns the stack on for its camera and
// chooses the anti-aliasing. The renderer resolves the volumes of a layer into one set of values
// per frame (see PostProcessing::Resolve). Volumes and layers have no lifecycle steps.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

// A value that a volume applies only when its override flag is set.
template <typename T>
struct ParameterOverride {
  bool overrideState = false;
  T value{};
  ParameterOverride() = default;
  ParameterOverride(T v) : value(v) {}  // NOLINT: a default value reads naturally
  void Override(T v) {
    overrideState = true;
    value = v;
  }
};

/* EFFECT SETTINGS (numbering kept as saved by the callers) */

struct PostProcessEffectSettings {
  virtual ~PostProcessEffectSettings() = default;
  ParameterOverride<bool> enabled{true};
};

enum class AmbientOcclusionMode { ScalableAmbientObscurance = 0, MultiScaleVolumetricObscurance = 1 };
enum class AmbientOcclusionQuality { Lowest = 0, Low = 1, Medium = 2, High = 3, Ultra = 4 };
struct AmbientOcclusion final : PostProcessEffectSettings {
  ParameterOverride<AmbientOcclusionMode> mode{AmbientOcclusionMode::MultiScaleVolumetricObscurance};
  ParameterOverride<float> intensity{0.0f};
  ParameterOverride<Color> color{Color::Black()};
  // World radius of the sampled hemisphere, metres.
  ParameterOverride<float> radius{0.25f};
  ParameterOverride<AmbientOcclusionQuality> quality{AmbientOcclusionQuality::Medium};
};

struct Bloom final : PostProcessEffectSettings {
  ParameterOverride<float> intensity{0.0f};
  // Linear brightness above which pixels bloom.
  ParameterOverride<float> threshold{1.0f};
  ParameterOverride<float> softKnee{0.5f};
  ParameterOverride<Color> color{Color::White()};
};

enum class Tonemapper { None = 0, Neutral = 1, ACES = 2 };
enum class GradingMode { LowDefinitionRange = 0, HighDefinitionRange = 1, External = 2 };
struct ColorGrading final : PostProcessEffectSettings {
  ParameterOverride<GradingMode> gradingMode{GradingMode::HighDefinitionRange};
  ParameterOverride<Tonemapper> tonemapper{Tonemapper::None};
  // Exposure in EV; saturation and contrast in −100..100; temperature and tint in −100..100.
  ParameterOverride<float> postExposure{0.0f};
  ParameterOverride<float> saturation{0.0f};
  ParameterOverride<float> contrast{0.0f};
  ParameterOverride<float> temperature{0.0f};
  ParameterOverride<float> tint{0.0f};
  ParameterOverride<Color> colorFilter{Color::White()};
  // Kept as values only so far: hue shift in degrees, brightness in -100..100, and the trackballs
  // (red, green, blue and an offset in w).
  ParameterOverride<float> hueShift{0.0f};
  ParameterOverride<float> brightness{0.0f};
  ParameterOverride<Vector4> lift{Vector4(1, 1, 1, 0)};
  ParameterOverride<Vector4> gamma{Vector4(1, 1, 1, 0)};
  ParameterOverride<Vector4> gain{Vector4(1, 1, 1, 0)};
  // A look-up table as a strip of size² × size pixels (blue picks the square, red runs along it,
  // green up it; 256 × 16 or 1024 × 32). In the low-definition mode `ldrLut` is blended in by
  // `ldrLutContribution` after the grading above; in the external mode `externalLut` is the whole
  // grading after the exposure (tone mapping, saturation and contrast are not applied).
  ParameterOverride<Handle<Texture>> ldrLut;
  ParameterOverride<float> ldrLutContribution{1.0f};
  ParameterOverride<Handle<Texture>> externalLut;
};

struct Vignette final : PostProcessEffectSettings {
  ParameterOverride<Color> color{Color::Black()};
  ParameterOverride<Vector2> center{Vector2(0.5f, 0.5f)};
  ParameterOverride<float> intensity{0.0f};
  ParameterOverride<float> smoothness{0.2f};
  ParameterOverride<bool> rounded{false};
  // Kept as values only so far: the classic mode (0) or a mask (1), its opacity and roundness.
  ParameterOverride<int> mode{0};
  ParameterOverride<float> opacity{1.0f};
  ParameterOverride<float> roundness{1.0f};
};

// Colour fringes towards the edges of the picture, intensity 0..1.
struct ChromaticAberration final : PostProcessEffectSettings {
  ParameterOverride<float> intensity{0.0f};
};
// A thin-lens camera: what lies at the focus distance (metres) is sharp, nearer and farther blurs
// by the circle of confusion of the aperture (f-number) and focal length (millimetres, on a
// 24 mm high film); the kernel size bounds the blur radius (6, 10, 14 or 18 pixels, at most 5 %
// of the picture's height).
enum class KernelSize { Small = 0, Medium = 1, Large = 2, VeryLarge = 3 };
struct DepthOfField final : PostProcessEffectSettings {
  ParameterOverride<float> focusDistance{10.0f};
  ParameterOverride<float> aperture{5.6f};
  ParameterOverride<float> focalLength{50.0f};
  ParameterOverride<KernelSize> kernelSize{KernelSize::Medium};
};
// Kept as values only; the renderer does not draw these (yet).
struct ScreenSpaceReflections final : PostProcessEffectSettings {
  ParameterOverride<int> preset{2};  // 0..6, lower to higher quality
  ParameterOverride<float> maximumMarchDistance{100.0f};
};
struct MotionBlur final : PostProcessEffectSettings {
  ParameterOverride<float> shutterAngle{270.0f};
};

// A list of effect settings, at most one per kind. Owned by the asset store.
class PostProcessProfile final : public Asset {
 public:
  PostProcessProfile() : Asset("PostProcessProfile") {}
  static PostProcessProfile* Create();

  // The settings of this kind, made (enabled, nothing overridden) when the profile has none.
  template <typename T>
  T& AddSettings() {
    if (T* found = Get<T>()) return *found;
    settings.push_back(std::make_shared<T>());
    return static_cast<T&>(*settings.back());
  }
  // Adds a settings object shared with its other owners; one of the same kind is replaced.
  void AddSettings(std::shared_ptr<PostProcessEffectSettings> effect);
  template <typename T>
  T* Get() const {
    for (const auto& s : settings)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <typename T>
  bool TryGetSettings(T*& out) const {
    out = Get<T>();
    return out != nullptr;
  }
  template <typename T>
  bool HasSettings() const {
    return Get<T>() != nullptr;
  }
  template <typename T>
  void RemoveSettings() {
    std::erase_if(settings, [](const auto& s) { return dynamic_cast<T*>(s.get()) != nullptr; });
  }

  std::vector<std::shared_ptr<PostProcessEffectSettings>> settings;
};

// A global volume: its profile applies to every camera layer whose volume mask holds the volume's
// object layer, in priority order (a higher priority wins where both override).
class PostProcessVolume final : public Component {
 public:
  bool isGlobal = true;
  float priority = 0;
  float weight = 1;
  PostProcessProfile* GetProfile() const { return profile_.Get(); }
  void SetProfile(PostProcessProfile* profile) { profile_ = profile; }

 private:
  Handle<PostProcessProfile> profile_;
};

// Numbering kept as saved by the callers.
enum class AntialiasingMode { None = 0, FastApproximateAntialiasing = 1, SubpixelMorphologicalAntialiasing = 2,
                              TemporalAntialiasing = 3 };
enum class SmaaQuality { Low = 0, Medium = 1, High = 2 };

// On a camera: draws it through the post-processing stack (high dynamic range when the camera
// allows it), with the chosen anti-aliasing. SMAA and TAA are drawn by the full-quality FXAA
// filter.
class PostProcessLayer final : public Component {
 public:
  AntialiasingMode antialiasingMode = AntialiasingMode::None;
  struct Fxaa {
    bool fastMode = false;
    bool keepAlpha = false;
  } fastApproximateAntialiasing;
  struct Smaa {
    SmaaQuality quality = SmaaQuality::High;
  } subpixelMorphologicalAntialiasing;
  struct Fog {
    bool enabled = true;
  } fog;
  int volumeLayer = -1;  // layer mask of the volumes that apply
};

// On a camera: a full-screen fast approximate anti-aliasing pass over its picture, drawn where the
// camera has no post-processing layer or its layer runs no anti-aliasing. No lifecycle steps.
class FullScreenFxaa final : public Component {
 public:
  bool fastMode = false;
};

// The shaders of the stack's effects that a device may lack. Null for an effect the renderer does
// not draw: screen-space reflections are kept as values only, so their shader is null unless one
// is registered under kScreenSpaceReflectionsShader.
struct PostProcessResources {
  static constexpr const char* kScreenSpaceReflectionsShader = "Hidden/PostProcessing/ScreenSpaceReflections";
  static Shader* ScreenSpaceReflections();
};

// What the stack draws for one camera, after the volumes are blended.
struct ResolvedPostProcessing {
  bool ambientOcclusion = false;
  float aoIntensity = 0, aoRadius = 0.25f;
  Color aoColor = Color::Black();
  int aoSamples = 10;
  bool bloom = false;
  float bloomIntensity = 0, bloomThreshold = 1, bloomKnee = 0.5f;
  Color bloomColor = Color::White();
  Tonemapper tonemapper = Tonemapper::None;
  float exposure = 1;  // linear factor
  float saturation = 1, contrast = 1;
  Color colorFilter = Color::White();
  bool vignette = false;
  Color vignetteColor = Color::Black();
  Vector2 vignetteCenter{0.5f, 0.5f};
  float vignetteIntensity = 0, vignetteSmoothness = 0.2f;
  bool vignetteRounded = false;
  float chromaticAberration = 0;
  // A look-up table (see ColorGrading), its weight, and whether it replaces the grading.
  const Texture* lut = nullptr;
  float lutContribution = 0;
  bool lutReplacesGrading = false;
  bool depthOfField = false;
  float focusDistance = 10, aperture = 5.6f, focalLength = 50;
  KernelSize kernelSize = KernelSize::Medium;
};

namespace PostProcessing {
// Blends the enabled global volumes of the current world that the layer's mask holds.
ResolvedPostProcessing Resolve(const PostProcessLayer& layer);
}  // namespace PostProcessing

}  // namespace engine
