#pragma once
// EdgeLinePostEffect: a camera's post-processing step that redraws the picture as lines. A
// utility camera under the effect's object renders the scene's depth and normals at twice the
// screen size, the line material draws lines from them over a background colour and the
// composite material writes the result to the destination. Without a utility camera it draws
// nothing; disabled or without a depth-normal material it passes the picture through; both
// temporary targets are released on every road. The utility render uses the engine's
// "Hidden/Camera-DepthNormalTexture" replacement; a line material of shader "Hidden/EdgeLines"
// draws the lines (another shader copies the picture), and the composite step copies the line
// image (twice the screen) down to the destination. Init makes both materials when unset.
// Lifecycle: OnEnable runs Init(false); OnDisable destroys the utility object (when asked to and
// allowed) or deactivates it; OnDestroy destroys a utility object that has left this object.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class SceneObject;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class EdgeLinePostEffect : public engine::Component {
 public:
  enum class Drawn { Nothing, PassedThrough, Lines };

  bool destroyUtilCameraOnDisable = false;
  bool AugmentSceneColor = false;
  engine::Color BGColor{0.75f, 0.75f, 0.75f, 1};
  bool SILineEnable = true;
  float SILineThickness = 2, SILineThreshold = 0.1f;
  engine::Color SILineColor{0.5f, 0.5f, 0.5f, 1};
  bool CRLineEnable = true;
  float CRLineThickness = 2, CRLineThreshold = 0.1f;
  engine::Color CRLineColor{0.5f, 0.5f, 0.5f, 1};
  engine::Handle<engine::Texture> defaultNormalTex;
  engine::Handle<engine::Material> depthNormalMaterial, lineMaterial, compositeMaterial;

  engine::SceneObject* UtilCamObject() const { return utilCamObject_.Get(); }
  engine::Camera* UtilCam() const { return utilCam_.Get(); }
  engine::Camera* Cam() const { return cam_.Get(); }

  // Takes the camera and lets it render a depth-and-normals texture.
  void SetCamera(engine::Camera* camera);
  void SetUtilCameraAndDontDestroy(engine::SceneObject* utilCam);
  // Takes the object as the utility object and puts its camera under this object.
  void AttachCamera(engine::SceneObject* utilCamObj);
  // Hands the utility object to the other effect (under its object, deactivated) and forgets it.
  void AttachCameraTo(EdgeLinePostEffect& other);
  // The first line family and the rest of the settings; the second family goes back to its defaults.
  void CopySettings(const EdgeLinePostEffect& other);
  void Init(bool dontDestroy);
  // Redraws `source` into `destination` (null: the screen).
  Drawn OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination);

 protected:
  void OnEnable() override { Init(false); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetUtilTarget(engine::RenderTexture* target);

  engine::Handle<engine::Camera> cam_;
  engine::Handle<engine::Camera> utilCam_;
  engine::Handle<engine::SceneObject> utilCamObject_;
  bool dontDestroyUtilCamera_ = false;
};

}  // namespace DuduverudIzeriv
