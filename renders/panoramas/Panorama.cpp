/*
 * Shows one panorama as a texture on a sphere around its scene object. The picture is set directly
 * or loaded from an address, while a reflection probe can bake the surroundings into a cube
 * texture made at creation. Main picture loads run as tasks on the parent manager, so Init must
 * come before Activate for a URL panorama. Tasks outlast single calls, so their callbacks reach
 * the panorama through a handle and do nothing once it is gone. The loader's container of the
 * shown picture stays marked as showing until another replaces it or the panorama is destroyed.
 */
#include "renders/panoramas/Panorama.h"

#include <utility>

#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "renders/panoramas/PanoramaManager.h"

namespace DuduverudIzeriv::PanoramaSystem {

// Makes the bake target and the sphere up front. The sphere starts switched off, and Show or the
// end of a bake turns it on.
void Panorama::OnCreate() {
  engine::RenderTexture* cube =
      engine::RenderTexture::Create(RENDER_SIZE, RENDER_SIZE, 0, engine::RenderTextureFormat::ARGBHalf);
  // The probe renders all directions around a point, so its target has to be a cube and not a flat
  // texture.
  cube->SetDimension(engine::TextureDimension::Cube);
  m_renderTex = cube;

  engine::SceneObject* sphere = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Sphere);
  sphere->GetTransform().SetParent(&GetTransform(), false);
  sphere->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  sphere->SetActive(false);
  // The unit primitive has a diameter of 1: scaled by 2 it has radius 1 around the centre.
  sphere->GetTransform().SetLocalScale({2, 2, 2});
  sphereGo = sphere;
  sphereRend = sphere->GetComponent<engine::Renderer>();
  engine::Shader* shader = engine::Shader::Find(kShaderName);
  // The sphere and its renderer are already stored, so without the shader the panorama still
  // works, with the primitive's own material.
  if (!shader) {
    engine::Log::Error("No shader for panorama");
    return;
  }
  if (engine::Renderer* renderer = sphereRend.Get())
    if (engine::Material* material = renderer->GetMaterial()) material->SetShader(shader);
}

void Panorama::OnStart() {
  if (bakeAtStart) StartTask(BakeFromReflectionProbe(GetTransform().GetPosition()));
}

// The cube belongs to this panorama and is destroyed with it. The loaded picture is the loader's,
// so only its showing mark is cleared.
void Panorama::OnDestroy() {
  if (engine::RenderTexture* cube = m_renderTex.Get()) engine::Object::DestroyImmediate(cube);
  m_renderTex = engine::Handle<engine::RenderTexture>();
  if (PanoramaManager* manager = m_parentManager.Get()) manager->RemovePanorama(this);
  if (TextureContainer* container = m_textureContainer.Get()) container->isShowing = false;
  m_textureContainer = engine::Handle<TextureContainer>();
}

void Panorama::Init(std::int32_t id, PanoramaManager* manager) {
  m_Id = id;
  m_parentManager = manager;
}

// Only records the address; loading begins in Activate. An empty address is ignored, so a set one
// cannot be cleared this way.
void Panorama::SetURL(const std::string& sUrl) {
  if (sUrl.empty() || sUrl == m_sURL) return;
  m_sURL = sUrl;
  m_types = PanoramaTypes::URL;
}

void Panorama::SetTexture(engine::Texture* tex) {
  if (!tex || tex == m_loadedTex.Get()) return;
  m_types = PanoramaTypes::Texture;
  m_loadedTex = tex;
  PutOnSphere(tex);
}

void Panorama::PutOnSphere(engine::Texture* texture) {
  if (engine::Renderer* renderer = sphereRend.Get())
    if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(texture);
}

// Takes the finished entry once; later calls are ignored. The small preview and the main picture
// load separately, the preview at once.
void Panorama::SetReadyURL(const PanoramaResultEntry& entry) {
  if (m_renderEntry) return;
  m_renderEntry = entry;
  m_sURL = entry.renderUrl;
  ViewUrl = entry.GetViewUrl();
  const engine::Handle<Panorama> self(this);
  auto preview = LoadFromUrlRoutine(entry.url, [self](engine::Texture* texture) {
    if (self.Exists() && texture) self->m_previewTex = texture;
  });
  // The manager is the preferred host, as this object may be inactive. The preview task touches no
  // member itself and delivers through the handle.
  if (PanoramaManager* manager = m_parentManager.Get())
    manager->StartTask(std::move(preview));
  else
    StartTask(std::move(preview));
  // A hidden panorama does not fetch its main picture yet; Activate does so later from the stored
  // address.
  if (GetSceneObject().ActiveInHierarchy()) StartLoadMainTexFromURL(m_sURL, nullptr);
}

// Without a parent manager nothing is loaded and onLoaded is not called; a failed load does not
// call it either.
void Panorama::StartLoadMainTexFromURL(const std::string& sUrl, std::function<void(Panorama*)> onLoaded) {
  PanoramaManager* manager = m_parentManager.Get();
  if (!manager) return;
  // The manager hosts the task, so its object is switched on first.
  manager->GetSceneObject().SetActive(true);
  const engine::Handle<Panorama> self(this);
  manager->StartTask(LoadMainTexture(sUrl, [self, onLoaded = std::move(onLoaded)](engine::Texture* texture) {
    if (self.Exists()) self->OnMainTextureArrived(texture, onLoaded);
  }));
  m_bLoadFromUrlStarted = true;
}

