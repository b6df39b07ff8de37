/*
 * Builds the estimate's whole interface in code. InstallEstimates adds the managers, then the
 * furniture export buttons and wardrobe summary in the table window, the estimate window with its
 * tabs and footer, the room furniture list, the preset popup and two toolbar buttons. Small
 * helpers make texts, rows, columns and scroll lists, and larger functions assemble them and store
 * pointers to the parts in the view components, which fill them later. Repeated parts are built
 * once as hidden templates that views refer to, so a template has to be complete before it is
 * copied or handed on. Click handlers hold handles or look up the manager at the click, and test
 * for existence before calling.
 */
#include "prices/estimates/EstimatesInstaller.h"

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/estimates/EstimateAdditionalPartsView.h"
#include "prices/estimates/EstimateConfigUI.h"
#include "prices/estimates/EstimateConstructorView.h"
#include "prices/estimates/CustomMaterialsAndWorksSelection.h"
#include "prices/estimates/EstimateCustom.h"
#include "engine/ui/InputField.h"
#include "prices/estimates/EstimateRepairView.h"
#include "prices/estimates/EstimateTableController.h"
#include "prices/estimates/RoomRepairEstimator.h"
#include "prices/estimates/EstimateCupboardController.h"
#include "prices/estimates/FurnitureEstimateManager.h"
#include "prices/estimates/FurnitureConstructorEstimates.h"
#include "engine/scene/World.h"
#include "ui/toolkit/tables/TableManager.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/EstimateManager.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/layout/LayoutUpdater.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

// Height of the furniture estimate rows, pooled rows, room list lines and the constructor line.
// Pooled and unpooled rows share it, so a list keeps the same length whichever kind it holds.
constexpr float kRow = 44;
// A line's texts stand this far inside their share of its width, each way.
constexpr float kTextMargin = 4;
// Default colour of the texts AddText makes. The zoom title and the alert message replace it after
// creation.
const engine::Color kDark(0.1f, 0.1f, 0.1f, 1);

// Ties an object's edges to shares of its parent and insets them by offsets. Positive is right and
// up, so a top inset is negative: min {0, 1}, max {1, 1}, offsets {10, -40} and {-10, -6} give a
// strip 10 in from both sides, from 6 to 40 below the parent's top, 34 high. Anchors are set
// before the offsets, which are measured from them. Calling it again replaces the earlier
// placement, and several callers rely on that to adjust what a helper made.
ui::RectTransform& Stretch(SceneObject& o, Vector2 min, Vector2 max, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return *rect;
}

// Puts an object of fixed size at a corner of its parent. The same point serves as anchor and
// pivot, so `at` is the distance between matching corners: anchor {1, 1}, at {-8, -8}, size {110,
// 34} leaves 8 free to the right and above. With anchor {0, 0} a negative y puts the object below
// the parent's bottom edge.
void Place(SceneObject& o, Vector2 anchor, Vector2 at, Vector2 size) {
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

// Makes a text over the share xMin..xMax of the parent's width and its full height, less
// kTextMargin at both sides. Adjoining columns therefore keep 8 between their texts. Callers that
// need only part of the height stretch the text's object again.
ui::Text& AddText(SceneObject& parent, const char* name, float xMin, float xMax, int size = 13,
                  ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(o, {xMin, 0}, {xMax, 1}, {kTextMargin, 0}, {-kTextMargin, 0});
  auto* text = o.AddComponent<ui::Text>();
  text->fontSize = size;
  text->alignment = align;
  text->SetColor(kDark);
  // The text lies over buttons, dropdowns and input fields. As a raycast target it would take the
  // pointer from the control beneath it.
  text->SetRaycastTarget(false);
  return *text;
}

// CreateLabelledButton gives the labelled object, and the Button component that takes clicks is
// added here. The position is left empty because callers follow with Place or put the button in a
// layout row.
SceneObject& AddButton(SceneObject& parent, const char* label, std::function<void()> onClick) {
  SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  o.AddComponent<ui::Button>()->onClick.AddListener(std::move(onClick));
  return o;
}

// A small button at a share of a line's width, inside it by the texts' margin (the last column's
// button stays off the line's right edge as the first column's number stays off its left one).
ui::Button& AddLineButton(SceneObject& parent, const char* label, float xMin, float xMax) {
  // The button takes the middle 60% of the line's height, 26.4 of a 44 high row. The margins come
  // off its width share: 0.03 of a 1000 wide row is 30, which leaves 22.
  SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 0});
  Stretch(o, {xMin, 0.2f}, {xMax, 0.8f}, {kTextMargin, 0}, {-kTextMargin, 0});
  return *o.AddComponent<ui::Button>();
}

// A vertical list that grows with its lines, inside a scroll view filling `parent`.
ui::RectTransform& AddScrollList(SceneObject& parent, const char* name, ui::RectTransform** viewport) {
  // The outer object carries the background, mask and scrolling, and its child "Content" carries
  // the layout. The returned rect is Content, where lines have to be added. `viewport` receives
  // the outer rect for callers that move or measure the visible area, and may be null.
  SceneObject& view = ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(view, {0, 0}, {1, 1});
  view.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.6f));
  // The mask cuts the lines to the shape of the image on the same object, so that image has to
  // stay.
  view.AddComponent<ui::Mask>();
  SceneObject& content = ui::CreateUIObject("Content", &view.GetTransform());
  auto* rect = ui::RectTransform::Of(content);
  // Content hangs from the top edge with its pivot there, so added lines extend it downwards and
  // the first line stays in place. The zero size delta keeps it as wide as the view, while the
  // fitter below sets the height.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 0});
  auto* layout = content.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  content.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view.AddComponent<ui::ScrollRect>();
  scroll->content = rect;
  if (viewport) *viewport = ui::RectTransform::Of(view);
  return *rect;
}

// The layout groups here do not force their children's height, so a line gets its height from this
// LayoutElement. Equal minimum and preferred values keep the group from squeezing it when space is
// short.
SceneObject& Row(SceneObject& parent, const char* name, float height) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = height;
  layout->preferredHeight = height;
  return o;
}

