#include "constructors/modules/FurnitureModuleMenu.h"

#include "catalog/model/Size.h"
#include "constructors/cupboard/CupboardUi.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

namespace {

// Adds `handler` to the toggle's change event (the toggle may be absent).
void AddToggleHandler(const engine::Handle<engine::ui::Toggle>& toggle, std::function<void(bool)> handler) {
  if (engine::ui::Toggle* t = toggle.Get(); t && handler) t->onValueChanged.AddListener(std::move(handler));
}

// Makes `handler` the only handler of the field (the field may be absent).
void OnlyHandler(const engine::Handle<SizeValueInput>& field, std::function<void(float)> handler) {
  if (SizeValueInput* f = field.Get()) f->SetCallback(engine::Delegate<void(float)>(std::move(handler)), true);
}

// Shown and bound to its end of edit, raising nothing; a field being typed in keeps its text.
void ShowValue(const engine::Handle<SizeValueInput>& field, float value) {
  if (SizeValueInput* f = field.Get(); f && !f->IsFocused()) f->SetInput(value);
}

void ShowToggle(const engine::Handle<engine::ui::Toggle>& toggle, bool on) {
  if (engine::ui::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

}  // namespace

/* BINDING */

void FurnitureModuleMenu::SetTableTopToggleCallback(BoolHandler handler) {
  AddToggleHandler(tabletopToggle, std::move(handler));
}
void FurnitureModuleMenu::SetLegsToggleCallback(BoolHandler handler) {
  AddToggleHandler(legsToggle, std::move(handler));
}
void FurnitureModuleMenu::SetAppronToggleCallback(BoolHandler handler) {
  AddToggleHandler(apronToggle, std::move(handler));
}
void FurnitureModuleMenu::SetFacadesToggleCallback(BoolHandler handler) {
  AddToggleHandler(facdesToggle, std::move(handler));
}

void FurnitureModuleMenu::SetTabletopSizeCallbacks(FloatHandler height, FloatHandler depth) {
  OnlyHandler(tabletopHeight, std::move(height));
  OnlyHandler(tabletopDepth, std::move(depth));
}

void FurnitureModuleMenu::SetApronHeightCallback(FloatHandler handler) { OnlyHandler(apronHeight, std::move(handler)); }

void FurnitureModuleMenu::SetWallsWidthCallbacks(FloatHandler planks, FloatHandler walls, FloatHandler backWall) {
  OnlyHandler(plankThikness, std::move(planks));
  OnlyHandler(wallThikness, std::move(walls));
  OnlyHandler(backWallThikness, std::move(backWall));
}

void FurnitureModuleMenu::SetWallsToggleCallbacks(BoolHandler top, BoolHandler bottom, BoolHandler left,
                                                  BoolHandler right, BoolHandler back) {
  AddToggleHandler(topWallToggle, std::move(top));
  AddToggleHandler(bottomWallToggle, std::move(bottom));
  AddToggleHandler(leftkWallToggle, std::move(left));
  AddToggleHandler(rigthWallToggle, std::move(right));
  AddToggleHandler(backWallToggle, std::move(back));
}

void FurnitureModuleMenu::SetSizeCallback(const Size& size, std::function<void(const engine::Vector3&)> handler) {
  const engine::Handle<FurnitureModuleMenu> self(this);
  // Each field hands the whole size, with the other two fields as they stand.
  auto axis = [self, handler](int index) {
    return [self, handler, index](float value) {
      FurnitureModuleMenu* menu = self.Get();
      if (!menu || !handler) return;
      const ModuleSizeValues& s = menu->moduleSize;
      engine::Vector3 v(s.x.Exists() ? s.x->currentVal : 0, s.y.Exists() ? s.y->currentVal : 0,
                        s.z.Exists() ? s.z->currentVal : 0);
      (index == 0 ? v.x : index == 1 ? v.y : v.z) = value;
      handler(v);
    };
  };
  if (SizeValueInput* x = moduleSize.x.Get()) x->SetInput(size.width);
  if (SizeValueInput* y = moduleSize.y.Get()) y->SetInput(size.height);
  if (SizeValueInput* z = moduleSize.z.Get()) z->SetInput(size.length);
  OnlyHandler(moduleSize.x, axis(0));
  OnlyHandler(moduleSize.y, axis(1));
  OnlyHandler(moduleSize.z, axis(2));
}

void FurnitureModuleMenu::SetTitleText(const std::string& text, std::function<void(const std::string&)> handler) {
  engine::ui::InputField* field = title.Get();
  if (!field) return;
  field->SetTextWithoutNotify(text);
  if (handler) field->onEndEdit.AddListener(std::move(handler));
}

/* VALUES */

void FurnitureModuleMenu::SetParams(float tabletopHeightValue, float tabletopDepthValue, float apronHeightValue,
                                    float wallThiknessValue, float backWallThiknessValue, float plankThiknessValue) {
  ShowValue(tabletopHeight, tabletopHeightValue);
  ShowValue(tabletopDepth, tabletopDepthValue);
  ShowValue(apronHeight, apronHeightValue);
  ShowValue(wallThikness, wallThiknessValue);
  ShowValue(backWallThikness, backWallThiknessValue);
  ShowValue(plankThikness, plankThiknessValue);
}

void FurnitureModuleMenu::UpdateSize(float x, float y, float z) {
  ShowValue(moduleSize.x, x);
  ShowValue(moduleSize.y, y);
  ShowValue(moduleSize.z, z);
}

void FurnitureModuleMenu::SetToggles(bool tabletop, bool apron, bool legs, bool facades, bool top, bool bottom,
                                     bool left, bool right, bool back) {
  ShowToggle(tabletopToggle, tabletop);
  ShowToggle(apronToggle, apron);
  ShowToggle(legsToggle, legs);
  ShowToggle(facdesToggle, facades);
  ShowToggle(topWallToggle, top);
  ShowToggle(bottomWallToggle, bottom);
  ShowToggle(leftkWallToggle, left);
  ShowToggle(rigthWallToggle, right);
  ShowToggle(backWallToggle, back);
}

void FurnitureModuleMenu::InitMaterials(const std::vector<MaterialContainer*>& materials) {
  if (CustomMaterialsPanel* panel = moduleMaterialsPanel.Get()) panel->InitMaterialPanel(materials);
}

/* PANEL */

void FurnitureModuleMenu::SetActivePanel(bool active) {
  if (active)
    ShowPanel();
  else
    Hide();
}

void FurnitureModuleMenu::ShowPanel() {
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  Show();
}

void FurnitureModuleMenu::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    GetSceneObject().SetActive(true);
    animation->Show();
    return;
  }
  GetSceneObject().SetActive(true);
}

