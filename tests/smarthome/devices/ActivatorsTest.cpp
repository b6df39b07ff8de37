// The furniture activators: the family table (kinds, supported device kinds, icons, colours,
// channels), the light's bias rule and parameter updates, the animation binding once and
// reporting its openings, the switch finding its furniture, operations a kind does not support,
// and the furniture getting its activators through the handed seams.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/IAnimationServices.h"
#include "furniture/animation/TweenAnimation.h"
#include "scene/records/FurnitureControllerData.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/ActivatorsInstaller.h"

namespace DuduverudIzeriv {
namespace {

using SensorModel::SensorValue;
using SensorModel::SensorValueType;

// Shared ground for the activator tests: a world for the scene objects and a clean-up of the two
// static providers. gtest calls TearDown even when an ASSERT ended the body early, and before the
// fixture's members go, so the providers are cleared while the world still exists.
class ActivatorsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Provider<IFurnitureActivatorFactory>::Set(nullptr);
    Provider<IAnimationActivators>::Set(nullptr);
  }
  // A lamp object with a light on a child; the activator sits on the lamp.
  engine::Light& AddBulb(engine::SceneObject& lamp) {
    // The tests call this before they add the LightActivator, because they look at the lights it
    // drives, and at their changed bias, right after AddComponent.
    engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
    bulb->GetTransform().SetParent(&lamp.GetTransform(), false);
    return *bulb->AddComponent<engine::Light>();
  }
  engine::World world;
};

// Puts an activator of kind A on a new object of its own and returns it as the common base, so
// that all kinds fit one table. A caller that needs the kind itself casts back with static_cast,
// which holds because A was the type created.
template <class A>
ActivatorBase& Make(const char* name) {
  return *engine::SceneObject::Create(name)->AddComponent<A>();
}

TEST_F(ActivatorsTest, TheFamilyTableHoldsForEveryKind) {
  using T = SensorModel::SensorType;
  struct Case {
    ActivatorBase* activator;
    ActivatorType type;
    IFurnitureActivator::Kind kind;
    // Compared as a whole vector, so the order of the supported kinds counts as well as their
    // presence.
    std::vector<SensorModel::SensorType> supported;
    int channel;
    std::string icon;
    engine::Color color;
    // True for the light and the animation only; the other three kinds answer GetAvailableParams
    // with no value at all rather than an empty list.
    bool offersParams;
  } cases[] = {
      {&Make<LightActivator>("L"), ActivatorType::Light, IFurnitureActivator::Kind::Light,
       {T::Relay, T::Lamp, T::RelaySocket, T::RelaySwitch}, 0, "SmartHomeIcons/Lamp", {0, 0, 0, 0}, true},
      {&Make<AnimationActivator>("A"), ActivatorType::Animation, IFurnitureActivator::Kind::Animation,
       {T::OpenClose}, -2, "", {0, 0, 0, 0}, true},
      {&Make<DeviceActivator>("D"), ActivatorType::Device, IFurnitureActivator::Kind::Device,
       {T::IR, T::Relay, T::Socket}, 0, "", {0, 214.0f / 255, 25.0f / 255, 1}, false},
      {&Make<SocketActivator>("S"), ActivatorType::Socket, IFurnitureActivator::Kind::Socket,
       {T::Relay, T::RelaySocket}, 0, "", {0, 0, 0, 0}, false},
      {&Make<SwtichActivator>("W"), ActivatorType::Switch, IFurnitureActivator::Kind::Switch,
       {T::RelaySwitch, T::WiredSwitchesSensors}, 0, "", {0, 0, 0, 0}, false},
  };
  for (Case& c : cases) {
    ActivatorBase& a = *c.activator;
    // Each object was named with one letter in the table, so a failure names the kind it belongs
    // to.
    SCOPED_TRACE(a.GetSceneObject().GetName());
    EXPECT_EQ(a.GetActivatorType(), c.type);
    EXPECT_EQ(a.ActivatorKind(), c.kind);
    EXPECT_EQ(a.GetSupportedSensorType(), c.supported);
    EXPECT_EQ(a.GetChannelNumber(), c.channel);
    EXPECT_EQ(a.ChannelNumber(), c.channel) << "the furniture reads the same channel";
    EXPECT_EQ(a.GetIconUrl(), c.icon);
    EXPECT_EQ(a.GetIconColor(), c.color);
    // 0 is the listener type of a room object here; the sensor's value is held to 1 below.
    EXPECT_EQ(static_cast<int>(a.GetListenerType()), 0);
    EXPECT_EQ(a.AssignedRoomObject(), &a.GetSceneObject());
    EXPECT_EQ(a.GetName(), a.GetSceneObject().GetName()) << "without a furniture: the object's name";
    EXPECT_EQ(a.GetAvailableParams().has_value(), c.offersParams);
    EXPECT_FALSE(a.GetAvailableActionsForParam(nullptr).has_value());
    EXPECT_EQ(a.GetCondition("x_y"), nullptr);
    // Written through the setter on the furniture's side and read through the activator's own
    // getter: both must reach the same stored number.
    a.ChannelNumber(7);
    EXPECT_EQ(a.GetChannelNumber(), 7);
  }
  // The numeric values are pinned, so reordering the enumerators or putting a new one in front
  // breaks this test.
  EXPECT_EQ(static_cast<int>(ActivatorType::Switch), 0);
  EXPECT_EQ(static_cast<int>(ActivatorType::Animation), 4);
  EXPECT_EQ(static_cast<int>(ListenerType::Sensor), 1);
}

