// The module panels of a composite item: the group order by the group names' words, titles over
// groups of one root name, the height toggles and what they keep, one card per module name, the
// search by name then description with the saved panel state, the width drop-down, the sizes
// offered to the size filter and the filter's ranges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/FilterElements.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/toolkit/layout/HeaderPanel.h"
#include "ui/catalog/FilterElemetsView.h"
#include "ui/toolkit/DropdownWithInput.h"

namespace DuduverudIzeriv::ui_catalog_module_panels_test_file {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

// Returns the new object, not the parent, so calls can be nested or followed by AddComponent.
SceneObject& Child(const char* name, SceneObject& parent) { return ui::CreateUIObject(name, &parent.GetTransform()); }

ui::Text* TextOn(SceneObject& parent, const char* name) { return Child(name, parent).AddComponent<ui::Text>(); }

// Builds a size field with the parts the tests use: an input with its own text component, which
// they type into, and a drop-down whose options they count.
DropdownWithInput* SizeInput(SceneObject& parent) {
  SceneObject& row = Child("Size", parent);
  auto* combo = row.AddComponent<DropdownWithInput>();
  SceneObject& field = Child("Input", row);
  combo->input = field.AddComponent<ui::InputField>();
  combo->input->textComponent = TextOn(field, "Text");
  SceneObject& list = Child("List", row);
  combo->dropdown = list.AddComponent<ui::Dropdown>();
  return combo;
}

// Builds by hand the templates that the group panels clone: a card, a height toggle, a group with
// its header, toggles and card area, and a title. A test adds modules with Module, passes All and
// pick to Show, then reads the result through Column and Shown. No test here steps the world, so
// whatever it checks must be in place when the call returns.
class ModulePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<ui::Canvas>();
    ui::RectTransform::Of(canvas)->SetSizeDelta({1000, 800});
    SceneObject& templates = Child("Templates", canvas);
    // An inactive parent keeps the templates below it inactive in the hierarchy, so they do not
    // take part in the scene beside the panels cloned from them.
    templates.SetActive(false);

    // A card with its own widgets.
    SceneObject& card = Child("Card", templates);
    card.AddComponent<ui::Button>();
    auto* item = card.AddComponent<FurnitureElementItem>();
    item->title = TextOn(card, "Title");
    item->description = TextOn(card, "Size");
    item->price = TextOn(card, "Price");
    item->sizeDropdown = Child("Widths", card).AddComponent<ui::Dropdown>();

    SceneObject& toggleObject = Child("Height", templates);
    toggleObject.AddComponent<ui::Toggle>();
    auto* toggle = toggleObject.AddComponent<HeightFilterItem>();
    toggle->heightText = TextOn(toggleObject, "Text");

    SceneObject& panelObject = Child("Group", templates);
    auto* panel = panelObject.AddComponent<ElementItemsPanel>();
    SceneObject& header = Child("Header", panelObject);
    auto* headerPanel = header.AddComponent<HeaderPanel>();
    headerPanel->title = TextOn(header, "Title");
    panel->headerPanel = headerPanel;
    SceneObject& heights = Child("Heights", panelObject);
    heights.AddComponent<ui::ToggleGroup>();
    auto* filter = heights.AddComponent<HeightFilterPanel>();
    filter->filterTemplate = toggle;
    filter->content = ui::RectTransform::Of(heights);
    // Starts hidden, so toggles found shown were switched on by the panel after it had counted the
    // heights.
    heights.SetActive(false);
    panel->heightFilterPanel = filter;
    SceneObject& cards = Child("Items", panelObject);
    panel->root = ui::RectTransform::Of(cards);
    headerPanel->panel = &cards;
    panel->elementItemTemplate = item;

    SceneObject& titleObject = Child("Title", templates);
    titleObject.AddComponent<ui::Button>();
    auto* title = titleObject.AddComponent<ElementsGroupTitle>();
    title->title = TextOn(titleObject, "Text");

