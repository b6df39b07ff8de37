// The typed parameters of device models: setting, clamping, stepping and switching values, the
// events a change raises and their order, bound actions, listener counts and display texts.

#include "smarthome/model/sensors/SensorParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::SensorModel {
namespace {

// An empty `{}` passed as `value` leaves the action holding std::monostate, which lets a test tell
// an action that was not given a value from one that was given 0.
AssignedAction Action(std::string object, std::string name, ActionValueType type, SensorValue value) {
  AssignedAction a;
  a.objectName = std::move(object);
  a.actionName = std::move(name);
  a.actionValueType = type;
  a.value = std::move(value);
  return a;
}

// Fields are written directly, so the start value is not clamped and no event is raised. The
// `active` flag keeps its default, which is on. Equal `min` and `max` give a channel without
// limits.
SensorFloatParam Channel(float min, float max, float step, float value = 0) {
  SensorFloatParam p;
  p.name = "value";
  p.minValue = min;
  p.maxValue = max;
  p.step = step;
  p.floatValue = value;
  return p;
}

// Limits apply to the result, not to the step: 95 + 10 is cut to 100 and 5 - 10 is cut to 0.
// Setting 37 with a step of 10 stays 37, since only the ends are enforced.
TEST(SensorFloatParam, SetValueClampsIntoItsRangeAndStepsWithoutSnapping) {
  struct Case {
    const char* what;
    float min, max, step, start;
    enum { Set, Up, Down } op;
    // `given` is used by the Set rows alone; the Up and Down rows carry a 0 there that nothing
    // reads.
    float given, expected;
  } cases[] = {
      {"above the range", 0, 100, 10, 0, Case::Set, 150, 100},
      {"below the range", 0, 100, 10, 50, Case::Set, -5, 0},
      {"inside, not on a step", 0, 100, 10, 0, Case::Set, 37, 37},
      {"up past the end", 0, 100, 10, 95, Case::Up, 0, 100},
      {"down past the start", 0, 100, 10, 5, Case::Down, 0, 0},
      {"equal ends take anything", 0, 0, 1, 0, Case::Set, -42.5f, -42.5f},
      {"equal ends step freely", 5, 5, 2, 5, Case::Up, 0, 7},
  };
  // Each row works on a new parameter, so a row depends on its own start value and not on the
  // result of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SensorFloatParam p = Channel(c.min, c.max, c.step, c.start);
    if (c.op == Case::Set) p.SetValue(c.given);
    if (c.op == Case::Up) p.TurnUp();
    if (c.op == Case::Down) p.TurnDown();
    EXPECT_EQ(p.floatValue, c.expected);
  }
}

TEST(SensorFloatParam, DimmerAndOnOffChannelsSwitchDifferently) {
  SensorFloatParam onOff = Channel(0, 1, 1);
  EXPECT_FALSE(onOff.HaveDimmer());
  int values = 0;
  onOff.onValueChanged += [&](const SensorValue&) { ++values; };
  // The flag is already on by default while the value is 0, so switching on must not stop early at
  // an unchanged flag: it has to write 1 and raise the value event.
  onOff.SetActive(true);
  EXPECT_EQ(onOff.floatValue, 1);
  EXPECT_TRUE(onOff.IsOn());
  EXPECT_EQ(values, 1);

  SensorFloatParam dimmer = Channel(0, 100, 10, 40);
  EXPECT_TRUE(dimmer.HaveDimmer());
  // With a dimmer only the flag moves. Writing 0 here would lose the 40 that the next switch-on
  // has to bring back.
  dimmer.SetActive(false);
  EXPECT_EQ(dimmer.floatValue, 40);  // the brightness is kept
  EXPECT_FALSE(dimmer.IsOn());
  dimmer.SetActive(true);
  EXPECT_TRUE(dimmer.IsOn());
  EXPECT_EQ(dimmer.floatValue, 40);

  // A channel at 0 is off even when its flag is set; a negative value clears the flag.
  SensorFloatParam free = Channel(0, 0, 1);
  // Equal ends are needed to reach a negative value at all; a range of 0 to 100 would turn -3 into
  // 0 first.
  free.SetValue(-3.0f);
  EXPECT_FALSE(free.active);
  EXPECT_FALSE(free.IsOn());
  EXPECT_FALSE(Channel(0, 0, 1).HaveDimmer());
  // A wide range is not enough for a dimmer: with a step of 0 there is nothing to turn by.
  EXPECT_FALSE(Channel(0, 100, 0).HaveDimmer());
}