// The view parts of an estimate row, on `o` (a line or a pooled view).
void BuildRowParts(SceneObject& o, FurnitureItemViewParts& parts) {
  // Columns are shares of the row's width and adjoin: each begins where its neighbour ends, from 0
  // to 1. Moving a boundary means changing both sides of it. The same parts serve a standalone row
  // and a pooled view, so both look alike.
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  parts.number = &AddText(o, "Number", 0, 0.05f);
  SceneObject& iconObject = ui::CreateUIObject("Icon", &o.GetTransform());
  Stretch(iconObject, {0.05f, 0.05f}, {0.09f, 0.95f});
  parts.rawIcon = iconObject.AddComponent<ui::RawImage>();
  parts.title = &AddText(o, "Title", 0.09f, 0.36f);
  parts.description = &AddText(o, "Description", 0.36f, 0.58f, 11);
  parts.reduceAmountButton = &AddLineButton(o, "-", 0.58f, 0.61f);
  // The amount buttons, the "!" button, the notification panel and the ">" button all start
  // hidden, so a plain row shows only its values until something turns them on.
  parts.reduceAmountButton->GetSceneObject().SetActive(false);
  parts.amount = &AddText(o, "Amount", 0.61f, 0.66f, 13, ui::TextAnchor::MiddleCenter);
  parts.addAmountButton = &AddLineButton(o, "+", 0.66f, 0.69f);
  parts.addAmountButton->GetSceneObject().SetActive(false);
  parts.units = &AddText(o, "Units", 0.69f, 0.74f);
  parts.price = &AddText(o, "Price", 0.74f, 0.86f);
  parts.totalPrice = &AddText(o, "TotalPrice", 0.86f, 0.97f);
  parts.notificationButton = &AddLineButton(o, "!", 0.97f, 1.0f);
  parts.notificationButton->GetSceneObject().SetActive(false);
  // Made after the columns, the panel is drawn over them. It covers description to total price
  // (0.36 to 0.97) and leaves the number, icon, title and the "!" button at 0.97 visible.
  SceneObject& panel = ui::CreateUIObject("Notification", &o.GetTransform());
  Stretch(panel, {0.36f, 0}, {0.97f, 1});
  panel.AddComponent<ui::Image>()->SetColor(engine::Color(1, 0.93f, 0.8f, 1));
  parts.notificationText = &AddText(panel, "Text", 0, 1, 12);
  panel.SetActive(false);
  parts.notificationPanel = &panel;
  // This button sits on the last 0.03 of the title column, from 0.33 to 0.36. It is created after
  // the title so that it lies on top of it.
  SceneObject& childs = CreateLabelledButton(o, ">", {}, {0, 0});
  Stretch(childs, {0.33f, 0.2f}, {0.36f, 0.8f});
  childs.AddComponent<ui::Button>();
  childs.SetActive(false);
  parts.showChildsButton = &childs;
}

// A line of the room furniture list: icon, name, description, price.
SceneObject& RoomLineTemplate(SceneObject& parent) {
  // Uses the same component as an estimate row but sets fewer of its parts: number, amount, units,
  // total price, the amount buttons and the notification parts are left unset. Code shared by both
  // kinds of line has to allow for that.
  SceneObject& o = Row(parent, "RoomFurnitureLine", kRow);
  auto* line = o.AddComponent<FurnitureItemDescription>();
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  SceneObject& iconObject = ui::CreateUIObject("Icon", &o.GetTransform());
  Stretch(iconObject, {0, 0.05f}, {0.13f, 0.95f});
  line->rawIcon = iconObject.AddComponent<ui::RawImage>();
  // The name on the line's upper part, its description (two lines of the smaller type) under it.
  line->title = &AddText(o, "Title", 0.13f, 0.62f, 13, ui::TextAnchor::LowerLeft);
  // AddText spans the full height, so the two texts are stretched again to share it. Of 44 the
  // name gets the upper 40%, 17.6, and the description the lower 60%, 26.4, enough for two lines
  // of size 10.
  Stretch(line->title->GetSceneObject(), {0.13f, 0.6f}, {0.62f, 1}, {kTextMargin, 0}, {-kTextMargin, 0});
  line->description = &AddText(o, "Description", 0.13f, 0.62f, 10, ui::TextAnchor::UpperLeft);
  Stretch(line->description->GetSceneObject(), {0.13f, 0}, {0.62f, 0.6f}, {kTextMargin, 0}, {-kTextMargin, 0});
  line->price = &AddText(o, "Price", 0.62f, 0.9f, 13, ui::TextAnchor::MiddleRight);
  SceneObject& childs = CreateLabelledButton(o, ">", {}, {0, 0});
  Stretch(childs, {0.9f, 0.2f}, {1, 0.8f});
  childs.AddComponent<ui::Button>();
  childs.SetActive(false);
  line->showChildsButton = &childs;
  // A narrow strip at the left edge, made last so that it is drawn over the icon's edge. It is
  // hidden in the template, so a line starts without the mark.
  SceneObject& child = ui::CreateUIObject("ChildBackground", &o.GetTransform());
  Stretch(child, {0, 0}, {0.02f, 1});
  child.AddComponent<ui::Image>()->SetColor(engine::Color(0.55f, 0.75f, 1, 1));
  child.SetActive(false);
  line->childBackground = &child;
  o.SetActive(false);
  return o;
}

// Takes the footer by reference because the list keeps a link to it, so the estimate window has to
// be built first.
RoomFurnituresListView& CreateRoomList(SceneObject& canvas, EstimatePlanFurnitures& footer) {
  SceneObject& panel = ui::CreateUIObject("RoomFurnituresList", &canvas.GetTransform());
  auto* rect = ui::RectTransform::Of(panel);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  // Down the right edge like the right slot's panels (under the company's logo while it shows),
  // clear of the bottom right corner.
  rect->SetAnchoredPosition({-10, -kRightSlotTop});
  // With the anchors spread over the full height, the size's y is what is taken off the parent's
  // height: the top gap plus the bottom margin. The pivot at the top right makes the position
  // above set the top gap alone.
  rect->SetSizeDelta({380, -kRightSlotTop - kRightSlotBottomMargin});
  // Gets the same bottom margin as the size above. The two values belong together.
  panel.AddComponent<RightSlotPlacement>()->bottomMargin = kRightSlotBottomMargin;
  // Opaque, as the right slot's panels: the camera menu under it would show through.
  panel.AddComponent<ui::Image>()->SetColor(engine::Color(0.86f, 0.87f, 0.9f, 1));
  auto* list = panel.AddComponent<RoomFurnituresListView>();
  SceneObject& header = ui::CreateUIObject("Header", &panel.GetTransform());
  Stretch(header, {0, 1}, {1, 1}, {10, -40}, {-10, -6});
  AddText(header, "Title", 0, 0.6f, 16).SetText("Мебель в проекте");
  list->totalPrice = &AddText(header, "Total", 0.6f, 1, 16, ui::TextAnchor::MiddleRight);
  SceneObject& body = ui::CreateUIObject("Body", &panel.GetTransform());
  Stretch(body, {0, 0}, {1, 1}, {10, 10}, {-10, -46});
  list->furnituresPanel = &AddScrollList(body, "Lines", nullptr);
  // The template hangs from the panel and not from the list's content, so it is never one of the
  // listed lines.
  list->furnitureDescriptionItem = &RoomLineTemplate(panel);
  list->estimate = &footer;
  // Hidden until the toolbar button made in InstallEstimates switches it on.
  panel.SetActive(false);
  return *list;
}

// The table of one estimate group: title, then its lines; row templates live in the table.
EstimateFurnituresView& TableTemplate(SceneObject& parent) {
  // Two nested columns: the outer one holds the title and "Lines", the inner one the rows. Both
  // have a fitter, so added rows enlarge Lines, then the table, then the list around it. The row
  // templates are not set here; CreateEstimateWindow fills them in before it copies the table.
  SceneObject& o = ui::CreateUIObject("EstimateTable", &parent.GetTransform());
  auto* layout = o.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  o.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* table = o.AddComponent<EstimateFurnituresView>();
  SceneObject& titleRow = Row(o, "Title", 30);
  table->title = &AddText(titleRow, "Text", 0, 1, 16);
  SceneObject& lines = ui::CreateUIObject("Lines", &o.GetTransform());
  auto* linesLayout = lines.AddComponent<ui::VerticalLayoutGroup>();
  linesLayout->spacing = 2;
  linesLayout->childForceExpandHeight = false;
  lines.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  // Rows go into the inner column. Added to the table itself they would stand beside the title and
  // Lines in the outer layout.
  table->root = ui::RectTransform::Of(lines);
  o.SetActive(false);
  return *table;
}

// Plain pointers to objects that live under the holder given to RowTemplates. They are only
// carried from there to the places that store them.
struct Templates {
  SceneObject* row = nullptr;        // an unpooled row (and the total line)
  SceneObject* pooledRow = nullptr;  // the line of a pooled row: no view of its own
  FurnitureItemDescriptionPoolItem* poolItem = nullptr;
};

// Builds both ways of showing a row: a complete row, and a pair made of an empty line with a
// separate view. The line holds the row's place in the layout and the view holds the visible
// parts, so a few views can serve many lines.
Templates RowTemplates(SceneObject& holder) {
  Templates t;
  SceneObject& row = Row(holder, "EstimateRow", kRow);
  auto* line = row.AddComponent<FurnitureItemDescription>();
  BuildRowParts(row, *line);
  row.SetActive(false);
  t.row = &row;
  SceneObject& pooled = Row(holder, "EstimatePooledRow", kRow);
  pooled.AddComponent<FurnitureItemDescription>();
  pooled.SetActive(false);
  t.pooledRow = &pooled;
  // Made without Row, so it has no LayoutElement: the pooled line keeps the height in the list,
  // not this view.
  SceneObject& view = ui::CreateUIObject("EstimateRowView", &holder.GetTransform());
  t.poolItem = view.AddComponent<FurnitureItemDescriptionPoolItem>();
  BuildRowParts(view, *t.poolItem);
  view.SetActive(false);
  return t;
}

// Tabs overlap, each filling the same panel less 20 at its foot, and start hidden so that the form
// can show the one it needs.
SceneObject& Tab(SceneObject& parent, const char* name) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(o, {0, 0}, {1, 1}, {0, 20}, {0, 0});
  o.SetActive(false);
  return o;
}

}  // namespace

// A vertical list that grows with its children.
static SceneObject& Column(SceneObject& parent, const char* name, float spacing = 2) {
  // Nested columns pass their growth upwards: a material line enlarges its column, then the room
  // block, then the floor block that holds it.
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  auto* layout = o.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = spacing;
  layout->childForceExpandHeight = false;
  o.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  return o;
}

// The field and its text are separate objects. The text's own margin adds to the field's inset of
// 2, so typed text starts 6 inside the column's share. Fields take any text unless the caller sets
// a content type.
static ui::InputField& AddInput(SceneObject& parent, const char* name, float xMin, float xMax) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(o, {xMin, 0.1f}, {xMax, 0.9f}, {2, 0}, {-2, 0});
  o.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  ui::Text& text = AddText(o, "Text", 0, 1, 12);
  auto* field = o.AddComponent<ui::InputField>();
  field->textComponent = &text;
  return *field;
}

// A row of an additional table: number, name, description, price, amount, units, total, delete.
static EstimateTableRow& TableRowTemplate(SceneObject& parent, const char* name, bool total) {
  // One function makes both kinds of row so that the total lines up with the totals above it, at
  // 0.82 to 0.95. With `total` set, only the number and the total price are assigned: the inputs
  // and the delete button stay unset, so code that handles the total line must not use them.
  SceneObject& o = Row(parent, name, 32);
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  auto* row = o.AddComponent<EstimateTableRow>();
  row->number = &AddText(o, "Number", 0, 0.05f, 12);
  if (total) {
    AddText(o, "Title", 0.05f, 0.8f, 13).SetText("Итого");
  } else {
    row->title = &AddInput(o, "Title", 0.05f, 0.33f);
    row->description = &AddInput(o, "Description", 0.33f, 0.55f);
    row->price = &AddInput(o, "Price", 0.55f, 0.67f);
    // The content types match the row's handlers: the price is passed on as a float, the amount as
    // an int.
    row->price->SetContentType(ui::ContentType::DecimalNumber);
    row->amount = &AddInput(o, "Amount", 0.67f, 0.75f);
    row->amount->SetContentType(ui::ContentType::IntegerNumber);
    row->units = &AddInput(o, "Units", 0.75f, 0.82f);
    row->deleteButton = &AddLineButton(o, "x", 0.95f, 1.0f);
  }
  row->totalPrice = &AddText(o, "Total", 0.82f, 0.95f, 12, ui::TextAnchor::MiddleRight);
  return *row;
}

