#pragma once
// Camera: perspective or orthographic view with screen, viewport and world conversions.
// View space is left-handed: the camera looks down its +z with +y up. Viewport (0, 0) is the
// lower left, (1, 1) the upper right; screen points are pixels from the lower left; the z of a
// viewport or screen point is the distance in front of the camera in world units.
// No lifecycle steps.

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

inline constexpr const char* kMainCameraTag = "MainCamera";

// Numbering kept as saved by the callers.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredLighting = 2, DeferredShading = 3 };

class Camera final : public Component {
 public:
  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* GetMain();
  // Enabled cameras on active objects.
  static std::vector<Camera*> GetAllCameras();
  // The size in pixels of the screen all cameras draw to (1920 × 1080 until set).
  static void SetScreenSize(int width, int height);
  static int GetScreenWidth();
  static int GetScreenHeight();

  /* PROJECTION */
  bool GetOrthographic() const { return orthographic_; }
  void SetOrthographic(bool ortho) { orthographic_ = ortho; }
  // Vertical field of view in degrees.
  float GetFieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Half the vertical size of an orthographic view, world units.
  float GetOrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float GetNearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float GetFarClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  // Width over height: the pixel rect's until set; ResetAspect goes back to that.
  float GetAspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  // Normalised part of the screen the camera draws to.
  const Rect& GetRect() const { return rect_; }
  void SetRect(const Rect& rect) { rect_ = rect; }
  Rect GetPixelRect() const;
  int GetPixelWidth() const;
  int GetPixelHeight() const;

  Matrix4x4 GetProjectionMatrix() const;
  // World to view space (scale of the transform ignored).
  Matrix4x4 GetWorldToCameraMatrix() const;
  Matrix4x4 GetCameraToWorldMatrix() const;

  /* CONVERSIONS */
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // Rays start on the near plane and run away from the camera.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  /* DRAWING SETTINGS */
  int GetCullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  float GetDepth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClearFlags GetClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color GetBackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  RenderingPath GetRenderingPath() const { return renderingPath_; }
  void SetRenderingPath(RenderingPath path) { renderingPath_ = path; }
  bool GetAllowMSAA() const { return allowMSAA_; }
  void SetAllowMSAA(bool allow) { allowMSAA_ = allow; }
  bool GetAllowHDR() const { return allowHDR_; }
  void SetAllowHDR(bool allow) { allowHDR_ = allow; }
  bool GetDepthTexture() const { return depthTexture_; }
  void SetDepthTexture(bool on) { depthTexture_ = on; }

 private:
  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float aspect_ = 0.0f;  // 0: from the pixel rect
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  int cullingMask_ = -1;
  float depth_ = 0.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  RenderingPath renderingPath_ = RenderingPath::UsePlayerSettings;
  bool allowMSAA_ = true;
  bool allowHDR_ = true;
  bool depthTexture_ = false;
};

}  // namespace engine