// The first SetValue goes from 50 to 0 and so turns the channel off, which adds the state event.
// The second repeats 0, crosses nothing and raises the other three again, because an equal value
// is not skipped.
TEST(SensorFloatParam, ChangeEventsComeInOrderAndTheStateEventOnlyOnACrossing) {
  SensorFloatParam p = Channel(0, 100, 10, 50);
  p.active = true;
  std::vector<std::string> order;
  std::vector<bool> states;
  p.onStateCnanged += [&](bool previous) {
    order.push_back("state");
    states.push_back(previous);
  };
  p.onValueChanged += [&](const SensorValue& v) { order.push_back("value " + InvariantText(v)); };
  // The handler gets the action after the new value was put into it, so the text recorded here
  // already reads "lamp 0".
  p.onUpdateAssignedAction += [&](AssignedAction& a) { order.push_back("action " + a.objectName + " " + InvariantText(a.value)); };
  p.onParamChanged += [&](SensorParam& changed) {
    EXPECT_EQ(&changed, &p);
    order.push_back("param");
  };
  p.AssignAction(Action("lamp", "OnValueChanged", ActionValueType::Float, {}));
  p.SetValue(0.0f);
  p.SetValue(0.0f);
  // Seven entries: four from the first call, state first and param last, then three from the
  // second. Listeners of the param event can therefore rely on the bound actions being up to date.
  EXPECT_EQ(order, (std::vector<std::string>{"state", "value 0", "action lamp 0", "param", "value 0", "action lamp 0", "param"}));
  EXPECT_EQ(states, std::vector<bool>{true});  // the flag before the change
  EXPECT_FALSE(p.active);
  // The value is also kept in the parameter's own list, not just in what the listener was handed.
  EXPECT_EQ(std::get<float>(p.assignedActions[0].value), 0.0f);
}

// The counterpart of the test above: no handler is added to onUpdateAssignedAction, so the bound
// action still holds std::monostate after the channel has taken 30.
TEST(SensorFloatParam, ActionsAreGivenTheValueOnlyWhileSomeoneListens) {
  SensorFloatParam p = Channel(0, 100, 10);
  p.AssignAction(Action("lamp", "OnValueChanged", ActionValueType::Float, {}));
  p.SetValue(30.0f);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p.assignedActions[0].value));
}

// `changes` is shared by the flag and the integer: two SetValue calls on the first, then SetValue
// and TurnDown on the second, make the 4 checked at the end. The string and the colour have no
// listener and add nothing.
TEST(SensorParam, OtherKindsStoreTheirValueAndRaiseTheirEvents) {
  SensorBoolParam flag;
  int changes = 0;
  flag.onParamChanged += [&](SensorParam&) { ++changes; };
  flag.SetValue(true);
  EXPECT_TRUE(flag.boolValue);
  EXPECT_TRUE(flag.active);
  flag.SetValue(false);
  EXPECT_FALSE(flag.active);

  SensorIntParam count;
  count.minValue = 0;
  count.maxValue = 5;
  count.step = 2;
  // Turned off beforehand, so that a nonzero result such as 5 or 3 would show up if integers
  // switched the flag as booleans do.
  count.active = false;
  count.onParamChanged += [&](SensorParam&) { ++changes; };
  count.SetValue(9);
  EXPECT_EQ(count.intValue, 5);
  // 5 - 2 gives 3: stepping starts from the clamped 5, not from the 9 that was asked for.
  count.TurnDown();
  EXPECT_EQ(count.intValue, 3);
  EXPECT_FALSE(count.active);  // an integer leaves the flag alone

  SensorStringParam text;
  text.SetValue(std::string("привет"));
  EXPECT_EQ(text.stringValue, "привет");
  SensorColorParam colour;
  colour.SetValue(engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(colour.colorValue, engine::Color(0.1f, 0.2f, 0.3f, 1));
  text.TurnUp();
  colour.TurnUp();  // neither steps
  EXPECT_EQ(text.stringValue, "привет");
  EXPECT_EQ(changes, 4);
}

// The kind held by the value must match the parameter: 1.0f is not converted to true, and "5" is
// not parsed into a number. Each refused call logs one error, hence the 2 below.
TEST(SensorParam, AValueOfAnotherKindIsLoggedAndChangesNothing) {
  testing_support::LogCapture log;
  SensorBoolParam flag;
  int changes = 0;
  flag.onParamChanged += [&](SensorParam&) { ++changes; };
  flag.SetValue(1.0f);
  SensorFloatParam channel = Channel(0, 10, 1, 4);
  channel.SetValue(std::string("5"));
  EXPECT_FALSE(flag.boolValue);
  EXPECT_EQ(channel.floatValue, 4);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, "takes a"), 2);
}

