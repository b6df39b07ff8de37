// The scenarios: new scenarios and their step numbers, the run order, timers in scene time,
// sensor steps with and without values or devices, nested scenarios (deleted, cycles), runs by
// position, the project record and the list and editor panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "materials/editor/ColorPickerPanel.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/scenarios/ScenarioManager.h"
#include "smarthome/scenarios/ScenarioPanels.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "tests/support/LogCapture.h"
#include "tests/smarthome/SensorParamsFixture.h"

namespace DuduverudIzeriv {
namespace {

// Builds a small smart home in code, edits and runs scenarios on it, and checks the outcome on a
// dimmer's channels, in the log and in the panels. A scenario keeps its steps in three typed
// lists, and the steps' indexNumber, not the list they sit in, decides when they run. Running
// applies steps straight away up to the first timer; whatever follows a timer needs the test to
// step the world. The second fixture derives from the first and adds the list and editor panels
// over the same manager, so a change made in a row can be checked in the scenario itself.
constexpr float kScenarioDt = 0.1f;

using testing_support::DimmerChannel;

class ScenarioTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the world already exists when the first
  // scene object is created. The registry gets its dimmer model before any device is asked for,
  // because Dimmer() later creates devices by that model's name.
  ScenarioTest() {
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto dimmer = std::make_unique<SensorModel::ControlSensor>();
    dimmer->name = "Диммер";
    dimmer->lookId = kLookControl;
    dimmer->values = {DimmerChannel("Яркость", 0), DimmerChannel("Подсветка", 0)};
    registry->controlSensors.push_back(std::move(dimmer));
    views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    sensors = &InstallSensorsManager();
    manager = engine::SceneObject::Create("ScenarioManager")->AddComponent<ScenarioManager>();
    manager->sensorsManager = sensors;
  }

  // The argument only names the scene object; the device model is the registry's "Диммер" whatever
  // is passed. CreateSensor hands nothing back here: the controller is read from the furniture's
  // ownSensorController, which must therefore be filled by the time the call returns.
  SensorController& Dimmer(const std::string& name) {
    auto* fc = engine::SceneObject::Create(name)->AddComponent<FurnitureController>();
    sensors->CreateSensor("Диммер", &fc->GetTransform(), fc);
    return *dynamic_cast<SensorController*>(fc->ownSensorController.Get());
  }
  // The static_cast holds only for float channels, which is what DimmerChannel supplies, and the
  // name must belong to the device because the result is dereferenced at once.
  static float Level(SensorController& s, const char* name = "Яркость") {
    return static_cast<SensorModel::SensorFloatParam*>(s.GetSensorParamByName(name))->floatValue;
  }
  // Both sensorId and id receive the device's id, so a test can spoil one and leave the other
  // intact. indexNumber is not set here, since adding the step to a scenario numbers it.
  static ScenarioSensor SensorStep(SensorController& s, const char* param, float value) {
    ScenarioSensor step;
    step.sensorId = step.id = s.GetId();
    step.sensorName = s.GetName();
    step.paramName = param;
    step.value = ScenarioValue::Float(value);
    return step;
  }
  static ScenarioTimer Timer(float seconds) {
    ScenarioTimer t;
    t.timer = seconds;
    return t;
  }
  static ScenarioScenarioId Nested(const std::string& id) {
    ScenarioScenarioId n;
    n.id = id;
    return n;
  }
  void Run(Scenario& s) { manager->ExcecuteScenario(s); }