engine::Task Panorama::LoadMainTexture(std::string sUrl, std::function<void(engine::Texture*)> onTexture) {
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) {
    engine::Log::Error("No texture loader for panorama " + sUrl);
    co_return;
  }
  TextureSettings settings;
  settings.markNonReadable = false;
  settings.enableMipMaps = false;
  const engine::Handle<Panorama> self(this);
  // Named, not temporaries of the awaited call: they outlive the wait in this task's frame.
  TexturesLoader::OnTextureLoaded delivered = [self, onTexture](TextureContainer* container) {
    if (!container || !self.Exists()) return;
    auto* texture = dynamic_cast<engine::Texture*>(container->texture.Get());
    // A failed load leaves the picture shown before, and the loader's entry of that picture held.
    if (!texture) return;
    TextureContainer* held = self->m_textureContainer.Get();
    // Loading B after A releases A and marks B. If the loader returns the container already held,
    // its mark just stays on.
    if (held && held != container) held->isShowing = false;
    container->isShowing = true;
    self->m_textureContainer = container;
    self->m_loadedTex = texture;
    onTexture(texture);
  };
  const std::optional<TextureSettings> wanted = settings;
  engine::Task load = loader->LoadTextureCoroutine(sUrl, delivered, false, wanted);
  co_await std::move(load);
}

// Last step of a main load: the picture goes on the sphere first, so both the caller's callback
// and the manager find it in place.
void Panorama::OnMainTextureArrived(engine::Texture* texture, const std::function<void(Panorama*)>& onLoaded) {
  if (!texture) return;
  m_loadedTex = texture;
  PutOnSphere(texture);
  if (onLoaded) onLoaded(this);
  if (PanoramaManager* manager = m_parentManager.Get()) manager->OnPanoramaTextureLoaded(this);
}

engine::Task Panorama::LoadFromUrlRoutine(std::string sUrl, std::function<void(engine::Texture*)> loadedCallback) {
  // With no receiver the texture would have no owner, so no request is sent.
  if (!loadedCallback) co_return;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(sUrl);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error(request->Error());
    co_return;
  }
  // The 2 by 2 size is only a start; LoadImage fills the texture from the downloaded bytes.
  engine::Texture2D* texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
  const std::vector<std::uint8_t> bytes = request->Bytes();
  if (!texture->LoadImage(bytes, false, sUrl)) {
    engine::Log::Error("The preview picture cannot be read: " + sUrl);
    // Nobody else has the texture yet, so it is destroyed here; on success it passes to the
    // callback.
    engine::Object::DestroyImmediate(texture);
    co_return;
  }
  loadedCallback(texture);
}

// True means that an address was present and activation went ahead, not that the picture has
// arrived. Each call starts the main load again.
bool Panorama::Activate() {
  if (m_sURL.empty()) return false;
  GetSceneObject().SetActive(true);
  StartLoadMainTexFromURL(m_sURL, nullptr);
  if (PanoramaManager* manager = m_parentManager.Get()) manager->ActivatePanorama(this);
  return true;
}

void Panorama::Show() {
  GetSceneObject().SetActive(true);
  if (engine::SceneObject* sphere = sphereGo.Get()) sphere->SetActive(true);
}

void Panorama::Hide() {
  GetSceneObject().SetActive(false);
  if (engine::SceneObject* sphere = sphereGo.Get()) sphere->SetActive(false);
}

// Returns true only on a change: setting true twice gives true, then false, so a caller can react
// just once.
bool Panorama::SetRenderProcessFlag(bool value) {
  if (m_bRenderInProcess == value) return false;
  m_bRenderInProcess = value;
  return true;
}

// Destroys the whole scene object and the sphere under it; OnDestroy then does the releasing.
void Panorama::DeletePanorama() { engine::Object::Destroy(&GetSceneObject()); }

void Panorama::SendRenderRequest() {
  if (PanoramaManager* manager = m_parentManager.Get()) manager->SendRenderRequest(this);
}

engine::Task Panorama::BakeFromReflectionProbe(engine::Vector3 position) {
  // The probe sits at the sphere's centre and would capture the sphere instead of the surroundings
  // if it stayed on.
  if (engine::SceneObject* sphere = sphereGo.Get()) sphere->SetActive(false);
  GetTransform().SetPosition(position);
  // The renderer draws no realtime probe while the quality forbids them: the bake would wait for
  // ever with the sphere off.
  if (!engine::QualitySettings::GetRealtimeReflectionProbes()) {
    engine::Log::Error("Realtime reflection probes are off: the panorama is not baked");
    if (engine::SceneObject* sphere = sphereGo.Get()) sphere->SetActive(true);
    co_return;
  }
  engine::ReflectionProbe* probe = GetSceneObject().GetComponent<engine::ReflectionProbe>();
  // A probe left by an earlier bake is reused, so repeated bakes do not pile up components.
  if (!probe) probe = GetSceneObject().AddComponent<engine::ReflectionProbe>();
  probe->SetEnabled(true);
  probe->SetMode(engine::ReflectionProbeMode::Realtime);
  // The probe renders only when RenderProbe asks for it, not every frame.
  probe->SetRefreshMode(engine::ReflectionProbeRefreshMode::ViaScripting);
  // Matches the size of the cube made in OnCreate, which receives the result.
  probe->SetResolution(RENDER_SIZE);
  const int renderId = probe->RenderProbe(m_renderTex.Get());
  const engine::Handle<engine::ReflectionProbe> handle(probe);
  // The wait also ends when the probe is destroyed; otherwise it could never finish.
  if (!probe->IsFinishedRendering(renderId))
    co_await engine::WaitUntil([handle, renderId] { return !handle.Exists() || handle->IsFinishedRendering(renderId); });
  // The probe lives on this panorama's own object, so if it is gone the panorama may be too, and
  // no member may be touched after this point.
  if (!handle.Exists()) co_return;
  handle->SetEnabled(false);
  if (engine::SceneObject* sphere = sphereGo.Get()) sphere->SetActive(true);
}

}  // namespace DuduverudIzeriv::PanoramaSystem