TEST_F(ActivatorsTest, TheLightTakesTheLowerBiasOnlyFromTheDefaultPair) {
  struct Case {
    // The bias drops to 0.04 only when the pair is exactly 0.05 and 0.4. The other rows change one
    // half of the pair each, (0.05, 0.5) and (0.1, 0.4), and must keep their bias.
    float bias, normalBias, after;
  } cases[] = {{0.05f, 0.4f, 0.04f}, {0.05f, 0.5f, 0.05f}, {0.1f, 0.4f, 0.1f}};
  for (const Case& c : cases) {
    engine::SceneObject* lamp = engine::SceneObject::Create("Лампа");
    engine::Light& light = AddBulb(*lamp);
    // Both values have to be on the light before the activator is added, because the rule has been
    // applied by the time AddComponent returns.
    light.SetShadowBias(c.bias);
    light.SetShadowNormalBias(c.normalBias);
    auto* activator = lamp->AddComponent<LightActivator>();
    EXPECT_EQ(activator->DrivenLight(), &light);
    EXPECT_FLOAT_EQ(light.GetShadowBias(), c.after) << c.bias << " " << c.normalBias;
  }
}

TEST_F(ActivatorsTest, ParameterUpdatesDriveTheLightByTheirValueType) {
  engine::SceneObject* lamp = engine::SceneObject::Create("Лампа");
  engine::Light& light = AddBulb(*lamp);
  auto* a = lamp->AddComponent<LightActivator>();
  // The rows run in order on one light, so each builds on the state the last one left. The 0.01
  // expected by the later rows is the intensity set by the third row, and a row that changes
  // nothing must show the values of the row before it.
  struct Case {
    const char* name;
    SensorValueType type;
    SensorValue value;
    float intensity;
    bool enabled;
  } cases[] = {
      {"float 0 switches off", SensorValueType::Float, 0.0f, 0, false},
      {"float -1 switches off", SensorValueType::Float, -1.0f, -1, false},
      {"float 0.01 switches on", SensorValueType::Float, 0.01f, 0.01f, true},
      {"flag off keeps the intensity", SensorValueType::Bool, false, 0.01f, false},
      {"flag on keeps the intensity", SensorValueType::Bool, true, 0.01f, true},
      {"a colour changes nothing", SensorValueType::Color, engine::Color(1, 0, 0, 1), 0.01f, true},
      {"an integer changes nothing", SensorValueType::Integer, std::int32_t(5), 0.01f, true},
      {"a mislabelled value changes nothing", SensorValueType::Float, std::string("3"), 0.01f, true},
  };
  // Taken before the rows run: the colour sent as a parameter must leave it alone, while
  // OnColorChanged below does change it.
  const engine::Color before = light.GetColor();
  for (const Case& c : cases) {
    // The value type picks the branch: a float sets the intensity and turns the light on only
    // above 0, a bool turns it on or off and leaves the intensity. A type that does not match the
    // value held, such as Float with a string, is ignored.
    a->UpdateParam("Яркость", c.type, c.value, "", {});
    EXPECT_FLOAT_EQ(light.GetIntensity(), c.intensity) << c.name;
    EXPECT_EQ(light.IsEnabled(), c.enabled) << c.name;
  }
  EXPECT_EQ(light.GetColor(), before);
  a->OnColorChanged(engine::Color(0, 1, 0, 1));
  EXPECT_EQ(light.GetColor(), engine::Color(0, 1, 0, 1));
  a->OnStateChanaged(false);
  EXPECT_FALSE(light.IsEnabled());
  // The light was just turned off, so Switch has to turn it on.
  a->Switch();
  EXPECT_TRUE(light.IsEnabled());
  // Starts from the 0.01 left by the table: 0.01 + 2 - 0.5 = 1.51.
  a->IncreaceValue(2);
  a->DecreaceValue(0.5f);
  EXPECT_FLOAT_EQ(light.GetIntensity(), 1.51f);
  // A value of 0 turns the light off here too, the same rule as for a float parameter.
  a->OnValueChanged(0);
  EXPECT_FALSE(light.IsEnabled());
  a->SetIconUrl("x");
  a->SetIconColor(engine::Color(1, 1, 1, 1));
  EXPECT_EQ(a->GetIconUrl(), "SmartHomeIcons/Lamp") << "not supported: unchanged";
  EXPECT_EQ(a->GetIconColor(), engine::Color(0, 0, 0, 0));
}