// Room is left while the count is below the limit: with a limit of 2, counts 0 and 1 accept a
// listener and 2 does not.
TEST(SensorParam, ListenerCountsStopAtTheLimitAndNeverGoNegative) {
  SensorFloatParam p;
  p.maxListeners = 2;
  EXPECT_TRUE(p.CanAddListeners());
  p.CountListeners(true);
  EXPECT_TRUE(p.CanAddListeners());
  p.CountListeners(true);
  EXPECT_FALSE(p.CanAddListeners());
  p.CountListeners(false);
  p.CountListeners(false);
  // The count goes 2, 1, 0 and stays at 0 on this third removal, so an extra removal does not
  // create room for one listener too many.
  p.CountListeners(false);
  EXPECT_EQ(p.currentListeners, 0);
  // A limit of -1 means no limit, so even 100 listeners leave room.
  p.maxListeners = -1;
  p.currentListeners = 100;
  EXPECT_TRUE(p.CanAddListeners());
  p.observable = false;
  // There is still room for listeners here, so the refusal comes from `observable` alone.
  EXPECT_FALSE(p.CanBeUpdatedByOtherSensor());
}

TEST(SensorParam, UpdateAssignedActionFindsByNameThenByObjectThenAppends) {
  SensorFloatParam p;
  p.AssignAction(Action("a", "OnValueChanged", ActionValueType::Float, {}));
  // Object and action name both match, so the Bool passed here is ignored and the entry stays
  // Float.
  p.UpdateAssignedAction("a", "OnValueChanged", ActionValueType::Bool, 5.0f);
  ASSERT_EQ(p.assignedActions.size(), 1u);
  EXPECT_EQ(p.assignedActions[0].actionValueType, ActionValueType::Float);  // only the value
  EXPECT_EQ(std::get<float>(p.assignedActions[0].value), 5.0f);
  // The object matches but the action name does not: the entry is rewritten in place, this time
  // with its type, and the list does not grow.
  p.UpdateAssignedAction("a", "OnStateChanaged", ActionValueType::Bool, true);
  ASSERT_EQ(p.assignedActions.size(), 1u);
  EXPECT_EQ(p.assignedActions[0].actionName, "OnStateChanaged");
  EXPECT_EQ(p.assignedActions[0].actionValueType, ActionValueType::Bool);
  p.UpdateAssignedAction(Action("b", "OnColorChanged", ActionValueType::None, {}));
  ASSERT_EQ(p.assignedActions.size(), 2u);
  EXPECT_EQ(p.GetAssignedActionForObject("b")->actionName, "OnColorChanged");
  // A miss gives null, so callers have to check the result before using it.
  EXPECT_EQ(p.GetAssignedActionForObject("c"), nullptr);
  p.RemoveAction(p.assignedActions[0]);
  ASSERT_EQ(p.assignedActions.size(), 1u);
  EXPECT_EQ(p.assignedActions[0].objectName, "b");
}

// The third argument is an optional target. At -1 the source value 0.5 goes through; at 0.2 the
// target is stored instead, although the source is still 0.5.
TEST(SensorParam, UpdateParamByEnotherParamPassesTheSourceOrTheTarget) {
  SensorFloatParam channel = Channel(0, 1, 0.1f);
  channel.UpdateParamByEnotherParam(0.5f, SensorValueType::Float, -1.0f);
  EXPECT_EQ(channel.floatValue, 0.5f);
  channel.UpdateParamByEnotherParam(0.5f, SensorValueType::Float, 0.2f);  // the target wins
  EXPECT_EQ(channel.floatValue, 0.2f);
  channel.UpdateParamByEnotherParam(false, SensorValueType::Bool);  // a flag switches it
  EXPECT_FALSE(channel.active);
  EXPECT_EQ(channel.floatValue, 0.2f);

  SensorBoolParam flag;
  flag.active = false;
  // A number reaching a boolean parameter acts on the flag only, and 0.5 counts as on. A string,
  // further down, leaves the flag as it is.
  flag.UpdateParamByEnotherParam(0.5f, SensorValueType::Float);
  EXPECT_TRUE(flag.active);
  EXPECT_FALSE(flag.boolValue);  // the value stays
  flag.UpdateParamByEnotherParam(std::string("x"), SensorValueType::String);
  EXPECT_TRUE(flag.active);
}

