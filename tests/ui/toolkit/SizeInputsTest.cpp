/*
 * Exercises a size field that holds its value in metres and shows it in a chosen unit, together
 * with its step buttons, lists and number modifiers. A user's entry goes from text to metres, is
 * kept within the range if there is one, is written back to the field and is then reported. Values
 * set by code take other ways in, and the tests pin down which of the two notifications each one
 * raises. Shared input state is reset around the tests that use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/toolkit/CustomInput.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/AddValueToInput.h"
#include "ui/toolkit/CustomizeDropdown.h"
#include "ui/toolkit/DropdownWithInput.h"
#include "ui/toolkit/PlusMinusButtonConfiguration.h"
#include "ui/toolkit/SizeStepButtons.h"
#include "ui/toolkit/SizeValueInput.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::ui::InputField;

// Builds one complete size field by hand and records its two notifications apart: reported
// collects onChangeValue and events_ collects onValueChangeEvent. Keeping them separate matters
// because list choices and some code changes reach just one of them.
class SizeInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    CustomInput::ResetState();
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    events = SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    SceneObject& root = Ui("Size");
    size = root.AddComponent<SizeValueInput>();
    size->input = Ui("Input", &root).AddComponent<InputField>();
    size->addButton = Ui("Add", &root).AddComponent<engine::ui::Button>();
    size->removeButton = Ui("Remove", &root).AddComponent<engine::ui::Button>();
    size->units = Ui("Units", &root).AddComponent<engine::ui::Text>();
    // The list sits under an object of its own, so hiding that root hides the whole list while the
    // rest of the field stays.
    SceneObject& listRoot = Ui("DropdownRoot", &root);
    size->dropdownRoot = &listRoot;
    size->dropdown = Ui("Dropdown", &listRoot).AddComponent<engine::ui::Dropdown>();
    size->fixedSize = &Ui("Fixed", &root);
    // The label is not handed over: fixedSizeText is never set here, yet tests read it, so the
    // component has to find this text under fixedSize by itself.
    Ui("Label", size->fixedSize.Get()).AddComponent<engine::ui::Text>();
    size->onChangeValue.Add([this](float v) { reported.push_back(v); });
    size->onValueChangeEvent.AddListener([this](float v) { events_.push_back(v); });
    // A frame runs after the references are set, so the component can start with all its parts
    // before a test uses it.
    world.Step(0.02f);
  }
  void TearDown() override { CustomInput::ResetState(); }
  SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
    return engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
  }
  // Imitates a finished entry. The text is set first, then the end of editing is raised with the
  // text as the field now holds it, which may differ from what was passed if the field's content
  // type refuses characters.
  void Type(InputField& field, const std::string& text) {
    field.SetText(text);
    field.onEndEdit.Invoke(field.GetText());
  }

  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::EventSystem* events = nullptr;
  SizeValueInput* size = nullptr;
  std::vector<float> reported, events_;
};

TEST_F(SizeInputs, TypedEntriesInCentimetres) {
  size->SetUnits(Units::Centimeter);
  // The value and the range are in metres whatever unit is shown, so these limits read 50 and 300
  // in the field.
  size->SetInput(1.0f, engine::Vector2{0.5f, 3.0f});
  EXPECT_EQ(size->input->GetText(), "100");
  EXPECT_EQ(size->input->GetContentType(), engine::ui::ContentType::DecimalNumber);
  EXPECT_EQ(size->units->GetText(), "cm");
  struct Case {
    const char* typed;
    const char* shown;
    float metres;
  };
  // 350 cm is 3.5 m and falls back to the maximum. 12.5 is 0.125 m, under the minimum, and becomes
  // 50. A lone minus is no number: it stays in the field and is reported as 0, without being
  // raised to the minimum.
  const Case cases[] = {{"350", "300", 3.0f}, {"12.5", "50", 0.5f}, {"80,25", "80,25", 0.8025f}, {"-", "-", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    reported.clear();
    events_.clear();
    Type(*size->input, c.typed);
    EXPECT_EQ(size->input->GetText(), c.shown);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], c.metres);
    // An entry must raise both notifications, with the same value.
    EXPECT_EQ(events_, reported);
    EXPECT_FLOAT_EQ(size->GetCurrentVal(), c.metres);
  }
  // Without a range a typed point is the decimal separator.
  size->SetInput(1.0f);
  reported.clear();
  Type(*size->input, "12.5");
  EXPECT_EQ(size->input->GetText(), "12,5");
  // 0.125 m lies under the earlier minimum of 0.5, so the SetInput without a range has also
  // dropped the old limits.
  EXPECT_FLOAT_EQ(reported.back(), 0.125f);
}

TEST_F(SizeInputs, AngleFieldsIgnoreUnits) {
  size->currentUnits = Units::Degrees;
  // A field in degrees refuses a length unit; otherwise 45,5 would be scaled as millimetres and
  // reported as 0.0455.
  size->SetUnits(Units::Millimeter);
  EXPECT_EQ(size->currentUnits, Units::Degrees);
  size->SetInput(90);
  EXPECT_EQ(size->input->GetText(), "90");
  Type(*size->input, "45,5");
  EXPECT_FLOAT_EQ(reported.back(), 45.5f);
  // The flag gives a field in a length unit the same protection, so metres stay although
  // millimetres are asked for.
  size->ignoreMetrics = true;
  size->currentUnits = Units::Meter;
  size->SetUnits(Units::Millimeter);
  EXPECT_EQ(size->currentUnits, Units::Meter);
}

TEST_F(SizeInputs, CodeValuesAndFocus) {
  size->SetUnits(Units::Millimeter);
  size->SetInput(1.0f);
  // While the user is in the field, SetInputValue must not overwrite the text being typed: 1000
  // stays although 2.5 m was given.
  size->input->ActivateInputField();
  size->SetInputValue(2.5f);
  EXPECT_EQ(size->input->GetText(), "1000");
  // Unlike the call before, this one writes even into a focused field.
  size->SetInputValueInCurrentUnits(2.123456f);
  EXPECT_EQ(size->input->GetText(), "2123,5");  // rounded to 4 decimals in metres
  size->input->DeactivateInputField();
  reported.clear();
  events_.clear();
  // Raises the event but not the callback, so a listener on onChangeValue hears nothing of a value
  // set this way.
  size->SetInputValueAndChange(0.5f);
  EXPECT_EQ(size->input->GetText(), "500");
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(events_, (std::vector<float>{0.5f}));
  int changes = 0;
  size->input->onValueChanged.AddListener([&](const std::string&) { ++changes; });
  size->SetValueWithoutNotify(0.75f);
  EXPECT_EQ(size->input->GetText(), "750");
  // The listener sits on the input field itself, so this also proves that the text was replaced
  // without the field's own change event.
  EXPECT_EQ(changes, 0);
  // The units form shows the metre value in the given unit.
  size->SetInput(0.25f, Units::Centimeter);
  EXPECT_EQ(size->input->GetText(), "25");
  EXPECT_EQ(size->units->GetText(), "cm");
}

TEST_F(SizeInputs, ListOfSizesPutsTheCurrentValueFirst) {
  const float sizes[] = {0.6f, 0.8f, 1.0f};
  size->SetDropdown(sizes, 0.8f);
  std::vector<std::string> options;
  for (const auto& o : size->dropdown->options) options.push_back(o.text);
  // The current value is put in front of the full list, not moved out of it, so 0,8 appears twice
  // and each preset's index is one higher than in the array.
  EXPECT_EQ(options, (std::vector<std::string>{"0,8", "0,6", "0,8", "1"}));
  EXPECT_EQ(size->dropdown->GetValue(), 0);
  EXPECT_TRUE(size->dropdownRoot->ActiveSelf());
  EXPECT_FALSE(size->input->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(size->addButton->GetSceneObject().ActiveSelf());
  // Filling the list and selecting its first entry must not count as a choice of the user.
  EXPECT_TRUE(reported.empty());
  // Index 2 is the second preset, 0.8, because of the extra entry in front. Choosing it is
  // reported although the value is the same as the current one.
  size->dropdown->SetValue(2);
  EXPECT_EQ(reported, (std::vector<float>{0.8f}));
  // A choice from the list goes to the callback alone.
  EXPECT_TRUE(events_.empty());
  size->dropdown->SetValue(1);
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 0.6f);
}

TEST_F(SizeInputs, PresentationsSwitch) {
  size->SetUnits(Units::Centimeter);
  size->SetFixedSize(2.5f);
  EXPECT_TRUE(size->fixedSize->ActiveSelf());
  EXPECT_FALSE(size->dropdownRoot->ActiveSelf());
  EXPECT_EQ(size->fixedSizeText->GetText(), "250");
  // A fixed size is for display only and does not become the current value, which is still 0 here.
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 0);
  size->InitInput();
  EXPECT_TRUE(size->input->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(size->removeButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(size->fixedSize->ActiveSelf());
  // Without a list with input nothing changes.
  size->SetDropdownWithInput(std::vector<float>{1, 2}, 1);
  EXPECT_TRUE(size->input->GetSceneObject().ActiveSelf());
}

TEST_F(SizeInputs, AValueInMetresGivenWithNewUnitsIsShownOnceInThem) {
  // The field starts in metres; the first value comes with millimetres.
  size->SetFixedSize(1.24f, Units::Millimeter);
  // The new unit has to be in force before the text is made: 1.24 m is 1240 mm.
  EXPECT_EQ(size->fixedSizeText->GetText(), "1240");
  size->InitInput();
  size->SetInputValue(0.8f, Units::Centimeter);
  EXPECT_EQ(size->input->GetText(), "80");
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 0.8f) << "held in metres";
  // The unit given does not scale the entries: 0.8 stays 0,8 and does not turn into 800.
  size->SetDropdown(std::vector<float>{0.6f}, 0.8f, Units::Millimeter);
  EXPECT_EQ(size->dropdown->options.front().text, "0,8") << "a list shows the sizes as given";
}

TEST_F(SizeInputs, StepsRoundClampAndNotify) {
  size->SetUnits(Units::Centimeter);
  size->SetInput(0.25f);
  // The field's step is 0.1 m, so 0.25 m becomes 0.35 m, shown as 35 cm.
  size->AddValue();
  EXPECT_EQ(size->input->GetText(), "35");
  EXPECT_FLOAT_EQ(reported.back(), 0.35f);
  // Four steps down take 0.35 to -0.05; without a range a size may go below zero.
  for (int i = 0; i < 4; ++i) size->RemoveValue();
  EXPECT_EQ(size->input->GetText(), "-5");
  EXPECT_FLOAT_EQ(reported.back(), -0.05f);  // no range: no clamp
  size->SetInput(2.95f, engine::Vector2{0.5f, 3.0f});
  // The first step would give 3.05 and is held at 3; the second starts from the limit and must
  // stay there.
  size->AddValue();
  size->AddValue();
  EXPECT_EQ(size->input->GetText(), "300");
  EXPECT_FLOAT_EQ(reported.back(), 3.0f);
}

TEST_F(SizeInputs, StepKeysWaitWhileAFieldHasFocus) {
  size->enableKeyboardInput = true;
  size->SetInput(1.0f);
  drive.KeyDown(engine::KeyCode::Equals);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 1.1f);
  // The key is released and a frame run so that the next press counts as a new one.
  drive.KeyUp(engine::KeyCode::Equals);
  world.Step(0.02f);
  // Typing a minus sign into a field steps nothing.
  events->SetSelectedGameObject(&size->input->GetSceneObject());
  drive.KeyDown(engine::KeyCode::Minus);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 1.1f);
  // Focus is taken away and the key released before the next frame, so the minus pressed during
  // typing cannot step the value late.
  events->SetSelectedGameObject(nullptr);
  drive.KeyUp(engine::KeyCode::Minus);
  world.Step(0.02f);
  // The same key pressed anew without focus does step, from 1.1 back to 1.0, so it was the focus
  // that held it back before.
  drive.KeyDown(engine::KeyCode::Minus);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 1.0f);
}

TEST_F(SizeInputs, ListWithInputReportsPresetsAsEntries) {
  SceneObject& comboObject = Ui("Combo");
  auto* combo = comboObject.AddComponent<DropdownWithInput>();
  combo->input = Ui("ComboInput", &comboObject).AddComponent<InputField>();
  combo->dropdown = Ui("ComboList", &comboObject).AddComponent<engine::ui::Dropdown>();
  // With this reference set, SetDropdownWithInput has a control to show and hides the plain input.
  size->dropdownWithInput = combo;
  size->SetUnits(Units::Meter);
  size->SetDropdownWithInput(std::vector<float>{0.5f, 1.0f}, 0.7f);
  EXPECT_TRUE(comboObject.ActiveSelf());
  EXPECT_FALSE(size->input->GetSceneObject().ActiveSelf());
  std::vector<std::string> options;
  for (const auto& o : combo->dropdown->options) options.push_back(o.text);
  // As in the plain list, the current value comes first; here 0,7 is not among the presets at all.
  EXPECT_EQ(options, (std::vector<std::string>{"0,7", "0,5", "1"}));
  EXPECT_EQ(combo->input->GetText(), "0,7");

  testing_support::LogCapture logs;
  // Index 2 is the preset 1.0. The choice fills the combo's input and reaches the size field's
  // callback as one report.
  combo->dropdown->SetValue(2);
  EXPECT_TRUE(logs.Has(engine::LogType::Log, "SelectDropdownValue 2"));
  EXPECT_EQ(combo->input->GetText(), "1");
  EXPECT_EQ(reported, (std::vector<float>{1.0f}));
  // An entry that is not in the list is reported too, and a point is read as the decimal
  // separator.
  Type(*combo->input, "0.65");
  EXPECT_FLOAT_EQ(reported.back(), 0.65f);
  EXPECT_FLOAT_EQ(combo->GetValue(), 0.65f);
  combo->Reset();
  EXPECT_EQ(combo->input->GetText(), "0");

  // Without a callback a preset fills the field and reports nothing.
  reported.clear();
  // Passing a null callback also drops the one the size field had set, so the earlier listener
  // must hear nothing of the choice below.
  combo->SetDropdown(std::vector<float>{2.0f}, 1.5f, nullptr);
  combo->dropdown->SetValue(1);
  EXPECT_EQ(combo->input->GetText(), "2");
  EXPECT_TRUE(reported.empty());
}

TEST_F(SizeInputs, CustomDropdownAnnouncesItsItems) {
  SceneObject& o = Ui("Custom");
  auto* custom = o.AddComponent<CustomizeDropdown>();
  custom->AddOptions({"a", "b", "c"});
  // One number is stored per announcement, so the list shows both how often the items were
  // announced and how many there were.
  std::vector<std::size_t> announced;
  custom->onAllItemsCreated.Add([&](const std::vector<CustomizeDropdown::DropdownCustomItem>& items) {
    announced.push_back(items.size());
  });
  custom->Show();
  // The items are built and announced within Show, before a frame runs.
  EXPECT_EQ(announced, (std::vector<std::size_t>{3}));
  ASSERT_EQ(custom->Items().size(), 3u);
  EXPECT_EQ(custom->Items()[1].text->GetText(), "b");
  EXPECT_EQ(custom->GetItemsTexts().size(), 3u);
  custom->Hide();
  // Hide empties the list at once, so items must not be used after it.
  EXPECT_TRUE(custom->Items().empty());
  world.Step(0.02f);
  custom->Show();
  // The second showing builds its items afresh: 3 again, not 6 with the old ones added.
  EXPECT_EQ(announced, (std::vector<std::size_t>{3, 3}));
}

TEST_F(SizeInputs, ButtonsThatChangeAFieldsNumber) {
  SceneObject& o = Ui("Adder");
  auto* adder = o.AddComponent<AddValueToInput>();
  auto* field = Ui("Count", &o).AddComponent<InputField>();
  adder->targetInput = field;
  field->SetContentType(engine::ui::ContentType::IntegerNumber);
  struct Case {
    const char* text;
    float value;
    engine::Vector2 range;
    const char* result;
  };
  // In an integer field the added value is rounded first, ties to even: 2.5 becomes 2 and gives 5,
  // 3.5 becomes 4 and gives 7. Rounding the sums 5.5 and 6.5 would give other numbers. A range of
  // 0 to 0 means no limit, while 8 + 5 is held at 10. A text that is no number ends up empty, not
  // 1.
  const Case integers[] = {{"3", 2.5f, {0, 0}, "5"}, {"3", 3.5f, {0, 0}, "7"}, {"8", 5, {0, 10}, "10"}, {"x", 1, {0, 0}, ""}};
  for (const Case& c : integers) {
    SCOPED_TRACE(c.text);
    field->SetText(c.text);
    adder->value = c.value;
    adder->minMax = c.range;
    adder->ChangeValue();
    EXPECT_EQ(field->GetText(), c.result);
  }
  // A decimal field keeps its decimals.
  field->SetContentType(engine::ui::ContentType::DecimalNumber);
  field->SetText("1,25");
  adder->value = 0.5f;
  // An empty range is the pair 0 and 0, which clears the limit of the earlier cases.
  adder->minMax = {};
  adder->ChangeValue();
  EXPECT_EQ(field->GetText(), "1,75");

  // The modifier's sum reaches the size field as a user entry.
  size->SetInput(1.0f);
  auto* modifier = o.AddComponent<ButtonInputValueModifire>();
  modifier->input = size->input;
  modifier->step = 0.5f;
  // The modifier works on the number shown, here in metres, so 1 + 0.5 shows 1,5; the size field
  // then handles it as a typed entry and reports it.
  modifier->ChangeValue();
  EXPECT_EQ(size->input->GetText(), "1,5");
  EXPECT_FLOAT_EQ(reported.back(), 1.5f);
  // With no number to add to, the press must leave the text alone and raise nothing, rather than
  // count from 0.
  size->input->SetText("-");
  reported.clear();
  modifier->ChangeValue();
  EXPECT_EQ(size->input->GetText(), "-");
  EXPECT_TRUE(reported.empty());
}

TEST_F(SizeInputs, TheStepButtonsStepTheirFieldAndACopysButtonsStepTheCopy) {
  size->SetUnits(Units::Centimeter);
  size->SetInput(1.0f);
  // Raising onClick goes through the listener the size field put on its button; AddValue is not
  // called by the test.
  size->addButton->onClick.Invoke();
  EXPECT_EQ(size->input->GetText(), "110");
  EXPECT_FLOAT_EQ(reported.back(), 1.1f);
  size->removeButton->onClick.Invoke();
  size->removeButton->onClick.Invoke();
  EXPECT_EQ(size->input->GetText(), "90");
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 0.9f);

  // A copy of a template steps its own field with its own buttons; the template stays.
  SceneObject* copyObject = SceneObject::Instantiate(size->GetSceneObject(), &canvas->GetTransform());
  world.Step(0.02f);
  auto* copy = copyObject->GetComponent<SizeValueInput>();
  ASSERT_NE(copy, nullptr);
  // The copy's references must point at its own children. If they still led to the template, both
  // fields would share one input and the checks on values below would prove nothing.
  ASSERT_NE(copy->input.Get(), size->input.Get());
  ASSERT_NE(copy->addButton.Get(), size->addButton.Get());
  EXPECT_EQ(&copy->input->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), copyObject);
  copy->SetInput(2.0f);
  copy->addButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(copy->GetCurrentVal(), 2.1f);
  EXPECT_EQ(copy->input->GetText(), "210");
  // A button of the copy still wired to the template would have moved this value to 1.0.
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 0.9f);
  EXPECT_EQ(size->input->GetText(), "90");
}

// The step buttons the screens build carry an adder: a press adds the step in the field's unit,
// kept within the field's range, and the field reports the sum as an entry; a copy steps the copy.
TEST(SizeStepButtons, APressAddsTheStepInTheFieldsUnitWithinItsRangeAndIsReported) {
  // This test has no fixture, so it clears the shared input state itself, here and at its end.
  CustomInput::ResetState();
  engine::World world;
  world.Step(0.02f);
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  SceneObject& root = engine::ui::CreateUIObject("Size", &canvas->GetTransform());
  auto* size = root.AddComponent<SizeValueInput>();
  size->input = engine::ui::CreateUIObject("Input", &root.GetTransform()).AddComponent<InputField>();
  // Makes both buttons and hands them to the size field, which has had none until now.
  AddStepButtons(*size, 20, engine::Color(1, 1, 1, 0.1f));
  std::vector<float> reported;
  size->onChangeValue.Add([&](float v) { reported.push_back(v); });
  world.Step(0.02f);
  ASSERT_NE(size->addButton->GetComponent<AddValueToInput>(), nullptr);
  ASSERT_NE(size->removeButton->GetComponent<AddValueToInput>(), nullptr);

  struct Case {
    Units units;
    float step, start;
    engine::Vector2 range;
    int adds, removes;
    const char* shown;
    float metres;
  };
  // Steps and ranges are in metres. Two steps of 0.05 from 2.5 m give 2.6 m, shown as 2600 mm.
  // From 2.9 the first step reaches the maximum of 3 and the other two stay there; from 0.6 the
  // first of four reaches the minimum of 0.5.
  const Case cases[] = {
      {Units::Centimeter, 0.1f, 1.0f, {}, 1, 0, "110", 1.1f},
      {Units::Centimeter, 0.1f, 1.0f, {}, 0, 2, "80", 0.8f},
      {Units::Millimeter, 0.05f, 2.5f, {}, 2, 0, "2600", 2.6f},
      {Units::Meter, 0.1f, 2.9f, {0.5f, 3.0f}, 3, 0, "3", 3.0f},        // the maximum holds
      {Units::Centimeter, 0.1f, 0.6f, {0.5f, 3.0f}, 0, 4, "50", 0.5f},  // the minimum holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    size->SetUnits(c.units);
    // The buttons were made before this step and unit were set and serve every case, so a press
    // must use the field's present settings and not those from when the buttons were added.
    size->step = c.step;
    size->SetInput(c.start, c.range);
    reported.clear();
    for (int i = 0; i < c.adds; ++i) size->addButton->onClick.Invoke();
    for (int i = 0; i < c.removes; ++i) size->removeButton->onClick.Invoke();
    EXPECT_EQ(size->input->GetText(), c.shown);
    // Repeated float sums miss the round number slightly, hence a tolerance instead of an exact
    // match.
    EXPECT_NEAR(size->GetCurrentVal(), c.metres, 1e-5f);
    // Checked before back() is read, which is undefined on an empty vector. The number of reports
    // is left open.
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), c.metres, 1e-5f);
  }

  // A field that shows no number is left alone and nothing is reported.
  size->ShowNoValue();
  reported.clear();
  size->addButton->onClick.Invoke();
  EXPECT_EQ(size->input->GetText(), "");
  EXPECT_TRUE(reported.empty());

  // A copy's buttons step the copy's field.
  size->SetUnits(Units::Centimeter);
  size->step = 0.1f;
  // Fills the emptied field again, so the copy starts from a field with a number and the
  // template's 100 can be checked afterwards.
  size->SetInput(1.0f);
  SceneObject* copyObject = SceneObject::Instantiate(root, &canvas->GetTransform());
  world.Step(0.02f);
  auto* copy = copyObject->GetComponent<SizeValueInput>();
  ASSERT_NE(copy, nullptr);
  copy->SetInput(2.0f);
  copy->addButton->onClick.Invoke();
  EXPECT_EQ(copy->input->GetText(), "210");
  EXPECT_NEAR(copy->GetCurrentVal(), 2.1f, 1e-5f);
  EXPECT_EQ(size->input->GetText(), "100");
  CustomInput::ResetState();
}

TEST_F(SizeInputs, AChangedUnitShowsTheNumberInItAtOnce) {
  size->SetUnits(Units::Meter);
  size->SetInput(2.5f);
  EXPECT_EQ(size->input->GetText(), "2,5");
  reported.clear();
  // The held metres stay as they are and just the text is made anew: 2.5 m turns from 2,5 into
  // 2500.
  size->SetUnits(Units::Millimeter);
  EXPECT_EQ(size->input->GetText(), "2500");
  EXPECT_EQ(size->units->GetText(), "mm");
  EXPECT_FLOAT_EQ(size->GetCurrentVal(), 2.5f);
  EXPECT_TRUE(reported.empty()) << "a unit change is no entry";
  // A field that shows no number yet stays empty.
  size->ShowNoValue();
  // The unit's label changes, but the held value must not appear in a field that was told to show
  // none.
  size->SetUnits(Units::Centimeter);
  EXPECT_EQ(size->input->GetText(), "");
  EXPECT_EQ(size->units->GetText(), "cm");
}

TEST(PlusMinusButtons, TheNameChoosesTheLookAndTheLookPlacesTheButtonBesideItsParent) {
  engine::World world;
  world.Step(0.02f);
  SceneObject& canvasObject = *SceneObject::Create("Canvas");
  canvasObject.AddComponent<engine::ui::Canvas>();
  struct Case {
    const char* name;
    const char* named;  // after AutoInitButton; the same name when it is neither
  };
  // Names match in any case and by a part of them, so plusOne counts as an adder. A name with both
  // words, MinusPlus, is taken as a remover.
  const Case cases[] = {{"AddButton", "Add(Plus)"},        {"ADD", "Add(Plus)"},  {"plusOne", "Add(Plus)"},
                        {"RemoveRow", "Remove(Minus)"},    {"minus", "Remove(Minus)"},
                        {"MinusPlus", "Remove(Minus)"},    {"Other", "Other"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& field = engine::ui::CreateUIObject("Field", &canvasObject.GetTransform());
    SceneObject& button = engine::ui::CreateUIObject(c.name, &field.GetTransform());
    auto* look = button.AddComponent<PlusMinusButtonConfiguration>();
    look->AutoInitButton();
    EXPECT_EQ(button.GetName(), c.named);
    // An unchanged name marks a button of neither kind; it gets no image, so the checks below do
    // not apply to it.
    if (std::string(c.named) == c.name) {
      EXPECT_EQ(button.GetComponent<engine::ui::Image>(), nullptr) << "a button of neither kind is left alone";
      continue;
    }
    const bool minus = std::string(c.named) == "Remove(Minus)";
    const auto* rect = engine::ui::RectTransform::Of(button);
    EXPECT_EQ(rect->GetSizeDelta(), engine::Vector2(55, 55));
    // The anchor lies on the parent's edge and the pivot on the button's opposite side. With no
    // offset a minus button thus spans from -55 to 0, left of its parent, and a plus button begins
    // at the right edge.
    EXPECT_EQ(rect->GetAnchorMin(), minus ? engine::Vector2(0, 0.5f) : engine::Vector2(1, 0.5f));
    EXPECT_EQ(rect->GetPivot(), minus ? engine::Vector2(1, 0.5f) : engine::Vector2(0, 0.5f));
    // Its own image takes the clicks, nearly transparent; the sign is a child image of its own.
    const auto* own = button.GetComponent<engine::ui::Image>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->GetRaycastTarget());
    EXPECT_FLOAT_EQ(own->GetColor().a, 0.01f);
    ASSERT_NE(look->Sign(), nullptr);
    EXPECT_NE(look->Sign(), own);
    // The sign must let the pointer through, so that a click on it lands on the button's own
    // image.
    EXPECT_FALSE(look->Sign()->GetRaycastTarget());
  }
}

}  // namespace
