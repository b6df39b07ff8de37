// The equipment compilation: module capacity per connection type, the solution trees and their
// alternatives, controller slots, the cheapest set and its names, the counting of connections in
// a scene (channel rules, placed devices), the templates from the catalog, and the runs that find
// nothing to use.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/equipment/SensorsCompilation.h"
#include "smarthome/equipment/SensorsCompilationPanel.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using SensorModel::ConnectionType;

// Builds a module template. A group is added only for a positive count, with the loads first: a
// module with both has loads in channels[0] and switch inputs in channels[1], while one with
// switches alone has them in channels[0]. Tests that index channels depend on this order.
std::unique_ptr<Actuator> Module(const std::string& name, float price, int loadOut, int switches = 0,
                                 bool noController = false) {
  auto m = std::make_unique<Actuator>();
  m->name = name;
  m->price = price;
  m->noController = noController;
  if (loadOut > 0) {
    // The reference is used only inside this block, because the next emplace_back may move the
    // groups.
    SensorsChanelType& g = m->channels.emplace_back();
    g.amount = loadOut;
    g.connectionType = ConnectionType::LoadOut;
  }
  if (switches > 0) {
    SensorsChanelType& g = m->channels.emplace_back();
    g.amount = switches;
    g.connectionType = ConnectionType::StandardInControllerDIN;
  }
  return m;
}

// Builds a controller template; slots is how many modules it can take before AttachDevice refuses.
std::unique_ptr<SensorControllerDevice> Controller(const std::string& name, float price, int slots) {
  auto c = std::make_unique<SensorControllerDevice>();
  c->name = name;
  c->price = price;
  c->maxAttachedDevice = slots;
  return c;
}

// Fixture with an empty SensorsCompilation. Tests push module and controller templates into it
// directly, and so need no catalog.
class SensorsCompilationTest : public ::testing::Test {
 protected:
  SensorsCompilationTest() {
    compilation = engine::SceneObject::Create("SensorsCompilation")->AddComponent<SensorsCompilation>();
  }
  // Names of the solution's own modules in the order they were added; those of its parent
  // solutions are not included.
  std::vector<std::string> Names(const SensorsSolution& s) {
    std::vector<std::string> names;
    for (const auto& a : s.actuators) names.push_back(a->name);
    return names;
  }
  engine::World world;
  SensorsCompilation* compilation = nullptr;
};

TEST(ActuatorTest, TakesChannelsOfTheFirstServingGroupAndReturnsWhatDidNotFit) {
  testing_support::LogCapture log;
  std::unique_ptr<Actuator> a = Module("A", 1, 4);
  EXPECT_EQ(a->AmountOfChannelOfType(ConnectionType::LoadOut), 4);
  // AddDevice returns what did not fit. The first 3 of 4 channels are taken and 0 come back; the
  // next call finds one free channel, fills it and returns 2 of its 3.
  EXPECT_EQ(a->AddDevice(ConnectionType::LoadOut, 3), 0);
  EXPECT_EQ(a->AmountOfChannelOfType(ConnectionType::LoadOut), 1);
  EXPECT_EQ(a->AddDevice(ConnectionType::LoadOut, 3), 2);
  EXPECT_EQ(a->channels[0].usedAmount, 4);
  // No group serves the type: capacity 0 with the error, the devices come back unchanged.
  EXPECT_EQ(a->AmountOfChannelOfType(ConnectionType::DimmerShimOut), 0);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no channel for type DimmerShimOut on device A"));
  EXPECT_EQ(a->AddDevice(ConnectionType::DimmerShimOut, 5), 5);
  a->AddDevice(ConnectionType::LoadOut);  // no limit check
  EXPECT_EQ(a->channels[0].usedAmount, 5);

  // With a single slot the second attach is refused and the count stays at 1, so callers can rely
  // on the returned value alone.
  std::unique_ptr<SensorControllerDevice> c = Controller("C", 1, 1);
  EXPECT_TRUE(c->AttachDevice());
  EXPECT_FALSE(c->AttachDevice());
  EXPECT_EQ(c->attachedDevice, 1);
  EXPECT_EQ(SensorControllerDevice().maxAttachedDevice, 2);
}

TEST_F(SensorsCompilationTest, FiveLoadsGiveTheSingleModelSetsAndTheMixedOneAndTheCheapestWins) {
  compilation->actuators.push_back(Module("A", 100, 4));
  compilation->actuators.push_back(Module("B", 45, 2));
  compilation->controllers.push_back(Controller("Ctrl", 10, 8));
  // Five loads need two A modules (4 channels each) or three B modules (2 each). The mixed set
  // picks the closest capacity at each step: A leaves one load, which B then takes.
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 5}});
  const auto& tops = compilation->Solutions();
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_EQ(Names(*tops[0]), (std::vector<std::string>{"A", "A"}));
  EXPECT_EQ(Names(*tops[1]), (std::vector<std::string>{"B", "B", "B"}));
  EXPECT_EQ(Names(*tops[2]), (std::vector<std::string>{"A", "B"}));  // |5-4| beats |5-2|, then |1-2| beats |1-4|
  // The top solutions are numbered from 1 in the order they were made.
  EXPECT_EQ(tops[0]->number, 1);
  EXPECT_EQ(tops[2]->number, 3);
  // Prices: 200+10, 135+10, 145+10: the three B modules win.
  ASSERT_NE(compilation->BestSolution(), nullptr);
  EXPECT_EQ(compilation->BestSolution(), tops[1].get());
  EXPECT_FLOAT_EQ(compilation->BestSolution()->price, 145);
  // The list names each module as often as it is used, then the controllers. One controller with 8
  // slots is enough for all three modules.
  EXPECT_EQ(*compilation->GetActuatorsList(), (std::vector<std::string>{"B", "B", "B", "Ctrl"}));
  // The templates keep no usage.
  EXPECT_EQ(compilation->actuators[0]->channels[0].usedAmount, 0);
  // Four loads went to the first A and the fifth to this one. Solutions count usage on copies of
  // the templates, so one template can stand in several sets without sharing its channels.
  EXPECT_EQ(tops[0]->actuators[1]->channels[0].usedAmount, 1);
}

// Types are handled in the order they were inserted, so the modules chosen for the loads are
// already there when the switches look for free inputs.
TEST_F(SensorsCompilationTest, ASecondTypeFillsFreeChannelsFirstAndGrowsSubSolutionsOnlyForWhatIsLeft) {
  compilation->actuators.push_back(Module("Mix", 50, 2, 2));
  compilation->controllers.push_back(Controller("Ctrl", 10, 8));
  // Two mix modules with two free switch inputs each take three switches: no sub-solution.
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 3}, {ConnectionType::StandardInControllerDIN, 3}});
  const auto& tops = compilation->Solutions();
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_TRUE(tops[0]->subSolutions.empty());
  // The first module's two inputs fill up before the second one is used, so three switches split
  // into 2 and 1.
  EXPECT_EQ(tops[0]->actuators[0]->channels[1].usedAmount, 2);
  EXPECT_EQ(tops[0]->actuators[1]->channels[1].usedAmount, 1);
  // Five more switches than the free inputs: each leaf gets its alternatives for the rest.
  SensorsCompilation* again = compilation;
  // A second run on the same component keeps the earlier solutions and grows them. One of the four
  // inputs in tops[0] is still free and takes one switch, which leaves four for the sub-solutions.
  again->CalculateSolutions({{ConnectionType::StandardInControllerDIN, 5}});
  ASSERT_EQ(tops[0]->subSolutions.size(), 2u);  // the single-model one and the mixed one
  EXPECT_EQ(tops[0]->subSolutions[0]->parentSolution, tops[0].get());
  // Sub-solutions keep the number 0, unlike the top ones.
  EXPECT_EQ(tops[0]->subSolutions[0]->number, 0);
  std::vector<SensorsSolution*> parents;
  // Appends the ancestors only; the solution itself is not in the list.
  tops[0]->subSolutions[0]->FillParentsSolutions(parents);
  EXPECT_EQ(parents, std::vector<SensorsSolution*>{tops[0].get()});
}

TEST_F(SensorsCompilationTest, ControllersServeTheirSlotsAndASubSolutionFillsAnAncestorsFreeSlotFirst) {
  compilation->actuators.push_back(Module("One", 10, 1));
  compilation->actuators.push_back(Module("Free", 10, 0, 1, true));
  compilation->controllers.push_back(Controller("Ctrl", 100, 2));
  // Each "One" module has a single channel, so five loads make five modules. "Free" has no load
  // output and can't take part.
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 5}});
  const SensorsSolution& top = *compilation->Solutions()[0];
  ASSERT_EQ(top.actuators.size(), 5u);
  ASSERT_EQ(top.controllers.size(), 3u);  // 2 + 2 + 1 slots
  // The third controller has one of its two slots taken. The next run relies on this free slot.
  EXPECT_EQ(top.controllers[2]->attachedDevice, 1);
  // A module of the next type goes into the ancestor's free slot; a noController one takes none.
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 1}});
  // The parent's channels are all used, so one more load needs a new module in a sub-solution.
  // That module is attached to the parent's third controller, and the sub-solution therefore buys
  // none.
  const SensorsSolution& sub = *top.subSolutions[0];
  EXPECT_TRUE(sub.controllers.empty());
  EXPECT_EQ(top.controllers[2]->attachedDevice, 2);
  compilation->CalculateSolutions({{ConnectionType::StandardInControllerDIN, 1}});
  // The leaves hold only the modules added for the last type. What came before stays in their
  // parents, so a complete set is a leaf together with its ancestors.
  for (const auto& leaf : compilation->FinalSolutions())
    for (const auto& a : leaf->actuators) EXPECT_EQ(a->name, "Free");
}

// Vendors of modules serving one or two connection types each, with and without controllers:
// a tree that keeps only the cheapest of its leaves that grow alike, however early it starts
// dropping them, picks the same set at the same price as the whole tree, with fewer leaves.
TEST(SensorsCompilationPruning, LeavesThatGrowAlikeAreDroppedAndTheBestSetStaysTheWholeTreesBest) {
  constexpr ConnectionType kTypes[] = {ConnectionType::LoadOut, ConnectionType::DimmerShimOut, ConnectionType::Valve,
                                       ConnectionType::Motor, ConnectionType::StandardInControllerDIN};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("vendor " + std::to_string(seed));
    // A small generator of its own instead of the library's distributions, whose results differ
    // between implementations, so a failing seed can be repeated elsewhere. Unsigned overflow
    // wraps and is well defined, and next(n) gives 0 to n - 1.
    unsigned state = seed * 2654435761u;
    const auto next = [&state](unsigned n) {
      state = state * 1103515245u + 12345u;
      return (state >> 16) % n;
    };
    std::vector<std::unique_ptr<Actuator>> modules;
    for (int m = 0; m < 6; ++m) {
      auto module = std::make_unique<Actuator>();
      module->name = "M" + std::to_string(m);
      module->price = static_cast<float>(20 + next(60));
      module->noController = next(3) == 0;
      for (unsigned g = 0, groups = 1 + next(2); g < groups; ++g) {
        SensorsChanelType& group = module->channels.emplace_back();
        // The first group's type is m % 5, so six modules cover all five types and every vendor
        // can serve the project. The second group is 1 to 4 places further on, so it never repeats
        // the first one's type. For example, m = 3 with a step of 4 gives types 3 and 2.
        group.connectionType = kTypes[(static_cast<unsigned>(m) + g * (1 + next(4))) % 5];
        group.amount = static_cast<int>(1 + next(4));
      }
      modules.push_back(std::move(module));
    }
    const int slots = static_cast<int>(1 + next(3));
    engine::InsertionOrderedMap<ConnectionType, int> devices;
    // Each type is asked for 2 to 7 times while a group has 1 to 4 channels, so many types need
    // several modules and the tree branches.
    for (const ConnectionType type : kTypes) devices[type] = static_cast<int>(2 + next(6));

    // Values copied out of a run: its world, and the solutions in it, are gone when the run
    // returns.
    struct Run {
      std::vector<std::string> names;
      float price = 0;
      std::size_t leaves = 0;
    };
    // Builds a fresh scene and compilation for each limit, since a second calculation on the same
    // component would go on from the earlier solutions.
    const auto run = [&](std::size_t leavesBeforePruning) {
      engine::World world;
      auto* compilation = engine::SceneObject::Create("SensorsCompilation")->AddComponent<SensorsCompilation>();
      for (const auto& m : modules) {
        // The component owns its templates through unique_ptr, so each run gets copies and the
        // vendor's modules stay available for the next.
        auto copy = std::make_unique<Actuator>();
        copy->name = m->name;
        copy->price = m->price;
        copy->noController = m->noController;
        copy->channels = m->channels;
        compilation->actuators.push_back(std::move(copy));
      }
      compilation->controllers.push_back(Controller("Ctrl", 55, slots));
      // Must be set before CalculateSolutions, which builds the tree and drops leaves in the same
      // call.
      compilation->leavesBeforePruning = leavesBeforePruning;
      compilation->CalculateSolutions(devices);
      Run r;
      r.leaves = compilation->FinalSolutions().size();
      if (compilation->BestSolution()) {
        r.names = *compilation->GetActuatorsList();
        r.price = compilation->BestSolution()->price;
      }
      return r;
    };
    // A limit that no number of leaves can exceed keeps the whole tree, and its best set is the
    // reference for the runs below.
    const Run whole = run(std::numeric_limits<std::size_t>::max());
    ASSERT_FALSE(whole.names.empty());
    // 0 starts dropping at once, 4 starts while the tree is growing, and the last is the class's
    // own limit.
    for (const std::size_t from : {std::size_t{0}, std::size_t{4}, SensorsCompilation::kLeavesBeforePruning}) {
      SCOPED_TRACE("dropping past " + std::to_string(from) + " leaves");
      const Run pruned = run(from);
      EXPECT_EQ(pruned.names, whole.names);
      // Compared exactly: the prices are small whole numbers, so their float sums don't depend on
      // the order of adding.
      EXPECT_EQ(pruned.price, whole.price);
      EXPECT_LE(pruned.leaves, whole.leaves);
      // Only a limit of 0 must give fewer leaves in each case; with a higher one a small tree may
      // never reach the point where dropping starts.
      if (from == 0) {
        EXPECT_LT(pruned.leaves, whole.leaves);
      }
    }
  }
}

// A and B each serve both loads for 20 and the controller costs nothing, so the sets tie. A later
// set has to be strictly cheaper to replace the first, which keeps the choice stable.
TEST_F(SensorsCompilationTest, EqualTotalsChooseTheFirstFinalSolution) {
  compilation->actuators.push_back(Module("A", 20, 2));
  compilation->actuators.push_back(Module("B", 20, 2));
  compilation->controllers.push_back(Controller("Ctrl", 0, 10));
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 2}});
  EXPECT_EQ(compilation->BestSolution(), compilation->FinalSolutions().front());
  EXPECT_EQ(*compilation->GetActuatorsList(), (std::vector<std::string>{"A", "Ctrl"}));
}

TEST_F(SensorsCompilationTest, RunsWithNothingToUseEndWithALogAndNoSolution) {
  testing_support::LogCapture log;
  // No connection counted.
  compilation->CalculateSolutions({});
  EXPECT_EQ(compilation->BestSolution(), nullptr);
  // With no solution the list is absent, not empty, so callers have to test it before reading the
  // names.
  EXPECT_FALSE(compilation->GetActuatorsList().has_value());
  // A type no module serves: no alternatives, no failure.
  compilation->actuators.push_back(Module("A", 20, 2));
  compilation->CalculateSolutions({{ConnectionType::DimmerShimOut, 3}});
  EXPECT_TRUE(compilation->Solutions().empty());
  EXPECT_EQ(compilation->BestSolution(), nullptr);
  // Modules that need a controller from a vendor without one: the set is priced without it.
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 3}});
  // The failed runs before this one leave nothing behind that blocks it: three loads get their two
  // A modules as usual.
  ASSERT_NE(compilation->BestSolution(), nullptr);
  EXPECT_TRUE(compilation->BestSolution()->controllers.empty());
  // A warning and not an error, because the set is still usable as a result.
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "needs a controller and the vendor has none"));
}

TEST_F(SensorsCompilationTest, TheMixedAlternativeStopsAfterItsModuleLimit) {
  testing_support::LogCapture log;
  // One channel per module makes the module count equal the load count, and noController keeps
  // controllers out of the test.
  compilation->actuators.push_back(Module("Tiny", 1, 1, 0, true));
  compilation->CalculateSolutions({{ConnectionType::LoadOut, 1500}});
  ASSERT_EQ(compilation->Solutions().size(), 2u);
  EXPECT_EQ(compilation->Solutions()[0]->actuators.size(), 1500u);
  // The limit applies to the mixed set only. It stops at kMaxMixedModules with an error, while the
  // single-model set above gets all of its 1500 modules.
  EXPECT_EQ(compilation->Solutions()[1]->actuators.size(), static_cast<std::size_t>(SensorsCompilation::kMaxMixedModules));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Its not ok "));
}