void FurnitureModuleMenu::Hide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    const engine::Handle<FurnitureModuleMenu> self(this);
    animation->Hide([self] {
      if (self.Exists()) self->GetSceneObject().SetActive(false);
    });
    return;
  }
  if (TexturesRightSlot::IsCurrentPanel(GetSceneObject()))
    TexturesRightSlot::HidePanel(GetSceneObject());
  else
    GetSceneObject().SetActive(false);
}

bool FurnitureModuleMenu::IsShown() const {
  if (const ShowHideAnimation* animation = showHideAnimation.Get()) return animation->IsShown();
  return GetSceneObject().ActiveSelf();
}

void FurnitureModuleMenu::ShowHide() {
  if (IsShown())
    Hide();
  else
    Show();
}

void FurnitureModuleMenu::OnStart() {
  if (!rectTransform.Exists()) rectTransform = engine::ui::RectTransform::Of(GetSceneObject());
}

void FurnitureModuleMenu::OnDisable() {
  if (ToggleButton* button = toggleButton.Get()) button->SetActive(false);
}

/* FACADE BLOCK */

void FMFacadeObjectMenu::SetHandleToggleCallback(bool isOn, std::function<void(bool)> handler) {
  engine::ui::Toggle* toggle = handleToggle.Get();
  if (!toggle) return;
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(isOn);
  if (handler) toggle->onValueChanged.AddListener(std::move(handler));
}

void FMFacadeObjectMenu::SetPecentValues(float width, std::function<void(float)> onWidth, float height,
                                         std::function<void(float)> onHeight) {
  if (SizeValueInput* x = percentValues.x.Get()) x->SetInput(width);
  if (SizeValueInput* y = percentValues.y.Get()) y->SetInput(height);
  OnlyHandler(percentValues.x, std::move(onWidth));
  OnlyHandler(percentValues.y, std::move(onHeight));
}

void FMFacadeObjectMenu::SetActive(bool active) { GetSceneObject().SetActive(active); }

bool FMFacadeObjectMenu::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

/* BUILDING */