    SceneObject& groupsObject = Child("Groups", canvas);
    groups = groupsObject.AddComponent<ElementsGroupPanels>();
    groups->content = ui::RectTransform::Of(Child("Content", groupsObject));
    groups->elemetsPanelTemplate = panel;
    groups->elementsGroupTitle = title;
    groups->collapseButton = ui::RectTransform::Of(Child("Collapse", groupsObject));
    groups->filterPanel = ui::RectTransform::Of(Child("FilterBar", groupsObject));
    // The height of 30 is what the first Show is expected to take from the vertical offset of the
    // root, giving -30.
    groups->filterPanel->SetSizeDelta({200, 30});

    SceneObject& viewObject = Child("FilterView", canvas);
    view = viewObject.AddComponent<FilterElemetsView>();
    view->heightMin = SizeInput(viewObject);
    view->heightMax = SizeInput(viewObject);
    view->widthMin = SizeInput(viewObject);
    view->widthMax = SizeInput(viewObject);
    view->lenghtMin = SizeInput(viewObject);
    view->lenghtMax = SizeInput(viewObject);
    // The filter is wired on both sides: it reads its ranges from the view, and the group panels
    // reach it through filterElements to hand over their cards.
    filterElements = groupsObject.AddComponent<FilterElements>();
    filterElements->filterElemetsView = view;
    groups->filterElements = filterElements;
  }

  // Adds a module to the fixture and returns it for further changes, which must come before Show.
  // Width comes before height here, but BaseSize in the variants takes height first, then width,
  // then length. Sizes are in metres: 0.72 shows as 720 on a toggle.
  FurnitureElement* Module(const std::string& name, const std::string& group, float width = 0.6f, float height = 0.72f,
                           std::vector<BaseSize> variants = {}) {
    // Ids follow the number of modules, starting at 1.
    auto e = std::make_unique<FurnitureElement>(static_cast<int>(modules.size()) + 1);
    e->name = name;
    e->groupName = group;
    e->size.width = width;
    e->size.height = height;
    // The length is the same for each module, so a test that needs no sizes at all has to clear it
    // itself.
    e->size.length = 0.5f;
    e->size.variants = std::move(variants);
    modules.push_back(std::move(e));
    // The pointer stays good when more modules are added, since the vector moves the owning
    // pointers and not the modules; clearing modules ends it.
    return modules.back().get();
  }

  // Hands out plain pointers in the order the modules were added; the fixture keeps ownership, so
  // modules must outlive the panels' use of them.
  std::vector<FurnitureElement*> All() const {
    std::vector<FurnitureElement*> out;
    for (const auto& m : modules) out.push_back(m.get());
    return out;
  }

  // The content's children in sibling order: titles and group headers' texts.
  std::vector<std::string> Column() const {
    std::vector<std::string> out;
    const engine::Transform& parent = groups->content->GetTransform();
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
      SceneObject& o = parent.GetChild(i)->GetSceneObject();
      // The "# " mark tells a title from a group header with the same text. Children that are
      // neither a title nor a panel are passed over.
      if (auto* title = o.GetComponent<ElementsGroupTitle>()) out.push_back("# " + title->title->GetText());
      if (auto* panel = o.GetComponent<ElementItemsPanel>()) out.push_back(panel->headerPanel->title->GetText());
    }
    return out;
  }

  // Looks at the active flag of the card itself, not at its parents, so cards of a collapsed or
  // hidden panel still count as shown. The search test relies on this when it finds two cards in a
  // panel that is collapsed again.
  static std::vector<std::string> Shown(const ElementItemsPanel& panel) {
    std::vector<std::string> out;
    for (const auto& item : panel.Items())
      if (item->GetSceneObject().ActiveSelf()) out.push_back(item->ElemetName());
    return out;
  }

  engine::World world;
  // The scene objects belong to the world; these pointers only refer to them.
  ElementsGroupPanels* groups = nullptr;
  FilterElemetsView* view = nullptr;
  FilterElements* filterElements = nullptr;
  std::vector<std::unique_ptr<FurnitureElement>> modules;
  std::vector<std::string> picked;
  // Records the name of the chosen module, or "-" for a null one, so a call without a module would
  // still leave a trace.
  OnSelectElement pick = [this](FurnitureElement* e) { picked.push_back(e ? e->name : "-"); };
};

