#pragma once
// PricePanel: a label that shows a price text (the wardrobe constructor's price).

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class PricePanel : public MonoSingleton<PricePanel> {
 public:
  engine::Handle<engine::ui::Text> price;

  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void SetPrice(const std::string& text) {
    if (engine::ui::Text* label = price.Get()) label->SetText(text);
  }
};

}  // namespace DuduverudIzeriv