FurnitureModuleMenu& CreateFurnitureModuleMenu(engine::SceneObject& canvas, TexturesItemsPanel* textures,
                                               ColorPickerPanel* colors) {
  namespace Ui = Cupboard::Ui;
  constexpr float width = 360;
  engine::SceneObject& root = CreateRightSlotPanel(canvas, "FurnitureModuleMenu", width);
  auto* menu = root.AddComponent<FurnitureModuleMenu>();
  Ui::Label(root, "Кухонный модуль", Ui::kPad, Ui::kPad, width - 2 * Ui::kPad, 18);
  const engine::Handle<FurnitureModuleMenu> self(menu);
  const float half = (width - 2 * Ui::kPad) / 2;
  auto finishButton = [&](const char* label, int index, bool save) {
    engine::SceneObject& b = Ui::ButtonRow(root, label, Ui::kPad + Ui::kRowHeight, half + 2 * Ui::kPad, [self, save] {
      if (self.Exists() && self->onFinish) self->onFinish(save);
    });
    engine::ui::RectTransform::Of(b)->SetAnchoredPosition(
        {Ui::kPad + half * static_cast<float>(index), -(Ui::kPad + Ui::kRowHeight)});
    engine::ui::RectTransform::Of(b)->SetSizeDelta({half - Ui::kGap, Ui::kRowHeight});
  };
  finishButton("Сохранить", 0, true);
  finishButton("Не сохранять", 1, false);

  float y = Ui::kPad + 2 * Ui::kRowHeight + Ui::kGap;
  auto next = [&y] { return y += Ui::kRowHeight; };
  menu->title = &Ui::TextRow(root, "Название", y, width);
  menu->moduleSize.x = &Ui::NumberRow(root, "Ширина", next(), width, false);
  menu->moduleSize.y = &Ui::NumberRow(root, "Высота", next(), width, false);
  menu->moduleSize.z = &Ui::NumberRow(root, "Глубина", next(), width, false);
  menu->tabletopToggle = &Ui::ToggleRow(root, "Столешница", next(), width, true);
  menu->tabletopHeight = &Ui::NumberRow(root, "Толщина столешницы", next(), width, false);
  menu->tabletopDepth = &Ui::NumberRow(root, "Свес столешницы", next(), width, false);
  menu->legsToggle = &Ui::ToggleRow(root, "Ножки", next(), width, true);
  menu->apronToggle = &Ui::ToggleRow(root, "Цоколь", next(), width, true);
  menu->apronHeight = &Ui::NumberRow(root, "Высота основания", next(), width, false);
  menu->facdesToggle = &Ui::ToggleRow(root, "Фасады", next(), width, true);
  menu->topWallToggle = &Ui::ToggleRow(root, "Верхняя стенка", next(), width, true);
  menu->bottomWallToggle = &Ui::ToggleRow(root, "Нижняя стенка", next(), width, true);
  menu->leftkWallToggle = &Ui::ToggleRow(root, "Левая стенка", next(), width, true);
  menu->rigthWallToggle = &Ui::ToggleRow(root, "Правая стенка", next(), width, true);
  menu->backWallToggle = &Ui::ToggleRow(root, "Задняя стенка", next(), width, true);
  menu->wallThikness = &Ui::NumberRow(root, "Толщина стенок", next(), width, false);
  menu->backWallThikness = &Ui::NumberRow(root, "Толщина задней стенки", next(), width, false);
  menu->plankThikness = &Ui::NumberRow(root, "Толщина полок", next(), width, false);
  menu->moduleMaterialsPanel = &Ui::MaterialRow(root, "Материалы", next(), width, textures, colors);

  // The selected facade's block, shown by the module manager for a facade or a box with a front.
  engine::SceneObject& facade = Ui::Block(root, "FMFacadeObjectMenu", next() + Ui::kGap, width, 3 * Ui::kRowHeight);
  auto* facadeMenu = facade.AddComponent<FMFacadeObjectMenu>();
  facadeMenu->handleToggle = &Ui::ToggleRow(facade, "Ручка", 0, width, false);
  facadeMenu->percentValues.x = &Ui::NumberRow(facade, "Ширина фасада, %", Ui::kRowHeight, width, true);
  facadeMenu->percentValues.y = &Ui::NumberRow(facade, "Высота фасада, %", 2 * Ui::kRowHeight, width, true);
  facade.SetActive(false);

  root.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv
