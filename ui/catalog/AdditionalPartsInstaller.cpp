/*
 * Builds the object trees of the catalog's part and material choosers in code and wires their
 * components together. Each builder lays out blocks with fixed offsets, stores the labels, images
 * and inputs in the fields of the view it adds, and returns that view. Entries that are repeated
 * at run time are built once as inactive templates, which the views clone and fill later. Sizes
 * are shared between blocks, grid cells and rows, so a change to one usually needs the matching
 * change in the others.
 */
#include "ui/catalog/AdditionalPartsInstaller.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/catalog/BaseItemsPanel.h"
#include "ui/catalog/CatalogWidgets.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "materials/MaterialsPanel.h"
#include "ui/toolkit/icons/ItemTextSizeFitter.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/SizeStepButtons.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

const engine::Color kInk(0.12f, 0.12f, 0.15f, 1);
const engine::Color kField(0.94f, 0.95f, 0.97f, 1);

// The text takes no raycasts, so a click on a caption reaches the button or entry it lies on.
ui::Text& Label(SceneObject& parent, const std::string& name, Vector2 at, Vector2 size, int fontSize = 13) {
  SceneObject& o = form::Block(parent, name, at, size);
  auto* text = o.AddComponent<ui::Text>();
  text->fontSize = fontSize;
  text->alignment = ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  return *text;
}

// The offset is zero because the layout group of the parent places the row. Minimum and preferred
// height are set alike, so the row asks for its full height even when space is short.
SceneObject& Row(SceneObject& parent, const std::string& name, float width, float height) {
  SceneObject& o = form::Block(parent, name, {0, 0}, {width, height});
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = height;
  return o;
}

// A picture with its name under it; a click hands the name on.
BaseItemView& PictureEntry(SceneObject& parent, const std::string& name, Vector2 at, float side) {
  // With side 60 the block is 60 by 78: the picture takes 52 by 52 at (4, 4) and the name starts
  // at 58 and ends at 76, just inside the lower edge.
  SceneObject& o = form::Block(parent, name, at, {side, side + 18});
  o.AddComponent<ui::Image>()->SetColor(kField);
  auto* view = o.AddComponent<BaseItemView>();
  SceneObject& picture = form::Block(o, "Icon", {4, 4}, {side - 8, side - 8});
  view->icon = picture.AddComponent<ui::Image>();
  view->icon->SetRaycastTarget(false);
  picture.AddComponent<ItemSpriteLoader>();
  view->title = &Label(o, "Name", {2, side - 2}, {side - 4, 18}, 11);
  // The pointer over the entry shows its whole name; leaving it cuts the name back to one line.
  auto* nameFitter = view->title->GetSceneObject().AddComponent<ui::ContentSizeFitter>();
  nameFitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  // Off at first, so the name keeps its one-line height; the ItemTextSizeFitter below is handed
  // this fitter to work with. Its defaultTitleHeight has to equal the 18 given to the label above.
  nameFitter->SetEnabled(false);
  auto* fullName = o.AddComponent<ItemTextSizeFitter>();
  fullName->title = view->title.Get();
  fullName->titleSizeFitter = nameFitter;
  fullName->defaultTitleHeight = 18;
  return *view;
}

}  // namespace

// The two choosers are built first, because the entry templates made afterwards store pointers to
// them. AdditionalPartsGroupView::FillItems later clones one entry per group, and the entry clones
// the chooser that suits the group.
AdditionalPartsGroupView& BuildAdditionalPartsSection(SceneObject& parent, SceneObject& templates, float x, float y,
                                                      float width, const TransformInputMaker& makeTransformInput) {
  SceneObject& section = form::Block(parent, "AdditionalParts", {x, y}, {width, 260});
  auto* column = section.AddComponent<ui::VerticalLayoutGroup>();
  // Rows keep the heights their layout elements ask for instead of being stretched over the 260 of
  // the section.
  column->childForceExpandHeight = false;
  column->childControlWidth = false;
  column->spacing = 4;
  auto* view = section.AddComponent<AdditionalPartsGroupView>();
  view->content = ui::RectTransform::Of(section);

  // The drop-down chooser: the group's name over the list of its parts.
  SceneObject& dropdownObject = Row(templates, "AdditionalPartsDropdownView", width, 52);
  auto* dropdown = dropdownObject.AddComponent<AdditionalPartsDropdownView>();
  dropdown->title = &Label(dropdownObject, "Title", {0, 0}, {width, 20});
  SceneObject& list = form::Block(dropdownObject, "Parts", {0, 22}, {width, 28});
  list.AddComponent<ui::Image>()->SetColor(kField);
  auto* parts = list.AddComponent<CustomizeDropdown>();
  parts->captionText = &Label(list, "Caption", {6, 0}, {width - 12, 28});
  dropdown->partsDropdown = parts;
  // The clone is inactive like its template; AdditionalPartsItemView::CreateSelectionItem switches
  // it on after filling it.
  dropdownObject.SetActive(false);

  // The picture chooser: the group's name beside the chosen part's picture.
  SceneObject& imageObject = Row(templates, "AdditionalPartsImageView", width, 78);
  auto* image = imageObject.AddComponent<AdditionalPartsImageView>();
  image->title = &Label(imageObject, "Title", {0, 0}, {width - 80, 24});
  // The side of 60 makes an entry 78 high, which is the height of this row. For a width of 300 the
  // title ends at 220 and the picture runs from 224 to 284.
  image->icon = &PictureEntry(imageObject, "Icon", {width - 76, 0}, 60);
  imageObject.SetActive(false);

  // One group's entry: the chooser (put first), the model's offset, scale and rotation when
  // asked for, the anchor positions, the amount.
  auto makeEntry = [&](const char* name, bool withTransforms) -> AdditionalPartsItemView* {
    // The 60 is a starting height; the fitter below sets the real one from the rows that are
    // showing.
    SceneObject& entryObject = form::Block(templates, name, {0, 0}, {width, 60});
    auto* entryColumn = entryObject.AddComponent<ui::VerticalLayoutGroup>();
    entryColumn->childForceExpandHeight = false;
    entryColumn->childControlWidth = false;
    auto* fitter = entryObject.AddComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* entry = entryObject.AddComponent<AdditionalPartsItemView>();
    entry->dropdownTemplate = dropdown;
    entry->imageTemplate = image;
    if (withTransforms) {
      static const char* const kRows[3] = {"Position", "Scale", "Rotation"};
      // The order must follow kRows and the kind numbers of TransformInputMaker, since the index i
      // picks the name, the kind and the field together: 0 position, 1 scale, 2 rotation.
      engine::Handle<ITransformParamsInput>* slots[3] = {&entry->position, &entry->scale, &entry->rotation};
      for (int i = 0; i < 3; ++i) {
        SceneObject& row = Row(entryObject, kRows[i], width, 104);
        ITransformParamsInput& input = makeTransformInput(row, i);
        // AdditionalPartsItemView::SetTransforms switches on the inputs whose record is enabled
        // for the group; the others stay hidden.
        input.GetSceneObject().SetActive(false);
        *slots[i] = &input;
      }
    }
    SceneObject& anchors = Row(entryObject, "Anchors", width, 52);
    entry->anchorsPanel = &anchors;
    entry->anchorsTitle = &Label(anchors, "Title", {0, 0}, {width, 20});
    SceneObject& anchorList = form::Block(anchors, "Positions", {0, 22}, {width, 28});
    anchorList.AddComponent<ui::Image>()->SetColor(kField);
    auto* anchorDropdown = anchorList.AddComponent<ui::Dropdown>();
    anchorDropdown->captionText = &Label(anchorList, "Caption", {6, 0}, {width - 12, 28});
    entry->anchorsDropdown = anchorDropdown;
    // Shown by SetAnchorsDropdown when the part offers at least one anchor.
    anchors.SetActive(false);
    SceneObject& amount = Row(entryObject, "Amount", width, 30);
    Label(amount, "Caption", {0, 0}, {width * 0.5f, 30}).SetText("Количество");
    auto* input = amount.AddComponent<SizeValueInput>();
    input->ignoreMetrics = true;
    // The - and + buttons stand either side of the field.
    constexpr float kStep = 24, kStepRoom = kStep + 2;
    // For a width of 300 the caption ends at 150, the field runs from 176 to 266, and 26 are left
    // free on both sides for a button of 24 and its gap. The right button fits from a width of 260
    // up, where 0.8 of the width plus 52 reaches the edge.
    SceneObject& field = form::Block(amount, "Input", {width * 0.5f + kStepRoom, 0}, {width * 0.3f, 30});
    field.AddComponent<ui::Image>()->SetColor(kField);
    auto* text = field.AddComponent<ui::InputField>();
    text->textComponent = &Label(field, "Text", {6, 0}, {width * 0.3f - 12, 30});
    input->input = text;
    // Steps by one because the amount is a count of pieces; SetAmountInput cuts the value to an
    // int before it is stored.
    input->step = 1;
    input->roundTo = 0;
    AddStepButtons(*input, kStep, kField);
    // Stays hidden for a group without a price record; SetAmountInput decides that each time a
    // part is taken.
    amount.SetActive(false);
    entry->amountInput = input;
    entryObject.SetActive(false);
    return entry;
  };
  view->additionalPartsItemView = makeEntry("AdditionalPartsItemView", false);
  // Without a maker this field stays unset, and FillItems falls back to the plain entry even for
  // groups with transforms enabled.
  if (makeTransformInput) view->additionalPartsItemViewWithTransform = makeEntry("AdditionalPartsItemViewWithTransform", true);
  // Starts hidden. Showing it with groups set and no entries makes
  // AdditionalPartsGroupView::OnEnable fill it.
  section.SetActive(false);
  return *view;
}

