// The additional parts views of one piece of furniture: the order of the groups, groups of one
// choice left out, hidden groups kept for SelectGroup, picture and drop-down choosers, the
// drop-down's last option for an unknown part, the refresh after the user's own choice, and the
// parts panel's cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureChangeblePart.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/catalog/BaseItemsPanel.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

SceneObject& Child(const char* name, SceneObject& parent) { return ui::CreateUIObject(name, &parent.GetTransform()); }

// Builds by hand the objects a scene would supply: templates, the view of the groups and the parts
// panel. `world` is declared first and so outlives the groups and the recorded choices.
class AdditionalPartsViews : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<ui::Canvas>();
    SceneObject& templates = Child("Templates", canvas);
    // The templates hang under an inactive parent, so they are not on show themselves.
    templates.SetActive(false);

    SceneObject& dropdownObject = Child("Dropdown", templates);
    auto* dropdown = dropdownObject.AddComponent<AdditionalPartsDropdownView>();
    dropdown->title = Child("Title", dropdownObject).AddComponent<ui::Text>();
    dropdown->partsDropdown = Child("List", dropdownObject).AddComponent<CustomizeDropdown>();

    SceneObject& imageObject = Child("Image", templates);
    auto* image = imageObject.AddComponent<AdditionalPartsImageView>();
    image->title = Child("Title", imageObject).AddComponent<ui::Text>();
    SceneObject& iconObject = Child("Icon", imageObject);
    image->icon = iconObject.AddComponent<BaseItemView>();
    image->icon->title = Child("Name", iconObject).AddComponent<ui::Text>();

    SceneObject& entryObject = Child("Entry", templates);
    auto* entry = entryObject.AddComponent<AdditionalPartsItemView>();
    // An entry has both choosers to pick from: in these tests a group whose parts have an icon
    // gets the picture chooser, and one without gets the drop-down.
    entry->dropdownTemplate = dropdown;
    entry->imageTemplate = image;

    SceneObject& viewObject = Child("Groups", canvas);
    view = viewObject.AddComponent<AdditionalPartsGroupView>();
    view->content = ui::RectTransform::Of(Child("Content", viewObject));
    view->additionalPartsItemView = entry;

    SceneObject& panelObject = Child("AdditionalPartsPanel", canvas);
    panel = panelObject.AddComponent<AdditionalPartsPanel>();
    panel->content = ui::RectTransform::Of(Child("Cards", panelObject));
    SceneObject& cardObject = Child("Card", templates);
    auto* card = cardObject.AddComponent<BaseItemView>();
    card->title = Child("Name", cardObject).AddComponent<ui::Text>();
    panel->listItemTemplate = card;
    panel->panelName = Child("PanelName", panelObject).AddComponent<ui::Text>();
    // Closed at the start, so a test can tell that a call opened it.
    panelObject.SetActive(false);
  }

  // Adds a group whose first part is the current one; with no parts the current part keeps its
  // default. The groups are held by pointer, so the returned reference survives later calls that
  // grow the vector.
  AditionalPartsGroup& Group(const std::string& name, std::vector<std::string> parts, int sortId = 0,
                             const std::string& icon = "") {
    auto g = std::make_unique<AditionalPartsGroup>();
    g->name = name;
    g->sortId = sortId;
    for (const std::string& p : parts) {
      AdditionalParts& part = g->parts.emplace_back();
      part.name = p;
      part.iconUrl = icon;
    }
    if (!parts.empty()) g->currentPart = parts.front();
    groups.push_back(std::move(g));
    return *groups.back();
  }

  // Plain pointers into `groups`: they are good only until that vector is cleared.
  std::vector<AditionalPartsGroup*> All() const {
    std::vector<AditionalPartsGroup*> out;
    for (const auto& g : groups) out.push_back(g.get());
    return out;
  }

  // Each entry's object bears its group's name, so the names give the order shown. Inactive
  // entries are listed too.
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const auto& e : view->items) out.push_back(e->GetSceneObject().GetName());
    return out;
  }

  engine::World world;
  AdditionalPartsGroupView* view = nullptr;
  AdditionalPartsPanel* panel = nullptr;
  std::vector<std::unique_ptr<AditionalPartsGroup>> groups;
  std::vector<std::string> chosen;
  // Stands for the furniture's handler and only records the name, so a test sees both which part
  // was handed on and how often.
  PartChoice choose = [this](const AdditionalParts& p) { chosen.push_back(p.name); };
};