  engine::World world;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* views = nullptr;
  SensorsManager* sensors = nullptr;
  ScenarioManager* manager = nullptr;
};

// The numbers form one sequence across the lists: timer 0, nested scenario 1, timer 2. The test
// goes on using s after creating a second scenario, so adding a scenario must leave references to
// the earlier ones valid.
TEST_F(ScenarioTest, ANewScenarioIsNamedWithAGuidAndNumbersItsStepsFromTheLargestPlusOne) {
  Scenario& s = manager->CreateNewScenario();
  EXPECT_EQ(s.name, "Новый сценарий");
  // 36 characters are 32 hexadecimal digits and four hyphens, the first hyphen coming after a
  // group of eight, at index 8. The loop below also rules out capital letters.
  ASSERT_EQ(s.id.size(), 36u);
  EXPECT_EQ(s.id[8], '-');
  for (char ch : s.id) EXPECT_TRUE(ch == '-' || (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')) << s.id;
  EXPECT_TRUE(s.scenarioSensors.empty() && s.scenarioTimers.empty() && s.scenarioScenarioIds.empty());
  EXPECT_NE(manager->CreateNewScenario().id, s.id);
  EXPECT_EQ(s.AddTimer({}).indexNumber, 0);
  EXPECT_EQ(s.AddScenario({}).indexNumber, 1);
  ScenarioTimer& last = s.AddTimer({});
  EXPECT_EQ(last.indexNumber, 2);
  EXPECT_TRUE(s.RemoveTimer(&last));
  // The step is already gone, so the pointer can serve only as an address to compare. The repeated
  // call must report false and leave the remaining steps alone.
  EXPECT_FALSE(s.RemoveTimer(&last));
  EXPECT_EQ(s.AddTimer({}).indexNumber, 2) << "the removed last number is used again";
}

TEST_F(ScenarioTest, StepsRunByTheirNumbersAndEqualNumbersKeepSensorsBeforeTimersWhenRead) {
  // The lists appear in the text as sensor, timer, scenario with the numbers 2, 1, 0, so the
  // expected run order is the exact reverse of the written one. Reading the lists one after the
  // other without sorting would fail.
  Scenario read = engine::JsonUtility::FromJson<Scenario>(
      R"({"name":"a","id":"x","scenarioSensors":[{"indexNumber":2,"id":"s"}],"scenarioTimers":[{"indexNumber":1}],)"
      R"("scenarioScenarioIds":[{"indexNumber":0,"id":"n"}]})");
  std::vector<ScenarioType> order;
  for (BaseScenarioElement* e : read.ElementsSequence()) order.push_back(e->ScenarioType());
  EXPECT_EQ(order, (std::vector<ScenarioType>{ScenarioType::Scenario, ScenarioType::Timer, ScenarioType::Sensor}));
  Scenario equal = engine::JsonUtility::FromJson<Scenario>(
      R"({"scenarioTimers":[{"indexNumber":3}],"scenarioSensors":[{"indexNumber":3}]})");
  // Both steps carry number 3 and the text names the timers first, yet the sensor comes first. For
  // a scenario read from a record, the tie is settled by the kind of step and not by the position
  // in the text.
  ASSERT_EQ(equal.ElementsSequence().size(), 2u);
  EXPECT_EQ(equal.ElementsSequence()[0]->ScenarioType(), ScenarioType::Sensor);
  // A copy keeps the insertion order of its own steps.
  Scenario built;
  // The timer gets number 0 and the sensor 1; setting the sensor back to 0 makes a tie. Here the
  // timer stays first because it was added first, which is the opposite of what a read scenario
  // does with equal numbers.
  built.AddTimer({});
  built.AddScenarioSensor({});
  built.scenarioSensors[0].indexNumber = 0;
  Scenario copy = built;
  ASSERT_EQ(copy.ElementsSequence().size(), 2u);
  EXPECT_EQ(copy.ElementsSequence()[0]->ScenarioType(), ScenarioType::Timer);
  // The sequence hands out pointers to steps, so a copied scenario must point into its own lists.
  // Pointers carried over unchanged would still lead to the steps of built, and would dangle once
  // built was gone.
  EXPECT_EQ(copy.ElementsSequence()[0], &copy.scenarioTimers[0]);
}

TEST_F(ScenarioTest, ATimerLetsScaledSecondsPassBetweenTwoSensorSteps) {
  SensorController& lamp = Dimmer("Лампа");
  Scenario& s = manager->CreateNewScenario();
  s.AddScenarioSensor(SensorStep(lamp, "Яркость", 30));
  s.AddTimer(Timer(2.5f));
  s.AddScenarioSensor(SensorStep(lamp, "Подсветка", 70));
  // No frame passes between this call and the next two checks: the first step is applied inside
  // the call, while the step behind the timer has to wait.
  Run(s);
  EXPECT_FLOAT_EQ(Level(lamp), 30) << "at once";
  EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 0);
  // 23 frames of 0.1 s make 2.3 s, short of the 2.5 s pause, and four more make 2.7 s. Keeping two
  // frames of distance on either side means that rounding in the summed frame times, or the exact
  // frame on which the run resumes, cannot change the result.
  world.StepFrames(23, kScenarioDt);
  EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 0) << "2.3 s";
  world.StepFrames(4, kScenarioDt);
  EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 70) << "2.7 s";
}

TEST_F(ScenarioTest, SensorStepsWithoutADeviceValueOrParameterAreLoggedAndTheRunGoesOn) {
  SensorController& lamp = Dimmer("Лампа");
  Scenario& s = manager->CreateNewScenario();
  ScenarioSensor missing = SensorStep(lamp, "Яркость", 10);
  // Only sensorId is spoiled; id still holds the lamp's id. The expected "not found" message thus
  // shows that the device is looked up by sensorId, with no fallback to id.
  missing.sensorId = "нет-такого";
  s.AddScenarioSensor(missing);
  ScenarioSensor empty = SensorStep(lamp, "Яркость", 0);
  // Float(0) would be a real value that switches the channel to 0. Assigning {} leaves the step
  // with no value at all, which is the case that gets the warning.
  empty.value = {};
  s.AddScenarioSensor(empty);
  s.AddScenarioSensor(SensorStep(lamp, "Громкость", 5));
  // This valid step stands last on purpose: the channel reaches 60 only if the run gets past all
  // three broken steps before it.
  s.AddScenarioSensor(SensorStep(lamp, "Яркость", 60));
  testing_support::LogCapture log;
  Run(s);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Scenario sensor not found нет-такого"));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "without a value"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "param not find Громкость"));
  EXPECT_FLOAT_EQ(Level(lamp), 60);
}

TEST_F(ScenarioTest, NestedScenariosRunInTheSameFrameADeletedOneIsSkippedAndCyclesAreCut) {
  SensorController& lamp = Dimmer("Лампа");
  Scenario& inner = manager->CreateNewScenario();
  inner.AddScenarioSensor(SensorStep(lamp, "Яркость", 40));
  Scenario& outer = manager->CreateNewScenario();
  outer.AddScenario(Nested(inner.id));
  outer.AddScenario(Nested("удалённый"));
  outer.AddScenarioSensor(SensorStep(lamp, "Подсветка", 20));
  // The world is not stepped before the checks, so the nested scenario's 40 and the outer step's
  // 20 must both be written within this one call. The 20 comes after the deleted scenario, so
  // waiting for that one would leave the channel at 0.
  Run(outer);
  EXPECT_FLOAT_EQ(Level(lamp), 40);
  EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 20) << "a deleted nested scenario is not waited for";

  // A project written elsewhere may hold a cycle: the run cuts it.
  Scenario& loop = manager->CreateNewScenario();
  loop.AddScenarioSensor(SensorStep(lamp, "Яркость", 90));
  loop.AddScenario(Nested(loop.id));
  testing_support::LogCapture log;
  Run(loop);
  EXPECT_FLOAT_EQ(Level(lamp), 90);
  // Exactly one warning means that the scenario's reference to itself is refused the first time it
  // is met, rather than after a few more rounds.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "cycle"), 1);
}

// A project written elsewhere may nest without bound: 24 scenarios each running the next twice
// once made 16.7 M runs in one call, and a chain of thousands copied its chain at every level.
TEST_F(ScenarioTest, ARunStopsNestingAtItsDepthAndAtItsNumberOfNestedRunsWithOneWarningEach) {
  SensorController& lamp = Dimmer("Лампа");
  // A chain deeper than a run goes: its innermost steps are never reached.
  std::vector<Scenario*> chain;
  // Three times the permitted depth guarantees that the chain is cut, whatever value the constant
  // has.
  for (std::size_t i = 0; i < 3 * ScenarioManager::kMaxNestingDepth; ++i) chain.push_back(&manager->CreateNewScenario());
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    // Each scenario writes its own position to the channel before it runs the next one, so the
    // value left at the end names the deepest scenario reached.
    chain[i]->AddScenarioSensor(SensorStep(lamp, "Яркость", static_cast<float>(i)));
    chain[i]->AddScenario(Nested(chain[i + 1]->id));
  }
  chain.back()->AddScenarioSensor(SensorStep(lamp, "Подсветка", 99));
  {
    // The enclosing block ends this capture before the second half makes its own, so the messages
    // of the two runs are counted apart.
    testing_support::LogCapture log;
    Run(*chain.front());
    // The outermost scenario counts as the first level. With a depth of D the scenarios 0 to D - 1
    // run and the last value written is D - 1; a depth of 8, for example, would leave 7.
    EXPECT_FLOAT_EQ(Level(lamp), static_cast<float>(ScenarioManager::kMaxNestingDepth - 1));
    EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 0) << "the scenario past the depth does not run";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "nesting cut"), 1);
  }

  // 24 scenarios, each running the next twice: the run ends after its number of nested runs.
  std::vector<Scenario*> doubling;
  for (int i = 0; i < 24; ++i) doubling.push_back(&manager->CreateNewScenario());
  // Every scenario but the last refers to its successor twice, so without a limit scenario i would
  // run 2^i times, and the last one 2^23 = 8,388,608 times. The depth limit alone still leaves a
  // very large number of runs, which is why nested runs are counted as well.
  for (std::size_t i = 0; i + 1 < doubling.size(); ++i) {
    doubling[i]->AddScenario(Nested(doubling[i + 1]->id));
    doubling[i]->AddScenario(Nested(doubling[i + 1]->id));
  }
  doubling.back()->AddScenarioSensor(SensorStep(lamp, "Подсветка", 7));
  testing_support::LogCapture log;
  Run(*doubling.front());
  EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 0) << "the 24th scenario lies past the depth";
  // The run started by the test is not a nested one, hence the + 1. One "runs cut" warning is
  // expected however many nested steps are refused once the number is used up.
  EXPECT_EQ(log.Count(engine::LogType::Log, "ExcecuteScenarioCoroutine"), static_cast<int>(ScenarioManager::kMaxNestedRuns) + 1)
      << "the run and its nested runs";
  EXPECT_EQ(log.Count(engine::LogType::Warning, "runs cut"), 1);
}

TEST_F(ScenarioTest, ANewNestedStepNeverClosesACycleAndWithoutAnotherScenarioNoneIsAdded) {
  testing_support::LogCapture log;
  EXPECT_EQ(manager->AddScenarioToScenario(), nullptr) << "nothing edited";
  Scenario& a = manager->CreateNewScenario();
  manager->EditScenario(a);  // no editor: nothing happens
  EXPECT_EQ(manager->CurrentScenario(), nullptr);
  // Until the panels are built, EditScenario has no editor to open and leaves CurrentScenario
  // null. Building them with this manager is what makes the same call take effect below.
  BuildScenarioPanels(*engine::SceneObject::Create("Area"), *engine::SceneObject::Create("Editor parent"), *manager);
  manager->EditScenario(a);
  ASSERT_EQ(manager->CurrentScenario(), &a);
  EXPECT_EQ(manager->AddScenarioToScenario(), nullptr) << "only itself";
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no other scenario"));
  Scenario& b = manager->CreateNewScenario();
  // With b in the list there is one scenario other than the edited a, so the new step must name b.
  // This link from a to b is what the cycle checks below rest on.
  ScenarioScenarioId* step = manager->AddScenarioToScenario();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->id, b.id);
  manager->EditScenario(b);
  EXPECT_FALSE(manager->CanRunNested(b, a.id)) << "a runs b";
  // b is now the edited scenario and a is the only other one, but a already runs b. Adding a would
  // close the cycle a, b, a, so no step is made, just as when there is no other scenario.
  EXPECT_EQ(manager->AddScenarioToScenario(), nullptr);
  Scenario& c = manager->CreateNewScenario();
  EXPECT_TRUE(manager->CanRunNested(b, c.id));
  // Deleting the edited scenario leaves nothing to add to.
  manager->DeleteScenario(b);
  EXPECT_EQ(manager->CurrentScenario(), nullptr);
  EXPECT_EQ(manager->AddTimerToScenario(), nullptr);
}