// The template of an additional table: title, rows, total line and the add button.
static EstimateTableController& CustomTableTemplate(SceneObject& parent) {
  // The view and the controller share one object, so copying the table's object brings both along
  // with the title, total line and add button.
  SceneObject& o = Column(parent, "CustomTable");
  auto* view = o.AddComponent<EstimateTableView>();
  auto* controller = o.AddComponent<EstimateTableController>();
  controller->view = view;
  SceneObject& titleRow = Row(o, "Title", 26);
  view->title = &AddText(titleRow, "Text", 0, 1, 14);
  view->rootTransform = ui::RectTransform::Of(o);
  // Hidden, and left out of the column's layout so that it leaves no gap. The row inside is not
  // hidden itself: a copy placed under a shown parent is visible at once, with no need to activate
  // it.
  SceneObject& templates = ui::CreateUIObject("RowTemplate", &o.GetTransform());
  templates.SetActive(false);
  templates.AddComponent<ui::LayoutElement>()->ignoreLayout = true;
  view->rowTemplate = &TableRowTemplate(templates, "Row", false);
  // The column shows its children in the order they are made: title, rows, total, add button. A
  // row simply appended to the table would come below the add button, so new rows need a place
  // before this line.
  view->totalRow = &TableRowTemplate(o, "Total", true);
  SceneObject& addRow = Row(o, "Add", 32);
  SceneObject& add = CreateLabelledButton(addRow, "Добавить", {}, {0, 0});
  Stretch(add, {0, 0.1f}, {0.25f, 0.9f});
  auto* addButton = add.AddComponent<ui::Button>();
  // No click listener is attached here; the button is only handed to the view.
  view->button = addButton;
  o.SetActive(false);
  return *controller;
}

// The surface line and the total line: surface, finish, amount, price.
static EstimateRepairItemView& RepairLineTemplate(SceneObject& parent) {
  // One layout serves the surface lines and the total, so the sums stay in one column at the
  // right. It is hidden in itself as well as by its holder, so a copy has to be activated.
  SceneObject& o = Row(parent, "RepairLine", 40);
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  auto* line = o.AddComponent<EstimateRepairItemView>();
  line->type = &AddText(o, "Type", 0, 0.35f, 12);
  line->textureName = &AddText(o, "Texture", 0.35f, 0.65f, 12);
  line->amount = &AddText(o, "Amount", 0.65f, 0.8f, 12);
  line->price = &AddText(o, "Price", 0.8f, 1, 12, ui::TextAnchor::MiddleRight);
  o.SetActive(false);
  return *line;
}

static EstimateMaterialItem& MaterialLineTemplate(SceneObject& parent) {
  // Has its own column shares, from 0 to 0.4, 0.6, 0.8 and 1, so its columns do not line up with
  // those of the surface lines except for the last, which begins at 0.8 in both.
  SceneObject& o = Row(parent, "MaterialLine", 28);
  auto* line = o.AddComponent<EstimateMaterialItem>();
  line->description = &AddText(o, "Description", 0, 0.4f, 12);
  line->unitPrice = &AddText(o, "UnitPrice", 0.4f, 0.6f, 12);
  line->amount = &AddText(o, "Amount", 0.6f, 0.8f, 12);
  line->fullPrice = &AddText(o, "FullPrice", 0.8f, 1, 12, ui::TextAnchor::MiddleRight);
  o.SetActive(false);
  return *line;
}

static Plan::EstimateRoomItemView& RoomBlockTemplate(SceneObject& parent, EstimateTableController& customTable) {
  // The order of creation is the order on screen: name, measurements, surfaces, materials,
  // pictures, additional tables. The columns made here start empty and are stored as the parents
  // for lines, which are copied from the templates at the end of the block.
  SceneObject& o = Column(parent, "EstimateRoom", 4);
  auto* room = o.AddComponent<Plan::EstimateRoomItemView>();
  room->roomName = &AddText(Row(o, "Name", 26), "Text", 0, 1, 15);
  SceneObject& areas = Row(o, "Areas", 22);
  room->square = &AddText(areas, "Square", 0, 0.25f, 12);
  room->wallsSquare = &AddText(areas, "WallsSquare", 0.25f, 0.5f, 12);
  room->perimeter = &AddText(areas, "Perimeter", 0.5f, 0.75f, 12);
  room->height = &AddText(areas, "Height", 0.75f, 1, 12);
  room->wallsTable = ui::RectTransform::Of(Column(o, "Surfaces"));
  AddText(Row(o, "MaterialsTitle", 22), "Text", 0, 1, 13).SetText("Материалы");
  room->materialsTable = ui::RectTransform::Of(Column(o, "Materials"));
  // The camera pictures in a row, shown when there are some.
  SceneObject& cameraPictures = Row(o, "CameraPictures", 94);
  auto* picturesRow = cameraPictures.AddComponent<ui::HorizontalLayoutGroup>();
  picturesRow->spacing = 4;
  // Without forced expansion the pictures keep their own width and stand together, instead of
  // spreading over the block.
  picturesRow->childForceExpandWidth = false;
  cameraPictures.SetActive(false);
  room->imagesFromCamera = ui::RectTransform::Of(cameraPictures);
  // The room's own picture, then its walls' pictures, in a row shown when there are some.
  SceneObject& wallPictures = Row(o, "WallPictures", 94);
  auto* wallsRow = wallPictures.AddComponent<ui::HorizontalLayoutGroup>();
  wallsRow->spacing = 4;
  wallsRow->childForceExpandWidth = false;
  // Made together with the row, so it is the first child and wall pictures added later follow it.
  // The 90 by 90 size fits the row's 94, and preserveAspect keeps the picture undistorted inside
  // that square.
  SceneObject& roomPicture = ui::CreateUIObject("RoomPicture", &wallPictures.GetTransform());
  auto* roomPictureSize = roomPicture.AddComponent<ui::LayoutElement>();
  roomPictureSize->preferredWidth = 90;
  roomPictureSize->preferredHeight = 90;
  room->roomImage = roomPicture.AddComponent<ui::Image>();
  room->roomImage->preserveAspect = true;
  wallPictures.SetActive(false);
  room->imagesPlace = ui::RectTransform::Of(wallPictures);
  room->enableScreenshotsFromWalls = true;
  room->rootTransform = ui::RectTransform::Of(Column(o, "CustomTables", 6));
  SceneObject& templates = ui::CreateUIObject("LineTemplates", &o.GetTransform());
  templates.SetActive(false);
  templates.AddComponent<ui::LayoutElement>()->ignoreLayout = true;
  room->wallViewItem = &RepairLineTemplate(templates);
  room->estiamteMaterialItem = &MaterialLineTemplate(templates);
  // The table template stays outside the block. Each copy of the block then refers to the same
  // template and does not carry a hidden table of its own.
  room->customTable = &customTable;
  o.SetActive(false);
  return *room;
}

