// The sensors panel and a scenario as a person meets them: «Датчики» opens the panel, whose filter
// lists the lighting group of the relay and the lamp set down from «Умный дом» (titled from the
// pack's group entries); switching it off hides their badges, on shows them; the dropdown lists
// the device types. A new scenario gets a pause of 2 s and a step setting the lamp's brightness to
// 30; run, the lamp changes only after the pause. Saved and opened again, the scenario comes back
// with its steps and the step's value.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

bool BadgeShows(const person::UiBoxes& boxes, const std::string& look, const std::string& text) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find(look) != std::string::npos && !t->Seen().Empty() && t->text == text) return true;
  return false;
}

// The shown box of that object name whose centre is nearest to the height `y`.
const person::UiBox* NamedNear(const person::UiBoxes& boxes, const std::string& name, int y) {
  const person::UiBox* best = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && !b.Seen().Empty() &&
        (!best || std::abs(b.Seen().CenterY() - y) < std::abs(best->Seen().CenterY() - y)))
      best = &b;
  return best;
}

bool ClickNamedAndType(person::PersonSession& session, const std::string& name, const std::string& text) {
  if (!person::ClickNamed(session, name)) return false;
  session.WaitFrames(5);
  session.Type(text);
  session.Key("Return");
  session.WaitFrames(10);
  return true;
}

// The scenarios of a stored project (found in the room record, written as a text or not).
Json StoredScenarios(const std::filesystem::path& dataDir, const std::string& name) {
  auto store = engine::SettingsStore::Open(dataDir / "settings.sqlite");
  for (const char* main : {"Rooms", "Plans"}) {
    const std::string key = std::string(main) + "_json_" + name;
    if (!store->HasKey(key)) continue;
    const std::string text = store->GetString(key);
    // The record holds its rooms as texts: find the scenarios wherever they are.
    std::function<Json(const Json&)> find = [&](const Json& node) -> Json {
      if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        if (s.empty() || s.front() != '{') return Json();
        const Json inner = Json::parse(s, nullptr, false);
        return inner.is_discarded() ? Json() : find(inner);
      }
      if (node.is_object()) {
        if (node.contains("smartHomeScenariosData") && !node["smartHomeScenariosData"]["scenarios"].empty())
          return node["smartHomeScenariosData"]["scenarios"];
        for (const auto& [k, v] : node.items())
          if (Json found = find(v); !found.is_null()) return found;
      }
      if (node.is_array())
        for (const Json& v : node)
          if (Json found = find(v); !found.is_null()) return found;
      return Json();
    };
    return find(Json::parse(text, nullptr, false));
  }
  return Json();
}

// The boxes once the scenario editor stands still: it slides out from under the sensors panel, and
// a click lands where it stops. Empty boxes when it never stood still.
person::UiBoxes EditorAtRest(person::PersonSession& session) {
  int lastX = -100000;
  for (int i = 0; i < 40; ++i) {
    person::UiBoxes boxes = session.Boxes();
    const person::UiBox* editor = boxes.FindName("ScenarioEditPanel");
    if (editor && !editor->Seen().Empty()) {
      if (editor->rect.x == lastX) return boxes;
      lastX = editor->rect.x;
    }
    session.WaitFrames(2);
  }
  return {};
}

// The text shown inside the shown box of that name, or "(none)".
std::string TextIn(const person::UiBoxes& boxes, const std::string& name) {
  const person::UiBox* field = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && !b.Seen().Empty()) field = &b;
  if (!field) return "(none)";
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.Within(*field) && b.name == "Text") return b.text;
  return "";
}

// The sensors panel shown: its own close button and filter are seen (the toolbar has a text
// «Освещение» of its own, so a text alone does not tell).
bool SensorsPanelShows(const person::UiBoxes& boxes) {
  const person::UiBox* close = boxes.FindName("CloseSensorsPanel");
  const person::UiBox* filter = boxes.FindName("SensorsFilterDropdown");
  return close && filter && !close->Seen().Empty() && !filter->Seen().Empty();
}

