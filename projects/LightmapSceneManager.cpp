/*
 * Lights objects from baked data that may arrive later than the objects do. An object handed in is
 * queued while the project or the data is awaited, lit when the data is there, and dropped once it
 * is settled that none will come. The first request that gets past the project wait starts the
 * download; its completion and the project-loaded event both replay the queue, and whichever comes
 * last does the work. The loading, ready and project-loaded flags together decide which of these
 * cases applies.
 */
#include "projects/LightmapSceneManager.h"

#include "content/BundlesLoader.h"
#include "content/IBundleCallback.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "plan/PlanManager.h"
#include "projects/IBakedPlanHost.h"

namespace DuduverudIzeriv {

namespace {

// Generation in the high half, index in the low half: generation 2 with index 5 gives 0x200000005.
// An id with the same index but another generation therefore counts as a different object in
// m_appliedCache.
std::uint64_t Key(const engine::ObjectId& id) { return (static_cast<std::uint64_t>(id.generation) << 32) | id.index; }

}  // namespace

void LightmapSceneManager::ApplyLightmaps(engine::SceneObject* go, bool includeInactive) {
  if (LightmapSceneManager* manager = Instance()) manager->ApplyRenders(go, includeInactive);
}

void LightmapSceneManager::OnCreate() {
  MonoSingleton<LightmapSceneManager>::OnCreate();
  engine::Handle<LightmapSceneManager> self(this);
  Provider<ILightmapsApplier>::Set([self]() -> ILightmapsApplier* { return self.Get(); });
}

void LightmapSceneManager::OnStart() {
  if (!m_applyAfterProjectLoaded) return;
  if (IBakedPlanHost* host = Provider<IBakedPlanHost>::Get())
    projectLoaded_ = host->ProjectLoadedEvent().Subscribe([this] { ApplyAllLightMaps(); });
}

// The subscription's callback holds a bare `this`, so it is released here. The provider and the
// instance are withdrawn just when they still point at this manager, which leaves a successor's
// registration alone.
void LightmapSceneManager::OnDestroy() {
  projectLoaded_.Reset();
  if (Provider<ILightmapsApplier>::Get() == this) Provider<ILightmapsApplier>::Set({});
  if (Instance() == this) ClearInstance();
}

void LightmapSceneManager::ApplyRenders(engine::SceneObject* go, bool includeInactive) {
  if (m_applyAfterProjectLoaded && !m_projectLoaded) {
    m_lighmapGOs.push_back({go, includeInactive});
    return;
  }
  if (!CheckLightmapSceneData()) return;
  if (!go) return;
  LigtmapSceneData* data = m_data.Get();
  if (!data) {
    // The data is still on its way: the object is lit once it arrives.
    m_lighmapGOs.push_back({go, includeInactive});
    return;
  }
  // The scene's set has to hold the data's images before renderers receive indices into it; the
  // flag keeps later objects from replacing the set again.
  if (!m_bLightmapsApplied) {
    data->ApplyLightmapData();
    m_bLightmapsApplied = true;
  }
  // insert() reports false for an id already present, so a second call for the same object ends
  // here, even with another includeInactive.
  if (!m_appliedCache.insert(Key(go->GetId())).second) return;
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(includeInactive)) TryApplyRenderer(r);
}

bool LightmapSceneManager::TryApplyRenderer(engine::Renderer* rend) const {
  if (!rend) return false;
  const LigtmapSceneData* data = m_data.Get();
  return data && data->TryApplyRenderer(rend);
}

// False means the attempt is over and brought no data, so the caller may drop the object. True
// means the data is there or still loading, which the caller tells apart through m_data.
bool LightmapSceneManager::CheckLightmapSceneData() {
  if (m_data.Exists()) {
    m_lightmapSceneDataReady = true;
    return true;
  }
  if (!m_lightmapLoading && !m_lightmapSceneDataReady) LoadLightmapData();
  return !(m_lightmapSceneDataReady && !m_data.Exists());
}

std::string LightmapSceneManager::DataAddress() const {
  std::string room;
  if (PlanManager* plan = PlanManager::Inst.Get()) room = plan->roomName;
  if (room.empty()) {
    engine::Log::Error("[LightmapSceneManager] roomane is null");
    room = m_dataNameUrl;
  }
  return m_dataPathUrl + "/" + room;
}

void LightmapSceneManager::LoadLightmapData() {
  m_lightmapSceneDataReady = false;
  if (m_dataNameUrl.empty()) {
    m_lightmapSceneDataReady = true;
    return;
  }
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader) {
    m_lightmapSceneDataReady = true;
    return;
  }
  // Raised before the request, because a callback that runs at once clears it again in
  // OnCompleteLoaded.
  m_lightmapLoading = true;
  engine::Handle<LightmapSceneManager> self(this);
  loader->TryGetBundleContainer(DataAddress(), static_cast<IBundleCallback*>(nullptr),
                                [self](const BundleContainer& container) {
                                  if (LightmapSceneManager* manager = self.Get()) manager->OnLightmapDataLoaded(container);
                                });
}

void LightmapSceneManager::OnLightmapDataLoaded(const BundleContainer& container) {
  if (!container.error && !container.assets.empty()) {
    if (BundlesLoader* loader = BundlesLoader::Instance())
      if (auto held = loader->FindContainer(container.url)) held->persistent = true;
    if (auto* data = dynamic_cast<LigtmapSceneData*>(container.MainAsset())) m_data = data->Copy();
  }
  OnCompleteLoaded();
}

void LightmapSceneManager::OnCompleteLoaded() {
  m_lightmapSceneDataReady = true;
  m_lightmapLoading = false;
  const bool waitsForProject = m_applyAfterProjectLoaded && !m_projectLoaded;
  if (!m_data.Exists()) {
    // No data came: nothing will ever be lit, so nothing waits.
    if (!waitsForProject) m_lighmapGOs.clear();
    return;
  }
  if (!waitsForProject) ApplyAllLightMaps();
}

void LightmapSceneManager::ApplyAllLightMaps() {
  // Set before the replay, otherwise ApplyRenders would queue the objects again. If the data is
  // still loading, OnCompleteLoaded calls this method once more.
  m_projectLoaded = true;
  if (m_lightmapLoading) return;
  // The queue is moved out first because ApplyRenders may append to it during the loop: when no
  // download has begun, the first object starts one and the objects go back to waiting.
  std::vector<LighmapGO> waiting = std::move(m_lighmapGOs);
  m_lighmapGOs.clear();
  for (const LighmapGO& item : waiting)
    if (engine::SceneObject* go = item.go.Get()) ApplyLightmaps(go, item.includeInactive);
}

}  // namespace DuduverudIzeriv
