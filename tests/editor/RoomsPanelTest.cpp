// The single room's size panel: typed values are rounded to two decimals and kept in range before
// they reach the room; text that is not a number changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/RoomsPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace DuduverudIzeriv;

// Builds a bare panel with three input fields and records what reaches the height, width and
// length callbacks. Type imitates a user's edit: it puts the text in the field silently, then
// raises onEndEdit, the event on which the panel parses, rounds and clamps. The tests then compare
// the recorded values with the text left in the field. The ranges given to Init are 2 to 5 for the
// height and 1 to 50 for the other two.
class RoomsPanelTest : public ::testing::Test {
 public:
  RoomsPanelTest() {
    engine::SceneObject& root = engine::ui::CreateUIObject("RoomsPanel", nullptr);
    panel = root.AddComponent<RoomsPanel>();
    for (auto* field : {&panel->height, &panel->width, &panel->length})
      *field = engine::ui::CreateUIObject("input", &root.GetTransform()).AddComponent<engine::ui::InputField>();
    panel->Init(2.7f, 5, 4, {2, 5}, {1, 50}, {1, 50}, [this](float v) { heights.push_back(v); },
                [this](float v) { widths.push_back(v); }, [this](float v) { lengths.push_back(v); });
  }
  static void Type(engine::ui::InputField& field, const std::string& text) {
    field.SetTextWithoutNotify(text);
    field.onEndEdit.Invoke(text);
  }

  engine::World world;
  RoomsPanel* panel = nullptr;
  std::vector<float> heights, widths, lengths;
};

TEST_F(RoomsPanelTest, TypedValuesAreRoundedClampedShownAndPassedOn) {
  struct Case {
    engine::Handle<engine::ui::InputField> RoomsPanel::*field;
    std::vector<float> RoomsPanelTest::*calls;
    std::string typed;
    float value;
  };
  // Both ends of the ranges are crossed: 7 becomes 5 and 1 becomes 2 for the height, while 2.756
  // is only rounded. The last row shows that a comma is accepted as the decimal separator.
  for (const Case& c : {Case{&RoomsPanel::height, &RoomsPanelTest::heights, "2.756", 2.76f},
                        Case{&RoomsPanel::height, &RoomsPanelTest::heights, "7", 5},
                        Case{&RoomsPanel::height, &RoomsPanelTest::heights, "1", 2},
                        Case{&RoomsPanel::width, &RoomsPanelTest::widths, "0.5", 1},
                        Case{&RoomsPanel::length, &RoomsPanelTest::lengths, "60", 50},
                        Case{&RoomsPanel::length, &RoomsPanelTest::lengths, "3,25", 3.25f}}) {
    engine::ui::InputField& field = *(panel->*c.field);
    Type(field, c.typed);
    // The call lists grow over the cases, so the last entry is the one to compare; calling back()
    // on an empty list would be undefined.
    ASSERT_FALSE((this->*c.calls).empty()) << c.typed;
    EXPECT_FLOAT_EQ((this->*c.calls).back(), c.value) << c.typed;
    std::string text = field.GetText();
    // The field may show a decimal comma, at which std::stod could stop and read "2,76" as 2.
    std::replace(text.begin(), text.end(), ',', '.');
    EXPECT_NEAR(std::stod(text), c.value, 1e-6) << c.typed;
  }
}

// The rejected text also stays in the field; the former number is not put back.
TEST_F(RoomsPanelTest, TextThatIsNotANumberChangesNothing) {
  Type(*panel->width, "пять");
  EXPECT_TRUE(widths.empty());
  EXPECT_EQ(panel->width->GetText(), "пять");
}

TEST_F(RoomsPanelTest, SettingTheSizesCallsNoAction) {
  panel->SetCurrentRoomSize(3, 6, 7);
  EXPECT_TRUE(heights.empty() && widths.empty() && lengths.empty());
  EXPECT_EQ(panel->GetPanelName(), "Параметры комнаты");
}

}  // namespace
