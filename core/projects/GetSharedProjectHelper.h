#pragma once
// GetSharedProjectHelper: the popup that opens a shared project by its link.
// Lifecycle: OnStart subscribes to the cloud client's share error; OnDestroy drops it.

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class RoomManagerNetController;
class RoomManager;

class GetSharedProjectHelper : public PopupPanel {
 public:
  // Links of this many characters or fewer are refused.
  static constexpr std::size_t kMaxInvalidLinkLength = 29;

  engine::Handle<RoomManagerNetController> roomManagerNetController;
  engine::Handle<RoomManager> roomManager;
  engine::Handle<engine::ui::InputField> link;

  void GetProject();
  void ProjectError();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription shareError_;
};

}  // namespace DuduverudIzeriv
