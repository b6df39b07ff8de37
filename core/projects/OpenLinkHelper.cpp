#include "core/projects/OpenLinkHelper.h"

#include "core/utils/Utils.h"

namespace DuduverudIzeriv {

void OpenLinkHelper::OnEnable() {
  if (engine::ui::Text* text = simpleText.Get()) text->SetEnabled(true);
}

void OpenLinkHelper::OnPointerClick(engine::ui::PointerEventData& /*data*/) {
  if (!link.empty()) Utils::OpenUrl(link);
}

}  // namespace DuduverudIzeriv
