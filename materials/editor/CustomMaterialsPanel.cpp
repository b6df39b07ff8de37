/*
 * Lets the user choose one of an object's materials and hands it to a CustomMaterialItem for
 * editing, and also builds the view for both. InitMaterialPanel fills the list and selects the
 * first material; each selection goes through SetMaterialItem, which gives the item its callbacks
 * before binding the container. Those callbacks forward changes to the panel's ordinary or group
 * handlers, as its toggle stands at that moment. CreateCustomMaterialsPanel puts panel and item on
 * one object, connects the controls to the item's methods and returns the panel hidden.
 */
#include "materials/editor/CustomMaterialsPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "scene/materials/MaterialContainer.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"

namespace DuduverudIzeriv {

void CustomMaterialsPanel::InitMaterialPanel(const std::vector<MaterialContainer*>& materials, ColorPickerPanel* colors,
                                             TexturesItemsPanel* picker) {
  // Both windows are stored before the list is built, because building it selects the first
  // material at once and passes them to the item.
  colorPicker = colors;
  texturePicker = picker;
  InitMaterialPanel(materials);
}

void CustomMaterialsPanel::InitMaterialPanel(const std::vector<MaterialContainer*>& materials) {
  // Null materials are dropped before the names are made, so a position in the dropdown is always
  // the same position in materials_.
  materials_.clear();
  for (MaterialContainer* mc : materials)
    if (mc) materials_.emplace_back(mc);
  if (engine::ui::Dropdown* dropdown = materialsDropdawn.Get()) {
    dropdown->GetSceneObject().SetActive(!materials_.empty());
    dropdown->ClearOptions();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < materials_.size(); ++i) names.push_back(ListedMaterialName(materials_[i]->materialName, i));
    dropdown->AddOptions(names);
    // Set without notification, since the listener of an earlier call may still be attached; the
    // selection is made explicitly at the end.
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
    // The panel can be filled many times. Without this each call would add one more listener, and
    // a single choice would bind the material repeatedly.
    dropdown->onValueChanged.RemoveAllListeners();
    const engine::Handle<CustomMaterialsPanel> self(this);
    dropdown->onValueChanged.AddListener([self](int index) {
      if (self.Exists()) self->SetMaterialItem(index);
    });
  }
  if (!materials_.empty()) SetMaterialItem(0);
}

// Decides which set of the panel's callbacks hears a change. It is separate from the item's own
// group toggle, which decides whether an edit reaches the related surfaces. Without a toggle the
// ordinary set is used.
bool CustomMaterialsPanel::Group() const { return groupToggle.Exists() && groupToggle->GetIsOn(); }

// Does nothing without an item or a container. Callbacks and catalogue name are in place before
// the container is bound, so the item is complete once its rows are shown.
void CustomMaterialsPanel::SetMaterialItem(MaterialContainer* container) {
  CustomMaterialItem* item = materialItem.Get();
  if (!item || !container) return;
  item->colorPicker = colorPicker;
  const engine::Handle<CustomMaterialsPanel> self(this);
  item->SetCallbacks(
      [self](const engine::Color& c) {
        if (!self.Exists()) return;
        // The toggle is read when the change happens, not when the material was chosen, so
        // switching it takes effect without selecting again. The other three callbacks work the
        // same way, and an unset handler is skipped.
        const ColorChange& f = self->Group() ? self->onGroupColorChange : self->onColorChange;
        if (f) f(c);
      },
      [self](engine::Texture* t) {
        if (!self.Exists()) return;
        const TextureChange& f = self->Group() ? self->onGroupTextureChange : self->onTextureChange;
        if (f) f(t);
      },
      [self](const engine::Vector2& v) {
        if (!self.Exists()) return;
        const VectorChange& f = self->Group() ? self->onGroupChangeTiling : self->onChangeTiling;
        if (f) f(v);
      },
      [self](const engine::Vector2& v) {
        if (!self.Exists()) return;
        const VectorChange& f = self->Group() ? self->onGroupChangeOffset : self->onChangeOffset;
        if (f) f(v);
      });
  item->SetTexturesCatalogName(currentTexturesCatalogName);
  item->SetCustomMaterial(container, texturePicker.Get());
}

void CustomMaterialsPanel::SetMaterialItem(int index) {
  // Guards against an index that does not fit the current list. A material destroyed since the
  // list was made gives null below, and the other overload ignores it.
  if (index < 0 || index >= static_cast<int>(materials_.size())) return;
  SetMaterialItem(materials_[static_cast<std::size_t>(index)].Get());
}

void CustomMaterialsPanel::SetCallbacks(ColorChange color, TextureChange texture, VectorChange tiling,
                                        VectorChange offset) {
  onColorChange = std::move(color);
  onTextureChange = std::move(texture);
  onChangeTiling = std::move(tiling);
  onChangeOffset = std::move(offset);
}

// Supplying group handlers is also what makes the toggle visible. OnEnable clears them and hides
// it, so they have to be set after the panel is enabled, and again each time it is.
void CustomMaterialsPanel::SetGroupCallbacks(ColorChange color, TextureChange texture, VectorChange tiling,
                                             VectorChange offset) {
  onGroupColorChange = std::move(color);
  onGroupTextureChange = std::move(texture);
  onGroupChangeTiling = std::move(tiling);
  onGroupChangeOffset = std::move(offset);
  if (groupToggle.Exists()) groupToggle->GetSceneObject().SetActive(true);
}

// Starts with no group handlers, so those set for an earlier object are not called for the next
// one. The ordinary handlers are kept.
void CustomMaterialsPanel::OnEnable() {
  if (groupToggle.Exists()) groupToggle->GetSceneObject().SetActive(false);
  onGroupColorChange = nullptr;
  onGroupTextureChange = nullptr;
  onGroupChangeTiling = nullptr;
  onGroupChangeOffset = nullptr;
}

// The colour window is a separate object and would otherwise stay open, still routed to a material
// whose panel is gone from view.
void CustomMaterialsPanel::OnDisable() {
  ColorPickerPanel* window = colorPicker.Exists() ? colorPicker.Get() : ColorPickerPanel::Instance();
  if (window && window->IsShowen()) window->Hide();
}

// Shortens names that contain "Instance": "Wood (Instance)" becomes "Wood". Other names come back
// unchanged, so "Oak (dark)" keeps its bracket.
std::string CustomMaterialsPanel::TrimMaterialName(const std::string& name) {
  if (name.find("Instance") == std::string::npos) return name;
  // Cuts at the first bracket, so "Oak (dark) (Instance)" becomes "Oak". With no bracket the whole
  // name is taken and loses just its trailing spaces.
  std::string trimmed = name.substr(0, name.find('('));
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  return trimmed;
}

std::string CustomMaterialsPanel::ListedMaterialName(const std::string& name, std::size_t index) {
  const std::string trimmed = TrimMaterialName(name);
  // An empty name counts as blank too, as all_of is true for an empty range. The unsigned char
  // parameter matters because isspace is undefined for negative values, which the bytes of
  // non-Latin letters can be.
  const bool blank = std::all_of(trimmed.begin(), trimmed.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  // Nameless materials are numbered by their place in the list, counted from one: index 2 is
  // listed as "Материал 3".
  return blank ? "Материал " + std::to_string(index + 1) : trimmed;
}

// Objects already destroyed elsewhere are skipped, and the list is emptied so no dead handles
// remain in it.
void CustomMaterialsPanel::ClearPanel(std::vector<engine::Handle<engine::SceneObject>>& objects) {
  for (auto& o : objects)
    if (o.Exists()) engine::Object::Destroy(o.Get());
  objects.clear();
}

/* The panel's view */

namespace {

// Controls are made kRow - 4 = 30 high, which leaves a gap of 4 between rows. Vertical positions
// start at the top and become more negative going down.
constexpr float kWidth = 300, kPad = 10, kRow = 34;
const engine::Color kInk(0.1f, 0.1f, 0.1f, 1);

using form::Place;

engine::ui::Text& AddText(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                          float width) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, at, {width, kRow - 4});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 15;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  // Captions lie on top of buttons and the dropdown; if they took the pointer, clicks on the words
  // would not reach the control.
  label->SetRaycastTarget(false);
  return *label;
}

// A row object spanning the panel at `y`, holding its caption.
engine::SceneObject& AddRow(engine::SceneObject& parent, const char* name, const char* caption, float y) {
  engine::SceneObject& row = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(row, {0, y}, {kWidth, kRow});
  // The caption covers 10 to 120 across, and the controls in a row begin at 125.
  AddText(row, "Caption", caption, {kPad, -2}, 110);
  return row;
}

