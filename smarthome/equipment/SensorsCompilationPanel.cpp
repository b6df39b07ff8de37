/*
 * Fills the vendor drop-down, runs the equipment compilation for the selected vendor and prints
 * the resulting module names and cost into text labels. The controller passes the vendor to the
 * shared SensorsCompilation instance, rebuilds its templates, runs it and hands the result to the
 * panel. The plainer panel runs the same instance with whatever vendor and templates it already
 * holds. A missing widget or instance ends a call without a crash.
 */
#include "smarthome/equipment/SensorsCompilationPanel.h"

#include <algorithm>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "smarthome/equipment/SensorsCompilation.h"

namespace DuduverudIzeriv {

namespace {

// std::to_string writes six decimals, so 1250.5 arrives as "1250.500000" and leaves as "1250.5".
// For 1200 the zeros go only as far as the point, which is dropped next, so the whole part keeps
// its own zeros.
std::string CompilationPriceText(float value) {
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text.empty() ? "0" : text;
}

}  // namespace

void SensorsCompilationPanel::OnEnable() {
  if (engine::ui::Text* names = _devicesNames.Get()) names->GetSceneObject().SetActive(false);
}

// Clears the text first because AddItem appends. An empty list leaves the label blank without
// showing or hiding it.
void SensorsCompilationPanel::FillItems(const std::vector<std::string>& devicesNames) {
  engine::ui::Text* label = _devicesNames.Get();
  if (!label) return;
  label->SetText("");
  for (const std::string& name : devicesNames) AddItem(name);
}

void SensorsCompilationPanel::AddItem(const std::string& item) {
  engine::ui::Text* label = _devicesNames.Get();
  if (!label) return;
  label->SetText(label->GetText() + item + "\n");
  label->GetSceneObject().SetActive(true);
}

void SensorsCompilationPanel::FillVendors(std::vector<std::string>& vendors) {
  // Runs before the drop-down check, so the caller's list is filtered even when there is no
  // widget.
  std::erase_if(vendors, [](const std::string& v) { return v.empty(); });
  engine::ui::Dropdown* dropdown = _vendors.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(vendors);
  dropdown->RefreshShownValue();
}

std::string SensorsCompilationPanel::GetCurrentSelectedVendor() const {
  const engine::ui::Dropdown* dropdown = _vendors.Get();
  if (!dropdown) return {};
  const int index = dropdown->GetValue();
  // An emptied drop-down can still report index 0; with 0 options that fails the upper bound and
  // gives an empty name.
  if (index < 0 || index >= static_cast<int>(dropdown->options.size())) return {};
  return dropdown->options[static_cast<std::size_t>(index)].text;
}

void SensorsCompilationPanelController::OnStart() {
  SensorsCompilationPanel* panel = _sensorsCompilationPanel.Get();
  if (!panel) return;
  std::vector<std::string> vendors;
  if (FurnitureData* catalog = FurnitureData::inst()) vendors = catalog->GetSensorsUniqueVendors();
  panel->FillVendors(vendors);
  if (SensorsCompilation* compilation = SensorsCompilation::Instance()) {
    // Must follow FillVendors, which supplies the options this selection is read from.
    compilation->CurrentVendor(panel->GetCurrentSelectedVendor());
    compilation->InitActuatorsAndControllers();
  }
}

// On failure the panel is not touched, so an earlier result stays on screen.
void SensorsCompilationPanelController::CreateBestSoultion() {
  SensorsCompilation* compilation = SensorsCompilation::Instance();
  SensorsCompilationPanel* panel = _sensorsCompilationPanel.Get();
  if (!compilation || !panel) {
    engine::Log::Error("No solution");
    return;
  }
  // With no vendor to choose the empty vendor stands for every vendor.
  compilation->CurrentVendor(panel->GetCurrentSelectedVendor());
  compilation->InitActuatorsAndControllers();
  compilation->InitDevices();
  const std::optional<std::vector<std::string>> names = compilation->GetActuatorsList();
  if (!names || !compilation->BestSolution()) {
    engine::Log::Error("No solution");
    return;
  }
  // The names go in before the cost line, since FillItems would wipe it.
  panel->FillItems(*names);
  panel->AddItem(std::string(kPriceLine) + CompilationPriceText(compilation->BestSolution()->price));
}

void SensorsCompialtionPanel::GetCompilation() {
  SensorsCompilation* compilation = SensorsCompilation::Instance();
  if (!compilation) return;
  compilation->InitDevices();
  if (const std::optional<std::vector<std::string>> names = compilation->GetActuatorsList()) SetCompilation(*names);
}

// Replaces the whole text in one go, so repeated runs don't pile up.
void SensorsCompialtionPanel::SetCompilation(const std::vector<std::string>& names) {
  engine::ui::Text* list = solutionList.Get();
  if (!list) return;
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  list->SetText(text);
}

}  // namespace DuduverudIzeriv