TEST_F(ScenarioTest, ScenariosRunByPositionFromZero) {
  SensorController& lamp = Dimmer("Лампа");
  Scenario& first = manager->CreateNewScenario();
  first.AddScenarioSensor(SensorStep(lamp, "Яркость", 10));
  Scenario& second = manager->CreateNewScenario();
  second.AddScenarioSensor(SensorStep(lamp, "Яркость", 20));
  // With two scenarios the valid positions are 0 and 1, so -1 and 2 lie just outside either end.
  // Both calls must do nothing, which the channel's unchanged 0 confirms.
  for (int bad : {-1, 2}) manager->ExcecuteScenario(bad);
  EXPECT_FLOAT_EQ(Level(lamp), 0);
  manager->ExcecuteScenario(0);
  EXPECT_FLOAT_EQ(Level(lamp), 10);
  manager->ExcecuteScenario(1);
  EXPECT_FLOAT_EQ(Level(lamp), 20);
}

TEST_F(ScenarioTest, TheRecordKeepsEveryStepWithItsValueAndANullRecordKeepsTheList) {
  SensorController& lamp = Dimmer("Лампа");
  Scenario& s = manager->CreateNewScenario();
  s.name = "Вечер";
  ScenarioSensor step = SensorStep(lamp, "Подсветка", 35);
  step.paramIndex = 1;
  s.AddScenarioSensor(step);
  s.AddTimer(Timer(1.5f));
  Scenario& other = manager->CreateNewScenario();
  s.AddScenario(Nested(other.id));
  // The ids are copied because clearing the manager's list below destroys the scenarios, and s and
  // other must not be used after that.
  const std::string id = s.id, otherId = other.id;
  const std::string text = engine::JsonUtility::ToJson(manager->SerializeScenarios());
  EXPECT_NE(text.find(R"("scenarioName":"")"), std::string::npos);
  const auto read = engine::JsonUtility::FromJson<Serialization::SmartHomeScenariosData>(text);
  manager->scenarios.clear();
  // A null record is accepted and adds nothing: the list emptied on the line above stays empty.
  // Only the call with the parsed record brings the two scenarios back.
  manager->DeserializeScenarios(nullptr);
  EXPECT_TRUE(manager->scenarios.empty());
  manager->DeserializeScenarios(&read);
  ASSERT_EQ(manager->scenarios.size(), 2u);
  Scenario& back = manager->scenarios[0];
  EXPECT_EQ(back.name, "Вечер");
  EXPECT_EQ(back.id, id);
  ASSERT_EQ(back.scenarioSensors.size(), 1u);
  EXPECT_EQ(back.scenarioSensors[0].sensorId, lamp.GetId());
  EXPECT_EQ(back.scenarioSensors[0].paramName, "Подсветка");
  EXPECT_EQ(back.scenarioSensors[0].paramIndex, 1);
  EXPECT_EQ(back.scenarioSensors[0].indexNumber, 0);
  EXPECT_FLOAT_EQ(back.scenarioTimers[0].timer, 1.5f);
  EXPECT_EQ(back.scenarioScenarioIds[0].id, otherId);
  // The value came back with the step: the reopened scenario runs as entered.
  manager->ExcecuteScenario(0);
  EXPECT_FLOAT_EQ(Level(lamp, "Подсветка"), 35);
}

/* PANELS */

class ScenarioPanelsTest : public ScenarioTest {
 protected:
  // The area stays inactive while the panels are built and connected to the manager. Switching it
  // on is what fills the list, as the rename test shows by toggling it, so this must come last.
  ScenarioPanelsTest() {
    area = engine::SceneObject::Create("Area");
    area->SetActive(false);
    BuildScenarioPanels(*area, *engine::SceneObject::Create("Editor parent"), *manager);
    area->SetActive(true);
    list = manager->_scenarioPanel.Get();
    editor = manager->_scenarioEditPanel.Get();
    controller = area->GetComponent<ScenarioPanelController>();
  }
  // Reads the labels on screen rather than the scenarios' names, so a test can see when a row
  // still shows an old name.
  std::vector<std::string> RowTitles() const {
    std::vector<std::string> out;
    for (ScenarioItem* i : list->Items()) out.push_back(i->title->GetText());
    return out;
  }
  engine::SceneObject* area = nullptr;
  ScenarioPanel* list = nullptr;
  ScenarioEditPanel* editor = nullptr;
  ScenarioPanelController* controller = nullptr;
};

