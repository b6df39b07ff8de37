// The hosting-page bridge: calls reach an attached page with their text as data and are dropped
// without one; the page's calls reach the receivers of the named scene object, and unknown
// objects or entries, too long texts and failing entry points are refused without escaping.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/HostPage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingHostPage.h"

namespace {

class HostPageTestReceiver : public engine::Component, public engine::IPageReceiver {
 public:
  bool OnPageCall(const std::string& entry, const std::string& text) override {
    if (entry == "Fail") throw std::runtime_error("broken");
    if (entry != "SetText") return false;
    received.push_back(text);
    return true;
  }
  std::vector<std::string> received;
};

TEST(HostPageTest, CallsReachAnAttachedPageAsDataAndAreDroppedWithoutOne) {
  EXPECT_FALSE(engine::HostPage::Attached());
  engine::HostPage::Call("lost", "x");  // no page: logged and dropped
  {
    testing_support::RecordingHostPage page;
    EXPECT_TRUE(engine::HostPage::Attached());
    engine::HostPage::Call("getPrice");
    engine::HostPage::Call("sendOrder", R"({"a":"'); alert(1); //"})");
    ASSERT_EQ(page.calls.size(), 2u);
    EXPECT_EQ(page.calls[0].function, "getPrice");
    EXPECT_FALSE(page.calls[0].argument.has_value());
    EXPECT_EQ(page.calls[1].argument, R"({"a":"'); alert(1); //"})");
  }
  EXPECT_FALSE(engine::HostPage::Attached());
}

TEST(HostPageTest, ThePagesCallsReachTheNamedObjectOrAreRefused) {
  engine::World world;
  auto* receiver = engine::SceneObject::Create("Shop")->AddComponent<HostPageTestReceiver>();
  EXPECT_TRUE(engine::HostPage::Deliver("Shop", "SetText", "{}"));
  EXPECT_FALSE(engine::HostPage::Deliver("Shop", "Unknown", "{}"));
  EXPECT_FALSE(engine::HostPage::Deliver("Nobody", "SetText", "{}"));
  EXPECT_FALSE(engine::HostPage::Deliver("Shop", "Fail", "{}"));
  EXPECT_FALSE(engine::HostPage::Deliver("Shop", "SetText", std::string(engine::HostPage::kMaxPageText + 1, 'x')));
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0], "{}");
}

}  // namespace
