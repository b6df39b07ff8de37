// The help panel's parts: toggles, the slide selection, the arrows, the closing area, the panel
// popup and the slide container.
#include <algorithm>

#include "core/shell/FAQPanelEnter.h"
#include "core/shell/FAQScrollSlides.h"
#include "core/shell/FAQToggleGenerator.h"
#include "core/shell/FAQToggleItem.h"
#include "core/shell/FAQToggleSelection.h"
#include "core/shell/SlideObjectContainer.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

/* TOGGLES */

void FAQToggleItem::HighLight() {
  if (highLight.Exists()) highLight->SetActive(true);
  if (slide.Exists()) slide->SetActive(true);
}

void FAQToggleItem::Hide() {
  if (highLight.Exists()) highLight->SetActive(false);
  if (slide.Exists()) slide->SetActive(false);
}

void FAQToggleItem::OnPointerDown(engine::ui::PointerEventData&) {
  // The item does not light itself: going through the selection lets the previous item be hidden
  // first.
  if (auto* selection = GetComponentInParent<FAQToggleSelection>()) selection->SelectToggleItem(this);
}

/* SELECTION */

void FAQToggleSelection::InitItens() {
  items.clear();
  for (FAQToggleItem* item : GetComponentsInChildren<FAQToggleItem>(false)) items.emplace_back(item);
  // The first item becomes current at once, so a newly built set opens on its first slide.
  if (!items.empty()) SelectToggleItem(items.front().Get());
}

void FAQToggleSelection::SelectToggleItem(FAQToggleItem* item) {
  // Hiding comes before highlighting, so choosing the current item again leaves it visible. A null
  // item just clears the selection.
  if (currentItem.Exists()) currentItem->Hide();
  currentItem = item;
  if (item) item->HighLight();
  OnUdpateCurrentItem();
}

void FAQToggleSelection::SelectToggleItem(int itemIndex) {
  // An index outside the list leaves the selection as it is; with 3 items, 0 to 2 are accepted.
  if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= items.size()) return;
  SelectToggleItem(items[static_cast<std::size_t>(itemIndex)].Get());
}

// Side 1 steps back and any other value steps forward. With items 0, 1, 2, stepping back from 0
// wraps to 2, and stepping forward from 2 returns to 0 and closes the panel. A current item that
// is not in the list counts as position 0.
void FAQToggleSelection::SelectSlide(int side) {
  if (items.empty()) return;
  const auto found = std::find(items.begin(), items.end(), currentItem);
  const std::size_t i = found == items.end() ? 0 : static_cast<std::size_t>(found - items.begin());
  if (found != items.end() && currentItem.Exists()) currentItem->Hide();
  if (side == 1) {
    currentItem = items[i == 0 ? items.size() - 1 : i - 1];
  } else if (i + 1 == items.size()) {
    currentItem = items.front();
    if (faqPanel.Exists()) faqPanel->Hide();
  } else {
    currentItem = items[i + 1];
  }
  if (currentItem.Exists()) currentItem->HighLight();
  OnUdpateCurrentItem();
}

void FAQToggleSelection::OnUdpateCurrentItem() {
  if (!faqPanel.Exists()) return;
  // The left arrow is hidden on the first item and when there are no items, so the wrap backwards
  // is not offered there.
  faqPanel->ShowLeftButton(!items.empty() && currentItem != items.front());
}

/* ARROWS AND CLOSING AREA */

bool FAQScrollSlides::IsLeft() const { return GetSceneObject().GetName().find("LeftSlide") != std::string::npos; }

void FAQScrollSlides::OnStart() {
  // The colour is kept before any tint, since OnPointerExit puts back exactly this value.
  if (auto* image = GetComponent<engine::ui::Graphic>()) defaultColor = image->GetColor();
}

void FAQScrollSlides::OnPointerDown(engine::ui::PointerEventData&) {
  // 1 and 2 are the step directions that SelectSlide expects: back for the left arrow, forward for
  // the other.
  if (toggleSelection.Exists()) toggleSelection->SelectSlide(IsLeft() ? 1 : 2);
}

void FAQScrollSlides::OnPointerEnter(engine::ui::PointerEventData&) {
  if (auto* image = GetComponent<engine::ui::Graphic>()) image->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
}

