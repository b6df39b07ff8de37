/*
 * Draws edge lines over a camera's picture with the help of a second, utility camera. Init finds
 * or makes that camera and the materials; OnRenderImage then lets it render the scene's depth and
 * normals, runs the line material over the source and copies the result to the destination. The
 * utility camera can be handed from one effect to another, and the handles to it and the flag set
 * with it decide what OnDisable does to it.
 */
#include "views/EdgeLinePostEffect.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace {

// The utility camera under `parent` at local position and rotation zero.
void PutUnder(engine::Camera& camera, engine::Transform& parent) {
  engine::Transform& t = camera.GetTransform();
  // Parenting comes first, since the zero position and rotation that follow are relative to the
  // new parent. The utility camera then looks from exactly where the parent is.
  t.SetParent(&parent, false);
  t.SetLocalPosition(engine::Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
}

// What the utility camera takes over from the camera it serves.
void CopyCamera(engine::Camera& to, const engine::Camera& from) {
  // Clear flags, background and target are not taken over, because the depth and normal render
  // needs its own.
  to.SetOrthographic(from.GetOrthographic());
  to.SetOrthographicSize(from.GetOrthographicSize());
  to.SetFieldOfView(from.GetFieldOfView());
  to.SetNearClipPlane(from.GetNearClipPlane());
  to.SetFarClipPlane(from.GetFarClipPlane());
  to.SetCullingMask(from.GetCullingMask());
  to.SetRect(from.GetRect());
  to.SetAllowMSAA(from.GetAllowMSAA());
}

void Blit(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // Without a current render system nothing is copied and the destination keeps what it had.
  if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->Blit(source, destination);
}

}  // namespace

void EdgeLinePostEffect::SetCamera(engine::Camera* camera) {
  // A null camera clears the choice, and the next Init then looks for one on this object.
  cam_ = camera;
  if (camera) camera->SetDepthTexture(true);
}

void EdgeLinePostEffect::SetUtilCameraAndDontDestroy(engine::SceneObject* utilCam) {
  utilCamObject_ = utilCam;
  utilCam_ = utilCam ? utilCam->GetComponent<engine::Camera>() : nullptr;
  // Init writes the same flag from its argument, so the later of the two calls decides. Unlike
  // AttachCamera, this leaves the camera's parent as it is.
  dontDestroyUtilCamera_ = true;
}

void EdgeLinePostEffect::AttachCamera(engine::SceneObject* utilCamObj) {
  utilCamObject_ = utilCamObj;
  utilCam_ = utilCamObj ? utilCamObj->GetComponent<engine::Camera>() : nullptr;
  if (engine::Camera* c = utilCam_.Get()) PutUnder(*c, GetTransform());
}

// Moves the utility camera to the other effect, replacing whatever that one referred to, even with
// none. Afterwards this effect draws nothing until it gets a camera again through Init or one of
// the attaching calls.
void EdgeLinePostEffect::AttachCameraTo(EdgeLinePostEffect& other) {
  engine::SceneObject* utility = utilCamObject_.Get();
  engine::Log::Info("AttachCameraTo " + (utility ? utility->GetName() : std::string("none")));
  other.utilCamObject_ = utility;
  other.utilCam_ = utility ? utility->GetComponent<engine::Camera>() : nullptr;
  if (engine::Camera* c = other.utilCam_.Get()) PutUnder(*c, other.GetTransform());
  // It stays inactive until the new holder's Init switches it on.
  if (utility) utility->SetActive(false);
  // Dropping the handles keeps this effect's OnDisable and OnDestroy from touching a camera that
  // now serves another.
  utilCamObject_.Reset();
  utilCam_.Reset();
}