// Numbers use a decimal comma. ToString joins the units straight to the number, while GetValueText
// puts a space between them.
TEST(SensorParam, DisplayTexts) {
  SensorFloatParam temperature = Channel(0, 0, 1, 21.5f);
  temperature.name = "Температура";
  temperature.units = "°C";
  EXPECT_EQ(temperature.ToString(), "Температура: 21,5°C");
  EXPECT_EQ(temperature.GetValueText(), "21,5 °C");

  SensorBoolParam flag;
  flag.name = "Тревога";
  // The two texts differ for a new flag: ToString follows `boolValue`, which is false, and
  // GetValueText follows `active`, which is true. SetValue writes both and brings them together.
  EXPECT_EQ(flag.ToString(), "Тревога: Выкл");
  EXPECT_EQ(flag.GetValueText(), "Вкл");  // on by its flag until a value is set
  flag.SetValue(false);
  EXPECT_EQ(flag.GetValueText(), "Выкл");
  flag.textParamOff = "Закрыто";
  EXPECT_EQ(flag.GetValueText(), "Закрыто");

  SensorColorParam colour;
  colour.colorValue = engine::Color(1, 0.5f, 0, 1);
  // Only red, green and blue are printed; the alpha of 1 does not appear.
  EXPECT_EQ(colour.ToString(), "1:0,5:0");

  struct Power {
    float maxPower;
    const char* text;
  } powers[] = {{-1, ""}, {0, ""}, {1500, "1500 Вт"}, {2.5f, "2,5 Вт"}};
  for (const Power& c : powers) {
    SCOPED_TRACE(c.maxPower);
    SensorFloatParam p;
    p.maxPower = c.maxPower;
    EXPECT_EQ(p.GetMaxPowerText(), c.text);
  }
}

// The listener count, the predicate value and the 7 bound to the action are set so that their
// absence from the text can be seen.
TEST(SensorParam, JsonFormKeepsTheKeysInOrderAndLeavesOutTheRuntimeFields) {
  SensorFloatParam p = Channel(0, 100, 5, 2.5f);
  p.name = "Яркость";
  p.currentListeners = 3;
  p.predicateValue = 4.0f;
  p.httpRequest.url = "http://lamp.local/set?value=0";
  p.AssignAction(Action("lamp", "OnValueChanged", ActionValueType::Float, 7.0f));
  const std::string json = engine::JsonUtility::ToJson(p);
  // The whole text is compared, so moving, renaming or adding a serialized field breaks this
  // check. Shared keys come first and those of the float kind last.
  EXPECT_EQ(json,
            R"({"name":"Яркость","units":"","groupName":"","groupTitle":"","visibleView":true,"observable":true,)"
            R"("editable":true,"additionalController":false,"active":true,"canBeSwitched":false,"additionalView":true,)"
            R"("maxListeners":-1,"maxPower":-1,"textParamOn":"","textParamOff":"","predicateType":0,)"
            R"("httpRequest":{"url":"http://lamp.local/set?value=0","paramName":"","isStaticUrl":false},)"
            R"("connectionType":0,"assignedActions":[{"objectName":"lamp","actionName":"OnValueChanged",)"
            R"("actionValueType":2}],"floatValue":2.5,"minValue":0,"maxValue":100,"step":5})");
  // The 3 listeners were not written, so the copy starts from 0. Writing it again compares the
  // remaining fields in one go.
  const auto back = engine::JsonUtility::FromJson<SensorFloatParam>(json);
  EXPECT_EQ(back.currentListeners, 0);
  EXPECT_EQ(engine::JsonUtility::ToJson(back), json);
}

}  // namespace
}  // namespace DuduverudIzeriv::SensorModel