// A chandelier's bulbs go together: every light below the lamp is dimmed, switched and coloured.
TEST_F(ActivatorsTest, EveryBulbOfALampFollowsTheParameter) {
  engine::SceneObject* lamp = engine::SceneObject::Create("Люстра");
  // The bulbs are listed in the order they were made, and DrivenLights is compared with this list
  // as it stands, so the order is part of what is tested.
  std::vector<engine::Light*> bulbs{&AddBulb(*lamp), &AddBulb(*lamp), &AddBulb(*lamp)};
  // Turned off before the activator is added: an unlit bulb must still be among the driven lights.
  bulbs[2]->SetEnabled(false);
  auto* a = lamp->AddComponent<LightActivator>();
  EXPECT_EQ(a->DrivenLights(), bulbs);
  EXPECT_EQ(a->DrivenLight(), bulbs[0]);
  // Runs one check on every bulb, so a single bulb left behind fails the expectation. It reads
  // through the stored pointers and may only be used while all three bulbs exist.
  auto all = [&](auto check) {
    return std::all_of(bulbs.begin(), bulbs.end(), [&](engine::Light* l) { return check(*l); });
  };
  // 0.5 has an exact float form, so the check can compare with ==. The third bulb, off until now,
  // is turned on by the same update.
  a->UpdateParam("Канал 1", SensorValueType::Float, 0.5f, "", {});
  EXPECT_TRUE(all([](engine::Light& l) { return l.GetIntensity() == 0.5f && l.IsEnabled(); }));
  a->UpdateParam("Канал 1", SensorValueType::Bool, false, "", {});
  EXPECT_TRUE(all([](engine::Light& l) { return !l.IsEnabled(); }));
  a->Switch();
  EXPECT_TRUE(all([](engine::Light& l) { return l.IsEnabled(); }));
  // Makes the bulbs differ: the first and third are on, the second is off. If Switch flipped each
  // bulb by itself, the second would light up; instead the first bulb decides for all.
  bulbs[1]->SetEnabled(false);
  a->Switch();  // the first bulb was on: all go off
  EXPECT_TRUE(all([](engine::Light& l) { return !l.IsEnabled(); }));
  a->OnColorChanged(engine::Color(0, 0, 1, 1));
  EXPECT_TRUE(all([](engine::Light& l) { return l.GetColor() == engine::Color(0, 0, 1, 1); }));
  // From here bulbs[0] points to a destroyed light and must not be read. The activator has to
  // notice this itself and move on to the next bulb, leaving two of the three.
  engine::Object::DestroyImmediate(&bulbs[0]->GetSceneObject());
  EXPECT_EQ(a->DrivenLight(), bulbs[1]) << "a bulb gone is passed over";
  EXPECT_EQ(a->DrivenLights().size(), 2u);
}

TEST_F(ActivatorsTest, ALightActivatorWithoutALightChangesNothing) {
  // No bulb is added, so there is no light to drive. Each call below has to return without
  // touching one, and the activator still answers null for its light.
  auto& a = static_cast<LightActivator&>(Make<LightActivator>("Пусто"));
  a.Activate();
  a.Deactivate();
  a.Switch();
  a.SetValue(3);
  a.UpdateParam("p", SensorValueType::Bool, true, "", {});
  EXPECT_EQ(a.DrivenLight(), nullptr);
}

TEST_F(ActivatorsTest, TheAnimationBindsOnceAndReportsItsOpenings) {
  engine::SceneObject* cabinet = engine::SceneObject::Create("Шкаф");
  // The animation goes on before the activator, which looks for it on its own object when it is
  // created. The unbound case at the end shows what happens when there is none.
  auto* tween = cabinet->AddComponent<TweenAnimation>();
  auto* a = cabinet->AddComponent<AnimationActivator>();
  EXPECT_TRUE(a->Inited()) << "bound at creation to the animation on its object";
  // A repeated call must not subscribe again: the counts stay at 1, otherwise each opening would
  // be reported twice.
  a->InitAnimation(tween);
  EXPECT_EQ(tween->onOpened.Count(), 1u) << "a second binding does nothing";
  EXPECT_EQ(tween->onClosed.Count(), 1u);
  int opened = 0, closed = 0;
  a->onActivated.Add([&] { ++opened; });
  a->onDeactivated.Add([&] { ++closed; });
  // One opening and two closings are passed on as they come, giving 1 and 2. The activator does
  // not hold back a closing that follows another.
  tween->onOpened.Invoke();
  tween->onClosed.Invoke();
  tween->onClosed.Invoke();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 2);
  // With no furniture the id is the object's name, while a device on a furniture gives the
  // furniture's GUID.
  EXPECT_EQ(a->GetId(), "Шкаф");
  // Not supported by this kind: neither call may change anything, and the icon stays empty.
  a->IncreaceValue(1);
  a->SetIconUrl("x");
  EXPECT_EQ(a->GetIconUrl(), "");
  // Only the activator goes; the animation stays. Its handlers must be taken out, or the next
  // opening would call into a destroyed object.
  engine::Object::DestroyImmediate(a);
  EXPECT_EQ(tween->onOpened.Count(), 0u) << "a destroyed activator leaves the animation";
  EXPECT_EQ(tween->onClosed.Count(), 0u);

  auto& unbound = static_cast<AnimationActivator&>(Make<AnimationActivator>("Без анимации"));
  EXPECT_FALSE(unbound.Inited());
  // Null does not count as a binding, so Inited stays false. Activate and the state change then
  // have to get by without an animation.
  unbound.InitAnimation(nullptr);
  EXPECT_FALSE(unbound.Inited());
  unbound.Activate();
  unbound.OnStateChanaged(true);
}

TEST_F(ActivatorsTest, DevicesAndSwitchesTakeTheirIconAndIdentityFromTheFurniture) {
  Furniture plug;
  plug.name = "Розетка";
  Furniture bare;
  bare.name = "Прибор";
  plug.tag = "Plug";
  struct Case {
    Furniture* item;
    // The icon is the common folder followed by the furniture's tag. The piece without a tag
    // yields the bare prefix; it does not fall back to the device's own icon.
    const char* icon;
  } cases[] = {{&plug, "SmartHomeIcons/Plug"}, {&bare, "SmartHomeIcons/"}};
  for (const Case& c : cases) {
    engine::SceneObject* o = engine::SceneObject::Create("Прибор");
    auto* device = o->AddComponent<DeviceActivator>();
    device->_iconUrl = "own";
    EXPECT_EQ(device->GetIconUrl(), "own") << "without a furniture: its own icon";
    // The device is already on the object when the furniture is added, and the furniture picks it
    // up. From then on icon, name and id come from the furniture instead of the device.
    auto* fc = o->AddComponent<FurnitureController>();
    fc->Init(c.item);
    EXPECT_EQ(device->Controller(), fc) << "the furniture takes the device activator";
    EXPECT_EQ(fc->currentActivator.Get(), device);
    EXPECT_EQ(device->GetIconUrl(), c.icon);
    EXPECT_EQ(device->GetName(), c.item->name);
    EXPECT_EQ(device->GetId(), fc->GUID());
    device->Activate();  // no furniture animation: nothing moves
    device->Switch();
  }
}