// Makes two kinds of template for one grid: material entries and milling entries. Both are 74 by
// 104, so they can stand side by side in the same cells.
FurnitureMaterialsPanel& BuildMaterialsSection(SceneObject& parent, SceneObject& templates, float x, float y,
                                               float width) {
  SceneObject& section = form::Block(parent, "FurnitureMaterials", {x, y}, {width, 110});
  auto* row = section.AddComponent<ui::GridLayoutGroup>();
  // Must equal the size of the two entry templates below, as their inner blocks are placed for
  // exactly this cell.
  row->cellSize = {74, 104};
  row->spacing = {4, 4};
  auto* panel = section.AddComponent<FurnitureMaterialsPanel>();
  panel->container = ui::RectTransform::Of(section);
  SceneObject& entryObject = form::Block(templates, "FurnitureMaterialPresetItem", {0, 0}, {74, 104});
  entryObject.AddComponent<ui::Image>()->SetColor(kField);
  entryObject.AddComponent<ui::Button>();  // the entry's click opens the textures
  auto* entry = entryObject.AddComponent<FurnitureMaterialPresetItem>();
  // A margin of 7 on both sides centres the 60 wide picture in the cell of 74.
  SceneObject& picture = form::Block(entryObject, "Icon", {7, 4}, {60, 60});
  entry->image = picture.AddComponent<ui::Image>();
  entry->image->SetRaycastTarget(false);
  entry->title = &Label(entryObject, "Material", {2, 66}, {70, 18}, 10);
  // The two captions stack under the picture: 66 to 84 for the material, 84 to 102 for the
  // texture, inside the height of 104.
  entry->selectedPresetName = &Label(entryObject, "Texture", {2, 84}, {70, 18}, 10);
  entryObject.SetActive(false);
  // The panel is given the scene object here, but the component itself for the milling template
  // below.
  panel->materialItemTemplate = &entryObject;
  // The milling entry: the relief's picture over its title.
  SceneObject& millingObject = form::Block(templates, "FurnitureMillingPressetItem", {0, 0}, {74, 104});
  millingObject.AddComponent<ui::Image>()->SetColor(kField);
  millingObject.AddComponent<ui::Button>();  // the entry's click opens the milling pictures
  auto* milling = millingObject.AddComponent<FurnitureMillingPressetItem>();
  SceneObject& relief = form::Block(millingObject, "Icon", {7, 4}, {60, 60});
  milling->image = relief.AddComponent<ui::Image>();
  milling->image->SetRaycastTarget(false);
  milling->title = &Label(millingObject, "Title", {2, 66}, {70, 18}, 10);
  millingObject.SetActive(false);
  panel->millingItemTemplate = milling;
  section.SetActive(false);
  return *panel;
}

