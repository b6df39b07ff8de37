// The render panel's lists: one item per render named by its id, new ones at the end and
// unfinished ones on top, items of renders gone from the list destroyed, template items without a
// delete button, the items lent to another container and brought back; and the fast-render
// buttons' texts and single click handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "renders/orders/RenderRecords.h"
#include "renders/ui/FastRenderPanel.h"
#include "renders/ui/OctaneRenderItem.h"
#include "renders/ui/OctaneRenderView.h"

namespace DuduverudIzeriv::OctaneNetwork {
namespace {

using engine::SceneObject;

// Stands in for the render panel. The world is a member, so it exists before the constructor body
// creates the first scene object. The two pointers refer to things inside that scene and are not
// deleted here.
struct Panel {
  engine::World world;
  OctaneRenderView* view = nullptr;
  engine::ui::RectTransform* own = nullptr;

  Panel() {
    SceneObject& root = engine::ui::CreateUIObject("Panel", nullptr);
    view = root.AddComponent<OctaneRenderView>();
    SceneObject& list = engine::ui::CreateUIObject("List", &root.GetTransform());
    own = engine::ui::RectTransform::Of(list);
    view->container = own;
    // The fills put items into the current container, which starts out equal to the panel's own
    // list. The lending test moves it with SetContainer and brings it back with SetViewContainer.
    view->_currentContainer = own;
    // The item template: its preview, its title on a panel and its delete button.
    SceneObject& item = engine::ui::CreateUIObject("Item", &root.GetTransform());
    engine::ui::CreateUIObject("Icon", &item.GetTransform()).AddComponent<engine::ui::RawImage>();
    SceneObject& titlePanel = engine::ui::CreateUIObject("TitlePanel", &item.GetTransform());
    engine::ui::CreateUIObject("Title", &titlePanel.GetTransform()).AddComponent<engine::ui::Text>();
    // The child is a bare object without a Button, which is enough for the tests that only look at
    // whether it is active. The click test adds the Button itself.
    engine::ui::CreateUIObject("Delete", &item.GetTransform());
    view->octaneRenderItem = item.AddComponent<OctaneRenderItem>();
    // The template hangs beside the list and not in it, so Order() does not count it.
    item.SetActive(false);
  }
  // Items are named by their render's id, so the child names read in sibling order give the ids
  // from top to bottom. Inactive children are counted too.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < own->GetTransform().GetChildCount(); ++i)
      names.push_back(own->GetTransform().GetChild(i)->GetSceneObject().GetName());
    return names;
  }
};

std::vector<RenderPreview> Previews(std::initializer_list<std::pair<const char*, const char*>> idsAndPictures) {
  std::vector<RenderPreview> out;
  for (const auto& [id, picture] : idsAndPictures) {
    RenderPreview p;
    p.id = id;
    p.name = std::string("Рендер ") + id;
    p.renderUrl = picture;
    p.viewUrl = std::string("https://v/") + id;
    out.push_back(p);
  }
  return out;
}

TEST(OctaneRenderView, KeepsOneItemPerRenderWithTheUnfinishedOnTop) {
  Panel panel;
  std::vector<std::string> selected;
  const auto select = [&selected](std::string id) { selected.push_back(id); };
  // A null list and an empty one differ: null leaves the items as they are, while the empty list
  // at the end of this test removes them all.
  panel.view->FillMyRenderes(nullptr, select, {}, {});
  EXPECT_TRUE(panel.view->_items.empty()) << "no list changes nothing";

  const auto first = Previews({{"a", "https://p/a.png"}, {"b", ""}, {"c", "https://p/c.png"}});
  panel.view->FillMyRenderes(&first, select, {}, {});
  ASSERT_EQ(panel.view->_items.size(), 3u);
  // Only b has no picture, so it moves above a and c on screen. The _items vector keeps the order
  // of the list, which is why index 0 below is still a.
  EXPECT_EQ(panel.Order(), (std::vector<std::string>{"b", "a", "c"}));
  OctaneRenderItem& a = *panel.view->_items[0];
  EXPECT_EQ(a._title->GetText(), "Рендер a");
  EXPECT_TRUE(a._deleteButton->ActiveSelf());
  EXPECT_EQ(a._viewUrl, "https://v/a");
  a.OnSelect();
  EXPECT_EQ(selected, (std::vector<std::string>{"a"}));

  // c is in both lists and stays, d is new and goes to the end, and a and b are gone. No frame is
  // stepped before the check, so dropped items must have left the container by the time the fill
  // returns.
  const auto second = Previews({{"c", "https://p/c.png"}, {"d", "https://p/d.png"}});
  panel.view->FillMyRenderes(&second, select, {}, {});
  ASSERT_EQ(panel.view->_items.size(), 2u);
  EXPECT_EQ(panel.Order(), (std::vector<std::string>{"c", "d"})) << "a and b were deleted on the server";

  const std::vector<RenderPreview> none;
  panel.view->FillMyRenderes(&none, select, {}, {});
  EXPECT_TRUE(panel.view->_items.empty());
  EXPECT_TRUE(panel.Order().empty());
}

TEST(OctaneRenderView, EachItemsButtonsRaiseItsOwnId) {
  Panel panel;
  SceneObject& item = panel.view->octaneRenderItem->GetSceneObject();
  // The template's buttons carry a listener of their own, which the copies must not keep.
  int templateClicks = 0;
  // Buttons go onto the template before the first fill, since the items are copies of it. The
  // root's button selects, and the children named Delete and Download raise the other two events.
  item.AddComponent<engine::ui::Button>()->onClick.AddListener([&templateClicks] { ++templateClicks; });
  item.GetTransform().Find("Delete")->GetSceneObject().AddComponent<engine::ui::Button>();
  engine::ui::CreateUIObject("Download", &item.GetTransform()).AddComponent<engine::ui::Button>();
  std::vector<std::string> events;
  // Makes a handler that writes its kind before the id it receives, such as "delete:b", so one
  // vector shows both which button fired and for which item.
  const auto record = [&events](const char* what) {
    return [&events, what](std::string id) { events.push_back(std::string(what) + ":" + id); };
  };
  // Both renders have pictures, so nothing is moved to the top, and _items[1] is b.
  const auto list = Previews({{"a", "https://p/a.png"}, {"b", "https://p/b.png"}});
  panel.view->FillMyRenderes(&list, record("select"), record("delete"), record("download"));
  ASSERT_EQ(panel.view->_items.size(), 2u);
  SceneObject& b = panel.view->_items[1]->GetSceneObject();
  b.GetComponent<engine::ui::Button>()->onClick.Invoke();
  b.GetTransform().Find("Delete")->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  b.GetTransform().Find("Download")->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  panel.view->_items[0]->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(events, (std::vector<std::string>{"select:b", "delete:b", "download:b", "select:a"}));
  // Two root buttons were clicked above, on b and on a. Had the copies kept the template's
  // listener, the count would be 2.
  EXPECT_EQ(templateClicks, 0);

  // A refill of the same list keeps each item and its one listener per button.
  panel.view->FillMyRenderes(&list, record("select"), record("delete"), record("download"));
  // The reference b is used again after the refill, which relies on the item having been kept and
  // not rebuilt. One click must give exactly one event; a second listener added by the refill
  // would give two.
  events.clear();
  b.GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(events, (std::vector<std::string>{"select:b"}));
}

TEST(OctaneRenderView, TemplatesHaveNoDeleteButtonAndTheUserItemsCanBeLent) {
  Panel panel;
  const auto mine = Previews({{"m1", "x"}});
  const auto templates = Previews({{"t1", "y"}, {"t2", "z"}});
  // The handlers are left empty because no button is clicked in this test.
  panel.view->FillMyRenderes(&mine, {}, {}, {});
  panel.view->FillTempalteRenderes(&templates, {}, {}, {});
  ASSERT_EQ(panel.view->_templatesItems.size(), 2u);
  for (auto& item : panel.view->_templatesItems) EXPECT_FALSE(item->_deleteButton->ActiveSelf());
  EXPECT_FALSE(panel.view->_items[0]->GetSceneObject().ActiveSelf()) << "the user's items hidden with the templates";

  SceneObject& tab = engine::ui::CreateUIObject("RendersTab", nullptr);
  // Before the loan the panel's list holds three items: m1, t1 and t2. Lending moves m1 to the
  // tab, which leaves 1 there and 2 here.
  panel.view->SetContainer(engine::ui::RectTransform::Of(tab));
  EXPECT_EQ(tab.GetTransform().GetChildCount(), 1u);
  EXPECT_EQ(panel.own->GetTransform().GetChildCount(), 2u) << "templates stay";
  panel.view->SetViewContainer();
  EXPECT_EQ(tab.GetTransform().GetChildCount(), 0u);

  // An unknown id and an empty one both match no item. A frame is stepped before counting, so that
  // a removal delayed to the frame's end would show.
  panel.view->RemoveItem("nothing");
  panel.view->RemoveItem("");
  panel.world.Step(0.02f);
  EXPECT_EQ(panel.view->_items.size(), 1u);
  // The two lists are cleared separately: each call is checked against its own vector.
  panel.view->ClearTemplatesItems();
  EXPECT_TRUE(panel.view->_templatesItems.empty());
  panel.view->ClearItems();
  EXPECT_TRUE(panel.view->_items.empty());
}

TEST(FastRenderPanel, WritesTheChoiceAndKeepsOnlyTheLastClickHandler) {
  engine::World world;
  SceneObject& root = engine::ui::CreateUIObject("Fast", nullptr);
  auto* panel = root.AddComponent<FastRenderPanel>();
  SceneObject& button = engine::ui::CreateUIObject("Render", &root.GetTransform());
  panel->fastRenderButton = button.AddComponent<engine::ui::Button>();
  panel->fastRenderButtonText = engine::ui::CreateUIObject("Text", &button.GetTransform()).AddComponent<engine::ui::Text>();
  int first = 0, second = 0;
  panel->SetFastRenderButton("высокое", "1920*1080", "40", "100", true, [&] { ++first; });
  // The second call replaces both the text and the handler of the first, so the click below raises
  // second to 1 and leaves first at 0.
  panel->SetFastRenderButton("низкое", "800*600", "10", "100", false, [&] { ++second; });
  // The cost line joins the third and fourth arguments as "10/100", and false for the auto light
  // is written as "нет".
  EXPECT_EQ(panel->fastRenderButtonText->GetText(),
            "Качество: низкое\nРазрешение: 800*600\nСтоимость: 10/100\nАвтосвет: нет");
  panel->fastRenderButton->onClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // An empty handler still removes the earlier one. The click after it must therefore leave second
  // at 1.
  panel->SetErrorRenderText("Пополните баланс!", {});
  EXPECT_EQ(panel->fastRenderButtonText->GetText(), "Пополните баланс!");
  panel->fastRenderButton->onClick.Invoke();
  EXPECT_EQ(second, 1) << "no handler left";
}

TEST(OctaneRenderView, ALockedViewButtonTakesNoClickAndReadsPale) {
  Panel panel;
  SceneObject& button = engine::ui::CreateUIObject("View", &panel.view->GetTransform());
  panel.view->viewRender = button.AddComponent<engine::ui::Button>();
  auto* label = engine::ui::CreateUIObject("Text", &button.GetTransform()).AddComponent<engine::ui::Text>();
  // The label starts dark, at 0.1, so that locking has to lighten it past 0.5 and unlocking has to
  // bring it back under 0.2. The limits leave the exact shades open.
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  panel.view->LockViewRenderButton(true);
  EXPECT_FALSE(panel.view->viewRender->IsInteractable());
  EXPECT_GT(label->GetColor().r, 0.5f);
  panel.view->LockViewRenderButton(false);
  EXPECT_TRUE(panel.view->viewRender->IsInteractable());
  EXPECT_LT(label->GetColor().r, 0.2f);
}

}  // namespace
}  // namespace DuduverudIzeriv::OctaneNetwork
