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

  ItemTextSizeFitter() = default;
  // A copy made with its list item takes the settings; it subscribes to its own view at its start.
  ItemTextSizeFitter(const ItemTextSizeFitter& other)
      : engine::Component(other),
        title(other.title),
        titleSizeFitter(other.titleSizeFitter),
        defaultTitleHeight(other.defaultTitleHeight) {}
  ItemTextSizeFitter& operator=(const ItemTextSizeFitter&) = delete;

  void ShowFullTitle();
  void HideFullTitle();

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Subscription show_, hide_;
};

}  // namespace DuduverudIzeriv