// Reuses the panel from CreateMaterialsPanel and changes what it lists by setting its row
// template. The row is a child of the panel, so it is destroyed along with it.
MaterialsPanel& BuildUpholsteryPanel(SceneObject& parent) {
  MaterialsPanel& panel = CreateMaterialsPanel(parent);
  // The three slots start at 6, 92 and 178 and are 82 wide, so the last ends at 260 within the row
  // of 280. Downwards they take 18 to 56 of 58. A fourth slot would not fit.
  constexpr float kWidth = 280, kHeight = 58, kSlot = 86;
  SceneObject& row = form::Block(panel.GetSceneObject(), "FurnitureGroupMaterialItem", {0, 0}, {kWidth, kHeight});
  auto* layout = row.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = kHeight;
  row.AddComponent<ui::Button>();  // the entry's click takes the variant
  auto* entry = row.AddComponent<FurnitureGroupMaterialItem>();
  SceneObject& backObject = form::Block(row, "Back", {0, 0}, {kWidth, kHeight});
  entry->back = backObject.AddComponent<ui::Image>();
  // The alpha starts at the dimmed level, so a fresh row does not look chosen.
  entry->back->SetColor(engine::Color(0.55f, 0.72f, 1, FurnitureGroupMaterialItem::kDimmed));
  entry->title = &Label(row, "Title", {6, 0}, {kWidth - 12, 18}, 12);
  for (int i = 0; i < 3; ++i) {
    SceneObject& slotObject = form::Block(row, "Material" + std::to_string(i), {6 + kSlot * i, 18}, {kSlot - 4, 38});
    auto* slot = slotObject.AddComponent<FurnitureMaterialItem>();
    SceneObject& picture = form::Block(slotObject, "Icon", {0, 2}, {34, 34});
    slot->image = picture.AddComponent<ui::Image>();
    slot->image->SetRaycastTarget(false);
    // Inside a slot the picture takes 34, and the texts start at 36 and are 46 wide, which ends
    // exactly at the slot's 82.
    slot->materialName = &Label(slotObject, "Material", {36, 0}, {kSlot - 40, 18}, 9);
    slot->textureName = &Label(slotObject, "Texture", {36, 18}, {kSlot - 40, 18}, 9);
    // Pushed in screen order, so the index in materials is the slot's place from the left.
    entry->materials.emplace_back(slot);
  }
  row.SetActive(false);
  panel.materialRowTemplate = &row;
  return panel;
}

AdditionalPartsPanel& BuildAdditionalPartsPanel() {
  SceneObject& o = catalog_widgets::RightEdgePanel("AdditionalPartsPanelCanvas", "AdditionalPartsPanel");
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.96f, 0.96f, 0.97f, 1));
  auto* panel = o.AddComponent<AdditionalPartsPanel>();
  panel->panelName = &Label(o, "Title", {14, 8}, {270, 30}, 16);
  SceneObject& close = form::Block(o, "CloseButton", {300, 8}, {32, 30});
  close.AddComponent<ui::Image>()->SetColor(engine::Color(0.8f, 0.7f, 0.7f, 1));
  Label(close, "Icon", {10, 0}, {20, 30}, 14).SetText("×");
  // The listener holds a handle rather than the pointer, so a click that comes after the panel is
  // destroyed does nothing.
  const engine::Handle<AdditionalPartsPanel> self(panel);
  close.AddComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->ShowPreviousPanel();
  });
  SceneObject& cards = form::Block(o, "Cards", {8, 46}, {324, 600});
  auto* grid = cards.AddComponent<ui::GridLayoutGroup>();
  // A card from PictureEntry with side 100 is 100 by 118, the size of the cell. Three columns with
  // two gaps of 6 take 312 of the 324 available.
  grid->cellSize = {100, 118};
  grid->spacing = {6, 6};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  panel->content = ui::RectTransform::Of(cards);
  SceneObject& templates = ui::CreateUIObject("Templates", &o.GetTransform());
  // The inactive parent hides the card template, so the card itself can stay active.
  templates.SetActive(false);
  panel->listItemTemplate = &PictureEntry(templates, "Card", {0, 0}, 100);
  // Starts hidden; AdditionalPartsPanel::ShowInRightSlot or ShowHide brings it up later.
  o.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