TEST_F(AdditionalPartsViews, GroupsAreOrderedByTheirWordsThenByTheirNumberOfParts) {
  // The five groups placed by their words are added in the reverse of the expected order, so the
  // order of adding cannot pass for sorting. Of the two others, the one with 3 parts comes before
  // the one with 2.
  Group("Прочее", {"А", "Б", "В"});
  Group("Ручки скобы", {"Скоба"});
  Group("Духовые шкафы", {"Духовка"});
  Group("Варочные панели", {"Панель"});
  Group("Мойки", {"Мойка"});
  Group("Столешницы", {"Дуб"});
  Group("Декор", {"Планка", "Карниз"});
  view->Show(All(), choose, nullptr, nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Столешницы", "Мойки", "Варочные панели", "Духовые шкафы",
                                                 "Ручки скобы", "Прочее", "Декор"}));
  groups.clear();
  view->ClearAllItems();
  Group("Столешницы", {"Дуб"});
  Group("Подсветка", {"Лента"}, 5000);
  // FillItems works from the list the last Show gave. ClearAllItems has dropped that list, whose
  // groups are freed by now, so the new groups stay unseen until the next Show.
  view->FillItems();
  EXPECT_TRUE(Entries().empty()) << "the list was forgotten";
  view->Show(All(), choose, nullptr, nullptr);
  // By words alone the worktops would lead; the sortId of 5000 puts the lighting ahead of them.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Подсветка", "Столешницы"})) << "a sortId places a group";
}