// The relay and the lamp set down from «Умный дом», the lamp's badge shown.
void PlaceRelayAndLamp(person::PersonSession& session) {
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Лампа RGB", 60s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Умное реле", 560, 340));
  ASSERT_TRUE(session.WaitForText("Лампа RGB", 30s));
  ASSERT_TRUE(person::DragCardByCaption(session, "Лампа RGB", 740, 340));
  ASSERT_TRUE(BadgeShows(session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeShows(b, "SensorRGB", "80 %"); }, 90s),
                         "SensorRGB", "80 %"))
      << session.Log();
}

// «+ Датчик» in the open scenario editor, the lamp ticked in the object finder.
void AddLampStep(person::PersonSession& session) {
  ASSERT_TRUE(session.ClickText("+ Датчик"));
  ASSERT_TRUE(session.WaitForText("Выбор объекта", 10s));
  const person::UiBoxes finder = session.Boxes();
  const person::UiBox* lampCell = nullptr;
  for (const person::UiBox* t : finder.Texts())
    if (t->text == "Лампа RGB" && !t->Seen().Empty() && (!lampCell || t->Seen().x > lampCell->Seen().x)) lampCell = t;
  ASSERT_NE(lampCell, nullptr) << "the finder lists the lamp";
  const person::UiBox* tick = NamedNear(finder, "Selected", lampCell->Seen().CenterY());
  ASSERT_NE(tick, nullptr);
  session.Click(tick->Seen().CenterX(), tick->Seen().CenterY());
}

// The last of the editor's `steps` lamp steps made a colour step («Цвет» in its parameters), and
// its swatch pressed: the colour picker shows.
void OpenColourPickerOfLastStep(person::PersonSession& session, int steps) {
  const person::UiBoxes shownSteps = session.WaitForBoxes([steps](const person::UiBoxes& b) {
    int params = 0;
    for (const person::UiBox& x : b.boxes) params += x.name == "Params" && !x.Seen().Empty();
    return params == steps;
  }, 20s);
  const person::UiBox* lastParams = nullptr;
  for (const person::UiBox& x : shownSteps.boxes)
    if (x.name == "Params" && !x.Seen().Empty() && (!lastParams || x.Seen().y > lastParams->Seen().y)) lastParams = &x;
  ASSERT_NE(lastParams, nullptr) << "the last step's parameters\n" << session.Log();
  session.Click(lastParams->Seen().CenterX(), lastParams->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Цвет", 10s)) << "the lamp's colour is offered";
  ASSERT_TRUE(person::ClickRightmostText(session, "Цвет"));
  const person::UiBoxes swatchShown = session.WaitForBoxes(
      [](const person::UiBoxes& b) { const person::UiBox* c = b.FindName("ColorValue"); return c && !c->Seen().Empty(); }, 10s);
  const person::UiBox* swatch = swatchShown.FindName("ColorValue");
  ASSERT_TRUE(swatch && !swatch->Seen().Empty()) << "the colour step shows its swatch";
  session.Click(swatch->Seen().CenterX(), swatch->Seen().CenterY());
  const person::UiBoxes picker = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* p = b.FindName("ColorPickerPanel");
    return p && !p->Seen().Empty();
  }, 10s);
  ASSERT_NE(picker.FindName("ColorPickerPanel"), nullptr) << "the swatch opens the colour picker\n" << session.Log();
}