void FAQScrollSlides::OnPointerExit(engine::ui::PointerEventData&) {
  if (auto* image = GetComponent<engine::ui::Graphic>()) image->SetColor(defaultColor);
}

void FAQExitHelper::OnPointerDown(engine::ui::PointerEventData&) {
  if (!panel.Exists()) return;
  engine::ui::Toggle* toggle = panel->GetComponentInChildren<engine::ui::Toggle>(false);
  engine::Log::Info(std::string("Hide next ") + (toggle && toggle->GetIsOn() ? "True" : "False"));
  panel->SetActive(false);
}

void FAQExitHelper::OnPointerEnter(engine::ui::PointerEventData&) {
  // The overlay goes off while the pointer is over the closing area and returns in OnPointerExit.
  if (fog.Exists()) fog->SetEnabled(false);
}

void FAQExitHelper::OnPointerExit(engine::ui::PointerEventData&) {
  if (fog.Exists()) fog->SetEnabled(true);
}

/* PANEL */

void FAQPanelEnter::OnStart() {
  if (!fAQToggleGenerator.Exists()) fAQToggleGenerator = FAQToggleGenerator::inst();
  // The delegate holds a handle instead of this, so an event that arrives after the panel is gone
  // does nothing. It is kept in loadedHandler_ because OnDestroy must remove the same delegate.
  engine::Handle<FAQPanelEnter> self(this);
  loadedHandler_ = engine::Delegate<void(bool)>([self](bool success) {
    if (self.Exists()) self->OnFaqLoaded(success);
  });
  if (fAQToggleGenerator.Exists()) fAQToggleGenerator->onFaqLoaded.Add(loadedHandler_);
  pdfHelpOnlinePath = HttpConfigController::TutorialPdf();
}

void FAQPanelEnter::OnDestroy() {
  if (fAQToggleGenerator.Exists() && loadedHandler_) fAQToggleGenerator->onFaqLoaded.Remove(loadedHandler_);
}

void FAQPanelEnter::Show() {
  showen = true;
  PopupPanel::Show();
}

void FAQPanelEnter::Hide() { PopupPanel::Hide(); }

// A failed load closes the panel and offers the manual, unless notOpenPdf is set. The flag is
// cleared after either result, so it silences one result at most.
void FAQPanelEnter::OnFaqLoaded(bool success) {
  if (!success) {
    Hide();
    if (!notOpenPdf) OpenPdfFAQ();
  }
  notOpenPdf = false;
}

void FAQPanelEnter::OpenPdfFAQ() {
  // The address is copied for the callback, which runs when the dialog's button is pressed and so
  // does not depend on this panel still existing.
  const std::string path = pdfHelpOnlinePath;
  engine::ui::DialogManager::ShowAlert("Руководство будет открыто в текущей вкладке. Убедитесь, что сохранили проект.",
                                       "Открыть", [path] { Utils::OpenUrl(path); }, "Внимание!");
}

void FAQPanelEnter::ShowByButton() {
  // The button opens the generator's default video address, not this panel.
  if (fAQToggleGenerator.Exists()) Utils::OpenUrl(fAQToggleGenerator->defaulYoutubeUrl);
}

void FAQPanelEnter::ShowLeftButton(bool show) {
  if (leftButton.Exists()) leftButton->SetActive(show);
}

void FAQPanelEnter::ShowAtStart(bool hide) { engine::Settings::SetInt(kAtStartKey, hide ? 1 : -1); }

void FAQPanelEnter::SetButtonImages(bool enabled) {
  // Only the image component is switched; the button object stays active. Missing buttons and
  // buttons without an image are passed over.
  for (const auto& button : buttons)
    if (button.Exists())
      if (auto* image = button->GetComponent<engine::ui::Graphic>()) image->SetEnabled(enabled);
}

void FAQPanelEnter::OnPointerEnter(engine::ui::PointerEventData&) { SetButtonImages(false); }
void FAQPanelEnter::OnPointerExit(engine::ui::PointerEventData&) { SetButtonImages(true); }

/* SLIDE CONTAINER */

void SlideObjectContainer::OpenYoutube() { Utils::OpenUrl(youtubeUrl); }

}  // namespace DuduverudIzeriv
