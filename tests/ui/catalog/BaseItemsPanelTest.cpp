// The named picture list: entries from a template, the "Выбрать" title of a nameless entry,
// greyed-out entries, entries without a picture and entries of the same name sharing one view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/catalog/BaseItemsPanel.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// Builds a small canvas by hand before each test, with one template entry under a holder and a
// panel wired to copy it into its content. The tests that fill the panel hand it the fixture's
// callback, which appends the name it receives to chosen, so both the number and the order of the
// clicks can be checked. The views are read back through the panel's items, and the last test
// works on the template view itself. Template and content have to be wired before the first fill,
// so SetUp does it for every test.
class NamedItemList : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    SceneObject& templates = engine::ui::CreateUIObject("Templates", &canvas.GetTransform());
    // Only the holder is switched off and the entry keeps its own active flag, so a copy placed
    // under the content is active without further work.
    templates.SetActive(false);
    SceneObject& entry = engine::ui::CreateUIObject("Entry", &templates.GetTransform());
    auto* view = entry.AddComponent<BaseItemView>();
    SceneObject& icon = engine::ui::CreateUIObject("Icon", &entry.GetTransform());
    view->icon = icon.AddComponent<engine::ui::Image>();
    // Alpha 0.8 is neither 0 nor 1, so halving it (0.4) and setting it full (1.0) give different
    // results, and unequal channels would show a mixed-up colour.
    view->icon->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    SceneObject& title = engine::ui::CreateUIObject("Title", &entry.GetTransform());
    view->title = title.AddComponent<engine::ui::Text>();
    SceneObject& panelObject = engine::ui::CreateUIObject("Panel", &canvas.GetTransform());
    panel = panelObject.AddComponent<BaseItemsPanel>();
    SceneObject& content = engine::ui::CreateUIObject("Content", &panelObject.GetTransform());
    panel->content = engine::ui::RectTransform::Of(content);
    panel->listItemTemplate = view;
    SceneObject& name = engine::ui::CreateUIObject("Name", &panelObject.GetTransform());
    panel->panelName = name.AddComponent<engine::ui::Text>();
  }
  // Reads the texts in the order of the panel's items. Each handle is dereferenced unchecked, so
  // the entries must still exist.
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& item : panel->items) out.push_back(item->title->GetText());
    return out;
  }
  // Calls the view's handler directly, with no hit test in between, so a click that is ignored was
  // ignored by the view.
  void Click(BaseItemView& view) {
    engine::ui::PointerEventData data;
    view.OnPointerClick(data);
  }

  engine::World world;
  BaseItemsPanel* panel = nullptr;
  std::vector<std::string> chosen;
  // Captures the fixture, so the panel may call it only while the test is alive.
  std::function<void(const std::string&)> choose = [this](const std::string& name) { chosen.push_back(name); };
};

TEST_F(NamedItemList, EntriesFollowTheListAndAClickHandsTheShownName) {
  // The fields of an element are its name, the picture's path, the mark for an empty entry and the
  // mark for a disabled one.
  panel->FillItems({{"Дуб", "", false, false}, {"", "", false, false}, {"Ясень", "", false, false}}, choose);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Дуб", "Выбрать", "Ясень"}));
  for (const auto& item : panel->items) {
    EXPECT_EQ(item->GetTransform().GetParent(), &panel->content->GetTransform());
    EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
  }
  // The second entry is clicked before the first, so the expected names prove click order, not
  // list order. The nameless one hands over its substitute title instead of an empty string.
  Click(*panel->items[1].Get());
  Click(*panel->items[0].Get());
  EXPECT_EQ(chosen, (std::vector<std::string>{"Выбрать", "Дуб"}));
  panel->SetName("Ручки");
  EXPECT_EQ(panel->panelName->GetText(), "Ручки");
}

