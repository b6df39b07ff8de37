#pragma once
// TipsView: the tip pages, one shown at a time; it appears only while no popup is open and
// closes itself after `duration` seconds. TipItem: one page. Lifecycle: OnUpdate (timeout).
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class TipItem : public engine::Component {
 public:
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
};

class TipsView : public engine::Component {
 public:
  std::vector<engine::Handle<TipItem>> items;
  float duration = 8;
  float lastShow = 0;
  engine::Handle<TipItem> currentItem;
  int index = 0;
  engine::Event<> onCloseTips;

  // Hides every page.
  void Init();
  // Shows the view unless a popup is open.
  void Show();
  bool IsShown() const { return GetSceneObject().ActiveSelf(); }
  void SelectItem(int pageIndex);
  void SelectItem(TipItem* item);
  void ShowCurrentItem();
  void NextTip();
  void PreviousTip();
  void ClosePanel();

 protected:
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
