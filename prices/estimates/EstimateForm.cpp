/*
 * Switches the estimate window between its five tabs and keeps the controls around them in step.
 * Each of the five tab methods first hides the other four views and then shows its own, skipping a
 * view whose handle or provider gives none. ShowEstimateFurnitures can also open the window, and
 * OnEnable, EstimateAll and ShowEstimateFurnitures work together so that the rows are filled once
 * and only when wanted. The alert line and the order controls move the edges of the tables as they
 * come and go.
 */
#include "prices/estimates/EstimateForm.h"

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"
#include "prices/estimates/EstimateAdditionalPartsView.h"
#include "prices/estimates/EstimateConstructorView.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/IEstimateSensorsTable.h"

namespace DuduverudIzeriv::Plan {

// The position of a text is cast straight to SortFurnituresType, so moving one here changes which
// sorting it selects.
const char* const EstimateForm::kSortTexts[8] = {
    "По умолчанию",           "По имени",           "По оси X (Слева направо)", "По оси X (Справа налево)",
    "По оси Z (Вперед)",      "По оси Z (Назад)",   "По оси Y (Снизу вверх)",   "По оси Y (Сверху вниз)",
};

void EstimateForm::OnStart() { FillSortExportDataDropdown(); }

void EstimateForm::OnEnable() {
  // The tabs the company's flags show or hide were switched while the window was closed: the row
  // lays out the shown ones again.
  if (engine::SceneObject* tab = sensorTab.Get())
    if (engine::Transform* row = tab->GetTransform().GetParent())
      if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(row->GetSceneObject()))
        engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  // The shop manager's online-order controls and alert come with the shops.
  if (!_inited) {
    // The first enabling only sets the flag and refreshes no tab.
    _inited = true;
    return;
  }
  // ShowEstimateFurnitures is opening the window and fills the tab itself after Show(); without
  // this return the rows would be built twice.
  if (opening_) return;
  // Only the furniture and repair tabs are refreshed; another open tab stays as it was.
  if (FurnitureTabShown())
    ShowEstimateFurnitures();
  else if (estimateRepairView.Exists() && estimateRepairView->ActiveSelf())
    ShowEstiamterepair();
}

void EstimateForm::OnUpdate() {
  PopupPanel::OnUpdate();  // Escape closes the window
  if (engine::ui::DialogManager* dialogs = engine::ui::DialogManager::InstanceOrNull(); dialogs && !dialogs->Toasts().empty())
    dialogs->WithdrawToasts(ExelManager::kPricesNotFoundText);
}

// Asks for the tab's own flag, which can stay set while the window above it is inactive.
bool EstimateForm::FurnitureTabShown() const {
  const EstimateFurnituresGroups* tab = estimateFurnitures.Get();
  return tab && tab->GetSceneObject().ActiveSelf();
}

void EstimateForm::HideSensors() {
  if (IEstimateSensorsTable* sensors = Provider<IEstimateSensorsTable>::Get()) sensors->Hide();
}

void EstimateForm::CloseRepair() {
  if (engine::SceneObject* repair = estimateRepairView.Get()) repair->SetActive(false);
}

void EstimateForm::HideConstructors() {
  if (EstimateConstructorView* view = estimateConstructorView.Get()) view->Hide();
}

void EstimateForm::HideAdditionalParts() {
  if (EstimateAdditionalPartsView* view = estimateAdditionalParts.Get()) view->Hide();
}

void EstimateForm::ShowEstimateFurnitures() {
  // Show() is called when either sign of an open window is missing.
  if (!GetSceneObject().ActiveInHierarchy() || !IsShowen()) {
    // OnEnable may run inside Show(), so the flag has to stand around the whole call.
    opening_ = true;
    Show();
    opening_ = false;
  }
  CloseRepair();
  HideSensors();
  HideConstructors();
  HideAdditionalParts();
  // Called even when the tab is already visible, because its Show() also refills the rows;
  // OnEnable and EstimateAll rely on that.
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get()) tab->Show();
}

// Unlike ShowEstimateFurnitures, this does not open the window; it only changes the tab within it.
void EstimateForm::ShowEstiamterepair() {
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get()) tab->Hide();
  HideSensors();
  HideConstructors();
  HideAdditionalParts();
  if (engine::SceneObject* repair = estimateRepairView.Get()) repair->SetActive(true);
}

void EstimateForm::ShowSensorsEstimate() {
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get()) tab->Hide();
  CloseRepair();
  HideConstructors();
  HideAdditionalParts();
  // The table is asked for at each call. Without a provider the other tabs are still hidden and
  // nothing takes their place.
  if (IEstimateSensorsTable* sensors = Provider<IEstimateSensorsTable>::Get()) sensors->Show();
}

void EstimateForm::ShowConstructorEstimate() {
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get()) tab->Hide();
  CloseRepair();
  HideSensors();
  HideAdditionalParts();
  if (EstimateConstructorView* view = estimateConstructorView.Get()) view->Show();
}