TEST_F(SensorsCompilationTest, FurnitureListenersCountByChannelAndType) {
  struct Case {
    const char* what;
    std::vector<int> channels;
    int expected;
  };
  // A channel number above 0 is shared by the lamps that carry it, 0 gives each lamp a channel of
  // its own, and -1 means not connected. In the mixed case 0 counts one, the two 2s count one, -1
  // none and 5 one, which makes 3.
  const Case cases[] = {{"a shared channel counts once", {3, 3}, 1},
                        {"channels of their own count each", {0, 0}, 2},
                        {"unconnected counts none", {-1, -1}, 0},
                        {"mixed", {0, 2, 2, -1, 5}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a scene and a component of its own, so no lamps or counts carry over.
    engine::World scene;
    auto* run = engine::SceneObject::Create("Compilation")->AddComponent<SensorsCompilation>();
    run->actuators.push_back(Module("A", 1, 8));
    run->controllers.push_back(Controller("C", 1, 8));
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    run->rootContainer = root;
    for (int channel : c.channels) {
      engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
      lamp->GetTransform().SetParent(&root->GetTransform(), false);
      lamp->AddComponent<FurnitureController>();
      auto* activator = lamp->AddComponent<DeviceActivator>();
      activator->SetChannelNumber(channel);
    }
    run->InitDevices();
    // Find gives null for a type that was never counted, which is how the unconnected case shows
    // up.
    const int* counted = run->Devices().Find(ConnectionType::LoadOut);
    EXPECT_EQ(counted ? *counted : 0, c.expected);
  }
}

TEST_F(SensorsCompilationTest, ASwitchActivatorCountsAsAStandardInputAndTheItemsPowerTypeWins) {
  engine::SceneObject* root = engine::SceneObject::Create("Root");
  compilation->rootContainer = root;
  compilation->actuators.push_back(Module("A", 1, 8, 8));
  compilation->controllers.push_back(Controller("C", 1, 8));
  Furniture dimmable;
  dimmable.powerType = ConnectionType::DimmerShimOut;
  // Places an item under the root on channel 0, so each one counts for itself. A null item means
  // that the furniture has no catalog model and the activator alone decides the type.
  const auto add = [root](const char* name, bool isSwitch, Furniture* item) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform().SetParent(&root->GetTransform(), false);
    o->AddComponent<FurnitureController>()->furnitureModel = item;
    if (isSwitch)
      o->AddComponent<SwtichActivator>()->SetChannelNumber(0);
    else
      o->AddComponent<DeviceActivator>()->SetChannelNumber(0);
  };
  add("Switch", true, nullptr);
  // Has the same activator as "Plain" below, but its item's power type moves it from LoadOut to
  // DimmerShimOut.
  add("Dimmed", false, &dimmable);
  add("Plain", false, nullptr);
  compilation->InitDevices();
  const auto& counts = compilation->Devices();
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(*counts.Find(ConnectionType::StandardInControllerDIN), 1);
  EXPECT_EQ(*counts.Find(ConnectionType::DimmerShimOut), 1);
  EXPECT_EQ(*counts.Find(ConnectionType::LoadOut), 1);
  // Run twice on the unchanged scene: the same counts and the same best price.
  const float first = compilation->BestSolution() ? compilation->BestSolution()->price : -1;
  // InitDevices starts its counts afresh. If it added to the earlier ones, the single load would
  // now count 2 and the price could rise with it.
  compilation->InitDevices();
  EXPECT_EQ(*compilation->Devices().Find(ConnectionType::LoadOut), 1);
  // -1 stands for "no solution", so the two runs must also agree on whether there is one.
  EXPECT_FLOAT_EQ(compilation->BestSolution() ? compilation->BestSolution()->price : -1, first);
}

TEST_F(SensorsCompilationTest, ThePanelSaysWhenNoSetServesTheProjectAndDropsTheEarlierList) {
  testing_support::LogCapture log;
  engine::SceneObject* object = engine::SceneObject::Create("SensorsCompilationPanel");
  auto* panel = object->AddComponent<SensorsCompilationPanel>();
  panel->_devicesNames = engine::SceneObject::Create("DevicesNames")->AddComponent<engine::ui::Text>();
  // An earlier result is put in first, so the test can tell replacing the text from adding to it.
  panel->_devicesNames->SetText("Модуль A\nСтоимость: 145\n");
  auto* controller = object->AddComponent<SensorsCompilationPanelController>();
  controller->_sensorsCompilationPanel = panel;
  // No catalog: the vendor has no modules, so there is no set.
  controller->CreateBestSoultion();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No solution"));
  // The whole text is compared, so the message must stand alone with its line break and nothing of
  // the old list may remain.
  EXPECT_EQ(panel->_devicesNames->GetText(), std::string(SensorsCompilationPanelController::kNoSolutionText) + "\n");
  // The text object has to stay active, or the message would be set but not shown.
  EXPECT_TRUE(panel->_devicesNames->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace DuduverudIzeriv
