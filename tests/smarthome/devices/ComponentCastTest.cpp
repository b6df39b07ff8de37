// The remembered cast from a component to a device kind: the answer of dynamic_cast kept per
// dynamic type, asked in any order, for kinds derived further and for other components.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/devices/ComponentCast.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/SensorKindControllers.h"

namespace DuduverudIzeriv {
namespace {

struct RoomHub : HubSensorController {};
struct Plain : engine::Component {};

TEST(ComponentCastTest, EachDynamicTypeGetsDynamicCastsAnswerWhicheverIsAskedFirst) {
  engine::World world;
  engine::Component* hub = engine::SceneObject::Create("Hub")->AddComponent<HubSensorController>();
  engine::Component* derived = engine::SceneObject::Create("Room hub")->AddComponent<RoomHub>();
  engine::Component* control = engine::SceneObject::Create("Dimmer")->AddComponent<ControlSensorController>();
  engine::Component* plain = engine::SceneObject::Create("Piece")->AddComponent<Plain>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was kept
    SCOPED_TRACE(round);
    EXPECT_EQ(ComponentCast<HubSensorController>(control), nullptr);
    EXPECT_EQ(ComponentCast<HubSensorController>(derived), dynamic_cast<HubSensorController*>(derived));
    EXPECT_EQ(ComponentCast<HubSensorController>(hub), dynamic_cast<HubSensorController*>(hub));
    EXPECT_EQ(ComponentCast<HubSensorController>(plain), nullptr);
    EXPECT_EQ(ComponentCast<SensorController>(control), dynamic_cast<SensorController*>(control));
    EXPECT_EQ(ComponentCast<SensorController>(derived), dynamic_cast<SensorController*>(derived));
    EXPECT_EQ(ComponentCast<SensorController>(plain), nullptr);
  }
  EXPECT_NE(ComponentCast<HubSensorController>(derived), nullptr);
  EXPECT_EQ(ComponentCast<SensorController>(nullptr), nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv
