#pragma once
// BakedPlanManager: the scene component that turns a downloaded baked scene into the shown plan
// and takes it away again. The bundle loader adds it to the scene's "BakedScene" root (made when
// the scene has none: CustomScene) and hands it the scene and the bundle. On its first frame the
// baked scene becomes the active scene: its meshes get colliders on the plan's bound layer (15
// without a plan) so that objects can be placed on them, the plan switches to 3D, the toolbar and
// the quick buttons to their baked-plan sets, the sun goes out, and a 100 × 100 ground is laid at
// y −0.1 when the scene has no "Plane". It goes away when the user unloads it, a project starts
// loading, a new room is made, or another baked plan starts downloading. While one exists there
// is no autosave. Lifecycle: OnStart (the steps above), OnDestroy (stops handling the events).

#include <memory>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

namespace engine {
class Scene;
}

namespace DuduverudIzeriv {

struct BundleContainer;

class BakedPlanManager : public MonoSingleton<BakedPlanManager> {
 public:
  static constexpr int kDefaultColliderLayer = 15;

  void SetScene(engine::Scene* scene) { m_scene = scene; }
  engine::Scene* GetScene() const;
  void SetBundleContainer(std::shared_ptr<BundleContainer> bc) { m_bc = std::move(bc); }
  bool CustomScene = false;

  // Adds the manager to a loaded baked scene's root (the bundle loader's hook).
  static BakedPlanManager* Attach(engine::SceneObject& bakedScene, bool isCustomScene,
                                  std::shared_ptr<BundleContainer> bc);

  void UnloadBakedPlan();
  // "StartPoint": a direct child, else a root object of the scene of that name or a direct child
  // of one; none when absent.
  engine::Transform* GetStartPoint() const;
  void InitColliders(bool uploadMeshData);
  void CreateDefaultPlane();
  void RefreshMaterials();
  void SetAsActiveScene();
  static void SetAsActiveDefauleScene();
  void ResetSettings();
  void RemoveCallbacks();
  // The layer InitColliders puts meshes on.
  static int ColliderLayer();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Transform* FindNamed(const char* name) const;

  engine::Scene* m_scene = nullptr;
  std::shared_ptr<BundleContainer> m_bc;
  engine::Subscription deserializeStart_, createRoom_, startLoading_;
  bool unloading_ = false;
};

}  // namespace DuduverudIzeriv
