/*
 * Finds presets by name, puts their values on a container or a material, and builds and runs the
 * list a user picks them from. A pick travels as text: a row's button reports its title, the
 * panel's callback passes it to the controller, and the controller looks the name up in its own
 * copy of the presets and hands on the whole preset. That copy is filled by ShowMaterialPresets,
 * so a pick finds nothing before the first showing. Where two presets share a name, the first one
 * wins in both lookups.
 */
#include "materials/MaterialPresets.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/MaterialsManager.h"
#include "materials/PanelRows.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "scene/materials/MaterialContainer.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

// Takes over only what the source material's shader has. A missing property leaves the field at
// its earlier value, so a second run over another material can mix the two. Name, icon, shader,
// brightness and transparency are not read.
void MaterialParamsPreset::FillPropertiesFromMaterial() {
  engine::Material* m = material.Get();
  if (!m) return;
  if (m->HasProperty("_Color")) albedoColor = m->GetColor();
  if (m->HasProperty("_Glossiness")) smoothness = m->GetFloat("_Glossiness");
  if (m->HasProperty("_Metallic")) metallic = m->GetFloat("_Metallic");
  if (m->HasProperty("_EmissionColor")) emissionColor = m->GetColor("_EmissionColor");
  // The albedo changes only when there is a main texture; the maps below are overwritten as soon
  // as the property exists, even if its texture is empty.
  if (engine::Texture* t = m->GetMainTexture()) albedo = t;
  if (m->HasProperty("_BumpMap")) normalMap = m->GetTexture("_BumpMap");
  if (m->HasProperty("_OcclusionMap")) occlusionMap = m->GetTexture("_OcclusionMap");
  if (m->HasProperty("_MetallicGlossMap")) metallicTexture = m->GetTexture("_MetallicGlossMap");
}

/* THE MANAGER */

const MaterialParamsPreset* MaterialPresetsManager::GetPreset(const std::string& name) const {
  if (!presets) return nullptr;
  auto it = std::find_if(presets->materialPresets.begin(), presets->materialPresets.end(),
                         [&](const MaterialParamsPreset& p) { return p.name == name; });
  // The pointer leads into the presets vector, so it must not be kept across a change to that
  // vector.
  return it == presets->materialPresets.end() ? nullptr : &*it;
}

void MaterialPresetsManager::ApplyMaterialPreset(const std::string& name, MaterialContainer* container) const {
  const MaterialParamsPreset* preset = GetPreset(name);
  // Checked before the first setter, so the container gets all four values or none.
  if (!preset || !container) return;
  container->SetColor(preset->albedoColor, false);
  container->SetMetallic(preset->metallic, false);
  container->SetSmoothness(preset->smoothness, false);
  container->SetTransparent(preset->transperent, false);
}

// The preset's separate transparency is not used here: a preset with colour alpha 1 and
// transparency 0.3 gives the material alpha 1.
void MaterialPresetsManager::ApplyMaterialPreset(const std::string& name, engine::Material* material) const {
  const MaterialParamsPreset* preset = GetPreset(name);
  if (!preset || !material) return;
  material->SetColor(preset->albedoColor);
  material->SetFloat("_Metallic", preset->metallic);
  material->SetFloat("_Glossiness", preset->smoothness);
}

/* ROWS */

void MaterialPresetItem::OnCreate() { BindButton(); }

// Runs from OnCreate and again from Init. Clearing the listeners first leaves exactly one, so a
// click reports once; it also drops listeners that others put on this button.
void MaterialPresetItem::BindButton() {
  auto* button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  // The listener holds a handle instead of the bare pointer, so a click after the row has gone
  // does nothing.
  const engine::Handle<MaterialPresetItem> self(this);
  button->onClick.AddListener([self] {
    if (self.Exists()) self->OnSelect();
  });
}

void MaterialPresetItem::Init(const std::string& name, engine::Texture* picture,
                              std::function<void(const std::string&)> select) {
  BindButton();
  if (engine::ui::RawImage* image = icon.Get()) image->SetTexture(engine::Handle<engine::Object>(picture), {64, 64});
  if (engine::ui::Text* text = title.Get()) text->SetText(name);
  select_ = std::move(select);
}

// The shown title is the key of the pick: text changed after Init changes which preset is found.
// The name is copied first, so a listener that rewrites the title does not alter what the callback
// receives.
void MaterialPresetItem::OnSelect() {
  const std::string name = title.Exists() ? title->GetText() : std::string();
  onSelect.Invoke(name);
  if (select_) select_(name);
}

/* THE LIST */

void MaterialPresetItemsPanel::FillPanel(const std::vector<MaterialParamsPreset>& presets,
                                         std::function<void(const std::string&)> onSelectPreset) {
  // Old rows go before the template is checked, so without a template the panel ends up empty
  // instead of showing stale presets.
  ClearPanel();
  engine::SceneObject* row = presetRowTemplate.Get();
  engine::SceneObject* parent = container.Exists() ? container.Get() : &GetSceneObject();
  if (!row) return;
  for (const MaterialParamsPreset& preset : presets) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*row, &parent->GetTransform());
    // The template is kept inactive, so its copy has to be switched on.
    copy->SetActive(true);
    auto* item = copy->GetComponent<MaterialPresetItem>();
    if (!item) continue;
    item->Init(preset.name, preset.icon.Get(), onSelectPreset);
    _items.emplace_back(item);
  }
}