TEST_F(ActivatorsTest, ASwitchWithoutFurnitureFindsTheOneOnItsObject) {
  engine::SceneObject* o = engine::SceneObject::Create("Выключатель");
  auto* fc = o->AddComponent<FurnitureController>();
  auto* other = o->AddComponent<SocketActivator>();
  // The place is taken by another activator on purpose, so the last expectation shows that the
  // switch replaces it and does not merely fill a gap.
  fc->currentActivator = other;
  auto* sw = o->AddComponent<SwtichActivator>();
  // The id is asked first. It equals the furniture's GUID only if the switch has found the
  // furniture on its object, since nothing here links the two by hand.
  EXPECT_EQ(sw->GetId(), fc->GUID());
  EXPECT_EQ(sw->Controller(), fc);
  EXPECT_EQ(fc->currentActivator.Get(), sw) << "it registers itself as the furniture's activator";
}

TEST_F(ActivatorsTest, HandedSeamsPutALightActivatorOnLampsAndAnAnimationActivatorOnOpeningPieces) {
  // Has to precede the furniture: without the handed factory no light activator would be put on
  // the lamp.
  HandActivators();
  engine::SceneObject* lamp = engine::SceneObject::Create("Лампа");
  AddBulb(*lamp);
  auto* fc = lamp->AddComponent<FurnitureController>();
  auto* light = lamp->GetComponent<LightActivator>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(fc->currentActivator.Get(), light);
  EXPECT_EQ(light->Controller(), fc);
  EXPECT_NE(light->DrivenLight(), nullptr);

  engine::SceneObject* cabinet = engine::SceneObject::Create("Шкаф");
  cabinet->AddComponent<FurnitureAnimation>();
  // One step lets the animation start; its activator and the IAnimation it is bound to are looked
  // up only after that.
  world.Step(0.02f);
  auto* opening = cabinet->GetComponent<AnimationActivator>();
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->Inited());
  auto* system = cabinet->GetComponent<IAnimation>();
  ASSERT_NE(system, nullptr);
  // Counts above 1 would mean that the activator was bound both at creation and again by the seam
  // that added it.
  EXPECT_EQ(system->onOpened.Count(), 1u) << "bound once";
  EXPECT_EQ(system->onClosed.Count(), 1u);
}

TEST_F(ActivatorsTest, ALampsChannelIsWrittenFromOneAndReadBack) {
  HandActivators();
  Furniture item;
  item.name = "Свет";
  struct Case {
    int channel;
    // Channels from 1 up are written to the record; 0 and -1 are left out of it.
    bool written;
  } cases[] = {{3, true}, {1, true}, {0, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    engine::SceneObject* lamp = engine::SceneObject::Create("Лампа");
    AddBulb(*lamp);
    auto* fc = lamp->AddComponent<FurnitureController>();
    fc->Init(&item);
    lamp->GetComponent<LightActivator>()->SetChannelNumber(c.channel);
    const std::shared_ptr<Serialization::FurnitureControllerData> data = fc->Serialize();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetParamData("channelNumber").has_value(), c.written);
    // Without a written value there is nothing to read back, so the second half is for channels 3
    // and 1 only.
    if (!c.written) continue;
    // The record keeps parameters as text, so channel 3 is stored as the string "3".
    EXPECT_EQ(*data->GetParamData("channelNumber"), std::to_string(c.channel));
    engine::SceneObject* reopened = engine::SceneObject::Create("Лампа");
    AddBulb(*reopened);
    auto* back = reopened->AddComponent<FurnitureController>();
    // The second lamp is prepared like the first, with its bulb, furniture and item, before the
    // record is read, so that the light activator is there to take the channel.
    back->Init(&item);
    back->Deserialize(data.get());
    EXPECT_EQ(reopened->GetComponent<LightActivator>()->GetChannelNumber(), c.channel);
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
