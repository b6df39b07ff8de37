// The remembered casts from a component to a device kind or to an interface: the answer of
// dynamic_cast kept per dynamic type, asked in any order, for kinds derived further, for an
// interface away from the component's place in the object, and for other components.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/devices/ComponentCast.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/SensorKindControllers.h"

namespace DuduverudIzeriv {
namespace {

// Adds nothing to its base, but it is a dynamic type of its own and so needs an answer of its own
// from the remembered casts.
struct RoomHub : HubSensorController {};
// A component that is no device at all; every device cast of it must give null.
struct Plain : engine::Component {};

TEST(ComponentCastTest, EachDynamicTypeGetsDynamicCastsAnswerWhicheverIsAskedFirst) {
  engine::World world;
  // All four are held as engine::Component*, so the static type says nothing and the answer has to
  // come from the dynamic type.
  engine::Component* hub = engine::SceneObject::Create("Hub")->AddComponent<HubSensorController>();
  engine::Component* derived = engine::SceneObject::Create("Room hub")->AddComponent<RoomHub>();
  engine::Component* control = engine::SceneObject::Create("Dimmer")->AddComponent<ControlSensorController>();
  engine::Component* plain = engine::SceneObject::Create("Piece")->AddComponent<Plain>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was kept
    SCOPED_TRACE(round);
    // The refused type is asked first. If the kept answer were shared between types, this null
    // would spoil the casts of the hub and the derived hub that follow.
    EXPECT_EQ(ComponentCast<HubSensorController>(control), nullptr);
    EXPECT_EQ(ComponentCast<HubSensorController>(derived), dynamic_cast<HubSensorController*>(derived));
    EXPECT_EQ(ComponentCast<HubSensorController>(hub), dynamic_cast<HubSensorController*>(hub));
    EXPECT_EQ(ComponentCast<HubSensorController>(plain), nullptr);
    // The same object refused as a hub above is accepted as a SensorController: what is kept
    // depends on the target as well as on the dynamic type.
    EXPECT_EQ(ComponentCast<SensorController>(control), dynamic_cast<SensorController*>(control));
    EXPECT_EQ(ComponentCast<SensorController>(derived), dynamic_cast<SensorController*>(derived));
    EXPECT_EQ(ComponentCast<SensorController>(plain), nullptr);
  }
  // Guards the comparisons above, which would also hold if both casts had given null.
  EXPECT_NE(ComponentCast<HubSensorController>(derived), nullptr);
  EXPECT_EQ(ComponentCast<SensorController>(nullptr), nullptr);
}

// An interface behind other bases, so that its place in the object is not the component's.
struct Counted {
  virtual ~Counted() = default;
  // A data member gives this base a size, which pushes the bases that follow it further into the
  // object.
  int count = 0;
};
// The component comes first and the listener last, with Counted between them. A cast from one to
// the other therefore has to move the pointer, and a plain reinterpretation would give a wrong
// address.
struct Told : engine::Component, Counted, IObjectToSensorListener {
  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool) override {}
  void OnColorChanged(const engine::Color&) override {}
  void UpdateParam(const std::string&, SensorModel::SensorValueType, const SensorModel::SensorValue&,
                   const std::string&, const SensorModel::SensorValue&) override {}
  std::string GetName() override { return {}; }
  std::string GetId() override { return {}; }
  engine::SceneObject* AssignedRoomObject() override { return nullptr; }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorModel::SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }
};

TEST(ComponentCastTest, AnInterfaceIsFoundWhereDynamicCastFindsItInEachObjectOfAType) {
  engine::World world;
  std::vector<engine::Component*> components;
  // Three objects of each type, mixed with the others. What is kept for a type must serve its
  // other objects too, so it cannot be the pointer found for the first one.
  for (int i = 0; i < 3; ++i) {
    components.push_back(engine::SceneObject::Create("Told")->AddComponent<Told>());
    components.push_back(engine::SceneObject::Create("Dimmer")->AddComponent<ControlSensorController>());
    components.push_back(engine::SceneObject::Create("Piece")->AddComponent<Plain>());
  }
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was kept
    SCOPED_TRACE(round);
    for (engine::Component* c : components) {
      EXPECT_EQ(ComponentInterfaceCast<IObjectToSensorListener>(c), dynamic_cast<IObjectToSensorListener*>(c));
      EXPECT_EQ(ComponentInterfaceCast<ISensorToSensorListener>(c), dynamic_cast<ISensorToSensorListener*>(c));
    }
  }
  EXPECT_NE(ComponentInterfaceCast<IObjectToSensorListener>(components[0]), nullptr);
  // Compared as void pointers, so that the raw addresses are seen: the listener does not start
  // where the component does.
  EXPECT_NE(static_cast<void*>(ComponentInterfaceCast<IObjectToSensorListener>(components[0])),
            static_cast<void*>(components[0]));
  EXPECT_EQ(ComponentInterfaceCast<IObjectToSensorListener>(components[2]), nullptr);
  EXPECT_EQ(ComponentInterfaceCast<IObjectToSensorListener>(nullptr), nullptr);
}

// A listener that is no component.
struct Loose : Told {};
// Implements the listener without deriving from engine::Component, so going from the interface
// back to a component must end in null.
struct NoComponent : IObjectToSensorListener {
  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool) override {}
  void OnColorChanged(const engine::Color&) override {}
  void UpdateParam(const std::string&, SensorModel::SensorValueType, const SensorModel::SensorValue&,
                   const std::string&, const SensorModel::SensorValue&) override {}
  std::string GetName() override { return {}; }
  std::string GetId() override { return {}; }
  engine::SceneObject* AssignedRoomObject() override { return nullptr; }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorModel::SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }
};

TEST(ComponentCastTest, AnInterfacesComponentIsTheOneDynamicCastFinds) {
  engine::World world;
  // Lives on the stack and belongs to no scene object. It goes in first, and the check on
  // listeners[0] below relies on that place.
  NoComponent free;
  std::vector<IObjectToSensorListener*> listeners = {&free};
  std::vector<ISensorToSensorListener*> devices;
  for (int i = 0; i < 3; ++i) {
    listeners.push_back(engine::SceneObject::Create("Told")->AddComponent<Told>());
    // Derived from Told with nothing added: its component lies at the same distance from the
    // interface, yet it is a separate dynamic type to be asked about.
    listeners.push_back(engine::SceneObject::Create("Loose")->AddComponent<Loose>());
    auto* dimmer = engine::SceneObject::Create("Dimmer")->AddComponent<ControlSensorController>();
    listeners.push_back(dimmer);
    // The same dimmer is entered through both of its interfaces. They are different bases, so each
    // needs its own way back to the component.
    devices.push_back(dimmer);
  }
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was kept
    SCOPED_TRACE(round);
    for (IObjectToSensorListener* l : listeners) EXPECT_EQ(InterfaceComponent(l), dynamic_cast<engine::Component*>(l));
    for (ISensorToSensorListener* d : devices) EXPECT_EQ(InterfaceComponent(d), dynamic_cast<engine::Component*>(d));
  }
  EXPECT_EQ(InterfaceComponent(listeners[0]), nullptr);
  EXPECT_NE(InterfaceComponent(listeners[1]), nullptr);
  // The cast gives the null a type, from which the template parameter is deduced.
  EXPECT_EQ(InterfaceComponent(static_cast<IObjectToSensorListener*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv
