/*
 * Drives the input field, toggle, dropdown, slider, scrollbar and scroll rect controls with
 * simulated mouse and keyboard input, then checks their values, events and drawn parts. A shared
 * fixture gives a test its own world, an 800 by 600 screen, a canvas and an event system, and
 * places controls at known rectangles so that clicks can be aimed by coordinates. Input goes to
 * the driver first and reaches the controls when the world is stepped, so a check on typed or
 * clicked results must follow a step. Calls made straight on a control, such as setting a value,
 * are checked without one. The clipboard hooks are static, so the tests that set them also clear
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

// One frame at 60 frames a second, used for the fixture's steps.
constexpr float kDt = 1.0f / 60.0f;

// Members are built in declaration order and destroyed in reverse, so the world exists before the
// input driver and outlasts it. The two pointers stay null until SetUp fills them.
struct ControlsFixture : ::testing::Test {
  World world;
  InputDriver drive;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  void SetUp() override {
    // The screen size is set before the canvas is made, so the rectangles and click positions used
    // by the tests refer to 800 by 600 from the start.
    drive.SetScreen(800, 600);
    world.Step(kDt);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // Makes a control under the given parent, or under the canvas when parent is null. Anchors and
  // pivot at the lower left make the rectangle's position its lower-left corner inside the parent:
  // Rect(100, 0, 50, 50) on the canvas spans x from 100 to 150, so a click at 110, 10 lands in it.
  template <class T>
  T& Control(Rect r, Transform* parent = nullptr) {
    SceneObject& o = CreateUIObject("control", parent ? parent : &canvas->GetTransform());
    auto* rt = o.GetComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.position());
    rt->SetSizeDelta(r.size());
    // The Image goes on before the control itself, so the object already has a graphic when the
    // control's component is added.
    o.AddComponent<Image>();
    return *o.AddComponent<T>();
  }
  // Press and release fall in separate frames, so the event system sees the button go down in one
  // step and up in the next. Both frames have run when this returns, and the pointer stays where
  // it clicked.
  void Click(Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(0);
    world.Step(kDt);
    drive.MouseUp(0);
    world.Step(kDt);
  }
};

TEST(InputFieldTest, ValidateByContentType) {
  struct Case {
    const char* input;
    ContentType type;
    int limit;
    const char* expected;
  };
  // A limit of 0 means no limit. Otherwise it counts characters, not bytes: "Кухня" cut to 3 gives
  // "Кух", which is six bytes. A minus is kept only in front, so "1-2" becomes "12". Comma and
  // point share one decimal place: in "2,5.7" the comma is kept and the later point dropped.
  const Case cases[] = {
      {"Кухня 1", ContentType::Standard, 0, "Кухня 1"},
      {"Кухня", ContentType::Standard, 3, "Кух"},
      {"-12a3", ContentType::IntegerNumber, 0, "-123"},
      {"1-2", ContentType::IntegerNumber, 0, "12"},
      {"2,5.7", ContentType::DecimalNumber, 0, "2,57"},
      {"-0.25", ContentType::DecimalNumber, 0, "-0.25"},
      {"abc", ContentType::DecimalNumber, 0, ""},
      {"12345", ContentType::IntegerNumber, 2, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(InputField::Validate(c.input, c.type, c.limit), c.expected);
  }
}

TEST_F(ControlsFixture, InputFieldTypingEventsAndFocus) {
  auto& field = Control<InputField>(Rect(0, 0, 200, 40));
  field.SetContentType(ContentType::DecimalNumber);
  std::vector<std::string> changes, ends;
  field.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
  // Puts a starting text in place without an event, so the changes recorded later come from the
  // keyboard alone.
  field.SetTextWithoutNotify("1");
  EXPECT_TRUE(changes.empty());

  Click({10, 10});
  ASSERT_TRUE(field.IsFocused());
  EXPECT_EQ(events->GetCurrentSelectedGameObject(), &field.GetSceneObject());
  // The text goes in after the "1" already there and the "x" is filtered out, giving "12,5". What
  // is typed within one frame is reported as one change, not one per character.
  drive.Type("2x,5");
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "12,5");
  drive.Tap(KeyCode::Backspace);
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "12,");
  // Return ends the edit: focus goes, the end event carries the final text, and no further change
  // is reported.
  drive.Tap(KeyCode::Return);
  world.Step(kDt);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(changes, (std::vector<std::string>{"12,5", "12,"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"12,"}));

  // Escape brings back the text from before the edit; clicking elsewhere also ends an edit.
  Click({10, 10});
  drive.Type("9");
  world.Step(kDt);
  drive.Tap(KeyCode::Escape);
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "12,");
  Click({10, 10});
  Click({700, 500});
  EXPECT_FALSE(field.IsFocused());
  // The three ends are Return, Escape and the click at 700, 500. An edit taken back by Escape
  // therefore still reports its end.
  EXPECT_EQ(ends.size(), 3u);
}

// The caret: typed text goes in where it stands, moved by the arrow keys, Home and End; Backspace
// deletes before it and Delete after it. Ctrl+A selects the whole text, which what is typed
// replaces; Ctrl+X cuts it to the clipboard and Ctrl+V types the clipboard's text; a password is
// never copied.
TEST_F(ControlsFixture, TheCaretTakesTheKeysAndCtrlASelectsAllForCtrlXAndCtrlV) {
  auto& field = Control<InputField>(Rect(0, 0, 200, 40));
  SceneObject& label = CreateUIObject("Text", &field.GetTransform());
  // Control adds no Text, so the field is given one here. The caret is looked up later as a child
  // of this text's object.
  field.textComponent = label.AddComponent<Text>();
  std::string clipboard;
  // Stands in for the system clipboard. Returning true reports that the write succeeded.
  InputField::clipboardWriter = [&](const std::string& t) {
    clipboard = t;
    return true;
  };
  InputField::clipboardReader = [&] { return clipboard; };
  const auto step = [&](KeyCode key) {
    drive.Tap(key);
    world.Step(kDt);
  };
  // Ctrl goes down a frame before the key and up a frame after it, so the modifier is already held
  // in the frame that sees the key.
  const auto ctrl = [&](KeyCode key) {
    drive.KeyDown(KeyCode::LeftControl);
    world.Step(kDt);
    step(key);
    drive.KeyUp(KeyCode::LeftControl);
    world.Step(kDt);
  };
  Click({10, 10});
  drive.Type("стул");
  world.Step(kDt);
  // The caret is a byte offset into the UTF-8 text. After "стул" it stands at 8, although there
  // are four letters.
  EXPECT_EQ(field.CaretPosition(), field.GetText().size());
  // Two steps left from the end put the caret between "ст" and "ул", so the "о" typed next gives
  // "стоул".
  step(KeyCode::LeftArrow);
  step(KeyCode::LeftArrow);
  drive.Type("о");
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "стоул");
  step(KeyCode::Home);
  step(KeyCode::Delete);
  EXPECT_EQ(field.GetText(), "тоул");
  step(KeyCode::End);
  step(KeyCode::Backspace);
  EXPECT_EQ(field.GetText(), "тоу");
  ASSERT_NE(field.textComponent->GetSceneObject().GetTransform().Find("Caret"), nullptr) << "no caret drawn";

  ctrl(KeyCode::A);
  EXPECT_TRUE(field.IsAllSelected());
  drive.Type("стол");
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "стол") << "the typed text replaces the selection";
  EXPECT_FALSE(field.IsAllSelected());
  // Typing over the selection has cleared it, so this Ctrl+X has nothing to take and must leave
  // the text alone.
  ctrl(KeyCode::X);
  EXPECT_EQ(field.GetText(), "стол") << "Ctrl+X cuts only what is selected";
  EXPECT_FALSE(InputField::TakesCutThisFrame()) << "nothing selected to cut";
  ctrl(KeyCode::A);
  // Tells the rest of the program that the focused field will use Ctrl+X itself. It depends on
  // there being a selection: false just above, true once Ctrl+A has selected the text.
  EXPECT_TRUE(InputField::TakesCutThisFrame()) << "the program's Ctrl+X would act beside the field's cut";
  ctrl(KeyCode::X);
  EXPECT_EQ(field.GetText(), "");
  EXPECT_EQ(clipboard, "стол");
  // The first paste leaves the caret behind the inserted text with nothing selected, so the second
  // one appends instead of replacing.
  ctrl(KeyCode::V);
  ctrl(KeyCode::V);
  EXPECT_EQ(field.GetText(), "столстол");
  ctrl(KeyCode::A);
  step(KeyCode::Backspace);
  EXPECT_EQ(field.GetText(), "");

  // The field keeps its focus when its content type changes, so the password can be typed without
  // another click. The clipboard still holds "стол" from the cut, which shows below that Ctrl+C
  // wrote nothing.
  field.SetContentType(ContentType::Password);
  drive.Type("тайна");
  world.Step(kDt);
  ctrl(KeyCode::A);
  ctrl(KeyCode::C);
  EXPECT_EQ(clipboard, "стол") << "a password went to the clipboard";
  // The hooks are static and the lambdas refer to this test's local clipboard, so they are cleared
  // before that string goes out of scope.
  InputField::clipboardWriter = nullptr;
  InputField::clipboardReader = nullptr;
}

// Shift with the arrows, Home and End selects from where the caret stood, character by character
// (Cyrillic letters are two bytes each); an arrow without Shift leaves the caret at the selection's
// edge; a selection is copied, cut, typed over and erased as Ctrl+A's is.
TEST_F(ControlsFixture, ShiftWithTheCaretsKeysSelectsPartOfTheText) {
  auto& field = Control<InputField>(Rect(0, 0, 200, 40));
  SceneObject& label = CreateUIObject("Text", &field.GetTransform());
  field.textComponent = label.AddComponent<Text>();
  std::string clipboard;
  InputField::clipboardWriter = [&](const std::string& t) {
    clipboard = t;
    return true;
  };
  InputField::clipboardReader = [&] { return clipboard; };
  const auto step = [&](KeyCode key) {
    drive.Tap(key);
    world.Step(kDt);
  };
  // The modifier is held for a frame on either side of the key, as above, but here it can be Shift
  // or Ctrl.
  const auto held = [&](KeyCode modifier, KeyCode key) {
    drive.KeyDown(modifier);
    world.Step(kDt);
    step(key);
    drive.KeyUp(modifier);
    world.Step(kDt);
  };
  Click({10, 10});
  drive.Type("белый стол");
  world.Step(kDt);
  struct Case {
    // The caret is at the end before the first key, so a case that starts with Home needs it
    // without Shift to move there without selecting.
    std::vector<std::pair<bool, KeyCode>> keys;  // (Shift held, key) from the caret at the end
    std::string selected;
  } cases[] = {
      {{{true, KeyCode::LeftArrow}, {true, KeyCode::LeftArrow}}, "ол"},
      {{{true, KeyCode::Home}}, "белый стол"},
      {{{false, KeyCode::Home}, {true, KeyCode::RightArrow}, {true, KeyCode::RightArrow}}, "бе"},
      {{{false, KeyCode::Home}, {true, KeyCode::End}, {true, KeyCode::LeftArrow}}, "белый сто"},
      {{{true, KeyCode::LeftArrow}, {true, KeyCode::RightArrow}}, ""},
  };
  for (const Case& c : cases) {
    // End without Shift drops the selection left by the case before and puts the caret back at the
    // end.
    step(KeyCode::End);
    for (const auto& [shift, key] : c.keys)
      if (shift) held(KeyCode::LeftShift, key);
      else step(key);
    const std::string text = field.GetText();
    // Selection bounds are byte offsets. "белый стол" is 19 bytes, so two steps left with Shift
    // select from 15 to 19, the four bytes of "ол". Moving left and then right returns to the
    // starting point, which counts as no selection.
    EXPECT_EQ(text.substr(field.SelectionStart(), field.SelectionEnd() - field.SelectionStart()), c.selected);
    EXPECT_EQ(field.HasSelection(), !c.selected.empty());
  }
  const Transform* bar = field.textComponent->GetSceneObject().GetTransform().Find("Selection");
  ASSERT_NE(bar, nullptr) << "no selection drawn";

  // «стол» selected: the left arrow leaves the caret at its start, where «с» then stands after it.
  step(KeyCode::End);
  for (int i = 0; i < 4; ++i) held(KeyCode::LeftShift, KeyCode::LeftArrow);
  EXPECT_TRUE(bar->GetSceneObject().ActiveSelf()) << "the selection is drawn";
  step(KeyCode::LeftArrow);
  EXPECT_FALSE(field.HasSelection());
  // The selection ran from byte 11 to 19. The plain arrow goes to its left edge, not one character
  // left of the moving end, so the caret stands at 11: ten bytes for "белый" and one for the
  // space.
  EXPECT_EQ(field.CaretPosition(), std::string("белый ").size());
  // Selected again and copied, then typed over.
  for (int i = 0; i < 4; ++i) held(KeyCode::LeftShift, KeyCode::RightArrow);
  held(KeyCode::LeftControl, KeyCode::C);
  EXPECT_EQ(clipboard, "стол");
  drive.Type("шкаф");
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "белый шкаф") << "the typed text replaces the selection";
  // «белый» selected from the start and cut; the cut pasted back at the end.
  step(KeyCode::Home);
  // Five characters from the start select "белый" without the space after it, which is why the
  // text left by the cut begins with a space.
  for (int i = 0; i < 5; ++i) held(KeyCode::LeftShift, KeyCode::RightArrow);
  EXPECT_TRUE(InputField::TakesCutThisFrame());
  held(KeyCode::LeftControl, KeyCode::X);
  EXPECT_EQ(field.GetText(), " шкаф");
  step(KeyCode::End);
  // The cut left the caret at the start, so End had to come first for the paste to land behind "
  // шкаф".
  held(KeyCode::LeftControl, KeyCode::V);
  EXPECT_EQ(field.GetText(), " шкафбелый");
  // Backspace and Delete erase a selection.
  held(KeyCode::LeftShift, KeyCode::Home);
  // The paste left the caret at the end, so Shift+Home selected the whole text. Delete then erases
  // the selection, although nothing stands after the caret at the end.
  step(KeyCode::Delete);
  EXPECT_EQ(field.GetText(), "");
  InputField::clipboardWriter = nullptr;
  InputField::clipboardReader = nullptr;
}

// A password field keeps what is typed and shows a dot per character, Cyrillic letters too.
TEST_F(ControlsFixture, APasswordFieldShowsADotPerCharacterAndKeepsTheText) {
  auto& field = Control<InputField>(Rect(0, 0, 200, 40));
  SceneObject& label = CreateUIObject("Text", &field.GetTransform());
  field.textComponent = label.AddComponent<Text>();
  field.SetContentType(ContentType::Password);
  Click({10, 10});
  drive.Type("пароль12");
  world.Step(kDt);
  EXPECT_EQ(field.GetText(), "пароль12");
  std::string dots;
  // "пароль12" is 8 characters but 14 bytes, so dots counted by bytes would fail here.
  for (int i = 0; i < 8; ++i) dots += "\u2022";
  EXPECT_EQ(field.textComponent->GetText(), dots);
  // Skipping the event does not skip the display: the shown text must follow the new value at
  // once.
  field.SetTextWithoutNotify("");
  EXPECT_EQ(field.textComponent->GetText(), "");
  EXPECT_EQ(InputField::Validate("a\nb", ContentType::Password), "ab") << "one line, as a standard field";
}

// A group that does not allow switching off keeps its last toggle on, and turning one toggle on
// turns the other off. The recorded calls check the order as well: the old toggle reports "off"
// before the new one reports "on".
TEST_F(ControlsFixture, ToggleGroupKeepsOneOn) {
  auto* group = SceneObject::Create("group")->AddComponent<ToggleGroup>();
  auto& a = Control<Toggle>(Rect(0, 0, 50, 50));
  auto& b = Control<Toggle>(Rect(100, 0, 50, 50));
  a.SetGroup(group);
  b.SetGroup(group);
  std::vector<std::string> calls;
  a.onValueChanged.AddListener([&](bool on) { calls.push_back(std::string("a ") + (on ? "on" : "off")); });
  b.onValueChanged.AddListener([&](bool on) { calls.push_back(std::string("b ") + (on ? "on" : "off")); });
  a.SetIsOn(true);
  Click({110, 10});
  EXPECT_FALSE(a.GetIsOn());
  EXPECT_TRUE(b.GetIsOn());
  // Clicking the toggle that is already on changes nothing, so it adds no call to the list either.
  Click({110, 10});  // the last one on stays on
  EXPECT_TRUE(b.GetIsOn());
  EXPECT_EQ(calls, (std::vector<std::string>{"a on", "a off", "b on"}));

  // With switching off allowed, the group may be left with no toggle on. The silent setter is
  // used, so the call count stays at 3.
  group->allowSwitchOff = true;
  b.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(calls.size(), 3u);
}

// A copied control points at the copy's own parts when they were copied with it, and keeps
// pointing at parts outside the copied tree.
TEST_F(ControlsFixture, CopiesUseTheirOwnCheckMarkGroupTargetAndText) {
  SceneObject& shared = CreateUIObject("shared", &canvas->GetTransform());
  auto* sharedMark = shared.AddComponent<Image>();
  SceneObject& row = CreateUIObject("row", &canvas->GetTransform());
  auto* group = row.AddComponent<ToggleGroup>();
  group->allowSwitchOff = true;
  auto& toggle = Control<Toggle>(Rect(0, 0, 50, 50), &row.GetTransform());
  SceneObject& mark = CreateUIObject("mark", &toggle.GetTransform());
  toggle.graphic = mark.AddComponent<Image>();
  // The original's mark starts disabled, so when the copy is switched on below, it is clear which
  // of the two marks was enabled.
  toggle.graphic->SetEnabled(false);
  toggle.targetGraphic = toggle.GetComponent<Image>();
  toggle.SetGroup(group);
  auto& outer = Control<Toggle>(Rect(100, 0, 50, 50), &row.GetTransform());
  // This mark lies outside the row that is copied, so the copy must go on sharing it.
  outer.graphic = sharedMark;
  auto& field = Control<InputField>(Rect(200, 0, 100, 40), &row.GetTransform());
  SceneObject& text = CreateUIObject("text", &field.GetTransform());
  field.textComponent = text.AddComponent<Text>();
  SceneObject& hint = CreateUIObject("hint", &field.GetTransform());
  field.placeholder = hint.AddComponent<Text>();
  auto& dropdown = Control<Dropdown>(Rect(320, 0, 100, 40), &row.GetTransform());
  dropdown.captionText = CreateUIObject("Label", &dropdown.GetTransform()).AddComponent<Text>();

  SceneObject* copy = SceneObject::Instantiate(row, &canvas->GetTransform());
  auto toggles = copy->GetComponentsInChildren<Toggle>();
  ASSERT_EQ(toggles.size(), 2u);
  // The toggles come back in hierarchy order: first the copy of the one with its own mark, then
  // the copy of the one with the shared mark.
  Toggle& copied = *toggles[0];
  ASSERT_TRUE(copied.graphic.Exists());
  EXPECT_NE(copied.graphic.Get(), toggle.graphic.Get());
  EXPECT_TRUE(copied.graphic->GetTransform().IsChildOf(copy->GetTransform()));
  EXPECT_EQ(copied.targetGraphic.Get(), copied.GetComponent<Image>());
  EXPECT_EQ(copied.GetGroup(), copy->GetComponent<ToggleGroup>());
  copied.SetIsOn(true);
  EXPECT_TRUE(copied.graphic->IsEnabled());
  EXPECT_FALSE(toggle.graphic->IsEnabled());
  // The copied toggle is on but belongs to the copied group, so the original group must still see
  // none on.
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(toggles[1]->graphic.Get(), sharedMark);  // outside the copy: the same one

  auto* copiedField = copy->GetComponentInChildren<InputField>();
  ASSERT_NE(copiedField, nullptr);
  ASSERT_TRUE(copiedField->textComponent.Exists() && copiedField->placeholder.Exists());
  EXPECT_TRUE(copiedField->textComponent->GetTransform().IsChildOf(copy->GetTransform()));
  EXPECT_TRUE(copiedField->placeholder->GetTransform().IsChildOf(copy->GetTransform()));
  copiedField->SetText("Кухня");
  EXPECT_EQ(copiedField->textComponent->GetText(), "Кухня");
  EXPECT_EQ(field.textComponent->GetText(), "");

  auto* copiedDropdown = copy->GetComponentInChildren<Dropdown>();
  ASSERT_NE(copiedDropdown, nullptr);
  ASSERT_TRUE(copiedDropdown->captionText.Exists());
  EXPECT_TRUE(copiedDropdown->captionText->GetTransform().IsChildOf(copy->GetTransform()));
  // Adding options to a dropdown without a choice shows the first one, so the caption changes with
  // no value set by the test.
  copiedDropdown->AddOptions({"Яркость", "Цвет"});
  EXPECT_EQ(copiedDropdown->captionText->GetText(), "Яркость") << "the copy shows its choice in its own caption";
  EXPECT_EQ(dropdown.captionText->GetText(), "");
}

TEST_F(ControlsFixture, DropdownValueAndItemChoice) {
  auto& dropdown = Control<Dropdown>(Rect(0, 0, 200, 40));
  SceneObject& caption = CreateUIObject("Label", &dropdown.GetTransform());
  dropdown.captionText = caption.AddComponent<Text>();
  dropdown.AddOptions({"Пол", "Стена", "Потолок"});
  std::vector<int> values;
  dropdown.onValueChanged.AddListener([&](int v) { values.push_back(v); });
  EXPECT_EQ(dropdown.captionText->GetText(), "Пол");
  // The caption follows a silent change too; only the event is left out.
  dropdown.SetValueWithoutNotify(2);
  EXPECT_EQ(dropdown.captionText->GetText(), "Потолок");
  // 7 is clamped to 2, the last index, which is already the value, so no event is sent.
  dropdown.SetValue(7);  // clamped to the last option, no change
  EXPECT_TRUE(values.empty());

  dropdown.Show();
  auto items = dropdown.Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[2]->GetIsOn());
  // An item is chosen by switching its toggle on. That sets the value, closes the list and reports
  // the change once. The item pointers are not used again after the list has closed.
  items[1]->SetIsOn(true);
  EXPECT_EQ(dropdown.GetValue(), 1);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(values, (std::vector<int>{1}));
}

// The open list hangs under the drop-down, a row of its height per option, and is drawn and hit
// over what follows it in its parent.
TEST_F(ControlsFixture, TheOpenListStandsUnderTheDropdownOverItsLaterSiblings) {
  // The dropdown's lower edge is at y 200 and its rows are 40 high, so three rows reach down to y
  // 80. The toggle made next covers exactly that area, 80 to 200.
  auto& dropdown = Control<Dropdown>(Rect(0, 200, 200, 40));
  dropdown.AddOptions({"Все проекты", "Локальные", "Облачные"});
  auto& later = Control<Toggle>(Rect(0, 80, 200, 120));  // under where the list opens
  Click({10, 210});
  ASSERT_TRUE(dropdown.IsExpanded());
  const auto items = dropdown.Items();
  ASSERT_EQ(items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Rect r = RectTransform::Of(items[static_cast<std::size_t>(i)]->GetSceneObject())->GetScreenRect();
    EXPECT_NEAR(r.x, 0, 0.5f) << i;
    EXPECT_NEAR(r.width, 200, 0.5f) << i;
    // y grows upwards, so a row's top is its y plus its height. The expected tops are 200, 160 and
    // 120.
    EXPECT_NEAR(r.y + r.height, 200 - 40.0f * static_cast<float>(i), 0.5f) << "row " << i << " under the one before";
  }
  // The toggle was made after the dropdown and so began later among the siblings. Opening the list
  // has to move the dropdown behind it in the order, or the toggle would be drawn over the rows
  // and take their clicks.
  EXPECT_GT(dropdown.GetTransform().GetSiblingIndex(), later.GetTransform().GetSiblingIndex()) << "drawn last";
  // The second row spans y from 120 to 160, and the toggle lies under the same point.
  Click({10, 140});  // the second row
  EXPECT_EQ(dropdown.GetValue(), 1);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_FALSE(later.GetIsOn()) << "the row took the click, not what lies under it";
}

// A dropdown that builds its own items.
struct CustomDropdown : Dropdown {
  int made = 0;
  // Counts the call and leaves the building to the base class, so the list behaves as usual while
  // showing that the override was used.
  Toggle& CreateItem(SceneObject& list, int index, const OptionData& option) override {
    ++made;
    return Dropdown::CreateItem(list, index, option);
  }
};

TEST_F(ControlsFixture, DropdownItemCreationCanBeReplaced) {
  auto& dropdown = Control<CustomDropdown>(Rect(0, 0, 200, 40));
  dropdown.AddOptions({"1", "2"});
  Click({10, 10});
  EXPECT_TRUE(dropdown.IsExpanded());
  // Two options make two calls in total, so adding the options and opening the list together build
  // an item once per option.
  EXPECT_EQ(dropdown.made, 2);
}

TEST_F(ControlsFixture, SliderAndScrollbarFollowThePointer) {
  auto& slider = Control<Slider>(Rect(100, 0, 200, 20));
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The slider spans x from 100 to 300, so 176 is 0.38 of the way. On a range of 0 to 10 that is
  // 3.8, which whole numbers round to 4.
  Click({176, 10});  // 38 % of the way
  EXPECT_FLOAT_EQ(slider.GetValue(), 4);
  // 20 is clamped to the top of the range without an event, so the recorded values hold just the 4
  // from the click.
  slider.SetValueWithoutNotify(20);
  EXPECT_FLOAT_EQ(slider.GetValue(), 10);
  EXPECT_EQ(values, (std::vector<float>{4}));

  auto& bar = Control<Scrollbar>(Rect(400, 0, 20, 200));
  // A handle of no size leaves the whole 200 units of track for the value, so a click at height
  // 150 gives 150 / 200 = 0.75.
  bar.size = 0;
  Click({410, 150});
  EXPECT_FLOAT_EQ(bar.GetValue(), 0.75f);  // 0 is the bottom
}

TEST_F(ControlsFixture, ScrollRectClampsAndReportsNormalisedPositions) {
  auto& scroll = Control<ScrollRect>(Rect(0, 0, 200, 200));
  SceneObject& contentObject = CreateUIObject("Content", &scroll.GetTransform());
  auto* content = contentObject.GetComponent<RectTransform>();
  // The content is stretched along the view's top edge and hangs down from it. It is 600 high in a
  // view of 200, which leaves 400 to scroll.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 600});
  scroll.content = content;
  scroll.horizontal = false;
  auto& bar = Control<Scrollbar>(Rect(300, 0, 20, 200));
  // The link works both ways: scrolling moves the bar, and setting the bar's value scrolls the
  // content.
  scroll.SetVerticalScrollbar(&bar);

  EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1);  // top shown
  scroll.SetVerticalNormalizedPosition(0);
  // Position 0 shows the bottom, reached by moving the content up by the full 400.
  EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 400);
  EXPECT_FLOAT_EQ(bar.GetValue(), 0);

  // Dragging down past the top clamps.
  drive.MoveMouse({100, 100});
  drive.MouseDown(0);
  world.Step(kDt);
  // The pointer moves 1000 down in a frame after the press, so it counts as a drag. The content
  // could go from 400 to -600, but it stops at 0, which is normalised position 1.
  drive.MoveMouse({100, -900});
  world.Step(kDt);
  drive.MouseUp(0);
  world.Step(kDt);
  EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1);

  bar.SetValue(0.5f);
  EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 0.5f);
}

}  // namespace
}  // namespace engine::ui