// The enlarged picture over the estimate window: the picture, its title and a close button.
static ZoomImage& ZoomImageTemplate(SceneObject& parent) {
  SceneObject& o = ui::CreateUIObject("ZoomImage", &parent.GetTransform());
  // A fixed size of 1040 by 740, centred in whatever parent the window is given.
  Stretch(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {-520, -370}, {520, 370});
  // Opaque: the tab's own plan under it does not show through.
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.15f, 0.15f, 0.17f, 1));
  auto* zoom = o.AddComponent<ZoomImage>();
  SceneObject& title = ui::CreateUIObject("Title", &o.GetTransform());
  // The right inset of 130 leaves room for the close button, which takes 8 + 110 = 118 from the
  // edge. The picture starts at 52, 8 below the title's foot at 44.
  Stretch(title, {0, 1}, {1, 1}, {12, -44}, {-130, -8});
  zoom->title = &AddText(title, "Text", 0, 1, 14);
  zoom->title->SetColor(engine::Color(1, 1, 1, 1));
  SceneObject& shown = ui::CreateUIObject("Picture", &o.GetTransform());
  Stretch(shown, {0, 0}, {1, 1}, {12, 12}, {-12, -52});
  auto* image = shown.AddComponent<ui::Image>();
  image->preserveAspect = true;
  image->SetRaycastTarget(false);
  zoom->image = image;
  SceneObject& close = CreateLabelledButton(o, "Закрыть", {}, {0, 1});
  zoom->closeButton = close.AddComponent<ui::Button>();
  Place(close, {1, 1}, {-8, -8}, {110, 34});
  o.SetActive(false);
  return *zoom;
}

// The outermost of three nested templates: a floor refers to the room block, which refers to the
// additional table. All are joined by reference, so the inner ones have to exist first.
static Plan::EstimateFloorViewItem& FloorBlockTemplate(SceneObject& parent, Plan::EstimateRoomItemView& roomBlock,
                                                       ZoomImage& zoomImage) {
  SceneObject& o = Column(parent, "EstimateFloor", 8);
  auto* floor = o.AddComponent<Plan::EstimateFloorViewItem>();
  floor->floorNumber = &AddText(Row(o, "Header", 40), "Text", 0, 1, 15);
  // The plan picture of a one-floor plan: a click opens it enlarged.
  SceneObject& picture = Row(o, "FloorImage", 340);
  SceneObject& shown = ui::CreateUIObject("Picture", &picture.GetTransform());
  // The picture is 560 wide from the left edge and 332 high, the row's 340 less 4 at the top and
  // bottom. It stays a raycast target, unlike the enlarged picture, because it has to receive the
  // click.
  Stretch(shown, {0, 0}, {0, 1}, {0, 4}, {560, -4});
  auto* image = shown.AddComponent<ui::Image>();
  image->preserveAspect = true;
  auto* floorImage = shown.AddComponent<FloorImage>();
  floorImage->image = image;
  floorImage->zoomImage = &zoomImage;
  picture.SetActive(false);
  // The whole row is stored, not just the picture, so that hiding it also gives back its 340 of
  // height.
  floor->floorImageParent = &picture;
  floor->floorImage = floorImage;
  floor->roomItemView = &roomBlock;
  o.SetActive(false);
  return *floor;
}

// Builds the visible tab under `tab` and its templates under `templates`, which is inactive, so
// nothing made there is drawn in place.
EstimateRepairView& CreateRepairTab(SceneObject& tab, SceneObject& templates) {
  auto* repair = tab.AddComponent<EstimateRepairView>();
  ui::RectTransform* viewport = nullptr;
  ui::RectTransform& list = AddScrollList(tab, "Floors", &viewport);
  // Under the button that photographs the rooms' walls for their blocks.
  Stretch(viewport->GetSceneObject(), {0, 0}, {1, 1}, {0, 0}, {0, -40});
  SceneObject& wallsButton = CreateLabelledButton(tab, "Снимки стен", {}, {0, 1});
  Place(wallsButton, {1, 1}, {-8, -3}, {160, 34});
  repair->wallPicturesButton = wallsButton.AddComponent<ui::Button>();
  // The listener keeps a handle instead of the pointer and tests it at each click, so a click
  // after the view is destroyed does nothing.
  const engine::Handle<EstimateRepairView> repairHandle(repair);
  repair->wallPicturesButton->onClick.AddListener([repairHandle] {
    if (repairHandle.Exists()) repairHandle->TakeWallPictures();
  });
  list.GetSceneObject().AddComponent<LayoutUpdater>();
  repair->panel = &list;
  // Innermost first: the room block takes the table, and the floor block takes the room block and
  // the enlarged picture.
  EstimateTableController& customTable = CustomTableTemplate(templates);
  Plan::EstimateRoomItemView& roomBlock = RoomBlockTemplate(templates, customTable);
  repair->floorViewItem = &FloorBlockTemplate(templates, roomBlock, ZoomImageTemplate(templates));
  return *repair;
}