void MaterialPresetItemsPanel::ShowPanel() { TexturesRightSlot::ShowCurrentPanel(GetSceneObject()); }

void MaterialPresetItemsPanel::HidePanel() { TexturesRightSlot::ShowPreviousPanel(); }

void MaterialPresetItemsPanel::ClearPanel() {
  // The handle check passes over rows that were already destroyed, for instance together with
  // their parent.
  for (const auto& item : _items)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  _items.clear();
}

engine::ui::RectTransform* MaterialPresetItemsPanel::GetRectTransform() {
  // Looked up on the first request and again whenever the kept handle no longer resolves.
  if (!_rectTranform.Exists()) _rectTranform = engine::ui::RectTransform::Of(GetSceneObject());
  return _rectTranform.Get();
}

void MaterialPresetItemsPanel::Show() {
  // The animation is optional; the object's active state is set with or without it.
  if (ShowHideAnimation* a = showHideAnimation.Get()) a->Show();
  GetSceneObject().SetActive(true);
}

void MaterialPresetItemsPanel::Hide() {
  if (ShowHideAnimation* a = showHideAnimation.Get()) a->Hide();
  GetSceneObject().SetActive(false);
}

// With an animation its own shown state decides the direction; without one the object's active
// flag is simply flipped.
void MaterialPresetItemsPanel::ShowHide() {
  if (ShowHideAnimation* a = showHideAnimation.Get()) {
    if (a->IsShown())
      Hide();
    else
      Show();
    return;
  }
  GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
}

/* THE CONTROLLER */

void MaterialPresetItemsController::ShowMaterialPresets(
    std::function<void(const MaterialParamsPreset&)> onSelectPresetCallback) {
  callback_ = std::move(onSelectPresetCallback);
  MaterialsManager* manager = MaterialsManager::Instance();
  // A copy, so presets changed later reach the list only at the next showing. With no manager or
  // no presets group the list becomes empty and the panel still opens.
  materialPresets = manager && manager->materialPresetsGroups ? manager->materialPresetsGroups->materialPresets
                                                              : std::vector<MaterialParamsPreset>{};
  MaterialPresetItemsPanel* panel = itemsPanel.Get();
  if (!panel) return;
  const engine::Handle<MaterialPresetItemsController> self(this);
  // Rows report through a handle to the controller, so rows that outlive it do nothing when
  // clicked.
  panel->FillPanel(materialPresets, [self](const std::string& name) {
    if (self.Exists()) self->OnSelectPreset(name);
  });
  panel->ShowPanel();
}

void MaterialPresetItemsController::OnSelectPreset(const std::string& name) {
  auto it = std::find_if(materialPresets.begin(), materialPresets.end(),
                         [&](const MaterialParamsPreset& p) { return p.name == name; });
  if (it == materialPresets.end()) return;
  const MaterialParamsPreset preset = *it;  // the callback may refill the list
  onSelectPreset.Invoke(preset);
  if (callback_) callback_(preset);
}

/* SET-UP */

MaterialPresetItemsController& CreateMaterialPresetsList(engine::SceneObject& canvas) {
  engine::SceneObject& panelObject = CreateRightSlotPanel(canvas, "MaterialPresetItemsPanel", PanelRows::kWidth);
  auto* panel = panelObject.AddComponent<MaterialPresetItemsPanel>();
  PanelRows::AddLabel(panelObject, "Title", "Материал", -PanelRows::kPad);
  engine::SceneObject& rows = engine::ui::CreateUIObject("Rows", &panelObject.GetTransform());
  PanelRows::Place(rows, -PanelRows::kPad - 30, 600);
  rows.AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 4;
  panel->container = &rows;
  // The row template: an icon, the title and the button that reports it.
  engine::SceneObject& row = engine::ui::CreateUIObject("PresetRow", &panelObject.GetTransform());
  PanelRows::Place(row, 0, 40);
  row.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  row.AddComponent<engine::ui::Button>();
  auto* item = row.AddComponent<MaterialPresetItem>();
  engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &row.GetTransform());
  PanelRows::Place(icon, -4, 32, 4, 32);
  auto* iconImage = icon.AddComponent<engine::ui::RawImage>();
  // Keeps the icon from catching the pointer, so a click on it still goes to the row's button.
  iconImage->SetRaycastTarget(false);
  item->icon = iconImage;
  item->title = &PanelRows::AddLabel(row, "Title", "", -8, 44, 24, 15);
  // Switched off before it becomes the template, so it never shows as an empty row of its own.
  row.SetActive(false);
  panel->presetRowTemplate = &row;
  engine::SceneObject& back = PanelRows::AddButton(panelObject, "Назад", -640);
  const engine::Handle<MaterialPresetItemsPanel> panelHandle(panel);
  back.AddComponent<engine::ui::Button>()->onClick.AddListener([panelHandle] {
    if (panelHandle.Exists()) panelHandle->HidePanel();
  });
  panelObject.SetActive(false);
  // The controller sits on an object of its own, outside the panel, so the panel's being inactive
  // does not affect it.
  engine::SceneObject& controllerObject = *engine::SceneObject::Create("MaterialPresetItemsController");
  auto* controller = controllerObject.AddComponent<MaterialPresetItemsController>();
  controller->itemsPanel = panel;
  return *controller;
}

}  // namespace DuduverudIzeriv
