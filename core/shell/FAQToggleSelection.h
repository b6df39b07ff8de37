#pragma once
// FAQToggleSelection: which slide of the help panel is current; the arrows walk the slides.
// Lifecycle: OnStart (collects the toggles).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class FAQPanelEnter;
class FAQToggleItem;

class FAQToggleSelection : public engine::Component {
 public:
  engine::Handle<FAQPanelEnter> faqPanel;
  std::vector<engine::Handle<FAQToggleItem>> items;  // active toggles on and below it, in order
  engine::Handle<FAQToggleItem> currentItem;

  void InitItens();
  void SelectToggleItem(FAQToggleItem* item);
  // Ignored for an index at or beyond the number of toggles.
  void SelectToggleItem(int itemIndex);
  // 1: the slide before (the last from the first); any other: the one after, and past the last
  // the help closes and rewinds to the first.
  void SelectSlide(int side);
  // The left arrow shows exactly when the current item is not the first.
  void OnUdpateCurrentItem();

 protected:
  void OnStart() override { InitItens(); }
};

}  // namespace DuduverudIzeriv