TEST_F(ScenarioPanelsTest, CreatingAddsARowUnderTheCreateButtonAndARenameShowsOnTheNextFill) {
  controller->OnCreateNewScenario();
  ASSERT_EQ(RowTitles(), (std::vector<std::string>{"Новый сценарий"}));
  EXPECT_EQ(list->_createScenarioButton->GetTransform().GetSiblingIndex(), 0u);
  Scenario& s = manager->scenarios[0];
  list->Items()[0]->OnEditScenario();
  EXPECT_TRUE(editor->GetSceneObject().ActiveSelf());
  EXPECT_EQ(editor->title->GetText(), "Новый сценарий");
  editor->OnChangeScenarioName("Утро");
  EXPECT_EQ(s.name, "Утро");
  EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Новый сценарий"}));
  // Renaming changes the scenario but not the row already on screen. Switching the area off and on
  // again fills the list anew, and only then does the row read "Утро".
  area->SetActive(false);
  area->SetActive(true);
  EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Утро"}));
  // Deleting: the row goes; a scenario without a row is logged.
  testing_support::LogCapture log;
  Scenario stray;
  stray.id = "без-строки";
  list->DeleteScenario(stray);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No scenario item без-строки"));
  list->Items()[0]->OnDeleteScenario();
  EXPECT_TRUE(list->Items().empty());
  EXPECT_TRUE(manager->scenarios.empty());
}

TEST_F(ScenarioPanelsTest, RowsFollowTheOrderNumbersAndBadTextChangesNothing) {
  SensorController& lamp = Dimmer("Лампа");
  controller->OnCreateNewScenario();
  Scenario& s = manager->scenarios[0];
  manager->EditScenario(s);
  editor->OnCreateNewTimerScenario();
  manager->AddSensorToScenario(&lamp, nullptr);
  ASSERT_EQ(editor->Rows().size(), 2u);
  auto* timerRow = dynamic_cast<ScenarioElementTimerItem*>(editor->Rows()[0]);
  auto* sensorRow = dynamic_cast<ScenarioElementSensorItem*>(editor->Rows()[1]);
  ASSERT_NE(timerRow, nullptr);
  ASSERT_NE(sensorRow, nullptr);
  EXPECT_EQ(sensorRow->GetTransform().GetSiblingIndex(), 1u);
  // The timer has number 0 and the sensor 1, so -1 puts the sensor in front. Negative numbers are
  // allowed here, and the edit must move both the row on screen and the step in the run order.
  sensorRow->OnEditIndexNumber("-1");
  EXPECT_EQ(s.scenarioSensors[0].indexNumber, -1);
  EXPECT_EQ(sensorRow->GetTransform().GetSiblingIndex(), 0u) << "moved to the top";
  EXPECT_EQ(s.ElementsSequence()[0], &s.scenarioSensors[0]) << "and runs first";
  // The whole text has to be an integer: "1.5" is not cut to 1, and "3x" is not read as 3.
  for (const char* bad : {"", "один", "1.5", "3x"}) sensorRow->OnEditIndexNumber(bad);
  EXPECT_EQ(s.scenarioSensors[0].indexNumber, -1);
  // A comma is accepted as the decimal sign. A pause, unlike an order number, may not be negative,
  // so the "-1" below is refused and 2.5 stays.
  timerRow->OnUpdateTimer("2,5");
  EXPECT_FLOAT_EQ(s.scenarioTimers[0].timer, 2.5f);
  for (const char* bad : {"", "пять", "-1"}) timerRow->OnUpdateTimer(bad);
  EXPECT_FLOAT_EQ(s.scenarioTimers[0].timer, 2.5f);
  // The second parameter: its name and position, the number kept.
  sensorRow->OnSelectItem(1);
  EXPECT_EQ(s.scenarioSensors[0].paramName, "Подсветка");
  EXPECT_EQ(s.scenarioSensors[0].paramIndex, 1);
  EXPECT_EQ(s.scenarioSensors[0].indexNumber, -1);
  sensorRow->OnSelectItem(5);  // no such option
  EXPECT_EQ(s.scenarioSensors[0].paramIndex, 1);
  sensorRow->OnChangeFloatValue("55");
  sensorRow->OnChangeFloatValue("много");
  EXPECT_FLOAT_EQ(s.scenarioSensors[0].value.floatValue, 55);
  // Deleting a row takes its step out of the scenario.
  timerRow->OnDeleteScenarioElement();
  EXPECT_TRUE(s.scenarioTimers.empty());
  EXPECT_EQ(editor->Rows().size(), 1u);
}

