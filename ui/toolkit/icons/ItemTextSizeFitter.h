#pragma once
// ItemTextSizeFitter: shows a list item's full title while its view asks for it. Uses OnStart
// (finds the view on its object and subscribes; the subscriptions end with the component).
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/icons/IItemTextSizeFitter.h"

namespace DuduverudIzeriv {

class ItemTextSizeFitter : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::ContentSizeFitter> titleSizeFitter;
  float defaultTitleHeight = 0;  // 0 leaves the title's height alone

  void ShowFullTitle();
  void HideFullTitle();

 protected:
  void OnStart() override;

 private:
  engine::Subscription show_, hide_;
};

}  // namespace DuduverudIzeriv