void EdgeLinePostEffect::CopySettings(const EdgeLinePostEffect& other) {
  AugmentSceneColor = other.AugmentSceneColor;
  BGColor = other.BGColor;
  SILineEnable = other.SILineEnable;
  SILineThickness = other.SILineThickness;
  SILineThreshold = other.SILineThreshold;
  SILineColor = other.SILineColor;
  // The four CR values are fixed here and do not follow the other effect, while the SI values
  // above do.
  CRLineEnable = true;
  CRLineThickness = 2;
  CRLineThreshold = 0.1f;
  CRLineColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
  defaultNormalTex = other.defaultNormalTex;
  // Both effects now refer to the same materials. OnRenderImage writes the line material's values
  // again before each use, so each effect still draws with its own settings.
  depthNormalMaterial = other.depthNormalMaterial;
  lineMaterial = other.lineMaterial;
  compositeMaterial = other.compositeMaterial;
}

void EdgeLinePostEffect::Init(bool dontDestroy) {
  // A camera chosen earlier through SetCamera is kept; the object's own is the fallback.
  if (!cam_.Exists()) cam_ = GetComponent<engine::Camera>();
  engine::Log::Info("Init " + (cam_.Exists() ? cam_->GetSceneObject().GetName() : std::string("none")));
  if (engine::Camera* c = cam_.Get()) c->SetDepthTexture(true);
  // The renderer's own programs when none were given: depth and normals for the utility render,
  // the edge lines for the line pass (the composite is the copy to the destination).
  if (!depthNormalMaterial.Exists())
    if (engine::Shader* s = engine::Shader::Find("Hidden/Camera-DepthNormalTexture")) depthNormalMaterial = engine::Material::Create(s);
  if (!lineMaterial.Exists())
    if (engine::Shader* s = engine::Shader::Find("Hidden/EdgeLines")) lineMaterial = engine::Material::Create(s);
  dontDestroyUtilCamera_ = dontDestroy;
  // A second Init, or one after a camera was attached, reuses that camera and wakes it, so
  // repeated calls do not pile up utility objects.
  if (engine::SceneObject* utility = utilCamObject_.Get()) {
    utility->SetActive(true);
    return;
  }
  engine::SceneObject* utility = engine::SceneObject::Create("EdgeLineUtilCamera");
  auto* camera = utility->AddComponent<engine::Camera>();
  camera->SetEnabled(false);  // it renders only when asked
  PutUnder(*camera, GetTransform());
  // The 1 by 1 texture just gives the camera a target of its own from the start; OnRenderImage
  // sets another before it renders.
  utility->AddComponent<engine::CameraTarget>()->SetTargetTexture(engine::RenderTexture::Create(1, 1, 24));
  utilCamObject_ = utility;
  utilCam_ = camera;
}

void EdgeLinePostEffect::OnDisable() {
  engine::SceneObject* utility = utilCamObject_.Get();
  if (!utility) return;
  // Destroying needs both conditions. Otherwise the object is only put to sleep and the handles
  // are kept, so a later Init can wake it again.
  if (!dontDestroyUtilCamera_ && destroyUtilCameraOnDisable) {
    engine::Object::DestroyImmediate(utility);
    utilCamObject_.Reset();
    utilCam_.Reset();
  } else {
    utility->SetActive(false);
  }
}

void EdgeLinePostEffect::OnDestroy() {
  engine::SceneObject* utility = utilCamObject_.Get();
  if (!utility) return;
  engine::Transform* parent = utility->GetTransform().GetParent();
  // A utility camera under this object is left to the object's own hierarchy; one with no parent
  // or under another object is destroyed here.
  if (!parent || &parent->GetSceneObject() != &GetSceneObject()) engine::Object::DestroyImmediate(utility);
}

void EdgeLinePostEffect::SetUtilTarget(engine::RenderTexture* target) {
  engine::SceneObject* utility = utilCamObject_.Get();
  if (!utility) return;
  engine::CameraTarget* t = utility->GetComponent<engine::CameraTarget>();
  // A utility object given from outside may have no CameraTarget yet, while the one Init makes
  // already has it.
  if (!t) t = utility->AddComponent<engine::CameraTarget>();
  t->SetTargetTexture(target);
}