TEST_F(ScenarioPanelsTest, ARowForAMissingParameterOrDeviceOrDeletedScenarioShowsWhatIsLeft) {
  SensorController& lamp = Dimmer("Лампа");
  Scenario& s = manager->CreateNewScenario();
  Scenario& target = manager->CreateNewScenario();
  ScenarioSensor unknown = SensorStep(lamp, "Громкость", 5);
  s.AddScenarioSensor(unknown);
  ScenarioSensor gone = SensorStep(lamp, "Яркость", 5);
  gone.sensorId = "нет-такого";
  gone.sensorName = "Старый";
  s.AddScenarioSensor(gone);
  s.AddScenario(Nested("удалённый"));
  manager->EditScenario(s);
  ASSERT_EQ(editor->Rows().size(), 3u);
  // Opening the editor changes the scenario itself: the unknown "Громкость" is replaced in the
  // step by the lamp's first parameter, without the user picking anything.
  EXPECT_EQ(s.scenarioSensors[0].paramName, "Яркость") << "the first parameter is taken";
  auto* goneRow = dynamic_cast<ScenarioElementSensorItem*>(editor->Rows()[1]);
  ASSERT_NE(goneRow, nullptr);
  EXPECT_NE(goneRow->title->GetText().find("нет в проекте"), std::string::npos);
  auto* nestedRow = dynamic_cast<ScenarioElementScenarioItem*>(editor->Rows()[2]);
  ASSERT_NE(nestedRow, nullptr);
  // The options follow the manager's list, so 0 is the edited scenario and 1 is target. For an id
  // that matches neither, the dropdown merely rests on 0; that is no choice, and the stored id
  // must stay as it was.
  EXPECT_EQ(nestedRow->availableScenariosDropdown->GetValue(), 0);
  EXPECT_EQ(s.scenarioScenarioIds[0].id, "удалённый") << "kept until the user picks one";
  // Picking itself is refused; picking another one names it.
  testing_support::LogCapture log;
  nestedRow->OnSelectScenario(0);
  EXPECT_EQ(s.scenarioScenarioIds[0].id, "удалённый");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "run itself"));
  nestedRow->OnSelectScenario(1);
  EXPECT_EQ(s.scenarioScenarioIds[0].id, target.id);
}

TEST_F(ScenarioPanelsTest, TheEditorSlidesInAndSlidesAwayAndAQuickReopenKeepsItShown) {
  controller->OnCreateNewScenario();
  Scenario& s = manager->scenarios[0];
  auto& rect = *engine::ui::RectTransform::Of(editor->GetSceneObject());
  // Read before the editor is first opened, so the position it was built with is the resting place
  // that each slide in must return to.
  const float shownX = rect.GetAnchoredPosition().x;
  // Advances the world in frames of 0.02 s, so 0.1 s is about five frames. Small frames let the
  // checks catch the panel partway through its slide.
  const auto step = [this](float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
  };
  manager->EditScenario(s);
  EXPECT_GT(rect.GetAnchoredPosition().x, shownX + 100) << "it starts from under the sensors panel";
  step(0.1f);
  const float midway = rect.GetAnchoredPosition().x;
  EXPECT_GT(midway, shownX);
  step(0.3f);
  EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().x, shownX);
  editor->Hide();
  step(0.1f);
  EXPECT_TRUE(editor->GetSceneObject().ActiveSelf()) << "still sliding away";
  EXPECT_GT(rect.GetAnchoredPosition().x, shownX);
  step(0.3f);
  EXPECT_FALSE(editor->GetSceneObject().ActiveSelf());
  // Closed and opened again before the slide ends: it stays open, in its place.
  manager->EditScenario(s);
  step(0.3f);
  editor->Hide();
  step(0.05f);
  manager->EditScenario(s);
  // Half a second is longer than a whole slide takes, so the interrupted hide would have had time
  // to switch the editor off. The reopening must cancel that ending and not only reverse the
  // movement.
  step(0.5f);
  EXPECT_TRUE(editor->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().x, shownX);
}

