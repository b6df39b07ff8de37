#pragma once
// Panorama: a 360° picture shown in the scene on a sphere of radius 1 around the panorama's
// centre, seen from inside through the panorama camera. Its picture comes from the address of a
// finished panorama of the render service (loaded through the texture loader), from a texture
// given directly, or from a reflection probe baked into its cube render texture. The panorama
// manager (PanoramaManager) registers it, loads its textures and activates it.
// Lifecycle: OnCreate makes the cube render texture and the sphere; OnStart bakes when
// bakeAtStart is set; OnDestroy releases the render texture, leaves the manager and the texture
// loader's entry.

#include <functional>
#include <optional>
#include <string>

#include "engine/gfx/RenderTexture.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "renders/panoramas/PanoramaResultEntry.h"

namespace DuduverudIzeriv {
class TextureContainer;
}

namespace DuduverudIzeriv::PanoramaSystem {

class PanoramaManager;

class Panorama : public engine::Component {
 public:
  enum class PanoramaTypes { Position = 0, Texture = 1, URL = 2 };

  static constexpr int RENDER_SIZE = 1024;
  static constexpr const char* kShaderName = "Cubemap/EquirectangularUnlit";

  bool bakeAtStart = false;

  // Read-only views of the fields.
  engine::Renderer* SphereRender() const { return sphereRend.Get(); }
  const std::string& Url() const { return m_sURL; }
  std::int32_t ID() const { return m_Id; }
  PanoramaTypes PanType() const { return m_types; }
  engine::Texture* LoadedTexture() const { return m_loadedTex.Get(); }
  engine::Texture* PreviewTexture() const { return m_previewTex.Get(); }
  engine::RenderTexture* RenderTex() const { return m_renderTex.Get(); }
  engine::SceneObject* Sphere() const { return sphereGo.Get(); }
  PanoramaManager* Manager() const { return m_parentManager.Get(); }
  const std::optional<PanoramaResultEntry>& RenderEntry() const { return m_renderEntry; }
  bool LoadFromUrlStarted() const { return m_bLoadFromUrlStarted; }
  bool RenderInProcess() const { return m_bRenderInProcess; }
  TextureContainer* HeldTextureContainer() const { return m_textureContainer.Get(); }

  std::string ViewUrl;
  std::string UID;

  void Init(std::int32_t id, PanoramaManager* manager);
  void SetURL(const std::string& sUrl);
  void SetTexture(engine::Texture* tex);
  void SetReadyURL(const PanoramaResultEntry& entry);
  void StartLoadMainTexFromURL(const std::string& sUrl, std::function<void(Panorama*)> onLoaded);
  // False (nothing changed) without an address.
  bool Activate();
  void Show();
  void Hide();
  bool SetRenderProcessFlag(bool value);
  void DeletePanorama();
  void SendRenderRequest();
  // Bakes the scene around `position` into the cube render texture (frame-driven).
  engine::Task BakeFromReflectionProbe(engine::Vector3 position);
  // Downloads a preview picture and hands it to the callback; a failure is logged. Needs no panorama.
  static engine::Task LoadFromUrlRoutine(std::string sUrl, std::function<void(engine::Texture*)> loadedCallback);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task LoadMainTexture(std::string sUrl, std::function<void(engine::Texture*)> onTexture);
  void OnMainTextureArrived(engine::Texture* texture, const std::function<void(Panorama*)>& onLoaded);
  void PutOnSphere(engine::Texture* texture);

  engine::Handle<engine::RenderTexture> m_renderTex;
  engine::Handle<engine::Texture> m_previewTex;
  engine::Handle<engine::Texture> m_loadedTex;
  engine::Handle<engine::SceneObject> sphereGo;
  engine::Handle<engine::Renderer> sphereRend;
  std::string m_sURL;
  std::int32_t m_Id = 0;
  engine::Handle<PanoramaManager> m_parentManager;
  PanoramaTypes m_types = PanoramaTypes::Position;
  bool m_bLoadFromUrlStarted = false;
  bool m_bRenderInProcess = false;
  std::optional<PanoramaResultEntry> m_renderEntry;
  engine::Handle<TextureContainer> m_textureContainer;
};

}  // namespace DuduverudIzeriv::PanoramaSystem