TEST_F(NamedItemList, ADisabledEntryIsHalfTransparentAndIgnoresClicksUntilEnabledAgain) {
  panel->FillItems({{"Дуб", "", false, true}}, choose);
  BaseItemView& view = *panel->items[0].Get();
  EXPECT_TRUE(view.Disabled());
  EXPECT_FLOAT_EQ(view.icon->GetColor().a, 0.4f) << "half its alpha";
  Click(view);
  EXPECT_TRUE(chosen.empty());
  view.SetEnable(true);
  // Enabling sets the alpha to 1 and does not bring back the template's 0.8.
  EXPECT_FLOAT_EQ(view.icon->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(view.icon->GetColor().r, 0.2f) << "the colour is kept";
  EXPECT_FLOAT_EQ(view.icon->GetColor().b, 0.6f);
  Click(view);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Дуб"}));
}

TEST_F(NamedItemList, EntriesOfOneNameShareAViewFilledFromTheLaterAndARefillReplacesTheList) {
  panel->FillItems({{"Дуб", "", false, true}, {"Ясень", "", false, false}, {"Дуб", "", false, false}}, choose);
  // Three elements give two views: the repeated name keeps its first place in the list, while its
  // state comes from the third element.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Дуб", "Ясень"}));
  EXPECT_FALSE(panel->items[0]->Disabled()) << "the later element fills the shared entry";
  // Handles can still be asked whether their object exists after it is destroyed, which a raw
  // pointer could not answer.
  std::vector<engine::Handle<SceneObject>> old;
  for (const auto& item : panel->items) old.emplace_back(&item->GetSceneObject());
  panel->FillItems({{"Орех", "", false, false}}, choose);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Орех"}));
  // The titles are already the new ones before this step, but the old objects are asked about only
  // after it.
  world.Step(0.02f);
  for (const auto& o : old) EXPECT_FALSE(o.Exists()) << "the old entries are destroyed";
  EXPECT_TRUE(panel->items[0].Exists());
  panel->ClearItems();
  EXPECT_TRUE(panel->items.empty());
}

TEST_F(NamedItemList, AnEmptyEntryStartsNoPictureAndAPictureEntryStartsTheLoaderOnItsUrl) {
  // The loader is put under the template before the fill, so that the copies carry one of their
  // own.
  SceneObject& loaderObject = engine::ui::CreateUIObject("Loader", &panel->listItemTemplate->GetSceneObject().GetTransform());
  loaderObject.SetActive(false);
  loaderObject.AddComponent<ItemSpriteLoader>();
  panel->listItemTemplate->adapteIconSize = true;
  // Both elements have a path, so only the empty mark can explain why the first loader gets none.
  panel->FillItems({{"Дуб", "Icons/oak.png", true, false}, {"Ясень", "Icons/ash.png", false, false}}, choose);
  ASSERT_EQ(panel->items.size(), 2u);
  ItemSpriteLoader* empty = panel->items[0]->spriteLoader.Get();
  ItemSpriteLoader* picture = panel->items[1]->spriteLoader.Get();
  ASSERT_NE(empty, nullptr) << "the loader is found among inactive children";
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(empty, picture) << "each entry has its own loader";
  EXPECT_TRUE(empty->url.empty()) << "an entry marked empty loads nothing";
  EXPECT_EQ(picture->url, "Icons/ash.png");
  EXPECT_EQ(picture->rootRect.Get(), panel->content.Get()) << "it loads while inside the list";
}

TEST_F(NamedItemList, WithoutALoaderTheIconTakesTheSquareSizeAndPointerEventsAskForTheFullTitle) {
  BaseItemView& view = *panel->listItemTemplate.Get();
  view.adapteIconSize = true;
  view.SetIconSize();
  EXPECT_EQ(engine::ui::RectTransform::Of(view.icon->GetSceneObject())->GetSizeDelta(), engine::Vector2(128, 128));
  int shown = 0, hidden = 0;
  view.onShowFullTitle.Add([&] { ++shown; });
  view.onHideFullTitle.Add([&] { ++hidden; });
  engine::ui::PointerEventData data;
  view.OnPointerEnter(data);
  view.OnPointerExit(data);
  view.OnPointerDown(data);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(chosen.empty()) << "a press alone chooses nothing";
}

}  // namespace
}  // namespace DuduverudIzeriv