// The popup of presets: title, categories, items, the parameter and the empty choice.
CustomMaterialsAndWorksSelection& CreateSelectionPopup(SceneObject& canvas) {
  // A window of 440 by 520 in the centre. Measured from the top, the title takes 6 to 40, the
  // categories 46 to 80, the parameter 86 to 116, and the items start at 122. They end 52 above
  // the foot, clear of the button there, which takes 10 to 44. Changing one height means moving
  // the parts below it.
  SceneObject& o = ui::CreateUIObject("CustomMaterialsAndWorksSelection", &canvas.GetTransform());
  Stretch(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220, -260}, {220, 260});
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.97f, 1));
  auto* popup = o.AddComponent<CustomMaterialsAndWorksSelection>();
  const engine::Handle<CustomMaterialsAndWorksSelection> self(popup);
  SceneObject& title = ui::CreateUIObject("Title", &o.GetTransform());
  Stretch(title, {0, 1}, {1, 1}, {12, -40}, {-12, -6});
  popup->title = &AddText(title, "Text", 0, 0.7f, 16);
  SceneObject& close = AddButton(o, "Закрыть", [self] {
    if (self.Exists()) self->Hide();
  });
  Place(close, {1, 1}, {-8, -6}, {100, 32});
  SceneObject& categories = ui::CreateUIObject("Categories", &o.GetTransform());
  Stretch(categories, {0, 1}, {1, 1}, {12, -80}, {-12, -46});
  categories.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* dropdown = categories.AddComponent<ui::Dropdown>();
  dropdown->captionText = &AddText(categories, "Label", 0, 1);
  popup->dropdown = dropdown;
  SceneObject& input = ui::CreateUIObject("Parameter", &o.GetTransform());
  Stretch(input, {0, 1}, {1, 1}, {12, -116}, {-12, -86});
  AddText(input, "Label", 0, 0.5f, 12).SetText("Коэффициент расхода");
  popup->layerWidth = &AddInput(input, "Input", 0.5f, 1);
  popup->layerWidth->SetContentType(ui::ContentType::DecimalNumber);
  // Runs when editing ends, not at each key, and passes the text as typed; turning it into a
  // number is left to OnSetInput.
  popup->layerWidth->onEndEdit.AddListener([self](const std::string& text) {
    if (self.Exists()) self->OnSetInput(text);
  });
  // The whole line is stored, label and field together, so that both can be shown or hidden at
  // once.
  popup->input = &input;
  SceneObject& body = ui::CreateUIObject("Items", &o.GetTransform());
  Stretch(body, {0, 0}, {1, 1}, {12, 52}, {-12, -122});
  popup->root = &AddScrollList(body, "List", nullptr);
  SceneObject& empty = AddButton(o, "Пустая строка", [self] {
    if (self.Exists()) self->SelectEmpty();
  });
  Place(empty, {0, 0}, {12, 10}, {180, 34});
  SceneObject& templates = ui::CreateUIObject("Templates", &o.GetTransform());
  templates.SetActive(false);
  // Only the holder is inactive, not the item, so a copy placed in the list shows without being
  // activated.
  SceneObject& item = Row(templates, "Item", 30);
  SceneObject& label = CreateLabelledButton(item, "", {}, {0, 0});
  Stretch(label, {0, 0}, {1, 1});
  (void)label;
  // The button is on the item itself, the object stored as the template, and the labelled face
  // fills it. Code that copies the template can get the Button from the copy's root.
  item.AddComponent<ui::Button>();
  popup->buttonTemplate = &item;
  o.SetActive(false);
  return *popup;
}

namespace {

// The wardrobe summary in the table window: price, size, sliding system and materials, shown with
// a wardrobe's tables.
EstimateCupboardView& AddCupboardSummary(SceneObject& window) {
  // The view component sits on a holder that stays active, and only the inner panel is shown or
  // hidden.
  SceneObject& holder = ui::CreateUIObject("CupboardSummary", &window.GetTransform());
  Place(holder, {0, 0}, {0, -130}, {470, 120});  // under the window, beside the buttons
  auto* view = holder.AddComponent<EstimateCupboardView>();
  SceneObject& panel = ui::CreateUIObject("Panel", &holder.GetTransform());
  Stretch(panel, {0, 0}, {1, 1});
  panel.AddComponent<ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.97f, 1));
  // Pairs a caption with the member that receives its value text, so one loop can build and
  // connect the lines.
  struct Line {
    const char* label;
    engine::Handle<ui::Text> EstimateCupboardView::*text;
  };
  const Line lines[] = {{"Стоимость", &EstimateCupboardView::totalPrice},
                        {"Размер", &EstimateCupboardView::size},
                        {"Система", &EstimateCupboardView::slidingSystem},
                        {"Материал", &EstimateCupboardView::mainMateirial},
                        {"Задняя стенка", &EstimateCupboardView::backWallMaterial}};
  const float step = 1.0f / 5;
  for (int i = 0; i < 5; ++i) {
    SceneObject& row = ui::CreateUIObject(lines[i].label, &panel.GetTransform());
    Stretch(row, {0, 1 - step * (i + 1)}, {1, 1 - step * i});
    AddText(row, "Label", 0, 0.35f, 12).SetText(lines[i].label);
    view->*(lines[i].text) = &AddText(row, "Value", 0.35f, 1, 12);
  }
  panel.SetActive(false);
  view->additionalPanel = &panel;
  return *view;
}

// The table window's export buttons: they export the table last shown that can be exported. The
// window shows them for the furniture estimates only. Under them the wardrobe summary.
void AddTableExportButtons(EstimateCupboardController& cupboards) {
  // The parts are attached to the table window, so its TableManager has to exist before the
  // estimates are installed. Without a world or a table manager nothing is made, and the
  // controller's view and the manager's buttons stay unset.
  engine::World* world = engine::World::CurrentOrNull();
  TableManager* tables = world ? world->FindObjectOfType<TableManager>(true) : nullptr;
  if (!tables) return;
  cupboards.view = &AddCupboardSummary(tables->GetSceneObject());
  SceneObject& group = ui::CreateUIObject("ExportButtons", &tables->GetSceneObject().GetTransform());
  // The group's top is 10 below the window's foot. Two buttons of 110 with 10 between them make up
  // its width of 230.
  Place(group, {1, 0}, {0, -50}, {230, 40});  // under the window, clear of its tables
  // The manager is looked up at the click and not captured, so without one the button does
  // nothing.
  SceneObject& pdf = AddButton(group, "PDF", [] {
    if (EstimateManager* estimates = EstimateManager::Instance()) estimates->OnPdfExportClick();
  });
  Place(pdf, {0, 0}, {0, 0}, {110, 40});
  SceneObject& excel = AddButton(group, "Excel", [] {
    if (EstimateManager* estimates = EstimateManager::Instance()) estimates->OnExcelExportClick();
  });
  Place(excel, {1, 0}, {0, 0}, {110, 40});
  group.SetActive(false);
  tables->buttons = &group;
}