TEST(SmartHomeScenariosPersonTest, TheFilterSwitchesTheLightingBadgesAndAScenarioRunsAfterItsPauseAndComesBack) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_NO_FATAL_FAILURE(PlaceRelayAndLamp(session));

    // «Датчики»: the filter lists the lighting group by the pack's title.
    ASSERT_TRUE(person::ClickNamed(session, "SensorsButton")) << "the toolbar offers «Датчики»";
    const person::UiBoxes opened = session.WaitForBoxes(SensorsPanelShows, 30s);
    session.Screenshot(session.WorkDir() / "sensors-panel.png");
    ASSERT_TRUE(SensorsPanelShows(opened)) << "«Датчики» opens the sensors panel\n" << session.Log();
    const person::UiBox* side = opened.FindName("DescriptionMenu");
    EXPECT_TRUE(!side || side->Seen().Empty()) << "the lamp's side panel gives the right slot up";
    ASSERT_TRUE(session.WaitForText("Освещение", 30s)) << session.Log();
    ASSERT_TRUE(person::ClickRightmostText(session, "Освещение"));
    EXPECT_FALSE(BadgeShows(session.WaitForBoxes([](const person::UiBoxes& b) { return !BadgeShows(b, "SensorRGB", "80 %"); }, 10s),
                            "SensorRGB", "80 %"))
        << "the lighting badges hide";
    ASSERT_TRUE(person::ClickRightmostText(session, "Освещение"));
    EXPECT_TRUE(BadgeShows(session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeShows(b, "SensorRGB", "80 %"); }, 10s),
                           "SensorRGB", "80 %"))
        << "and show again";
    ASSERT_TRUE(session.ClickText("По группам"));
    session.WaitFrames(5);
    ASSERT_TRUE(session.ClickText("По типам"));
    EXPECT_TRUE(session.WaitForText("RGB", 10s)) << "the types of the placed devices";
    EXPECT_TRUE(session.WaitForText("Relay", 10s));
    {
      // Each type's item shows the sign its badges show (dark in the middle), no blank square.
      const person::UiBoxes types = session.Boxes();
      const person::Image shot = session.Screenshot(session.WorkDir() / "sensor-types.png");
      int icons = 0;
      for (const person::UiBox& b : types.boxes)
        if (b.name == "Icon" && b.path.find("SensorsFilterItems") != std::string::npos && !b.Seen().Empty()) {
          ++icons;
          ASSERT_FALSE(shot.Empty());
          int dark = 0;
          for (int y = b.Seen().y; y < b.Seen().Bottom(); ++y)
            for (int x = b.Seen().x; x < b.Seen().Right(); ++x) {
              const std::uint8_t* px = shot.At(x, y);
              dark += px[0] + px[1] + px[2] < 360;
            }
          EXPECT_GE(dark, 20) << "a sign is drawn in " << b.path;
        }
      EXPECT_EQ(icons, 2) << "the relay's and the lamp's";
    }

    // A scenario: a pause of 2 s, then the lamp's brightness to 30.
    ASSERT_TRUE(session.ClickText("Создать сценарий"));
    ASSERT_TRUE(session.WaitForText("Новый сценарий", 10s));
    ASSERT_TRUE(session.ClickText("Изменить"));
    ASSERT_TRUE(session.WaitForText("+ Пауза", 10s));
    {
      const person::UiBoxes rest = EditorAtRest(session);
      const person::UiBox* editor = rest.FindName("ScenarioEditPanel");
      const person::UiBox* panel = rest.FindName("SensorsPanel");
      ASSERT_TRUE(editor && panel) << "the editor comes to rest\n" << session.Log();
      EXPECT_LE(editor->rect.Right(), panel->rect.x + 2) << "beside the sensors panel, clear of it";
    }
    ASSERT_TRUE(session.ClickText("+ Пауза"));
    ASSERT_TRUE(session.WaitForText("Пауза, с", 10s));
    // A new pause shows its grey "0" in an empty field: what is typed replaces it.
    EXPECT_EQ(TextIn(session.Boxes(), "Timer"), "");
    EXPECT_NE(session.Boxes().FindText("0", true), nullptr) << "the grey 0";
    ASSERT_TRUE(ClickNamedAndType(session, "Timer", "2"));
    EXPECT_EQ(TextIn(session.Boxes(), "Timer"), "2") << "not \"02\"";
    ASSERT_NO_FATAL_FAILURE(AddLampStep(session));
    ASSERT_TRUE(session.WaitForText("Яркость", 10s)) << "the lamp's step offers its parameters\n" << session.Log();
    ASSERT_TRUE(ClickNamedAndType(session, "Value", "30"));

    // A second step of the lamp, its colour: the swatch opens the colour picker, and the colour
    // typed there is the step's value.
    ASSERT_NO_FATAL_FAILURE(AddLampStep(session));
    ASSERT_NO_FATAL_FAILURE(OpenColourPickerOfLastStep(session, 2));
    session.Screenshot(session.WorkDir() / "scenario-colour-picker.png");
    // A hue a little past the middle of the strip, then a bright, strong point of the square.
    std::array<int, 3> picked{};
    {
      const person::UiBoxes now = session.Boxes();
      const person::UiBox* hue = nullptr;
      const person::UiBox* square = nullptr;
      for (const person::UiBox& b : now.boxes) {
        if (b.path.find("ColorPickerPanel") == std::string::npos || b.Seen().Empty()) continue;
        if (b.name == "Hue") hue = &b;
        if (b.name == "SaturationBrightness") square = &b;
      }
      ASSERT_TRUE(hue && square) << "the picker's hue strip and square";
      session.Click(hue->Seen().CenterX(), hue->Seen().y + hue->Seen().h * 6 / 10);
      session.WaitFrames(5);
      session.Click(square->Seen().x + square->Seen().w * 8 / 10, square->Seen().y + square->Seen().h * 2 / 10);
      session.WaitFrames(10);
      const person::UiBoxes chosen = session.Boxes();
      const person::UiBox* current = nullptr;
      for (const person::UiBox& b : chosen.boxes)
        if (b.name == "Swatch" && b.path.find("ColorPickerPanel") != std::string::npos && !b.Seen().Empty()) current = &b;
      ASSERT_NE(current, nullptr);
      const person::Image shot = session.Screenshot(session.WorkDir() / "scenario-colour-picked.png");
      ASSERT_FALSE(shot.Empty());
      const std::uint8_t* px = shot.At(current->Seen().CenterX(), current->Seen().CenterY());
      picked = {px[0], px[1], px[2]};
      EXPECT_FALSE(picked[0] > 200 && picked[1] < 60 && picked[2] < 60) << "another colour than the starting red";
      const person::UiBox* close = nullptr;
      for (const person::UiBox* t : chosen.Texts())
        if (t->text == "Закрыть" && t->path.find("ColorPickerPanel") != std::string::npos && !t->Seen().Empty()) close = t;
      ASSERT_NE(close, nullptr) << "the picker's «Закрыть»";
      session.Click(close->Seen().CenterX(), close->Seen().CenterY());
      session.WaitFrames(10);
    }
    {
      // The step's swatch shows the picked colour.
      const person::UiBoxes now = session.Boxes();
      const person::UiBox* shownSwatch = now.FindName("ColorValue");
      ASSERT_NE(shownSwatch, nullptr);
      const person::Image shot = session.Screenshot(session.WorkDir() / "scenario-editor.png");
      ASSERT_FALSE(shot.Empty());
      const std::uint8_t* px = shot.At(shownSwatch->Seen().CenterX(), shownSwatch->Seen().CenterY());
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(px[c], picked[c], 12) << "channel " << c;
    }
    ASSERT_TRUE(person::ClickNamed(session, "CloseScenarioEditor"));
    session.WaitFrames(10);
    const auto started = std::chrono::steady_clock::now();
    {
      // «Пуск» clicked and the badge read at once: read within the pause's 2 s, the lamp has not
      // changed yet. A machine whose frames are so long that the click alone outlasts the pause
      // cannot show that moment.
      const person::UiBoxes before = session.Boxes();
      const person::UiBox* run = person::RightmostText(before, "Пуск");
      ASSERT_NE(run, nullptr) << "the scenario's «Пуск»";
      session.Click(run->Seen().CenterX(), run->Seen().CenterY());
      const person::UiBoxes now = session.Boxes();
      if (std::chrono::steady_clock::now() - started < 2s) {
        EXPECT_TRUE(BadgeShows(now, "SensorRGB", "80 %")) << "not before the pause";
      }
    }
    const person::UiBoxes after =
        session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeShows(b, "SensorRGB", "30 %"); }, 20s);
    ASSERT_TRUE(BadgeShows(after, "SensorRGB", "30 %")) << session.Log();
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1500ms) << "the lamp waited for the pause";
    // A loaded machine runs a few frames a second; a menu click that came to nothing is made again.
    bool saved = person::SaveProjectAs(session, "Scenarii");
    if (!saved) {
      session.Screenshot(session.WorkDir() / "save-first.png");
      session.Key("Escape");
      session.WaitFrames(20);
      saved = person::SaveProjectAs(session, "Scenarii");
    }
    if (!saved) session.Screenshot(session.WorkDir() / "save.png");
    ASSERT_TRUE(saved) << session.Log();
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }

  const Json scenarios = StoredScenarios(data.Path(), "Scenarii");
  ASSERT_EQ(scenarios.size(), 1u) << scenarios.dump();
  EXPECT_EQ(scenarios[0].value("name", ""), "Новый сценарий");
  ASSERT_EQ(scenarios[0]["scenarioTimers"].size(), 1u);
  EXPECT_EQ(scenarios[0]["scenarioTimers"][0].value("timer", 0.0), 2.0);
  ASSERT_EQ(scenarios[0]["scenarioSensors"].size(), 2u);
  EXPECT_EQ(scenarios[0]["scenarioSensors"][0].value("paramName", ""), "Яркость");
  EXPECT_EQ(scenarios[0]["scenarioSensors"][0]["value"].value("floatValue", 0.0), 30.0);
  const Json& colour = scenarios[0]["scenarioSensors"][1];
  EXPECT_EQ(colour.value("paramName", ""), "Цвет");
  EXPECT_EQ(colour["value"].value("kind", 0), 3) << colour.dump();
  EXPECT_GT(colour["value"]["colorValue"].value("a", 0.0), 0.99) << colour.dump();
  EXPECT_FALSE(colour["value"]["colorValue"].value("r", 0.0) > 0.8 && colour["value"]["colorValue"].value("g", 1.0) < 0.25 &&
               colour["value"]["colorValue"].value("b", 1.0) < 0.25)
      << "the picked colour, not the starting red: " << colour.dump();

  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Scenarii")) << session.Log();
  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(30);
  ASSERT_TRUE(person::ClickNamed(session, "SensorsButton"));
  ASSERT_TRUE(session.WaitForText("Новый сценарий", 30s)) << "the scenario came back";
  ASSERT_TRUE(session.ClickText("Изменить"));
  ASSERT_TRUE(session.WaitForText("Пауза, с", 10s));
  const person::UiBoxes editor = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Яркость") != nullptr; }, 10s);
  EXPECT_NE(editor.FindText("Яркость"), nullptr) << "the lamp's step";
  const person::UiBox* value = editor.FindName("Value");
  ASSERT_NE(value, nullptr);
  bool shows30 = false;
  for (const person::UiBox& b : editor.boxes)
    if (b.IsText() && b.Within(*value) && b.text == "30") shows30 = true;
  EXPECT_TRUE(shows30) << "the step's value came back";
  session.Screenshot(session.WorkDir() / "scenario-reopened.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The picker's own box of that object name (its fields are "r", "g", "b", "a"), or null; it points
// into `boxes`, which must outlive it.
const person::UiBox* InPicker(const person::UiBoxes&& boxes, const std::string& name) = delete;
const person::UiBox* InPicker(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("ColorPickerPanel/") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The colour step's value typed into the picker's r, g, b fields: 0, 0.5 and 1, each typed after a
// click into its field, make the step that blue, in the picker's swatch and the step's; the picker's buttons stand inside its window and
// «Пипетка» is drawn as plain as «Наборы» while off, lit while on, until a press on the view ends
// it. Afterwards «Файл» → «Сохранить проект» asks
// for the project's name at the first click.
// At the screen sizes of 1280 × 720 and 1600 × 900.
class SmartHomeColourPickerPersonTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SmartHomeColourPickerPersonTest, TheColourTypedIntoThePickersFieldsIsTheStepsAndSavingStillOpens) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  person::SessionOptions options;
  options.dataDir = data.Path();
  options.screenWidth = GetParam().first;
  options.screenHeight = GetParam().second;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_NO_FATAL_FAILURE(PlaceRelayAndLamp(session));
  ASSERT_TRUE(person::ClickNamed(session, "SensorsButton")) << "the toolbar offers «Датчики»";
  ASSERT_TRUE(SensorsPanelShows(session.WaitForBoxes(SensorsPanelShows, 30s))) << session.Log();
  ASSERT_TRUE(session.ClickText("Создать сценарий"));
  ASSERT_TRUE(session.WaitForText("Новый сценарий", 10s));
  ASSERT_TRUE(session.ClickText("Изменить"));
  ASSERT_TRUE(session.WaitForText("+ Датчик", 30s));
  ASSERT_FALSE(EditorAtRest(session).Empty()) << "the editor comes to rest";
  ASSERT_NO_FATAL_FAILURE(AddLampStep(session));
  ASSERT_NO_FATAL_FAILURE(OpenColourPickerOfLastStep(session, 1));
  session.WaitFrames(10);
  {
    const person::UiBoxes shown = session.Boxes();
    const person::Image shot = session.Screenshot(session.WorkDir() / "picker-opened.png");
    const person::UiBox* window = InPicker(shown, "ColorPickerPanel");
    if (!window) window = shown.FindName("ColorPickerPanel");
    ASSERT_NE(window, nullptr);
    for (const person::UiBox* control : shown.Controls())
      if (control->path.find("ColorPickerPanel/") != std::string::npos && control->path.find("PresetsList") == std::string::npos) {
        EXPECT_TRUE(control->Seen().Inside(window->Seen())) << person::Describe(*control) << " out of " << window->Seen();
      }
    const person::UiBox* dropper = InPicker(shown, "Пипетка");
    const person::UiBox* sets = InPicker(shown, "Наборы");
    ASSERT_TRUE(dropper && sets && !shot.Empty());
    const std::uint8_t* off = shot.At(dropper->Seen().x + 4, dropper->Seen().y + 4);
    const std::uint8_t* plain = shot.At(sets->Seen().x + 4, sets->Seen().y + 4);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(off[c], plain[c], 6) << "«Пипетка» drawn lit while off, channel " << c;
  }
  for (const auto& [field, value] : {std::pair{"r", "0"}, std::pair{"g", "0.5"}, std::pair{"b", "1"}}) {
    const person::UiBoxes shown = session.Boxes();
    const person::UiBox* box = InPicker(shown, field);
    ASSERT_NE(box, nullptr) << "the picker's field " << field;
    session.Click(box->Seen().CenterX(), box->Seen().CenterY());
    session.WaitFrames(5);
    // Typed over what the field shows, as a person types a number into a field.
    session.Type(value);
    session.Key("Return");
    session.WaitFrames(10);
  }
  const std::array<int, 3> blue{0, 128, 255};
  {
    const person::UiBoxes typed = session.Boxes();
    const person::Image shot = session.Screenshot(session.WorkDir() / "picker-typed.png");
    ASSERT_FALSE(shot.Empty());
    const person::UiBox* current = InPicker(typed, "Swatch");
    ASSERT_NE(current, nullptr);
    const std::uint8_t* px = shot.At(current->Seen().CenterX(), current->Seen().CenterY());
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(px[c], blue[c], 12) << "the picker's colour, channel " << c;
    const person::UiBox* step = typed.FindName("ColorValue");
    ASSERT_NE(step, nullptr);
    const std::uint8_t* stepPx = shot.At(step->Seen().CenterX(), step->Seen().CenterY());
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(stepPx[c], blue[c], 12) << "the step's colour, channel " << c;
  }
  {
    // «Пипетка» lights while on; the next press on the view puts it off and the interface answers
    // again.
    const person::UiBoxes before = session.Boxes();
    const person::UiBox* dropper = InPicker(before, "Пипетка");
    const person::UiBox* sets = InPicker(before, "Наборы");
    ASSERT_TRUE(dropper && sets);
    const auto litBy = [&](const person::Image& shot) {
      const std::uint8_t* face = shot.At(dropper->Seen().x + 4, dropper->Seen().y + 4);
      const std::uint8_t* plain = shot.At(sets->Seen().x + 4, sets->Seen().y + 4);
      return std::abs(face[0] - plain[0]) + std::abs(face[1] - plain[1]) + std::abs(face[2] - plain[2]);
    };
    session.Click(dropper->Seen().CenterX(), dropper->Seen().CenterY());
    int lit = 0;
    for (int i = 0; i < 20 && lit <= 30; ++i) {
      session.WaitFrames(3);
      const person::Image on = session.Screenshot(session.WorkDir() / "picker-dropper-on.png");
      ASSERT_FALSE(on.Empty());
      lit = litBy(on);
    }
    EXPECT_GT(lit, 30) << "«Пипетка» lit while on";
    // What the view shows where the press comes: the colour the picker must take.
    const int pickX = session.ScreenWidth() / 2, pickY = session.ScreenHeight() * 3 / 4;
    const person::Image view = session.Screenshot(session.WorkDir() / "picker-dropper-view.png");
    ASSERT_FALSE(view.Empty());
    const std::array<int, 3> under{view.At(pickX, pickY)[0], view.At(pickX, pickY)[1], view.At(pickX, pickY)[2]};
    ASSERT_GT(std::abs(under[0] - blue[0]) + std::abs(under[1] - blue[1]) + std::abs(under[2] - blue[2]), 40)
        << "the view under the press differs from the colour typed before";
    session.Click(pickX, pickY);
    int unlit = 1000;
    for (int i = 0; i < 20 && unlit > 6; ++i) {
      session.WaitFrames(3);
      const person::Image off = session.Screenshot(session.WorkDir() / "picker-dropper-off.png");
      ASSERT_FALSE(off.Empty());
      unlit = litBy(off);
    }
    EXPECT_LE(unlit, 6) << "«Пипетка» off after the press on the view";
    const person::UiBoxes after = session.Boxes();
    {
      // The picker's swatch and the step's show the colour the view had under the press.
      const person::Image picked = session.Screenshot(session.WorkDir() / "picker-dropper-picked.png");
      ASSERT_FALSE(picked.Empty());
      const person::UiBox* current = InPicker(after, "Swatch");
      const person::UiBox* step = after.FindName("ColorValue");
      ASSERT_TRUE(current && step);
      for (const person::UiBox* swatch : {current, step}) {
        const std::uint8_t* px = picked.At(swatch->Seen().CenterX(), swatch->Seen().CenterY());
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(px[c], under[c], 12) << "the colour taken from the view, " << swatch->name << " channel " << c;
      }
    }
    const person::UiBox* close = nullptr;
    for (const person::UiBox* t : after.Texts())
      if (t->text == "Закрыть" && t->path.find("ColorPickerPanel") != std::string::npos && !t->Seen().Empty()) close = t;
    ASSERT_NE(close, nullptr) << "the picker's «Закрыть»";
    session.Click(close->Seen().CenterX(), close->Seen().CenterY());
    session.WaitFrames(10);
  }
  ASSERT_TRUE(person::ClickNamed(session, "CloseScenarioEditor"));
  session.WaitFrames(10);
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Сохранить проект"));
  EXPECT_TRUE(session.WaitForText("Название проекта", 20s)) << "the save window at the first click\n" << session.Log();
  session.Screenshot(session.WorkDir() / "picker-then-save.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(Screens, SmartHomeColourPickerPersonTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1600, 900}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
