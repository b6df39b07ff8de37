#pragma once
// OpenLinkHelper: a clickable text that opens its link in the system browser.
// Lifecycle: OnEnable enables the text element.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class OpenLinkHelper : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::Text> simpleText;
  std::string link;

  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnEnable() override;
};

}  // namespace DuduverudIzeriv