// Takes any callable that the click event accepts, so plain lambdas and the guarded handlers made
// in CreateCustomMaterialsPanel both fit.
template <class F>
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* name, const char* label, engine::Vector2 at,
                               float width, F onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  button.SetName(name);
  Place(button, at, {width, kRow - 4});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  return button;
}

engine::ui::InputField& AddInput(engine::SceneObject& parent, const char* name, engine::Vector2 at, float width) {
  return form::AddInput(parent, name, at, {width, kRow - 4}, kInk);
}

// A row's slider: its track from the caption's end, showing its fill and knob, and its value at
// the row's right end.
engine::ui::Slider& AddSlider(engine::SceneObject& row) {
  // The track is 300 - 125 - 10 - 40 - 6 = 119 wide and runs from 125 to 244; the number takes 250
  // to 290, ending at the panel's padding.
  constexpr float kValueWidth = 40, kGap = 6;
  engine::SceneObject& o = engine::ui::CreateUIObject("Slider", &row.GetTransform());
  Place(o, {125, -8}, {kWidth - 125 - kPad - kValueWidth - kGap, 18});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  auto* slider = o.AddComponent<engine::ui::Slider>();
  engine::ui::Text& value = AddText(row, "SliderValue", {}, {kWidth - kPad - kValueWidth, -2}, kValueWidth);
  value.alignment = engine::ui::TextAnchor::MiddleRight;
  value.fontSize = 14;
  // The attached label takes care of the number beside the track, shown with two decimals, so the
  // code that creates a slider need not update it.
  LabelledSlider::Attach(o, &value).decimals = 2;
  return *slider;
}

engine::ui::Image& AddSwatch(engine::SceneObject& button) {
  engine::SceneObject& o = engine::ui::CreateUIObject("Swatch", &button.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  // Anchor and pivot are both at the middle of the right edge, so the swatch stays 4 inside that
  // edge whatever the button's width.
  rect->SetAnchorMin({1, 0.5f});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({1, 0.5f});
  rect->SetAnchoredPosition({-4, 0});
  rect->SetSizeDelta({22, 22});
  auto* image = o.AddComponent<engine::ui::Image>();
  // Lets a click on the swatch go through to the button beneath it.
  image->SetRaycastTarget(false);
  return *image;
}

}  // namespace