TEST_F(AdditionalPartsViews, AGroupOfOneChoiceIsLeftOutAndAHiddenOneStillAnswersSelectGroup) {
  // The chooser offers "Отсутствует" besides a group's own parts, so a group with only that part,
  // or with none, leaves nothing to choose. One real part is enough for an entry, as the ordering
  // test shows.
  Group("Пустая", {"Отсутствует"});
  Group("Ничего", {});
  AditionalPartsGroup& hidden = Group("Ручки", {"Скоба", "Кнопка"}, 0, "Icons/Handles");
  hidden.hideInUI = true;
  view->Show(All(), choose, nullptr, nullptr);
  ASSERT_EQ(Entries(), std::vector<std::string>{"Ручки"});
  // A hidden group's entry is built but switched off, which is what lets SelectGroup find it by
  // name.
  EXPECT_FALSE(view->items[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  view->SelectGroup("Ручки");
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf()) << "its parts panel opens";
  std::vector<std::string> cards;
  for (const auto& c : panel->items) cards.push_back(c->title->GetText());
  // The third card is not among the group's parts: the panel adds it after them, so index 1 is
  // still the group's second part.
  EXPECT_EQ(cards, (std::vector<std::string>{"Скоба", "Кнопка", "Отсутствует"}));
  EXPECT_EQ(panel->panelName->GetText(), "Ручки");
  // The panel's own name does not change with the group; only the heading above the cards does.
  EXPECT_EQ(panel->GetPanelName(), "AdditionalPartsPanel");
  panel->items[1]->OnSelect();
  EXPECT_EQ(chosen, std::vector<std::string>{"Кнопка"});
  EXPECT_EQ(view->items[0]->iamges[0]->icon->title->GetText(), "Кнопка") << "the chosen part shows";
}

TEST_F(AdditionalPartsViews, TheDropDownListsNamesAndKeepsTheUsersChoiceThroughOneRefresh) {
  AditionalPartsGroup& sinks = Group("Мойки", {"Круглая", "Квадратная"});
  // This callback names the current part of a group. The name it gives is not in the list, so the
  // value falls to index 2, the added "Отсутствует" after parts 0 and 1.
  view->Show(All(), choose, [](const std::string&) { return std::string("Нет такой"); }, nullptr);
  ASSERT_EQ(view->items.size(), 1u);
  ASSERT_EQ(view->items[0]->dropdowns.size(), 1u);
  // Held across both refreshes below, so a refresh must update the drop-down in place and not
  // build a new one.
  AdditionalPartsDropdownView& list = *view->items[0]->dropdowns[0].Get();
  EXPECT_EQ(list.partsNames, (std::vector<std::string>{"Круглая", "Квадратная", "Отсутствует"}));
  EXPECT_EQ(list.partsDropdown->GetValue(), 2) << "an unknown part: the last option";
  EXPECT_EQ(list.title->GetText(), "Мойки");

  list.OnSelectItem(1);
  EXPECT_EQ(chosen, std::vector<std::string>{"Квадратная"});
  // OnSelectItem was called directly, so the control's own value is set by hand as a click would
  // have done. Without notifying, the choice is not recorded twice.
  list.partsDropdown->SetValueWithoutNotify(1);
  view->RefreshItems();
  EXPECT_EQ(list.partsDropdown->GetValue(), 1) << "the refresh after the own choice is skipped";
  // The skip covers one refresh only. The group's part is now the first, so the next refresh moves
  // the value from 1 to 0.
  sinks.SelectedPart("Круглая");
  view->RefreshItems();
  EXPECT_EQ(list.partsDropdown->GetValue(), 0) << "a later refresh shows the furniture's choice";
  list.OnSelectItem(9);
  EXPECT_EQ(chosen.size(), 1u) << "an index outside the parts is ignored";
}

TEST_F(AdditionalPartsViews, TheSameFurnitureKeepsItsEntriesAndAnotherRebuildsThem) {
  Group("Мойки", {"Круглая", "Квадратная"});
  view->Show(All(), choose, nullptr, nullptr);
  // The address is kept to tell an entry that stayed from one built anew with the same name.
  AdditionalPartsItemView* first = view->items[0].Get();
  view->Show(All(), choose, nullptr, nullptr);
  EXPECT_EQ(view->items[0].Get(), first);
  view->Hide();
  view->Show(All(), choose, nullptr, nullptr);
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(view->items.size(), 1u);
  // Even an empty list leaves the entry in place, so it is not the list of groups that decides
  // whether to rebuild.
  view->Show({}, choose, nullptr, nullptr);
  EXPECT_EQ(view->items.size(), 1u) << "the same furniture: kept";
}

TEST_F(AdditionalPartsViews, ThePartsPanelFilledWithAGroupListsItsPartsAndHandsOnTheOneChosen) {
  AditionalPartsGroup& sinks = Group("Мойки", {"Мойка круглая", "Мойка квадратная"}, 0, "Icons/sink");
  int shown = 0;
  // The hook is static and so shared by all tests. While set, it has the task of opening the
  // panel, hence the call to Show.
  AdditionalPartsPanel::showInRightSlot = [&shown](AdditionalPartsPanel& p) {
    ++shown;
    p.Show();
  };
  panel->FillItemsWithAdditionalParts(sinks, choose);
  // Reset at once: the lambda refers to the local `shown` and must not be called after this test
  // returns.
  AdditionalPartsPanel::showInRightSlot = nullptr;
  EXPECT_EQ(shown, 1) << "made the right slot's panel";
  EXPECT_EQ(panel->panelName->GetText(), "Мойки");
  std::vector<std::string> titles;
  for (BaseItemView* card : panel->GetComponentsInChildren<BaseItemView>(false)) titles.push_back(card->title->GetText());
  // At least two, not exactly two, since the panel may add its "Отсутствует" card. The assertion
  // guards the indexing below.
  ASSERT_GE(titles.size(), 2u);
  EXPECT_EQ(titles[0], "Мойка круглая");
  EXPECT_EQ(titles[1], "Мойка квадратная");
  // The card is found by its title, so the test does not depend on its place. The exact list below
  // also shows that the choice was handed on once.
  for (BaseItemView* card : panel->GetComponentsInChildren<BaseItemView>(false))
    if (card->title->GetText() == "Мойка квадратная") card->OnSelect();
  EXPECT_EQ(chosen, (std::vector<std::string>{"Мойка квадратная"}));
}

// The inputs of a part's model as the panel sees them: what it was given and its two callbacks.
class FakeTransformInput : public ITransformParamsInput {
 public:
  void SetSize(const Size& size) override { shownSize = size; }
  void SetContraintsFlags(int flags) override { this->flags = flags; }
  void SetCallback(std::function<void(const engine::Vector3&)> callback) override { onValue = std::move(callback); }
  void SetChangeVariantCallback(std::function<void(const BaseSize&)> callback) override { onVariant = std::move(callback); }
  void SetActiveBottomDivider(bool active) override { divider = active; }
  Size shownSize;
  // No set of flags gives -1, so a value never set stands out from an empty set.
  int flags = -1;
  bool divider = false;
  std::function<void(const engine::Vector3&)> onValue;
  std::function<void(const BaseSize&)> onVariant;
};

TEST_F(AdditionalPartsViews, AGroupWhosePartMovesGetsTheInputsOfItsEnabledTransforms) {
  // The entry with the inputs, beside the plain one.
  SceneObject& entryObject = Child("EntryWithTransforms", view->additionalPartsItemView->GetTransform().GetParent()->GetSceneObject());
  auto* entry = entryObject.AddComponent<AdditionalPartsItemView>();
  // Shares the plain entry's choosers, so the two entries differ only in the three inputs.
  entry->dropdownTemplate = view->additionalPartsItemView->dropdownTemplate;
  entry->imageTemplate = view->additionalPartsItemView->imageTemplate;
  entry->position = Child("Position", entryObject).AddComponent<FakeTransformInput>();
  entry->scale = Child("Scale", entryObject).AddComponent<FakeTransformInput>();
  entry->rotation = Child("Rotation", entryObject).AddComponent<FakeTransformInput>();
  view->additionalPartsItemViewWithTransform = entry;

  SceneObject& holder = *SceneObject::Create("Мойка");
  auto* part = holder.AddComponent<FurnitureChangeblePart>();
  SceneObject& model = *SceneObject::Create("Модель");
  part->model = &model;
  AditionalPartsGroup& sinks = Group("Мойки", {"Мойка круглая", "Мойка квадратная"});
  // Ties the group to the part whose model the inputs move; the values typed further down end up
  // in that model's transform.
  sinks.controller = part;
  // The casts through int join two flags into one value of the enum. The input receives it as 5,
  // that is 1 for x and 4 for z.
  sinks.position.constraints = static_cast<VectorConstraints>(static_cast<int>(VectorConstraints::X) | static_cast<int>(VectorConstraints::Z));
  sinks.position.width = 0.1f;
  // The scale's constraints are left at their default, which is why its input is expected to be
  // off.
  sinks.rotation.constraints = VectorConstraints::Y;
  Group("Ручки", {"Ручка А", "Ручка Б"});  // no transforms: the plain entry
  view->Show(All(), choose, nullptr, nullptr);
  ASSERT_EQ(view->items.size(), 2u);
  // Sinks rank before handles, so the group with transforms is the first entry.
  AdditionalPartsItemView* shown = view->items[0].Get();
  ASSERT_NE(shown->position.Get(), nullptr) << "the entry with the inputs";
  EXPECT_EQ(view->items[1]->position.Get(), nullptr) << "a group without transforms takes the plain entry";
  // Taken from the entry on show and not from `entry`, which is only the template: the template's
  // own inputs are not the ones given the callbacks.
  auto* offset = dynamic_cast<FakeTransformInput*>(shown->position.Get());
  auto* size = dynamic_cast<FakeTransformInput*>(shown->scale.Get());
  auto* turn = dynamic_cast<FakeTransformInput*>(shown->rotation.Get());
  ASSERT_TRUE(offset && size && turn);
  EXPECT_TRUE(offset->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(size->GetSceneObject().ActiveSelf()) << "the scale is not enabled for the group";
  EXPECT_TRUE(turn->GetSceneObject().ActiveSelf());
  EXPECT_EQ(offset->flags, 5) << "x and z may be edited";
  EXPECT_FLOAT_EQ(offset->shownSize.width, 0.1f);
  EXPECT_FALSE(offset->divider);
  // Position and rotation are on and scale is off, so the rotation is the last one visible and the
  // position goes without.
  EXPECT_TRUE(turn->divider) << "the last input shown gets the divider";

  // Asserted first because calling an empty std::function throws.
  ASSERT_TRUE(offset->onValue);
  offset->onValue({0.05f, 0, 0.02f});
  EXPECT_EQ(model.GetTransform().GetLocalPosition(), engine::Vector3(0.05f, 0, 0.02f)) << "a typed value moves the model";
  ASSERT_TRUE(turn->onVariant);
  // BaseSize takes the height first, so this is width 0, height 90, length 0, and it reaches the
  // model as the angles (0, 90, 0).
  turn->onVariant(BaseSize(90, 0, 0));  // height 90: the y turn
  // Compared with a tolerance, as the angle is read back from the model's rotation in floating
  // point.
  EXPECT_NEAR(model.GetTransform().GetLocalEulerAngles().y, 90, 1e-3) << "a variant goes as (width, height, length)";
}

}  // namespace
}  // namespace DuduverudIzeriv