TEST(ModuleGroupKeys, TheGroupNameWordsGiveTheKeysInTheirOrder) {
  // The key is a base for the kind of group plus small fractions. Wall groups start at 2 and add
  // the number in the name divided by 10000, so 450 gives 2.045. The word "торцевые" adds 0.1 and
  // "угловые" 0.2: 720 with the first gives 2.172, 700 with the second 2.27. At 600 these two
  // words give the fixed keys 10 and 4 instead of 2.16 and 2.26. A name with no known word, or an
  // empty one, gets 10 and sorts to the end.
  const std::vector<std::pair<std::string, float>> cases{
      {"Модули напольные торцевые", 2.0f},
      {"Модули напольные 816", 1.0f},
      {"Метабокс", 1.0f},
      {"Нижние модули", 0.0f},
      {"Столы", 0.0f},
      {"Модули напольные", 0.0f},
      {"Верхние модули", 2.0f},
      {"Навесные шкафы", 2.0f},
      {"Горизонтальные модули", 2.0f},
      {"Модули навесные торцевые 720", 2.172f},
      {"Модули навесные торцевые 900", 2.19f},
      {"Модули навесные торцевые 600", 10.0f},
      {"Модули навесные угловые 700", 2.27f},
      {"Модули навесные угловые 600", 4.0f},
      {"Модули навесные 300", 2.03f},
      {"Модули навесные 450", 2.045f},
      {"Модули навесные 720", 2.072f},
      {"Пеналы", 3.0f},
      {"Полки", 4.0f},
      {"Столешницы", 5.0f},
      {"Карзины", 6.0f},
      {"Прочее", 10.0f},
      {"", 10.0f},
  };
  // The comparison is exact, with no tolerance, so even a change in the order of the float
  // additions in SortGroups can fail here.
  for (const auto& [name, key] : cases) EXPECT_EQ(ElementsGroupPanels::SortGroups(name), key) << name;
}