// Rows are laid from top to bottom with y as the running position, lowered by kRow after each one.
// A row that may be hidden later still takes its place, since positions are worked out once, here.
CustomMaterialsPanel& CreateCustomMaterialsPanel(engine::SceneObject& canvas, ColorPickerPanel* colors,
                                                 std::function<void()> onBack) {
  engine::SceneObject& panelObject = CreateRightSlotPanel(canvas, "CustomMaterialsPanel", kWidth);
  auto* panel = panelObject.AddComponent<CustomMaterialsPanel>();
  auto* item = panelObject.AddComponent<CustomMaterialItem>();
  panel->rootPanel = &panelObject;
  panel->materialItem = item;
  panel->colorPicker = colors;
  // The item gets the colour window now as well, so it can be used before the panel has selected a
  // material; SetMaterialItem sets it again.
  item->colorPicker = colors;
  // Listeners keep this handle and not the pointer, so an event that arrives after the item is
  // destroyed is ignored.
  const engine::Handle<CustomMaterialItem> it(item);
  // Turns a method of the item without arguments into a click handler that first checks that the
  // item still exists. Controls that pass a value have their own lambdas below.
  auto call = [it](void (CustomMaterialItem::*op)()) {
    return [it, op] {
      if (it.Exists()) (it.Get()->*op)();
    };
  };

  // The text is a placeholder until a material is bound. The width is 300 - 20 - 80 = 200, so the
  // title ends at 210 and leaves 8 before the back button at 218.
  item->title = &AddText(panelObject, "Title", "Материал", {kPad, -kPad}, kWidth - 2 * kPad - 80);
  AddButton(panelObject, "Назад", "Назад", {kWidth - kPad - 72, -kPad}, 72, [onBack] {
    if (onBack) onBack();
  });
  float y = -kPad - kRow;

  // The materials of the object.
  engine::SceneObject& dropdownObject = engine::ui::CreateUIObject("Materials", &panelObject.GetTransform());
  Place(dropdownObject, {kPad, y}, {kWidth - 2 * kPad, kRow - 4});
  dropdownObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
  panel->materialsDropdawn = dropdownObject.AddComponent<engine::ui::Dropdown>();
  // The dropdown writes the chosen name into this label, which is why it starts empty.
  panel->materialsDropdawn->captionText = &AddText(dropdownObject, "Label", "", {6, 0}, kWidth - 2 * kPad - 12);
  y -= kRow;

  engine::SceneObject& textureButton =
      AddButton(panelObject, "Texture", "Текстура", {kPad, y}, kWidth - 2 * kPad, call(&CustomMaterialItem::SelectTexture));
  {
    engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &textureButton.GetTransform());
    auto* rect = engine::ui::RectTransform::Of(icon);
    rect->SetAnchorMin({1, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetPivot({1, 0.5f});
    rect->SetAnchoredPosition({-4, 0});
    rect->SetSizeDelta({26, 26});
    item->texture = icon.AddComponent<engine::ui::Image>();
    // The icon lies on the button and must not catch its clicks.
    item->texture->SetRaycastTarget(false);
  }
  y -= kRow;
  engine::SceneObject& colorButton =
      AddButton(panelObject, "Color", "Цвет", {kPad, y}, kWidth - 2 * kPad, call(&CustomMaterialItem::SelectColor));
  item->color = &AddSwatch(colorButton);
  y -= kRow;

  // Tiling, offset and angle.
  const float half = (kWidth - 125 - kPad - 6) / 2;
  {
    engine::SceneObject& row = AddRow(panelObject, "Tiling", "Масштаб", y);
    item->tilingX = &AddInput(row, "X", {125, -2}, half);
    // Each field is (300 - 125 - 10 - 6) / 2 = 79.5 wide. The first covers 125 to 204.5, the
    // second 210.5 to 290, with a gap of 6 between them.
    item->tilingY = &AddInput(row, "Y", {131 + half, -2}, half);
    // Listens for the end of editing, so an unfinished text such as "1," is not applied while it
    // is being typed.
    item->tilingX->onEndEdit.AddListener([it](const std::string& t) {
      if (it.Exists()) it->ChangeTilingX(t);
    });
    item->tilingY->onEndEdit.AddListener([it](const std::string& t) {
      if (it.Exists()) it->ChangeTilingY(t);
    });
    y -= kRow;
  }
  {
    engine::SceneObject& row = AddRow(panelObject, "Offset", "Смещение", y);
    item->offsetX = &AddInput(row, "X", {125, -2}, half);
    item->offsetY = &AddInput(row, "Y", {131 + half, -2}, half);
    item->offsetX->onEndEdit.AddListener([it](const std::string& t) {
      if (it.Exists()) it->ChangeOffsetX(t);
    });
    item->offsetY->onEndEdit.AddListener([it](const std::string& t) {
      if (it.Exists()) it->ChangeOffsetY(t);
    });
    y -= kRow;
  }
  {
    engine::SceneObject& row = AddRow(panelObject, "Angle", "Поворот", y);
    item->angleInput = &AddInput(row, "Value", {125, -2}, half);
    // Goes to SetAngle, where an emptied field means 0; the tiling and offset fields ignore such a
    // text.
    item->angleInput->onEndEdit.AddListener([it](const std::string& t) {
      if (it.Exists()) it->SetAngle(t);
    });
    y -= kRow;
  }

  // Surface values.
  {
    engine::SceneObject& row = AddRow(panelObject, "Metallic", "Металл", y);
    // The row object is handed to the item so that ShowRows can hide caption and slider together
    // when the material lacks the property.
    item->containerMetallic = &row;
    item->metallic = &AddSlider(row);
    // Fires for changes made by the user; UpdateItem sets the slider without notification, so
    // showing a material does not write back to it.
    item->metallic->onValueChanged.AddListener([it](float v) {
      if (it.Exists()) it->ChangeMetallicValue(v);
    });
    y -= kRow;
  }
  {
    engine::SceneObject& row = AddRow(panelObject, "Smoothness", "Отражение", y);
    item->containerSmoothness = &row;
    item->smoothness = &AddSlider(row);
    item->smoothness->onValueChanged.AddListener([it](float v) {
      if (it.Exists()) it->ChangeSmoothnessValue(v);
    });
    y -= kRow;
  }
  {
    engine::SceneObject& row = AddRow(panelObject, "Emission", "Свечение", y);
    item->containerEmission = &row;
    engine::SceneObject& button =
        AddButton(row, "Select", "Цвет", {125, -2}, kWidth - 125 - kPad, call(&CustomMaterialItem::SelectEmission));
    // The item paints this swatch itself, both on refresh and whenever a new emission colour comes
    // in.
    item->emissionColor = &AddSwatch(button);
    y -= kRow;
  }
  {
    engine::SceneObject& row = AddRow(panelObject, "Transparency", "Прозрачность", y);
    // No row handle is given to the item here, so this row stays visible for every material.
    item->transparency = &AddSlider(row);
    item->transparency->onValueChanged.AddListener([it](float v) {
      if (it.Exists()) it->ChangeTranparent(v);
    });
    y -= kRow;
  }
  // Width for three buttons with two gaps of 6: (300 - 20 - 12) / 3, about 89.3.
  const float third = (kWidth - 2 * kPad - 12) / 3;
  AddButton(panelObject, "FlipX", "Отразить X", {kPad, y}, (kWidth - 2 * kPad - 6) / 2, call(&CustomMaterialItem::FlipX));
  // Two buttons of 137 share the line: the first covers 10 to 147, the second 153 to 290.
  AddButton(panelObject, "FlipY", "Отразить Y", {kPad + (kWidth - 2 * kPad + 6) / 2, y}, (kWidth - 2 * kPad - 6) / 2,
            call(&CustomMaterialItem::FlipY));
  y -= kRow;

  // The group toggle: shown when the surface has related ones.
  {
    engine::SceneObject& row = engine::ui::CreateUIObject("Group", &panelObject.GetTransform());
    Place(row, {0, y}, {kWidth, kRow});
    engine::SceneObject& box = CreateLabelledButton(row, "Ко всем связанным", {}, {0, 1});
    box.SetName("Toggle");
    Place(box, {kPad, -2}, {kWidth - 2 * kPad, kRow - 4});
    auto* toggle = box.AddComponent<engine::ui::Toggle>();
    engine::SceneObject& mark = engine::ui::CreateUIObject("On", &box.GetTransform());
    auto* markRect = engine::ui::RectTransform::Of(mark);
    // Anchors at opposite corners with a zero size delta stretch the mark over the whole box, so
    // the toggle shows its state by tinting its background.
    markRect->SetAnchorMin({0, 0});
    markRect->SetAnchorMax({1, 1});
    markRect->SetSizeDelta({0, 0});
    // Drawn first and so behind the label; as a later sibling the mark would cover the words.
    mark.GetTransform().SetAsFirstSibling();
    auto* markImage = mark.AddComponent<engine::ui::Image>();
    markImage->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
    markImage->SetRaycastTarget(false);
    toggle->graphic = markImage;
    // ToggleGroup sets the toggle again without notification, so this listener does not call
    // itself in a loop.
    toggle->onValueChanged.AddListener([it](bool on) {
      if (it.Exists()) it->ToggleGroup(on);
    });
    item->containerToggle = &row;
    item->groupToggle = toggle;
    y -= kRow;
  }

  // Copy, paste and presets.
  AddButton(panelObject, "Pick", "Пипетка", {kPad, y}, third, call(&CustomMaterialItem::PickMaterial));
  AddButton(panelObject, "Copy", "Копировать", {kPad + third + 6, y}, third, call(&CustomMaterialItem::CopyMaterial));
  AddButton(panelObject, "Paste", "Вставить", {kPad + 2 * (third + 6), y}, third, call(&CustomMaterialItem::PasteMaterial));
  y -= kRow;
  // The button itself serves as the row that ShowRows switches, shown when the material has
  // metallic or smoothness.
  item->containerMaterialPressetButton = &AddButton(panelObject, "Preset", "Пресет материала", {kPad, y},
                                                    kWidth - 2 * kPad, call(&CustomMaterialItem::OnClickSelectPreset));
  // Hidden once everything is connected; whoever opens the panel activates it.
  panelObject.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