TEST_F(ScenarioPanelsTest, TheColourSwatchOpensThePickerAndThePickedColourIsTheStepsValue) {
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  ColorPickerPanel& picker = CreateColorPickerPanel(canvas);
  world.Step(0.02f);
  SensorController& lamp = Dimmer("Лампа");
  controller->OnCreateNewScenario();
  Scenario& s = manager->scenarios[0];
  manager->EditScenario(s);
  manager->AddSensorToScenario(&lamp, nullptr);
  auto* row = dynamic_cast<ScenarioElementSensorItem*>(editor->Rows().at(0));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->paramColorValue.Exists());
  auto* swatch = row->paramColorValue->GetSceneObject().GetComponent<engine::ui::Button>();
  ASSERT_NE(swatch, nullptr) << "the swatch is a button";
  swatch->onClick.Invoke();
  EXPECT_TRUE(picker.IsShowen());
  EXPECT_FLOAT_EQ(picker.GetCurrentColor().r, 1);
  EXPECT_FLOAT_EQ(picker.GetCurrentColor().g, 0) << "a step without a colour starts at red";
  const engine::Color blue(0.1f, 0.2f, 0.9f, 1);
  // Stands for the user's pick. The step held no colour until now, so the pick has to set the kind
  // of its value as well as the colour, and repaint the swatch.
  picker.ChangetColor(blue);
  ASSERT_EQ(s.scenarioSensors[0].value.kind, ScenarioValue::Kind::Color);
  EXPECT_FLOAT_EQ(s.scenarioSensors[0].value.colorValue.b, 0.9f);
  EXPECT_FLOAT_EQ(row->paramColorValue->GetColor().g, 0.2f) << "the swatch shows it";
  // Opened again, the picker starts at the step's colour; once the row is gone a pick changes
  // nothing and breaks nothing.
  picker.Hide();
  swatch->onClick.Invoke();
  EXPECT_FLOAT_EQ(picker.GetCurrentColor().b, 0.9f);
  row->OnDeleteScenarioElement();
  world.Step(0.02f);
  // The picker was opened by the swatch of a row that has since been deleted, and the frame before
  // this lets the deletion finish. The pick must notice that its row is gone instead of writing to
  // it.
  picker.ChangetColor(engine::Color(1, 1, 0, 1));
  EXPECT_TRUE(s.scenarioSensors.empty());
}

TEST_F(ScenarioPanelsTest, ANewPauseFieldIsEmptyUnderItsGreyZeroSoTypingReplacesIt) {
  controller->OnCreateNewScenario();
  Scenario& s = manager->scenarios[0];
  manager->EditScenario(s);
  editor->OnCreateNewTimerScenario();
  auto* row = dynamic_cast<ScenarioElementTimerItem*>(editor->Rows().at(0));
  ASSERT_NE(row, nullptr);
  engine::ui::InputField& field = *row->timer;
  EXPECT_EQ(field.GetText(), "");
  ASSERT_TRUE(field.placeholder.Exists()) << "each copy has its own placeholder";
  // The editor's ScenarioElementTimerItem is the template the rows are copied from. A copy still
  // tied to the template's placeholder would show and hide the wrong grey zero.
  EXPECT_NE(&field.placeholder->GetSceneObject(), &editor->ScenarioElementTimerItem->timer->placeholder->GetSceneObject());
  EXPECT_TRUE(field.placeholder->IsEnabled());
  field.SetText("3");
  row->OnUpdateTimer(field.GetText());
  EXPECT_FLOAT_EQ(s.scenarioTimers[0].timer, 3);
  EXPECT_FALSE(field.placeholder->IsEnabled());
  // Bad text goes back to the pause's own text: "3" now, and for a pause of none the empty field.
  row->OnUpdateTimer("abc");
  EXPECT_EQ(field.GetText(), "3");
  row->OnUpdateTimer("0");
  EXPECT_FLOAT_EQ(s.scenarioTimers[0].timer, 0);
  row->OnUpdateTimer("");
  EXPECT_EQ(field.GetText(), "");
  // A stored pause shows its seconds.
  s.scenarioTimers[0].timer = 1.5f;
  // Editing the scenario again builds its rows anew, so the row is fetched from the editor once
  // more instead of using the earlier row and field.
  manager->EditScenario(s);
  EXPECT_EQ(dynamic_cast<ScenarioElementTimerItem*>(editor->Rows().at(0))->timer->GetText(), "1.5");
}

}  // namespace
}  // namespace DuduverudIzeriv