// Returns the form and hands the footer out through `footerOut`, since the room list needs both
// windows to share it. Below the top edge the strips are the title from 8 to 44, tab buttons 52 to
// 92, options 98 to 134, the alert 138 to 168 and the tables from 170; the footer takes 8 to 50
// above the bottom. A strip that grows has to push the ones after it.
Plan::EstimateForm& CreateEstimateWindow(SceneObject& canvas, EstimatePlanFurnitures*& footerOut) {
  SceneObject& window = ui::CreateUIObject("EstimateForm", &canvas.GetTransform());
  // A full window right of the catalog column, from under the toolbar's rows down to the
  // screen's foot: the editor's panels (the selection's «Положение и размер», the time and step
  // panels, the view's buttons) lie wholly under it, none half-covered beside it.
  Stretch(window, {0, 0}, {1, 1}, {344, 8}, {-8, -150});
  window.AddComponent<ui::Image>()->SetColor(engine::Color(0.9f, 0.91f, 0.93f, 1));
  window.SetActive(false);
  auto* form = window.AddComponent<Plan::EstimateForm>();
  form->panel = &window;
  const engine::Handle<Plan::EstimateForm> self(form);

  SceneObject& title = ui::CreateUIObject("Title", &window.GetTransform());
  Stretch(title, {0, 1}, {1, 1}, {16, -44}, {-16, -8});
  AddText(title, "Text", 0, 0.5f, 20).SetText("Смета");
  SceneObject& close = AddButton(window, "Закрыть", [self] {
    if (self.Exists()) self->Hide();
  });
  Place(close, {1, 1}, {-12, -8}, {110, 36});

  // The tab buttons.
  struct TabButton {
    const char* label;
    void (Plan::EstimateForm::*show)();
  };
  // The two tabs that may be hidden come last; the row lays out the shown ones, so that hiding
  // leaves no gap.
  const TabButton buttons[] = {{"Мебель", &Plan::EstimateForm::ShowEstimateFurnitures},
                               {"Ремонт", &Plan::EstimateForm::ShowEstiamterepair},
                               {"Конструкторы", &Plan::EstimateForm::ShowConstructorEstimate},
                               {"Фурнитура", &Plan::EstimateForm::ShowAdditionalPartsEstimate},
                               {"Оборудование", &Plan::EstimateForm::ShowSensorsEstimate}};
  SceneObject& tabs = ui::CreateUIObject("Tabs", &window.GetTransform());
  Stretch(tabs, {0, 1}, {1, 1}, {16, -92}, {-16, -52});
  auto* tabsRow = tabs.AddComponent<ui::HorizontalLayoutGroup>();
  tabsRow->spacing = 6;
  // The group only places the buttons and leaves their sizes as CreateLabelledButton made them, so
  // longer labels are not squeezed to equal widths.
  tabsRow->childControlWidth = tabsRow->childControlHeight = false;
  tabsRow->childForceExpandWidth = tabsRow->childForceExpandHeight = false;
  SceneObject* tabObjects[5] = {};
  float x = 0;
  for (int i = 0; i < 5; ++i) {
    // Copied into a local and captured by value, because the array is gone by the time a button is
    // clicked.
    const auto show = buttons[i].show;
    tabObjects[i] = &AddButton(tabs, buttons[i].label, [self, show] {
      if (self.Exists()) (self.Get()->*show)();
    });
    auto* rect = ui::RectTransform::Of(*tabObjects[i]);
    rect->SetPivot({0, 1});
    // Gives the buttons starting positions with the same gap of 6 as the row's spacing. The layout
    // group then places the ones that are shown.
    rect->SetAnchoredPosition({x, 0});
    x += rect->GetSizeDelta().x + 6;
  }
  // These indices follow the order of `buttons`: 3 is the parts tab and 4 the equipment tab.
  // Reordering the array means changing them too, or the wrong buttons get hidden.
  form->additionalpartsTab = tabObjects[3];
  form->sensorTab = tabObjects[4];
  tabObjects[3]->SetActive(false);  // shown while the company has project-wide parts
  tabObjects[4]->SetActive(false);  // the company's smart-home flag shows it

  // The options: sorting and every object in the estimate.
  SceneObject& options = ui::CreateUIObject("Options", &window.GetTransform());
  Stretch(options, {0, 1}, {1, 1}, {16, -134}, {-16, -98});
  SceneObject& sortObject = ui::CreateUIObject("Sorting", &options.GetTransform());
  Stretch(sortObject, {0, 0}, {0.35f, 1});
  sortObject.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  auto* dropdown = sortObject.AddComponent<ui::Dropdown>();
  dropdown->captionText = &AddText(sortObject, "Label", 0, 1);
  form->sortExportDataDropdown = dropdown;
  SceneObject& all = CreateLabelledButton(options, "Все объекты в смете", {}, {0, 0});
  Stretch(all, {0.37f, 0}, {0.62f, 1});
  // The coloured strip at the button's left is the toggle's graphic, so it is visible only while
  // the option is on.
  SceneObject& allFace = ui::CreateUIObject("On", &all.GetTransform());
  Stretch(allFace, {0, 0}, {0.06f, 1});
  auto* allImage = allFace.AddComponent<ui::Image>();
  allImage->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
  auto* allToggle = all.AddComponent<ui::Toggle>();
  allToggle->graphic = allImage;
  auto* config = options.AddComponent<EstimateConfigUI>();
  config->includeAllObjects = allToggle;
  config->estimateForm = form;

  form->alertMessage = &AddText(window, "Alert", 0, 1, 14);
  // Moves the text from the full window, where AddText put it, to its own strip. The strip stays
  // reserved while the message is hidden, so the tables do not move when it appears.
  Stretch(form->alertMessage->GetSceneObject(), {0, 1}, {1, 1}, {16, -168}, {-16, -138});
  form->alertMessage->SetColor(engine::Color(0.75f, 0.1f, 0.1f, 1));
  form->alertMessage->GetSceneObject().SetActive(false);

  // The tables, under the options, above the footer.
  SceneObject& tablesObject = ui::CreateUIObject("Tables", &window.GetTransform());
  form->tablesPanel = &Stretch(tablesObject, {0, 0}, {1, 1}, {16, 56}, {0, -170});
  // One inactive holder for the window's templates. Whatever is under it is not drawn, even where
  // the template itself is left active, as with the constructor line.
  SceneObject& templates = ui::CreateUIObject("Templates", &window.GetTransform());
  templates.SetActive(false);
  const Templates rows = RowTemplates(templates);
  EstimateFurnituresView& tableTemplate = TableTemplate(templates);
  // Set before the table is copied for the parts tab below, so that the copy has its row templates
  // too. The exported and the ordinary rows use the same object; only pooled rows have a different
  // one.
  tableTemplate.furnitureExportDescriptionTemplate = rows.row;
  tableTemplate.furnitureDescriptionTemplate = rows.row;
  tableTemplate.furnitureExportDescriptionPoolTemplate = rows.pooledRow;

  SceneObject& furnitureTab = Tab(tablesObject, "FurnitureTab");
  auto* groups = furnitureTab.AddComponent<EstimateFurnituresGroups>();
  ui::RectTransform* viewport = nullptr;
  groups->root = &AddScrollList(furnitureTab, "Groups", &viewport);
  groups->layoutUpdater = groups->root->GetSceneObject().AddComponent<LayoutUpdater>();
  // The pool needs the visible area, not the content, to tell which lines are in view and need a
  // row view.
  groups->poolRect = viewport;
  groups->tableTemplate = &tableTemplate;
  groups->poolItemTemplate = rows.poolItem;
  form->estimateFurnitures = groups;

  SceneObject& partsTab = Tab(tablesObject, "AdditionalPartsTab");
  auto* parts = partsTab.AddComponent<EstimateAdditionalPartsView>();
  ui::RectTransform& partsList = AddScrollList(partsTab, "Parts", nullptr);
  // This tab has a single fixed table, so it is copied once here and not for each group. The
  // template is inactive and so is its copy, hence the activation that follows.
  SceneObject* partsTable = SceneObject::Instantiate(tableTemplate.GetSceneObject(), &partsList.GetTransform());
  partsTable->SetActive(true);
  parts->table = partsTable->GetComponent<EstimateFurnituresView>();
  if (EstimateFurnituresView* table = parts->table.Get()) table->SetTitle("Фурнитура");
  form->estimateAdditionalParts = parts;

  SceneObject& constructorsTab = Tab(tablesObject, "ConstructorsTab");
  auto* constructors = constructorsTab.AddComponent<EstimateConstructorView>();
  constructors->transform = &constructorsTab.GetTransform();
  SceneObject& item = Row(templates, "ConstructorItem", kRow);
  auto* constructorItem = item.AddComponent<EstimateConstructorItem>();
  constructorItem->_title = &AddText(item, "Title", 0, 1, 14);
  constructorItem->_title->SetText("Конструкторы");
  // Places the line across the top of its parent at full width and kRow high, for a parent with no
  // layout group to size it.
  Stretch(item, {0, 1}, {1, 1}, {0, -kRow}, {0, 0});
  constructors->constructorItem = constructorItem;
  form->estimateConstructorView = constructors;

  // The repair estimate: floors, rooms, surfaces, materials and the additional tables.
  SceneObject& repairTab = Tab(tablesObject, "RepairTab");
  CreateRepairTab(repairTab, templates);
  // The form keeps the tab's object here, not the EstimateRepairView component on it.
  form->estimateRepairView = &repairTab;

  // The footer: the total with its currency.
  SceneObject& footerObject = ui::CreateUIObject("Footer", &window.GetTransform());
  Stretch(footerObject, {0, 0}, {1, 0}, {16, 8}, {-16, 50});
  auto* footer = footerObject.AddComponent<EstimatePlanFurnitures>();
  AddText(footerObject, "Title", 0, 0.6f, 18).SetText("Итого по смете");
  footer->totalPrice = &AddText(footerObject, "Total", 0.6f, 1, 18, ui::TextAnchor::MiddleRight);
  // Set on the way out; the caller's pointer is null until then.
  footerOut = footer;
  return *form;
}

}  // namespace

