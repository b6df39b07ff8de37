#pragma once
// TemplateSelection: the popup that offers ready room templates for a new plan, one TemplateItem
// (a picture) each; confirming reports the chosen template's index. TemplateItem: a pointer press
// selects it in the popup among its parents.
// Lifecycle: OnStart collects the items in hierarchy order and selects the first.

#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class TemplateItem : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Handle<engine::ui::Graphic> highLight;
  engine::Handle<engine::ui::Image> icon;

  void HighLight() { SetHighlight(true); }
  void Hide() { SetHighlight(false); }
  // The icon's sprite texture; none without an icon or sprite.
  engine::Object* GetIconTexture() const;
  void OnPointerDown(engine::ui::PointerEventData& data) override;

 private:
  void SetHighlight(bool on);
};

class TemplateSelection : public PopupPanel {
 public:
  // Called with the template number when the user confirms.
  engine::Delegate<void(int)> onSelectTemplate;
  // Called with the chosen template's picture (none when it has none).
  std::function<void(engine::Object*)> onUpdateTemplate;
  std::vector<engine::Handle<TemplateItem>> items;
  engine::Handle<TemplateItem> currentItem;

  void Show() override;
  void Hide() override;
  void SelectTemplateItem(TemplateItem* item);
  // The confirm control: the current item's index (the item count when it is not listed), then hide.
  void HidePanel();
  // Collects the items (once; also done on the first frame).
  void CollectItems();

 protected:
  void OnStart() override { CollectItems(); }

 private:
  bool collected_ = false;
};

}  // namespace DuduverudIzeriv
