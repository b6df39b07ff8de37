#pragma once
// BakedPlanController: the bake window's logic. Orders a bake of the current plan from the REST
// server (with the platforms of the toggles and a check that the plan is not ordered already),
// passes an accepted order to the baking job, lists the user's bakes as tiles, opens one (by its
// bake id, then its name, then its scene address) and deletes one. Every server call carries the
// login token. Lifecycle: OnStart (the view's events, the platforms once), OnDestroy.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class BakedPlanModel;
class BakedPlanView;
class BakedPlanViewItem;
class BakingHttpClient;
class PlanManager;
class RoomManagerNetController;

class BakedPlanController : public engine::Component {
 public:
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  engine::Handle<BakedPlanView> bakedPlanView;
  engine::Handle<BakedPlanModel> bakedPlanModel;
  engine::Handle<BakingHttpClient> bakingHttpClient;
  engine::Handle<PlanManager> pmgr;
  bool testPermissions = false;  // an accepted order is not passed on to the baking job
  std::function<void()> onDeleteCallback;  // the pending delete action; at most one

  void CheckPermission();
  void GetScenes();
  void OnDeleteBakedPlan(BakedPlanViewItem* tile);
  void DeleteScene();
  void OnSelectItem(BakedPlanViewItem* tile);
  void StartBakedPlan(BakedPlanViewItem* tile);
  void StartBakedPlan(const std::string& planName);
  void MakeBakedPlan(const std::string& bakedPlanId);
  void OnUpdatePlatformList();
  void CancelBaking() {}
  void GetNotCompletedBakedPlans();

  // The order answer and its failure, and the list answer.
  void OnPermissionResult(const std::string& body);
  void OnPermissionResultError(long code, const std::string& error);
  void OnListScenesResult(const std::string& body);

  // Bytes as two-digit upper-case hexadecimal values joined by "-".
  static std::string ToHexDashed(const std::vector<std::uint8_t>& bytes);

 protected:
  void OnStart() override;
  void OnDestroy() override;
  // The plan manager's current project name.
  virtual std::string CurrentProjectName() const;

 private:
  engine::Task CheckPermissionForBakedPlan(std::string projectId, bool checkId);
  engine::Task GetScenesTask();
  engine::Task DeleteSceneTask(std::string sceneName);
};

}  // namespace DuduverudIzeriv
