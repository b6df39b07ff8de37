#include "plan/PlanInstaller.h"

#include "core/base/Provider.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "plan/BindingManager.h"
#include "plan/PlanManager.h"
#include "plan/PlanRecordSettings.h"
#include "scene/handles/IObjectsBinding.h"

namespace DuduverudIzeriv {

namespace {

// The handles switch object binding off while they drag and on again after, on the binding
// manager in force.
class ObjectsBindingSwitch final : public IObjectsBinding {
 public:
  void SetEnableObjectsBidning(bool enable) override { BindingManager::SetEnableObjectsBidning(enable); }
};

}  // namespace

PlanManager& InstallPlan(StartScene&) {
  engine::SceneObject* object = engine::SceneObject::Create("PlanManager");
  // The walking mesh of the plan's floors, rebuilt when a figure is given a walk; the figures
  // find their way on it. Made first: the manager takes the surface it finds at its creation.
  object->AddComponent<engine::NavMeshSurface>();
  auto* plan = object->AddComponent<PlanManager>();
  // The plan's switches that projects record.
  object->AddComponent<PlanRecordSettings>()->plan = plan;
  // The user's snapping switches for walls and nodes and for objects.
  object->AddComponent<BindingManager>();
  static ObjectsBindingSwitch binding;
  Provider<IObjectsBinding>::Set([]() -> IObjectsBinding* { return BindingManager::inst.Exists() ? &binding : nullptr; });
  return *plan;
}

}  // namespace DuduverudIzeriv