// The result tells the caller what happened to the destination: with Nothing it was not written at
// all, with PassedThrough it holds the plain source. Each temporary texture taken on a path is
// released before that path returns.
EdgeLinePostEffect::Drawn EdgeLinePostEffect::OnRenderImage(engine::RenderTexture* source,
                                                            engine::RenderTexture* destination) {
  engine::Camera* util = utilCam_.Get();
  if (!util) return Drawn::Nothing;
  // The working textures are twice the screen in each direction, so a 1920 by 1080 screen gives
  // 3840 by 2160, four times the pixels.
  const int w = 2 * engine::Camera::GetScreenWidth(), h = 2 * engine::Camera::GetScreenHeight();
  engine::RenderTexture* depthNormals = engine::RenderTexture::GetTemporary(w, h, 24);
  SetUtilTarget(destination);
  engine::Material* lines = lineMaterial.Get();
  // The depth and normal material serves here as a condition; the render below finds its program
  // by name.
  if (!IsEnabled() || !depthNormalMaterial.Exists()) {
    Blit(source, destination);
    engine::RenderTexture::ReleaseTemporary(depthNormals);
    return Drawn::PassedThrough;
  }
  if (lines) lines->SetTexture("_BumpMap", defaultNormalTex.Get());
  // Copied at every render, so changes of zoom, clip planes or culling carry over. It has to come
  // before the settings below, which are the utility camera's own.
  if (const engine::Camera* c = cam_.Get()) CopyCamera(*util, *c);
  util->SetClearFlags(engine::CameraClearFlags::SolidColor);
  util->SetBackgroundColor(engine::Color(0, 0, 0, 0));
  util->SetDepthTexture(true);
  util->SetRenderingPath(engine::RenderingPath::Forward);
  SetUtilTarget(depthNormals);
  if (engine::RenderSystem* render = engine::RenderSystem::Current())
    render->RenderWithShader(*util, depthNormals, engine::Shader::Find("Hidden/Camera-DepthNormalTexture"));
  engine::RenderTexture* lineImage = engine::RenderTexture::GetTemporary(w, h, 0);
  SetUtilTarget(lineImage);
  if (lines) {
    lines->SetTexture("_DepthNormalTexture", depthNormals);
    lines->SetFloat("_ScreenWidth", static_cast<float>(engine::Camera::GetScreenWidth()));
    lines->SetFloat("_ScreenHeight", static_cast<float>(engine::Camera::GetScreenHeight()));
    lines->SetFloat("_AugmentSceneColor", AugmentSceneColor ? 1.0f : 0.0f);
    lines->SetColor("_BGColor", BGColor);
    lines->SetFloat("_SILineEnable", SILineEnable ? 1.0f : 0.0f);
    lines->SetFloat("_SILineThickness", SILineThickness);
    lines->SetFloat("_SILineThreshold", SILineThreshold);
    lines->SetColor("_SILineColor", SILineColor);
    lines->SetFloat("_CRLineEnable", CRLineEnable ? 1.0f : 0.0f);
    lines->SetFloat("_CRLineThickness", CRLineThickness);
    lines->SetFloat("_CRLineThreshold", CRLineThreshold);
    lines->SetColor("_CRLineColor", CRLineColor);
    // One step is a screen pixel and not a pixel of the working textures: at 1920 wide it is
    // 1/1920, which spans two of their 3840 columns.
    lines->SetVector("_SceneTexelSize", engine::Vector4(1.0f / static_cast<float>(engine::Camera::GetScreenWidth()),
                                                        1.0f / static_cast<float>(engine::Camera::GetScreenHeight()), 0, 0));
    lines->SetMainTexture(source);
  }
  if (engine::Material* composite = compositeMaterial.Get()) composite->SetMainTexture(lineImage);
  if (engine::RenderSystem* render = engine::RenderSystem::Current())
    render->Blit(source, lineImage, lines);
  Blit(lineImage, destination);
  engine::RenderTexture::ReleaseTemporary(depthNormals);
  engine::RenderTexture::ReleaseTemporary(lineImage);
  return Drawn::Lines;
}

}  // namespace DuduverudIzeriv
