// The price, seller and order-button block of the side panel: what it shows for each mix of
// price, seller, link and editable price; a typed price through the price manager; the order
// button opens only web addresses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/UtilsUrls.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "prices/OrderInformation.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Builds one price block on a bare canvas, feeds it through SetOrderInformation and reads back
// which parts are active and what text they hold. Each test gets its own world, log capture and
// block, and one frame is stepped before its body runs. Links the block opens land in a list,
// because the fixture points the UtilsUrls::urlOpener hook at itself. That hook and the settings
// store outlive a single test, so both are set again on teardown.
class OrderInformationTest : public ::testing::Test {
 protected:
  OrderInformationTest() {
    // The store is replaced before the block is created, so the block starts with no settings left
    // by an earlier test.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    info = &CreateOrderInformation(*canvas);
    world.Step(1.0f / 60.0f);
    // The lambda holds this, which is why the destructor must clear the hook: a link opened after
    // teardown would otherwise write into a destroyed list.
    UtilsUrls::urlOpener = [this](const std::string& url) { opened.push_back(url); };
  }
  ~OrderInformationTest() override {
    UtilsUrls::urlOpener = nullptr;
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  }
  static bool Active(const engine::SceneObject* o) { return o && o->ActiveSelf(); }
  // Exists comes first, so an empty handle reads as not shown instead of being dereferenced. The
  // compile-time branch lets one helper take handles to objects and handles to components.
  template <class T>
  static bool Active(const engine::Handle<T>& view) {
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      return view.Exists() && view->ActiveSelf();
    else
      return view.Exists() && view->GetSceneObject().ActiveSelf();
  }

  engine::World world;
  testing_support::LogCapture log;
  // Plain pointers to what the constructor created; the fixture never deletes them.
  engine::SceneObject* canvas = nullptr;
  OrderInformation* info = nullptr;
  std::vector<std::string> opened;
};

TEST_F(OrderInformationTest, TheBlockShowsWhatItIsGiven) {
  struct Case {
    const char *price, *seller, *url;
    bool editable;
    bool shown, priceShown, sellerShown, inputShown, buttonShown;
    const char *priceText, *buttonText;
  };
  const Case cases[] = {
      // A price alone: the text with its currency, no order button.
      {"1200", "", "", false, true, true, false, false, false, "Цена: 1200 руб.", "Заказать"},
      // No price: ask for it; the block stands only for its button.
      {"", "", "https://shop.example/item", false, true, false, false, false, true, "", "Узнать цену"},
      {"", "", "", false, false, false, false, false, false, "", "Узнать цену"},
      // A seller alone keeps the block.
      {"", "Мебельная фабрика", "", false, true, false, true, false, false, "", "Узнать цену"},
      // An editable price: the input holds it beside "Цена: ".
      {"950", "Фабрика", "https://shop.example", true, true, true, true, true, true, "Цена: ", "Заказать"},
  };
  // The rows run on the same block in turn, so they also prove that old state is cleared: row two
  // shows the button for its link, and row three, without a link, must hide it again.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + "|" + c.seller + "|" + c.url + (c.editable ? "|editable" : ""));
    info->SetOrderInformation(c.price, c.seller, c.url, c.editable);
    EXPECT_EQ(info->GetSceneObject().ActiveSelf(), c.shown);
    EXPECT_EQ(Active(info->price), c.priceShown);
    EXPECT_EQ(Active(info->seller), c.sellerShown);
    EXPECT_EQ(Active(info->editPrice), c.inputShown);
    EXPECT_EQ(Active(info->orderButton), c.buttonShown);
    if (c.priceShown) {
      EXPECT_EQ(info->price->GetText(), c.priceText);
    }
    if (c.sellerShown) {
      EXPECT_EQ(info->seller->GetText(), std::string("Продавец: ") + c.seller);
    }
    // An editable price is split over three texts: the label keeps "Цена: ", the input holds "950"
    // and the currency stands apart. Read-only, the label holds it all, as in "Цена: 1200 руб.".
    if (c.inputShown) {
      EXPECT_EQ(info->editPrice->GetText(), c.price);
      EXPECT_EQ(info->currency->GetText(), " руб.");
    }
    // Checked for hidden buttons too. The label follows the price alone: row one has no link, yet
    // already reads "Заказать".
    EXPECT_EQ(info->orderButtonText->GetText(), c.buttonText);
  }
}

// A five-digit price with its currency is read whole: one line, starting at the row's left edge.
TEST_F(OrderInformationTest, APriceWithItsCurrencyIsShownOnOneLineFromTheRowsLeft) {
  engine::SceneObject& row = engine::ui::CreateUIObject("Row", &canvas->GetTransform());
  engine::ui::RectTransform::Of(row)->SetSizeDelta({308, 110});
  OrderInformation& block = CreateOrderInformation(row);
  block.SetOrderInformation("30760", "", "", false);
  world.Step(1.0f / 60.0f);
  engine::ui::Text* price = block.price.Get();
  ASSERT_NE(price, nullptr);
  // The lines are asked for at the font size being shown, so the count describes the text as it is
  // displayed.
  const std::vector<std::string> lines = price->Lines(price->GetShownFontSize());
  ASSERT_EQ(lines.size(), 1u) << price->GetText();
  EXPECT_EQ(lines[0], "Цена: 30760 руб.");
  const engine::Rect rowRect = engine::ui::RectTransform::Of(row)->GetRect();
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(block.GetSceneObject());
  // Width, anchor and offset belong together: a block of the right width could still be shifted
  // sideways.
  EXPECT_FLOAT_EQ(rect->GetRect().width, rowRect.width);
  EXPECT_FLOAT_EQ(rect->GetAnchorMin().x, 0.0f) << "from the row's left edge";
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, 0.0f);
}

TEST_F(OrderInformationTest, TheOrderButtonOpensOnlyAWebAddress) {
  // A scheme is required, so the bare "shop.example" is refused just like the file and javascript
  // links.
  for (const char* link : {"https://shop.example/item?id=1", "http://shop.example", "file:///etc/passwd",
                           "javascript:alert(1)", "shop.example"}) {
    info->SetOrderInformation("100", "", link, false);
    info->OpenUrl();
  }
  // Comparing the whole list checks the order and also that none of the three refused links
  // reached the hook.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://shop.example/item?id=1", "http://shop.example"}));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "file:///etc/passwd is no web address"));
}

TEST_F(OrderInformationTest, ASavedPriceShowsInTheInputWithoutAPriceManager) {
  info->SetOrderInformation("100", "", "", true);
  info->SetPrice("250");
  EXPECT_EQ(info->editPrice->GetText(), "250") << "without a manager the typed text stays";
  EXPECT_EQ(info->price->GetText(), "Цена: ");
  // Resetting puts "0" into the input; it does not bring back the "100" given at first.
  info->ResetPrice();
  EXPECT_EQ(info->editPrice->GetText(), "0");
}

}  // namespace
}  // namespace DuduverudIzeriv
