// The activators a furniture's model carries, read from their component records: each record
// adds its activator with the fields it gives (the defaults where it gives none), a bad record is
// refused with its reason and adds nothing, and a furniture made on the object takes the read
// activator as its own.
#include <gtest/gtest.h>

#include <string>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/IAnimationServices.h"
#include "smarthome/devices/ActivatorReaders.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/ActivatorsInstaller.h"

namespace DuduverudIzeriv {
namespace {

// Three readers are run on separate objects in one world, so no record can see a component left by
// another. Success is asserted before GetComponent, because the lines after it read the
// component's fields straight away.
TEST(ActivatorReaders, EachRecordAddsItsActivatorWithTheFieldsItGives) {
  engine::World world;
  std::string error;
  engine::SceneObject* conditioner = engine::SceneObject::Create("Кондиционер");
  ASSERT_TRUE(ReadDeviceActivator(*conditioner, R"({"iconUrl":"ac","backgroundColor":[0.1,0.2,0.3,1],"channelNumber":2})",
                                  error))
      << error;
  auto* device = conditioner->GetComponent<DeviceActivator>();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->_iconUrl, "ac");
  // The colour array is read in r, g, b, a order: 0.2 is its second number and so lands in g.
  EXPECT_FLOAT_EQ(device->GetIconColor().g, 0.2f);
  EXPECT_EQ(device->GetChannelNumber(), 2);

  engine::SceneObject* plain = engine::SceneObject::Create("Прибор");
  // An empty object is a valid record. It still adds the activator, which then keeps the defaults:
  // green 214/255 and channel 0.
  ASSERT_TRUE(ReadDeviceActivator(*plain, "{}", error)) << error;
  EXPECT_FLOAT_EQ(plain->GetComponent<DeviceActivator>()->GetIconColor().g, 214.0f / 255.0f) << "the default colour";
  EXPECT_EQ(plain->GetComponent<DeviceActivator>()->GetChannelNumber(), 0);

  engine::SceneObject* socket = engine::SceneObject::Create("Розетка");
  // -1 is a channel the reader accepts; the next test shows -3 refused, so the lower limit lies
  // between the two.
  ASSERT_TRUE(ReadSocketActivator(*socket, R"({"channelNumber":-1})", error)) << error;
  EXPECT_EQ(socket->GetComponent<SocketActivator>()->GetChannelNumber(), -1);

  engine::SceneObject* wallSwitch = engine::SceneObject::Create("Выключатель");
  ASSERT_TRUE(ReadSwtichActivator(*wallSwitch, R"({"iconUrl":"switch"})", error)) << error;
  EXPECT_EQ(wallSwitch->GetComponent<SwtichActivator>()->_iconUrl, "switch");
}

TEST(ActivatorReaders, ABadRecordIsRefusedWithItsReasonAndAddsNothing) {
  engine::World world;
  struct Case {
    const char* record;
    // A part of the expected message, not the whole of it. An empty reason is found in every
    // string, so for the unfinished record only the check that the error is not empty says
    // anything about the text.
    const char* reason;
  } cases[] = {
      {"[1]", "not an object"},
      {"{", ""},
      {R"({"channelNumber":"3"})", "channelNumber"},
      {R"({"channelNumber":-3})", "channelNumber"},
      {R"({"channelNumber":1.5})", "channelNumber"},
      {R"({"iconUrl":7})", "iconUrl"},
      {R"({"backgroundColor":[0,0,0]})", "backgroundColor"},
      {R"({"backgroundColor":[0,0,2,1]})", "backgroundColor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // Each case gets a fresh object, so the missing component afterwards is the result of this
    // record alone.
    engine::SceneObject* o = engine::SceneObject::Create("Прибор");
    std::string error;
    EXPECT_FALSE(ReadDeviceActivator(*o, c.record, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(o->GetComponent<DeviceActivator>(), nullptr);
  }
  engine::SceneObject* twice = engine::SceneObject::Create("Розетка");
  std::string error;
  ASSERT_TRUE(ReadSocketActivator(*twice, "{}", error));
  // The first read left its activator on the object, so the same valid record is now refused. The
  // check is on what the object already carries, not on the record's text.
  EXPECT_FALSE(ReadSocketActivator(*twice, "{}", error)) << "one activator of a kind";
  EXPECT_NE(error.find("already"), std::string::npos) << error;
}

TEST(ActivatorReaders, AFurnitureMadeOnTheModelTakesTheReadActivatorAsItsOwn) {
  engine::World world;
  // The factories must be handed over before the furniture is added, since the furniture's
  // activator is looked at right after AddComponent.
  HandActivators();
  struct Case {
    const char* name;
    // The readers share one signature, so the table can hold them as plain function pointers.
    bool (*read)(engine::SceneObject&, const std::string&, std::string&);
    ActivatorType type;
  } cases[] = {{"Кондиционер", &ReadDeviceActivator, ActivatorType::Device},
               {"Выключатель", &ReadSwtichActivator, ActivatorType::Switch}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* model = engine::SceneObject::Create(c.name);
    std::string error;
    ASSERT_TRUE(c.read(*model, "{}", error)) << error;
    auto* furniture = model->AddComponent<FurnitureController>();
    auto* current = dynamic_cast<IActivator*>(furniture->currentActivator.Get());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetActivatorType(), c.type);
  }
  // The providers are set through static calls and outlive this world, so they are cleared for the
  // tests that follow.
  Provider<IFurnitureActivatorFactory>::Set(nullptr);
  Provider<IAnimationActivators>::Set(nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv
