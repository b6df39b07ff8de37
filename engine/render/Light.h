#pragma once
// Light: light data for the renderer (type, colour, intensity, range, spot angle, shadows,
// cookie, culling mask). No lifecycle steps.

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
// How the renderer treats a light: Auto in its own order (directional lights, then the brightest
// nearest), ForcePixel ahead of all others, ForceVertex after all others and without its shadows
// or cookie (a light that only brightens).
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

class Light final : public Component {
 public:
  LightType GetType() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float GetIntensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  float GetRange() const { return range_; }
  void SetRange(float range) { range_ = range; }
  // Full cone angle in degrees.
  float GetSpotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  LightShadows GetShadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  float GetShadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }
  // Depth bias in shadow-map texels, and the offset along the surface normal in texels.
  float GetShadowBias() const { return shadowBias_; }
  void SetShadowBias(float bias) { shadowBias_ = bias; }
  float GetShadowNormalBias() const { return shadowNormalBias_; }
  void SetShadowNormalBias(float bias) { shadowNormalBias_ = bias; }
  // A texture that shapes the light (its colour times its alpha passes): projected through a spot
  // light's cone, repeated every GetCookieSize() metres across a directional light, or a Cubemap
  // around a point light, in the light's own orientation.
  Texture* GetCookie() const { return cookie_.Get(); }
  void SetCookie(Texture* cookie) { cookie_ = cookie; }
  float GetCookieSize() const { return cookieSize_; }
  void SetCookieSize(float size) { cookieSize_ = size; }
  int GetCullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  LightRenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(LightRenderMode mode) { renderMode_ = mode; }
  float GetBounceIntensity() const { return bounceIntensity_; }
  void SetBounceIntensity(float v) { bounceIntensity_ = v; }

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::White();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LightShadows shadows_ = LightShadows::None;
  LightRenderMode renderMode_ = LightRenderMode::Auto;
  float shadowStrength_ = 1.0f;
  float shadowBias_ = 0.05f;
  float shadowNormalBias_ = 0.4f;
  Handle<Texture> cookie_;
  float cookieSize_ = 10.0f;
  int cullingMask_ = -1;
  float bounceIntensity_ = 1.0f;
};

}  // namespace engine