// The keys are 0 for the floor group, 2.03 and 2.045 for the wall groups and 10 for both of the
// last two. The 300 group therefore passes the 450 group that was added before it, while the two
// tens need a stable sort to stay in input order.
TEST_F(ModulePanels, GroupsFollowTheirKeysAndEqualKeysKeepTheirFirstOccurrence) {
  Module("Шкаф 450", "Модули навесные 450");
  Module("Шкаф 300", "Модули навесные 300");
  Module("Тумба", "Нижние модули");
  Module("Полка А", "Прочее А");
  Module("Полка Б", "Прочее Б");
  Module("Тумба 2", "Нижние модули");
  groups->Show(All(), pick);
  EXPECT_EQ(Column(), (std::vector<std::string>{"Нижние модули", "Модули навесные 300", "Модули навесные 450",
                                                "Прочее А", "Прочее Б"}));
  ASSERT_EQ(groups->panels.size(), 5u);
  EXPECT_EQ(groups->panels[0]->ItemsCount(), 2) << "a group's modules in input order";
  EXPECT_EQ(groups->GetAllElemetsItems().size(), 6u);
  EXPECT_TRUE(groups->collapseButton->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(groups->rectTransformYOffset, -30) << "the root moves down by the bar's height, once";
  // A second Show with the same modules must not move the root again, to -60, nor leave the old
  // panels beside the new ones, which would make ten.
  groups->Show(All(), pick);
  EXPECT_FLOAT_EQ(groups->rectTransformYOffset, -30);
  EXPECT_EQ(groups->panels.size(), 5u) << "every show builds anew";
}

// The shelf module is added first but has no root name, so its group ends up below both titles.
// Inside the kitchen title the groups still follow their keys, 0 before 2.
TEST_F(ModulePanels, TitledGroupsComeFirstUnderTheirTitleAndUntitledOnesFollow) {
  Module("Полка", "Полки");
  Module("Тумба", "Нижние модули")->groupRootName = "Кухня";
  Module("Шкаф", "Верхние модули")->groupRootName = "Кухня";
  Module("Пенал", "Пеналы")->groupRootName = "Гостиная";
  groups->Show(All(), pick);
  EXPECT_EQ(Column(), (std::vector<std::string>{"# Кухня", "Нижние модули", "Верхние модули", "# Гостиная", "Пеналы",
                                                "Полки"}));
  ElementsGroupTitle* kitchen = groups->FindTitle("Кухня");
  ASSERT_NE(kitchen, nullptr);
  // Hides the two panels of this title. The index runs over the panels of all titles, so panel 2
  // belongs to the next title.
  kitchen->SwitchPanelsActive();
  EXPECT_FALSE(groups->panels[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(groups->panels[1]->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(groups->panels[2]->GetSceneObject().ActiveSelf()) << "other titles' groups stay";
}

// An empty list is valid input: the collapse button and the filter bar go, but the object holding
// the groups stays active.
TEST_F(ModulePanels, NoModulesGiveNoGroupAndHideTheBar) {
  groups->Show({}, pick);
  EXPECT_TRUE(groups->panels.empty());
  EXPECT_FALSE(groups->collapseButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(groups->filterPanel->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(groups->GetSceneObject().ActiveSelf());
}

TEST_F(ModulePanels, HeightTogglesKeepTheModulesMadeInThatHeight) {
  Module("Тумба 720", "Нижние модули", 0.6f, 0.72f, {BaseSize(0.72f, 0.6f, 0.5f)});
  Module("Тумба 720/900", "Нижние модули", 0.6f, 0.72f, {BaseSize(0.72f, 0.6f, 0.5f), BaseSize(0.9f, 0.6f, 0.5f)});
  Module("Шкаф", "Верхние модули", 0.6f, 0.72f, {BaseSize(0.72f, 0.6f, 0.3f)});
  groups->Show(All(), pick);
  // The floor group has key 0 and the wall group 2, so panel 0 is the floor one whatever the input
  // order.
  ElementItemsPanel& floor = *groups->panels[0].Get();
  ASSERT_TRUE(floor.HeightFilterShown());
  std::vector<std::string> labels;
  for (const auto& t : floor.heightFilterPanel->items) labels.push_back(t->heightText->GetText());
  // Labels are the heights in millimetres, each once and rising, after a leading 0 that stands for
  // no height filter.
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "720", "900"}));
  EXPECT_FALSE(groups->panels[1]->HeightFilterShown()) << "one height: no toggles";

  // Item 2 is the 900 toggle. Switching it on hides modules without a variant of that height and
  // also sets the chosen height on those that stay, so the filter changes the modules as well as
  // the cards.
  floor.heightFilterPanel->items[2]->GetToggle()->SetIsOn(true);
  EXPECT_EQ(Shown(floor), std::vector<std::string>{"Тумба 720/900"});
  EXPECT_FLOAT_EQ(modules[1]->size.GetCurrentSize().height, 0.9f) << "the module comes in that height";
  floor.heightFilterPanel->items[0]->GetToggle()->SetIsOn(true);
  EXPECT_EQ(Shown(floor), (std::vector<std::string>{"Тумба 720", "Тумба 720/900"}));
  EXPECT_FLOAT_EQ(modules[1]->size.CurrentSelectedSize().y, 0) << "0 resets the chosen height";
}

// The flat list of a set's modules as the catalog panel holds it: a header and the cards' grid in
// a column; filled, its cards stand each in a cell of its own under the header, with no frame run.
TEST_F(ModulePanels, AListOfItsOwnStandsItsCardsInCellsOfTheirOwnUnderItsHeaderAsItIsFilled) {
  // The parent of the groups object is the canvas, so the column stands beside the groups and not
  // among them.
  SceneObject& columnObject = Child("Column", groups->GetSceneObject().GetTransform().GetParent()->GetSceneObject());
  ui::RectTransform* column = ui::RectTransform::Of(columnObject);
  // Anchored and pivoted at the top left, the column grows downwards from a fixed corner; its
  // height starts at 0 and comes from the content size fitter.
  column->SetAnchorMin({0, 1});
  column->SetAnchorMax({0, 1});
  column->SetPivot({0, 1});
  column->SetSizeDelta({260, 0});
  auto* stack = columnObject.AddComponent<ui::VerticalLayoutGroup>();
  // Rows keep their own height instead of sharing out the spare space of the column.
  stack->childForceExpandHeight = false;
  columnObject.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  // Works on a clone, so the template stays as it was. The clone is activated explicitly before
  // use.
  SceneObject& listObject = *SceneObject::Instantiate(groups->elemetsPanelTemplate->GetSceneObject(), &columnObject.GetTransform());
  listObject.SetActive(true);
  ElementItemsPanel& list = *listObject.GetComponent<ElementItemsPanel>();
  // The header and the grid as rows of the column.
  SceneObject& header = list.headerPanel->GetSceneObject();
  // A layout group places its direct children, so the header and the card area are moved out of
  // the panel into the column. The panel still reaches them through its own pointers. The header
  // goes first to stand above the cards.
  header.GetTransform().SetParent(&columnObject.GetTransform(), false);
  header.GetTransform().SetAsFirstSibling();
  list.root->GetTransform().SetParent(&columnObject.GetTransform(), false);
  ui::RectTransform::Of(header)->SetSizeDelta({260, 28});
  auto* grid = list.root->GetSceneObject().AddComponent<ui::GridLayoutGroup>();
  // Two columns of 120 with a gap of 6 take 246, which fits the column's 260. Three cards
  // therefore make two rows, 150 + 6 + 150 = 306 high.
  grid->cellSize = {120, 150};
  grid->spacing = {6, 6};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  // A flat list has no groups, so the group name stays empty.
  Module("Шкаф 600", "");
  Module("Шкаф 400", "");
  Module("Тумба 800", "");

  list.Show("Кухня", All(), pick);
  ASSERT_EQ(list.ItemsCount(), 3);
  const engine::Rect top = ui::RectTransform::Of(header)->GetScreenRect();
  std::vector<engine::Rect> cells;
  // Read straight after Show, with no frame in between: cards still waiting for a layout pass
  // would all sit on one spot.
  for (const auto& card : list.Items()) cells.push_back(ui::RectTransform::Of(card->GetSceneObject())->GetScreenRect());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_NEAR(cells[i].width, 120, 0.5f) << i;
    // Screen y grows upwards, so being under the header means a top edge no higher than the
    // header's bottom edge; half a unit is left for rounding.
    EXPECT_LE(cells[i].yMax(), top.yMin() + 0.5f) << "card " << i << " under the header";
    for (std::size_t j = i + 1; j < cells.size(); ++j)
      EXPECT_FALSE(cells[i].Overlaps(cells[j])) << "cards " << i << " and " << j << " on one spot";
  }
  EXPECT_LT(cells[2].yMax(), cells[0].yMin() + 0.5f) << "the third card in the second row";
}

// Four modules give one card: two share a name, one is not visible and one is not active in the
// catalog.
TEST_F(ModulePanels, OneCardPerNameShowingTheLaterAndNoneForHiddenModules) {
  Module("Тумба", "Нижние модули")->description = "первая";
  Module("Тумба", "Нижние модули")->description = "вторая";
  Module("Скрытая", "Нижние модули")->visible = false;
  Module("Неактивная", "Нижние модули")->notActiveInCatalog = true;
  groups->Show(All(), pick);
  ElementItemsPanel& floor = *groups->panels[0].Get();
  ASSERT_EQ(floor.ItemsCount(), 1);
  // Both modules have the same name, so the pointer, not the name, shows that the later one won.
  EXPECT_EQ(floor.Items()[0]->furnitureElement, modules[1].get());
  floor.Items()[0]->OnSelect();
  EXPECT_EQ(picked, std::vector<std::string>{"Тумба"});
}

TEST_F(ModulePanels, SearchMatchesNamesThenDescriptionsAndClearingRestoresTheState) {
  Module("Тумба мойка", "Нижние модули")->description = "под мойку";
  Module("Тумба ящики", "Нижние модули")->description = "с ящиками";
  Module("Шкаф сушка", "Верхние модули")->description = "для посуды";
  groups->Show(All(), pick);
  ElementItemsPanel& floor = *groups->panels[0].Get();
  ElementItemsPanel& wall = *groups->panels[1].Get();
  // The two panels start in different states, one collapsed and one hidden, so that restoring can
  // be told from simply opening or closing everything.
  floor.Collapse();
  wall.Hide();

  // Upper case on purpose: the match ignores case for Cyrillic letters too.
  groups->SearchFurniture("ЯЩИК");
  EXPECT_EQ(Shown(floor), std::vector<std::string>{"Тумба ящики"});
  EXPECT_FALSE(floor.IsCollapsed()) << "a panel with hits opens";
  EXPECT_TRUE(Shown(wall).empty());
  EXPECT_FALSE(wall.GetSceneObject().ActiveSelf()) << "a panel without hits keeps its state";

  // This second query runs without clearing the first. The state to restore must remain the one
  // from before the first query, since by now the floor panel has been opened by its hit.
  groups->SearchFurniture("посуд");
  EXPECT_EQ(Shown(wall), std::vector<std::string>{"Шкаф сушка"}) << "no name matches: the descriptions";
  EXPECT_TRUE(wall.GetSceneObject().ActiveSelf());

  // An empty query ends the search: all cards return, the panels go back to collapsed and hidden,
  // and panelState returns to None.
  groups->SearchFurniture("");
  EXPECT_TRUE(floor.IsCollapsed()) << "the state saved when the search began";
  EXPECT_FALSE(wall.GetSceneObject().ActiveSelf());
  EXPECT_EQ(Shown(floor).size(), 2u);
  EXPECT_EQ(floor.panelState, PanelState::None);
}

// Variants of 0.4 and 0.6 give the entries 400 and 600 in millimetres. A module without variants
// shows width, height and length in metres with a decimal comma.
TEST_F(ModulePanels, AModuleWithVariantsShowsItsWidthsInsteadOfSizeAndPrice) {
  Module("Тумба", "Нижние модули", 0.6f, 0.72f, {BaseSize(0.72f, 0.4f, 0.5f), BaseSize(0.72f, 0.6f, 0.5f)});
  Module("Шкаф", "Нижние модули", 0.8f, 0.72f);
  groups->Show(All(), pick);
  FurnitureElementItem& withVariants = *groups->panels[0]->Items()[0].Get();
  FurnitureElementItem& plain = *groups->panels[0]->Items()[1].Get();
  EXPECT_EQ(withVariants.WidthOptions(), (std::vector<std::string>{"400", "600"}));
  EXPECT_TRUE(withVariants.sizeDropdown->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(withVariants.description->IsEnabled());
  EXPECT_FALSE(plain.sizeDropdown->GetSceneObject().ActiveSelf());
  EXPECT_EQ(plain.description->GetText(), "0,8x0,72x0,5");
  EXPECT_TRUE(plain.description->IsEnabled());

  // Entry 1 is 600, so the chosen width becomes 0.6. In CurrentSelectedSize x is the width and y
  // the height, and 0 means that nothing has been chosen.
  withVariants.sizeDropdown->SetValue(1);
  EXPECT_FLOAT_EQ(modules[0]->size.CurrentSelectedSize().x, 0.6f);
  // Neither 7 nor -1 is an entry of the two-item list; both must leave the earlier choice alone
  // instead of clearing it.
  withVariants.SelectSizeFromDropdown(7);
  withVariants.SelectSizeFromDropdown(-1);
  EXPECT_FLOAT_EQ(modules[0]->size.CurrentSelectedSize().x, 0.6f) << "an index outside the entries is ignored";
  EXPECT_FLOAT_EQ(modules[1]->size.CurrentSelectedSize().x, 0) << "the choice acts on its own module only";
}

TEST_F(ModulePanels, AvailableSizesAreBaseValuesThenVariantValuesEachOnce) {
  Module("А", "Нижние модули", 0.6f, 0.72f, {BaseSize(0.9f, 0.4f, 0.5f)});
  Module("Б", "Нижние модули", 0.4f, 0, {BaseSize(0, 0.8f, 0.5f)});
  // Traced for the widths: bases 0.6 and 0.4, then variants 0.4, already listed, and 0.8. For the
  // heights, 0.72 is taken, the base 0 dropped, and the variants add 0.9 and 0. The common length
  // 0.5 appears once.
  groups->SetAvailableSizes(All());
  EXPECT_EQ(groups->_availableWidths, (std::vector<float>{0.6f, 0.4f, 0.8f}));
  EXPECT_EQ(groups->_availableHeights, (std::vector<float>{0.72f, 0.9f, 0.0f})) << "zero bases skipped, variants kept";
  EXPECT_EQ(groups->_availableLenghts, (std::vector<float>{0.5f}));
}

TEST_F(ModulePanels, TheSizeFilterShowsCardsWhoseSizeOrAVariantLiesInTheRanges) {
  Module("Узкая", "Нижние модули", 0.3f, 0.72f);
  Module("Широкая", "Нижние модули", 0.8f, 0.72f);
  Module("Разная", "Нижние модули", 0.45f, 0.72f, {BaseSize(0.72f, 0.9f, 0.5f)});
  groups->Show(All(), pick);
  ElementItemsPanel& floor = *groups->panels[0].Get();
  // Show has already registered one filter entry per card, so the filter can be applied at once.
  ASSERT_EQ(filterElements->items.size(), 3u);
  EXPECT_EQ(view->widthMin->dropdown->options.size(), 5u) << "0, then the three base widths and the variant's";

  struct Case {
    std::vector<float> sizes;  // height min/max, width min/max, length min/max
    std::vector<std::string> shown;
  };
  // Bounds are inclusive, so 0.3 passes a minimum of 0.3. A module passes if its base size or a
  // variant fits: the third has base width 0.45 and a variant of 0.9, so it passes both 0.3 to 0.5
  // and 0.85 upwards. In the last case the heights are all 0.72, below 0.8.
  const std::vector<Case> cases{
      {{0, 0, 0, 0, 0, 0}, {"Узкая", "Широкая", "Разная"}},
      {{0, 0, 0.3f, 0.5f, 0, 0}, {"Узкая", "Разная"}},
      {{0, 0, 0.85f, 0, 0, 0}, {"Разная"}},           // maximum 0: no upper bound, the variant passes
      {{0, 0, 0.7f, 0.4f, 0, 0}, {"Широкая", "Разная"}},  // maximum below the minimum: none
      {{0.8f, 1, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    // Goes in through the view's own event, so the path from the view over the filter to the cards
    // is covered, not just the filter.
    view->onApplySizes.Invoke(c.sizes);
    EXPECT_EQ(Shown(floor), c.shown) << c.sizes[2] << "-" << c.sizes[3];
  }
  view->ResetAllSizes();
  EXPECT_EQ(Shown(floor).size(), 3u) << "a reset shows every card again";
}

TEST_F(ModulePanels, ABoundTypedIntoItsFieldIsClampedAndAResetLiftsEveryRange) {
  Module("Узкая", "Нижние модули", 0.3f, 0.72f);
  Module("Широкая", "Нижние модули", 0.8f, 0.72f);
  groups->Show(All(), pick);
  ElementItemsPanel& floor = *groups->panels[0].Get();
  // The text alone does not finish the entry; opening and closing the field ends the edit as a
  // user would, and the bound is read then.
  const auto type = [](DropdownWithInput* combo, const std::string& text) {
    combo->input->SetText(text);
    combo->input->ActivateInputField();
    combo->input->DeactivateInputField();
  };
  struct Case {
    DropdownWithInput* field;
    std::string text;
    float min, max;  // the width range after it
  };
  // The cases run in this order and build on each other, as the ranges are not reset in between.
  // The first finds a maximum of 0 and so clamps the minimum 0.5 to 0; after the maximum is 0.6
  // the same text is accepted. Moving a row changes what the rows after it should expect.
  const std::vector<Case> cases{
      {view->widthMin.Get(), "0.5", 0, 0},        // no minimum above the maximum
      {view->widthMax.Get(), "0.6", 0, 0.6f},
      {view->widthMin.Get(), "0.5", 0.5f, 0.6f},
      {view->widthMin.Get(), "0.9", 0.6f, 0.6f},  // up to the maximum
      {view->widthMax.Get(), "0.4", 0.6f, 0.6f},  // down to the minimum
      {view->widthMax.Get(), "500", 0.6f, FilterElements::kMaxSize},
      {view->widthMin.Get(), "-1", 0, FilterElements::kMaxSize},
      {view->widthMin.Get(), "abc", 0, FilterElements::kMaxSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    type(c.field, c.text);
    EXPECT_FLOAT_EQ(filterElements->width.Min(), c.min);
    EXPECT_FLOAT_EQ(filterElements->width.Max(), c.max);
  }
  EXPECT_EQ(Shown(floor).size(), 2u) << "typing a bound filters nothing until applied";
  // The arguments are minimum and maximum for height, width and length in turn. A width of 0.7 to
  // 1 keeps the 0.8 module and drops the 0.3 one, but the cards change only when ApplySizeFilter
  // runs.
  filterElements->SetMinMax(0, 0, 0.7f, 1, 0, 0);
  filterElements->ApplySizeFilter();
  EXPECT_EQ(Shown(floor), (std::vector<std::string>{"Широкая"}));
  // Clears the ranges and shows the cards again in one call; no separate apply is needed.
  filterElements->ResetAll();
  EXPECT_TRUE(filterElements->width.IsUnset());
  EXPECT_EQ(Shown(floor).size(), 2u) << "a reset shows every card again";
}

TEST_F(ModulePanels, TheSearchRowsFilterButtonShowsOnlyForModulesWithSizes) {
  SceneObject& searchObject = *SceneObject::Create("Search");
  auto* search = searchObject.AddComponent<FurnitureSearchView>();
  SceneObject& button = *SceneObject::Create("FilterButton");
  search->filterButton = &button;
  groups->furnitureSearchView = search;
  struct Case {
    const char* what;
    float width, height;
    bool shown;
  };
  for (const Case& c : {Case{"sizes", 0.6f, 0.72f, true}, Case{"no sizes at all", 0, 0, false}}) {
    modules.clear();
    Module("А", "Нижние модули", c.width, c.height);
    // Module sets a length of 0.5, which would count as a size and spoil the case without sizes.
    modules.back()->size.length = 0;
    Module("Б", "Верхние модули", c.width, c.height);
    modules.back()->size.length = 0;
    // Starts the button in the opposite state, so the check passes only if Show really sets it.
    button.SetActive(!c.shown);
    groups->Show(All(), pick);
    EXPECT_EQ(button.ActiveSelf(), c.shown) << c.what;
  }
  groups->Show(All(), pick);
  // The modules left from the last case have no sizes, so Show has switched the button off. It is
  // forced on here to prove that Hide switches it off again.
  button.SetActive(true);
  groups->Hide();
  EXPECT_FALSE(button.ActiveSelf()) << "the button goes with the group panels";
}

// One module has a root name and one has none, so collapsing is checked for titled and untitled
// groups alike.
TEST_F(ModulePanels, CollapsingAllAndByDefault) {
  Module("Тумба", "Нижние модули");
  Module("Шкаф", "Верхние модули")->groupRootName = "Кухня";
  groups->Show(All(), pick);
  groups->SwitchCollapse();
  for (const auto& p : groups->panels) EXPECT_TRUE(p->IsCollapsed());
  groups->SwitchCollapse();
  for (const auto& p : groups->panels) EXPECT_FALSE(p->IsCollapsed());
  // The flag is read when Show builds the panels, so it needs a new Show to take effect. It also
  // leaves the title marked as not active, in step with its collapsed panels.
  groups->CollapsAllPanelsByDefault = true;
  groups->Show(All(), pick);
  for (const auto& p : groups->panels) EXPECT_TRUE(p->IsCollapsed());
  EXPECT_FALSE(groups->FindTitle("Кухня")->panelActive);
}

}  // namespace
}  // namespace DuduverudIzeriv::ui_catalog_module_panels_test_file
