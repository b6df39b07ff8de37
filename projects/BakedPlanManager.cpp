/*
 * Takes a baked scene from its first frame to its removal. Attach fills in the component, OnStart
 * prepares materials and colliders, subscribes to the events that end the plan and switches shared
 * tools to baked mode, and UnloadBakedPlan undoes this and lets go of scene and bundle.
 * ResetSettings mirrors the switches made in OnStart, so a switch added to one needs its
 * counterpart in the other. The plan, tools and host are looked up at each use, and those that are
 * absent are skipped.
 */
#include "projects/BakedPlanManager.h"

#include <string>
#include <vector>

#include "content/IBundleCallback.h"
#include "core/base/Provider.h"
#include "editor/tools/AnimationRaycastController.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/UnusedAssets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/textures/DragTextureController.h"
#include "plan/PlanManager.h"
#include "projects/BakedPlanLoader.h"
#include "projects/IBakedPlanHost.h"

namespace DuduverudIzeriv {

namespace {

// Looks at direct children only and returns the first match; deeper objects of that name are not
// found.
engine::Transform* ChildNamed(const engine::Transform& parent, const char* name) {
  for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
    if (engine::Transform* child = parent.GetChild(i); child && child->GetSceneObject().GetName() == name) return child;
  return nullptr;
}

// Compares addresses without dereferencing the argument, so a pointer kept after its scene has
// gone simply yields false.
bool SceneLoaded(const engine::Scene* scene) {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || !scene) return false;
  for (engine::Scene* s : world->GetLoadedScenes())
    if (s == scene) return true;
  return false;
}

}  // namespace

// The scene, bundle and CustomScene must be in place before OnStart runs, as RefreshMaterials and
// SetAsActiveScene depend on them.
BakedPlanManager* BakedPlanManager::Attach(engine::SceneObject& bakedScene, bool isCustomScene,
                                           std::shared_ptr<BundleContainer> bc) {
  auto* manager = bakedScene.AddComponent<BakedPlanManager>();
  if (!manager) return nullptr;
  manager->SetScene(bakedScene.GetScene());
  manager->SetBundleContainer(std::move(bc));
  manager->CustomScene = isCustomScene;
  return manager;
}

// Yields null once the stored scene is no longer loaded, so callers test the result instead of
// reading m_scene.
engine::Scene* BakedPlanManager::GetScene() const { return SceneLoaded(m_scene) ? m_scene : nullptr; }

// A plan manager without a plan area also falls back to the default layer.
int BakedPlanManager::ColliderLayer() {
  if (PlanManager* plan = PlanManager::Inst.Get())
    if (PlanArea* area = plan->planArea.Get()) return area->areaBoundLayer;
  return kDefaultColliderLayer;
}

void BakedPlanManager::OnStart() {
  RefreshMaterials();
  InitColliders(true);
  PlanManager* plan = PlanManager::Inst.Get();
  if (plan) {
    // These handlers capture this directly, so the subscriptions must be reset before the
    // component goes; OnDestroy and UnloadBakedPlan both do it.
    deserializeStart_ = plan->onDeserializeStart.Subscribe([this](RoomArea*, Serialization::RoomAreaData*) { UnloadBakedPlan(); });
    createRoom_ = plan->onCreateRoom.Subscribe([this] { UnloadBakedPlan(); });
  }
  if (AnimationRaycastController* clicks = AnimationRaycastController::Instance())
    clicks->SetEnableBakedObjectsAnimation(true);
  if (plan) plan->Set3dMode();
  IBakedPlanHost* host = Provider<IBakedPlanHost>::Get();
  // The host may keep the button callback longer than this component exists, hence a handle that
  // is checked on use instead of a bare this.
  engine::Handle<BakedPlanManager> self(this);
  if (host)
    host->ShowBakedPlanControls([self] {
      if (BakedPlanManager* manager = self.Get()) manager->UnloadBakedPlan();
    });
  if (AutoIntensity* sun = AutoIntensity::Instance()) sun->SetActiveMainLight(false);
  if (DragTextureController* drag = DragTextureController::Inst()) drag->EnableForAllObjects = true;
  if (BakedPlanLoader* loader = BakedPlanLoader::Instance())
    startLoading_ = loader->onStartLoadingBakedPlan.Subscribe([this] { UnloadBakedPlan(); });
  if (host) host->DispatchBakedPlanLoaded();
  // Comes after InitColliders, so the added ground does not pass through its mesh loop.
  CreateDefaultPlane();
  SetAsActiveScene();
}

void BakedPlanManager::OnDestroy() {
  RemoveCallbacks();
  // Leaves the registration alone when another manager has become the instance.
  if (Instance() == this) ClearInstance();
}

void BakedPlanManager::RefreshMaterials() {
  MaterialsManager* materials = MaterialsManager::Instance();
  if (!materials) return;
  // In a custom scene the manager's root was made by the loader and the geometry sits under other
  // roots, so every root is refreshed; otherwise this object's own tree is enough.
  if (CustomScene) {
    if (engine::Scene* scene = GetScene())
      for (engine::SceneObject* root : scene->GetRootObjects()) materials->UpdateShaders(root, false, true);
  } else {
    materials->UpdateShaders(&GetSceneObject(), false, true);
  }
}