void EstimateForm::ShowAdditionalPartsEstimate() {
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get()) tab->Hide();
  CloseRepair();
  HideSensors();
  HideConstructors();
  if (EstimateAdditionalPartsView* view = estimateAdditionalParts.Get()) view->Show();
}

void EstimateForm::EstimateAll(bool estimate) {
  FurnitureData::estimateAll = estimate;
  // Both tests are needed: with the tab's own flag alone, changing the switch under a closed
  // window would open it. A closed window gets the new value at its next fill.
  if (FurnitureTabShown() && GetSceneObject().ActiveInHierarchy()) ShowEstimateFurnitures();
}

void EstimateForm::InitIncludeIconsToggle(bool isOn, std::function<void(bool)> callback) {
  engine::ui::Toggle* toggle = includeIconsInExportTabels.Get();
  if (!toggle) return;
  // Set before the listener is added, so that the starting value does not call the callback.
  toggle->SetIsOn(isOn);
  if (callback) toggle->onValueChanged.AddListener(std::move(callback));
}

void EstimateForm::SetOnlineOrderUI(bool active) {
  engine::SceneObject* controls = onlineOrderUI.Get();
  if (!controls) return;
  controls->SetActive(active);
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get())
    if (auto* rect = engine::ui::RectTransform::Of(tab->GetSceneObject())) {
      // Only the lower edge moves, to 80 with the controls and back to 20 without them; the
      // horizontal offset is kept.
      const engine::Vector2 offset = rect->GetOffsetMin();
      rect->SetOffsetMin({offset.x, active ? 80.0f : 20.0f});
    }
}

// An empty text clears and hides the line, any other shows it. Without an alert text object
// nothing changes, the tables' offset included.
void EstimateForm::SetAlertMessage(const std::string& text) {
  engine::ui::Text* alert = alertMessage.Get();
  if (!alert) return;
  if (text.empty()) {
    alert->SetText("");
    HideAlertMessage();
    return;
  }
  alert->SetText(text);
  ShowAlertMessage();
}

// Leaves the text alone, so hiding and showing again brings back the last message.
void EstimateForm::SetActiveAlertMessage(bool active) {
  if (active)
    ShowAlertMessage();
  else
    HideAlertMessage();
}

void EstimateForm::ShowAlertMessage() {
  if (engine::ui::Text* alert = alertMessage.Get()) alert->GetSceneObject().SetActive(true);
  // The top edge of the tables drops to -200, 30 units below the -170 that HideAlertMessage
  // restores. Change the two values together.
  if (engine::ui::RectTransform* tables = tablesPanel.Get()) tables->SetOffsetMax({0, -200});
}

void EstimateForm::HideAlertMessage() {
  if (engine::ui::Text* alert = alertMessage.Get()) alert->GetSceneObject().SetActive(false);
  if (engine::ui::RectTransform* tables = tablesPanel.Get()) tables->SetOffsetMax({0, -170});
}

void EstimateForm::SetActiveAdditionalPartsGroup(bool active) {
  if (engine::SceneObject* tab = additionalpartsTab.Get()) tab->SetActive(active);
}

// Switches this view alone; ShowAdditionalPartsEstimate is the one that also hides the other tabs.
void EstimateForm::SetActiveAdditionalPartsView(bool active) {
  if (EstimateAdditionalPartsView* view = estimateAdditionalParts.Get()) {
    if (active)
      view->Show();
    else
      view->Hide();
  }
}

void EstimateForm::OnSelectSorting(int index) {
  if (EstimateFurnituresGroups* tab = estimateFurnitures.Get()) {
    // The sorting goes in first, because Show() refills the rows with it. Show() also makes the
    // furniture tab active.
    tab->SortFurnitureExport(static_cast<SortFurnituresType>(index));
    tab->Show();
  }
}

SortFurnituresType EstimateForm::GetSorting() const {
  const engine::ui::Dropdown* dropdown = sortExportDataDropdown.Get();
  // Without a drop-down the answer is None.
  return dropdown ? static_cast<SortFurnituresType>(dropdown->GetValue()) : SortFurnituresType::None;
}

void EstimateForm::FillSortExportDataDropdown() {
  engine::ui::Dropdown* dropdown = sortExportDataDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(std::vector<std::string>(std::begin(kSortTexts), std::end(kSortTexts)));
  // Removed first, so that filling twice does not leave two listeners that each refill the rows on
  // one choice. Listeners added elsewhere go too.
  dropdown->onValueChanged.RemoveAllListeners();
  // The listener holds a handle, so a choice made after the window is destroyed does nothing.
  const engine::Handle<EstimateForm> self(this);
  dropdown->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->OnSelectSorting(index);
  });
}

}  // namespace DuduverudIzeriv::Plan
