#pragma once
// LightmapSceneManager: applies a plan's baked lightmaps (LigtmapSceneData) to the objects the
// editor builds: room objects once their model is in, walls and floors after each rebuild. The
// data is set on the scene object or downloaded once, as the data bundle at m_dataPathUrl + "/" +
// the plan's room name (m_dataNameUrl when the plan has none), and then kept for good. The data's
// lightmap set goes into the scene once; each object is processed once (by instance id). With
// m_applyAfterProjectLoaded objects wait for the application's project-loaded event; objects handed
// in while the data downloads wait for it and are lit when it arrives (dropped when none came).
// Lifecycle: OnCreate (instance, hands ILightmapsApplier), OnStart (project-loaded event),
// OnDestroy.

#include <string>
#include <unordered_set>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "projects/LigtmapSceneData.h"
#include "scene/ILightmapsApplier.h"

namespace engine {
class Renderer;
}

namespace DuduverudIzeriv {

struct BundleContainer;

class LightmapSceneManager : public MonoSingleton<LightmapSceneManager>, public ILightmapsApplier {
 public:
  struct LighmapGO {
    engine::Handle<engine::SceneObject> go;
    bool includeInactive = false;
  };

  engine::Handle<LigtmapSceneData> m_data;
  std::string m_dataNameUrl;
  std::string m_dataPathUrl;
  bool m_applyAfterProjectLoaded = false;

  // When the manager exists, hands the object to it; otherwise nothing.
  static void ApplyLightmaps(engine::SceneObject* go, bool includeInactive);
  void ApplyRenders(engine::SceneObject* go, bool includeInactive);
  bool TryApplyRenderer(engine::Renderer* rend) const;
  // Hands every waiting object in again (once the data is known); a project has loaded.
  void ApplyAllLightMaps();
  // The address the data bundle is asked for.
  std::string DataAddress() const;

  bool LightmapsApplied() const { return m_bLightmapsApplied; }
  bool DataReady() const { return m_lightmapSceneDataReady; }
  bool DataLoading() const { return m_lightmapLoading; }
  std::size_t WaitingCount() const { return m_lighmapGOs.size(); }

  // ILightmapsApplier
  void ApplyBakedLightmaps(engine::SceneObject* go, bool includeInactive) override { ApplyRenders(go, includeInactive); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool CheckLightmapSceneData();
  void LoadLightmapData();
  void OnLightmapDataLoaded(const BundleContainer& container);
  void OnCompleteLoaded();

  bool m_bLightmapsApplied = false;
  std::unordered_set<std::uint64_t> m_appliedCache;
  std::vector<LighmapGO> m_lighmapGOs;
  bool m_lightmapSceneDataReady = false;
  bool m_lightmapLoading = false;
  bool m_projectLoaded = false;
  engine::Subscription projectLoaded_;
};

}  // namespace DuduverudIzeriv
