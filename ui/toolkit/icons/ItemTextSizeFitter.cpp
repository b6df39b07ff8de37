/*
 * Switches a title's ContentSizeFitter on and off when the item view on the same object raises its
 * two events. Without such a view nothing is subscribed, and the two methods act only when called
 * directly.
 */
#include "ui/toolkit/icons/ItemTextSizeFitter.h"

namespace DuduverudIzeriv {

void ItemTextSizeFitter::OnStart() {
  IItemTextSizeFitter* _itemTextSizeFitter = GetComponent<IItemTextSizeFitter>();
  if (!_itemTextSizeFitter) return;
  hide_ = _itemTextSizeFitter->onHideFullTitle.Subscribe(engine::Delegate<void()>(this, &ItemTextSizeFitter::HideFullTitle));
  show_ = _itemTextSizeFitter->onShowFullTitle.Subscribe(engine::Delegate<void()>(this, &ItemTextSizeFitter::ShowFullTitle));
}

void ItemTextSizeFitter::OnCloned(const engine::CloneMap& map) {
  // Remapped so that a copy resizes its own title and not the original's.
  title = map.Remap(title);
  titleSizeFitter = map.Remap(titleSizeFitter);
}

void ItemTextSizeFitter::ShowFullTitle() {
  if (engine::ui::ContentSizeFitter* fitter = titleSizeFitter.Get()) fitter->SetEnabled(true);
}

void ItemTextSizeFitter::HideFullTitle() {
  // The fitter goes off first, so that it does not override the fixed height set below.
  if (engine::ui::ContentSizeFitter* fitter = titleSizeFitter.Get()) fitter->SetEnabled(false);
  if (defaultTitleHeight == 0) return;
  if (engine::ui::Text* text = title.Get())
    text->GetRectTransform().SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, defaultTitleHeight);
}

}  // namespace DuduverudIzeriv
