/*
 * Keeps the two snapping choices and forwards them to the plan UI host and the room manager. Wall
 * binding can be suspended and resumed around the stored choice, and a missing host is skipped.
 */
#include "plan/BindingManager.h"

#include "core/base/Provider.h"
#include "plan/IPlanViewHost.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

namespace {

void SetPlanUIBindings(bool enable) {
  if (IPlanViewHost* host = Provider<IPlanViewHost>::Get()) host->SetPlanUIBindings(enable);
}

}  // namespace

void BindingManager::OnStart() {
  inst = this;
  IPlanViewHost* host = Provider<IPlanViewHost>::Get();
  // The defaults differ: without a host wall binding starts off, without settings object binding
  // starts on.
  _enableWallBinding = host ? host->PlanUIBindingsEnabled() : false;
  const BindingSettings* settings = RoomManager::ObjectsBindingSettings();
  _enableObjectsBinding = settings ? settings->enabled : true;
}

void BindingManager::SetEnableWallBinding(bool enable) {
  _enableWallBinding = enable;
  SetPlanUIBindings(enable);
}

void BindingManager::EnableWallBinding() {
  if (_enableWallBinding) SetPlanUIBindings(true);
}

void BindingManager::DisableWallBinding() { SetPlanUIBindings(false); }

void BindingManager::SetEnableObjectsBinding(bool enable) {
  _enableObjectsBinding = enable;
  if (enable)
    EnableObjectsBinding();
  else
    DisableObjectsBinding();
}

// The room manager's flag means disable, so enabling passes false. The stored choice is untouched.
void BindingManager::EnableObjectsBinding() { RoomManager::DisableObjectsCollisionsAndObjectsBinding(false); }

void BindingManager::DisableObjectsBinding() { RoomManager::DisableObjectsCollisionsAndObjectsBinding(true); }

void BindingManager::SetEnableObjectsBidning(bool enable) {
  BindingManager* manager = inst.Get();
  if (!manager) return;
  if (enable)
    manager->EnableObjectsBinding();
  else
    manager->DisableObjectsBinding();
}

}  // namespace DuduverudIzeriv