void BakedPlanManager::InitColliders(bool uploadMeshData) {
  const int layer = ColliderLayer();
  // Boxes that only bound a post-processing volume become triggers, so they do not act as solid
  // obstacles. The search spans the world, not just this object's children.
  if (engine::World* world = engine::World::CurrentOrNull())
    for (engine::BoxCollider* box : world->FindObjectsOfType<engine::BoxCollider>(true))
      if (box->GetComponent<engine::PostProcessVolume>()) box->SetTrigger(true);
  for (engine::Renderer* renderer : GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) {
    engine::Mesh* mesh = nullptr;
    engine::MeshFilter* filter = nullptr;
    // Only the MeshRenderer branch sets filter, so skinned meshes can get a collider but are never
    // uploaded below. Other renderer kinds leave mesh null and are skipped.
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
      mesh = skinned->GetSharedMesh();
    } else if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
      filter = renderer->GetComponent<engine::MeshFilter>();
      if (!filter) continue;
      mesh = filter->GetSharedMesh();
    }
    if (!mesh) continue;
    engine::SceneObject& object = renderer->GetSceneObject();
    // An object already covered by a collider keeps that collider and its layer.
    if (!object.GetComponentInParent<engine::Collider>(true)) {
      if (!object.GetComponent<engine::MeshCollider>()) object.AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
      object.SetLayer(layer);
    }
    if (uploadMeshData && filter) mesh->UploadMeshData(true);
  }
}

// Own children win over the rest of the scene. After that each root is tested by its own name
// before its children, in root order, and the first hit ends the search.
engine::Transform* BakedPlanManager::FindNamed(const char* name) const {
  if (engine::Transform* own = ChildNamed(GetSceneObject().GetTransform(), name)) return own;
  if (engine::Scene* scene = GetScene())
    for (engine::SceneObject* root : scene->GetRootObjects()) {
      if (root->GetName() == name) return &root->GetTransform();
      if (engine::Transform* child = ChildNamed(root->GetTransform(), name)) return child;
    }
  return nullptr;
}

engine::Transform* BakedPlanManager::GetStartPoint() const { return FindNamed("StartPoint"); }

void BakedPlanManager::CreateDefaultPlane() {
  if (FindNamed("Plane")) return;
  engine::SceneObject* plane = engine::Primitive::Create(engine::PrimitiveType::Plane);
  plane->GetTransform().SetLocalScale(engine::Vector3(10, 1, 10));
  plane->GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
  plane->GetTransform().SetPosition(engine::Vector3(0, -0.1f, 0));
}

void BakedPlanManager::SetAsActiveScene() {
  if (engine::Scene* scene = GetScene()) engine::World::Current().SetActiveScene(*scene);
}

// The first loaded scene counts as the default one.
void BakedPlanManager::SetAsActiveDefauleScene() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  const std::vector<engine::Scene*> scenes = world->GetLoadedScenes();
  if (!scenes.empty()) world->SetActiveScene(*scenes.front());
}

void BakedPlanManager::RemoveCallbacks() {
  deserializeStart_.Reset();
  createRoom_.Reset();
  startLoading_.Reset();
}

// Needs the baked scene still loaded, because its name tells the plan which room to load.
void BakedPlanManager::ResetSettings() {
  if (PlanManager* plan = PlanManager::Inst.Get()) {
    plan->GetSceneObject().SetActive(true);
    if (engine::Scene* scene = GetScene()) plan->LoadRoomIfNotLoaded(scene->GetName());
  }
  if (AnimationRaycastController* clicks = AnimationRaycastController::Instance())
    clicks->SetEnableBakedObjectsAnimation(false);
  if (IBakedPlanHost* host = Provider<IBakedPlanHost>::Get()) host->HideBakedPlanControls();
  if (AutoIntensity* sun = AutoIntensity::Instance()) sun->SetActiveMainLight(true);
  if (DragTextureController* drag = DragTextureController::Inst()) drag->EnableForAllObjects = false;
}

void BakedPlanManager::UnloadBakedPlan() {
  // The steps below can raise events or callbacks that lead back here; the flag makes a second
  // call return at once.
  if (unloading_) return;
  unloading_ = true;
  engine::Log::Info("Pm_onDeserializeStart");
  RemoveCallbacks();
  ResetSettings();
  // What outlives this component: it goes with its object now.
  engine::Scene* scene = GetScene();
  // Scene and bundle move to locals because DestroyImmediate ends this object, after which no
  // member may be touched.
  std::shared_ptr<BundleContainer> bc = std::move(m_bc);
  ClearInstance();
  engine::Object::DestroyImmediate(&GetSceneObject());
  SetAsActiveDefauleScene();
  // The active scene is not unloaded. With Main and Baked loaded in that order, Main has just
  // become active and Baked goes; with Baked alone, it is first, stays active and is kept.
  if (scene && SceneLoaded(scene) && &engine::World::Current().GetActiveScene() != scene)
    engine::World::Current().UnloadScene(*scene);
  // Disposed after the scene unload is requested, since the scene's content comes from this
  // bundle.
  if (bc) bc->Dispose(true);
  engine::UnloadUnusedAssetsAtEndOfFrame();
}

}  // namespace DuduverudIzeriv
