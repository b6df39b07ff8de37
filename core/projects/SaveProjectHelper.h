#pragma once
// SaveProjectHelper: on a text input: saves its plan under the typed name into the plan's settings
// store (the cloud while logged in), and shows a name the user confirmed overwriting in the cloud.
// Lifecycle: OnStart (cloud client, its OnSave event, the input), OnDestroy.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"

namespace DuduverudIzeriv {

class PlanManager;
class RoomManagerNetController;

class SaveProjectHelper : public engine::Component {
 public:
  engine::Handle<PlanManager> roomManager;
  engine::Handle<RoomManagerNetController> roomManagerNetController;  // the first one when not set
  engine::Handle<engine::ui::InputField> inputField;                  // its own when not set

  // False when nothing was stored (no manager, or the store refused).
  bool ByProjectName();
  void Rename(const std::string& projectName);

 protected:
  void OnStart() override;
  void OnDestroy() override { rename_.Reset(); }

 private:
  engine::Subscription rename_;
};

}  // namespace DuduverudIzeriv