// Call it once the table window and the parts catalog manager exist, since both are looked up here
// and passed over when absent. The managers are added before the interface, and the wardrobe
// controller is stored before AddTableExportButtons uses it.
void InstallEstimates(StartScene& scene) {
  scene.Managers().AddComponent<EstimateManager>();
  scene.Managers().AddComponent<EstimateCustom>();
  scene.Managers().AddComponent<RoomRepairEstimator>();
  auto* furnitureEstimates = scene.Managers().AddComponent<FurnitureEstimateManager>();
  furnitureEstimates->_estimateCupboardController = scene.Managers().AddComponent<EstimateCupboardController>();
  furnitureEstimates->_furnitureExporter = scene.Managers().AddComponent<EstimateFurnitureExporter>();
  AddTableExportButtons(*furnitureEstimates->_estimateCupboardController);
  // A window over the view, the catalog and the editor's panels (the bottom slot's position panel
  // and the selection's ring among them), under the dialogs.
  SceneObject& canvasObject = ui::CreateUIObject("EstimateCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(17);
  EstimatePlanFurnitures* footer = nullptr;
  // This call sets `footer`, and the next line dereferences it, so the two cannot change places.
  Plan::EstimateForm& form = CreateEstimateWindow(canvasObject, footer);
  RoomFurnituresListView& list = CreateRoomList(canvasObject, *footer);
  CreateSelectionPopup(canvasObject);
  // Runs when the list has its total text and its link to the footer, so the first figures are
  // there before the panel is opened.
  list.UpdatePrice();
  if (AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance()) parts->estiamteForm = &form;

  const engine::Handle<Plan::EstimateForm> window(&form);
  // In the top row, after the buttons installed before: on a canvas of the toolbar's rank, so that
  // the windows over the toolbar (the projects window, the estimate itself) cover them as they
  // cover the rest of the row.
  SceneObject& buttons = ui::CreateUIObject("EstimateButtonsCanvas", nullptr);
  buttons.AddComponent<ui::Canvas>()->SetSortingOrder(8);
  SceneObject& open = CreateLabelledButton(buttons, "Смета", {}, {0, 1});
  // The row takes buttons in the order of these calls, so the estimate button comes before the
  // furniture one.
  PlaceInTopLeftRow(open);
  open.AddComponent<ui::Button>()->onClick.AddListener([window] {
    if (window.Exists()) window->ShowEstimateFurnitures();
  });
  // A handle to the panel's object, not to its view, because the button only switches visibility.
  // It flips the panel's own flag, so one click shows the panel and the next hides it.
  const engine::Handle<SceneObject> listPanel(&list.GetSceneObject());
  SceneObject& toggleList = CreateLabelledButton(buttons, "Мебель", {}, {0, 1});
  PlaceInTopLeftRow(toggleList);
  toggleList.AddComponent<ui::Button>()->onClick.AddListener([listPanel] {
    if (SceneObject* panel = listPanel.Get()) panel->SetActive(!panel->ActiveSelf());
  });
}

}  // namespace DuduverudIzeriv
