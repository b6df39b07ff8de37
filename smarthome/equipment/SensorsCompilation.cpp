/*
 * Works out the cheapest set of relay modules and controllers for the wired connections found in
 * the scene. Catalog models become templates, InitDevices counts the connections by type into
 * _devices, and CalculateSolutions takes one type after another and grows trees of alternatives in
 * _solutions. A node holds the modules added at one step, so a complete set is a leaf together
 * with all its parents. Leaves are compared by the price of that chain, and _bestSolution points
 * at the cheapest for GetActuatorsList to read. Templates must be in place before the trees are
 * grown, since every placed module is a copy of one.
 */
#include "smarthome/equipment/SensorsCompilation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <unordered_set>
#include <utility>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/SensorHub.h"
#include "smarthome/model/sensors/SensorsModelManager.h"

namespace DuduverudIzeriv {

namespace {

using SensorModel::ConnectionType;

std::string TypeName(ConnectionType type) {
  switch (type) {
    case ConnectionType::None: return "None";
    case ConnectionType::Wireless: return "Wireless";
    case ConnectionType::LoadOut: return "LoadOut";
    case ConnectionType::DigitalInControllerDIN: return "DigitalInControllerDIN";
    case ConnectionType::AnalogInControllerDIN: return "AnalogInControllerDIN";
    case ConnectionType::DigitalAnalogInControllerDIN: return "DigitalAnalogInControllerDIN";
    case ConnectionType::DigitalStandardInControllerDIN: return "DigitalStandardInControllerDIN";
    case ConnectionType::DigitalAnalogStandardInControllerDIN: return "DigitalAnalogStandardInControllerDIN";
    case ConnectionType::StandardInControllerDIN: return "StandardInControllerDIN";
    case ConnectionType::DimmerShimOut: return "DimmerShimOut";
    case ConnectionType::Valve: return "Valve";
    case ConnectionType::Motor: return "Motor";
  }
  // A value outside the listed ones is shown as its number, so a log line still tells which type
  // was met.
  return std::to_string(static_cast<int>(type));
}

// A deep copy of a module's record (what a write and read of it gives): the copy has its own
// channel usage; the controller pointer, which no record carries, starts empty. Made member by
// member, not through a text: every module a solution places is one.
template <class T>
std::unique_ptr<T> CopyOf(const T& model) {
  auto copy = std::make_unique<T>(model);
  copy->sensorControllerDevice = nullptr;
  return copy;
}

std::string PriceText(float value) {
  std::string text = std::to_string(value);
  // Zeros are cut only behind a decimal point: "12.500000" becomes "12.5" and "100.000000" becomes
  // "100", while a text without a point would lose digits that count, "100" turning into "1".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

/* RECORDS */

void SensorsChanelType::Fields(engine::JsonFields& f) {
  f("amount", amount);
  f("usedAmount", usedAmount);
  f("power", power);
  f("connectionType", connectionType);
}

void SensorsChannel::Fields(engine::JsonFields& f) {
  f("name", name);
  f("used", used);
}

void Actuator::Fields(engine::JsonFields& f) {
  f("id", id);
  f("name", name);
  f("price", price);
  f("channels", channels);
  f("noController", noController);
}

// The first group that CompareConnection accepts wins, and later groups that would also fit are
// not looked at. GrowthKey repeats this choice with the same argument order, so the two must
// change together.
const SensorsChanelType* Actuator::Serving(ConnectionType type) const {
  for (const SensorsChanelType& group : channels)
    if (SensorModel::CompareConnection(group.connectionType, type)) return &group;
  return nullptr;
}

// Free channels of the serving group alone. A device without such a group gives 0 and an error in
// the log, which CalculateDevices also causes for each template that does not fit the type.
std::int32_t Actuator::AmountOfChannelOfType(ConnectionType type) const {
  const SensorsChanelType* group = Serving(type);
  if (!group) {
    engine::Log::Error("no channel for type " + TypeName(type) + " on device " + name);
    return 0;
  }
  return group->amount - group->usedAmount;
}

// Takes as many connections as fit and returns those left over, so that a caller can hand the rest
// to the next module. With 4 channels of which 3 are used, asking for 5 fills the last one and
// returns 4. Without a serving group the whole amount comes back.
std::int32_t Actuator::AddDevice(ConnectionType type, std::int32_t amout) {
  auto* group = const_cast<SensorsChanelType*>(Serving(type));
  if (!group) return amout;
  const std::int32_t free = group->amount - group->usedAmount;
  if (free < amout) {
    group->usedAmount = group->amount;
    return amout - free;
  }
  group->usedAmount += amout;
  return 0;
}

void Actuator::AddDevice(ConnectionType type) {
  if (auto* group = const_cast<SensorsChanelType*>(Serving(type))) group->usedAmount += 1;
}

void SensorControllerDevice::Fields(engine::JsonFields& f) {
  // The base fields go first, so a controller's record also carries its id, name, price and
  // channels.
  Actuator::Fields(f);
  f("maxAttachedDevice", maxAttachedDevice);
  f("attachedDevice", attachedDevice);
}

bool SensorControllerDevice::AttachDevice() {
  if (!CanAttachDevice()) return false;
  ++attachedDevice;
  return true;
}

// Searches this node and then its parents, nearest first, because a module added in a lower node
// may hang on a controller placed at an earlier step. Null means that the whole chain has no free
// slot.
SensorControllerDevice* SensorsSolution::GetFreeSensorsController() {
  for (SensorsSolution* node = this; node; node = node->parentSolution)
    for (const auto& controller : node->controllers)
      if (controller->attachedDevice < controller->maxAttachedDevice) return controller.get();
  return nullptr;
}

// Sums the chain upwards: a leaf with 40 of its own under a top node of 100 gives 140.
// Sub-solutions are not included, as they are alternatives. Each node passed also gets its own
// total stored in price, which CalculateBestSolution logs afterwards.
float SensorsSolution::GetTotalPrice() {
  float total = 0;
  for (const auto& a : actuators) total += a->price;
  for (const auto& c : controllers) total += c->price;
  if (parentSolution) total += parentSolution->GetTotalPrice();
  price = total;
  return total;
}

// Appends the parents from the nearest to the top one, without this node and without clearing what
// the list already holds.
void SensorsSolution::FillParentsSolutions(std::vector<SensorsSolution*>& solutions) const {
  for (SensorsSolution* node = parentSolution; node; node = node->parentSolution) solutions.push_back(node);
}

/* TEMPLATES */

SensorsCompilation::SensorsCompilation(const SensorsCompilation& other)
    : MonoSingleton<SensorsCompilation>(other), rootContainer(other.rootContainer), _currentVendor(other._currentVendor) {
  // The templates are owned through unique_ptr and so have to be cloned. Solution trees and the
  // best solution are not carried over: their raw pointers refer to nodes that the other object
  // owns.
  for (const auto& a : other.actuators) actuators.push_back(CopyOf(*a));
  for (const auto& c : other.controllers) controllers.push_back(CopyOf(*c));
}

void SensorsCompilation::InitActuatorsAndControllers() {
  // Cleared before the checks, so a missing catalog or registry leaves no models at all rather
  // than those of an earlier vendor.
  actuators.clear();
  controllers.clear();
  FurnitureData* catalog = FurnitureData::inst();
  SensorsModelManager* registry = SensorsModelManager::Instance();
  if (!catalog || !registry) {
    engine::Log::Warning("[SensorsCompilation] no catalog or sensors registry: no equipment models");
    return;
  }
  for (Furniture* item : catalog->GetAllSensors()) {
    if (!item) continue;
    // An empty vendor lets every manufacturer through.
    if (!_currentVendor.empty() && item->Factory() != _currentVendor) continue;
    SensorModel::BaseSensor* model = registry->GetBaseSensor(item->name);
    if (!model || model->sensorGroup.sensorGroupType != SensorModel::SensorGroupType::ControllersDYN) continue;
    // Has to come before the template is made, because CreateActuator and CreateController copy
    // the price out of the model.
    model->price = item->price;
    const SensorModel::SensorType type = model->GetSensorType();
    if (type == SensorModel::SensorType::Relay)
      actuators.push_back(CreateActuator(*model));
    else if (type == SensorModel::SensorType::Hub)
      controllers.push_back(CreateController(*model));
  }
}

void SensorsCompilation::InitActuatorsAndControllers(const std::string& vendor) {
  _currentVendor = vendor;
  InitActuatorsAndControllers();
}

// Builds the templates straight from the given models, without the vendor and group filters of the
// catalog path and with the prices the models already hold. Null entries are skipped.
void SensorsCompilation::InitActuatorsAndControllers(const std::vector<SensorModel::BaseSensor*>& devices,
                                                     const std::vector<SensorModel::BaseSensor*>& sensorCotrollers) {
  actuators.clear();
  controllers.clear();
  for (SensorModel::BaseSensor* model : devices)
    if (model) actuators.push_back(CreateActuator(*model));
  for (SensorModel::BaseSensor* model : sensorCotrollers)
    if (model) controllers.push_back(CreateController(*model));
}

std::unique_ptr<Actuator> SensorsCompilation::CreateActuator(SensorModel::BaseSensor& model) {
  auto actuator = std::make_unique<Actuator>();
  actuator->name = model.name;
  actuator->price = static_cast<float>(model.price);
  for (SensorModel::SensorParam* param : model.GetSensorParams()) {
    // A parameter counts as a channel only if it is observable, visible and editable, all three at
    // once.
    if (!param || !param->observable || !param->visibleView || !param->editable) continue;
    SensorsChanelType* group = nullptr;
    // Channels are grouped by connection type and power together. Four parameters of one type with
    // power 10 and two with power 16 give two groups, with amounts 4 and 2.
    for (SensorsChanelType& g : actuator->channels)
      if (g.connectionType == param->connectionType && g.power == param->maxPower) {
        group = &g;
        break;
      }
    if (!group) group = &actuator->channels.emplace_back();
    group->connectionType = param->connectionType;
    group->power = param->maxPower;
    group->amount += 1;
  }
  return actuator;
}

std::unique_ptr<SensorControllerDevice> SensorsCompilation::CreateController(SensorModel::BaseSensor& model) {
  auto controller = std::make_unique<SensorControllerDevice>();
  controller->name = model.name;
  controller->price = static_cast<float>(model.price);
  // A model that is not a SensorHub keeps the default number of slots.
  if (auto* hub = dynamic_cast<SensorModel::SensorHub*>(&model)) controller->maxAttachedDevice = hub->maxAttachedSensors;
  return controller;
}

/* COUNTING */

void SensorsCompilation::CountListeners() {
  std::vector<ISensorListener*> listeners;
  // With a root container only its subtree is counted, and an inactive root gives no listeners;
  // the search does not fall back to the whole world then.
  if (engine::SceneObject* root = rootContainer.Get()) {
    if (root->ActiveInHierarchy()) listeners = root->GetComponentsInChildren<ISensorListener>(false);
  } else if (engine::World* world = engine::World::CurrentOrNull()) {
    listeners = world->FindObjectsOfType<ISensorListener>(false);
  }
  for (ISensorListener* listener : listeners) {
    if (!listener) continue;
    engine::SceneObject* roomObject = listener->AssignedRoomObject();
    if (!roomObject) continue;
    FurnitureController* furniture = roomObject->GetComponent<FurnitureController>();
    if (!furniture) continue;
    IActivator* activator = roomObject->GetComponentInChildren<IActivator>(false);
    if (!activator) {
      // Nothing drives the object: it needs no wired connection.
      engine::Log::Info("[SensorsCompilation] " + roomObject->GetName() + " has no activator and is not counted");
      continue;
    }
    ConnectionType type = furniture->furnitureModel ? furniture->furnitureModel->powerType : ConnectionType::None;
    // Furniture without a power type of its own is classed by what drives it: a switch activator
    // asks for a standard input, any other for a load output.
    if (type == ConnectionType::None)
      type = dynamic_cast<SwtichActivator*>(activator) ? ConnectionType::StandardInControllerDIN : ConnectionType::LoadOut;
    const int channel = activator->GetChannelNumber();
    if (channel < 0) continue;
    // Objects on one positive channel share a single connection, channel 0 means no sharing, and a
    // negative one is not counted. Channels 3, 3, 0, 0 and -1 thus give three connections.
    // _channels is common to all types, so a shared channel counts under the type of the first
    // listener met.
    if (channel > 0) {
      if (std::find(_channels.begin(), _channels.end(), channel) != _channels.end()) continue;
      _channels.push_back(channel);
    }
    _devices[type] += 1;
  }
}

void SensorsCompilation::CountPlacedSensors() {
  SensorsManager* manager = SensorsManager::inst();
  SensorsModelManager* registry = SensorsModelManager::Instance();
  if (!manager || !registry) return;
  for (SensorController* sensor : manager->AllSensors()) {
    if (!sensor || !sensor->sensorModel()) continue;
    const std::string& name = sensor->sensorModel()->name;
    const auto sameName = [&name](const auto& module) { return module->name == name; };
    // Placed modules that are templates themselves are the equipment being chosen, not something
    // to connect. The group test below also leaves out ControllersDYN devices that are not among
    // the templates, such as those of another vendor.
    if (std::any_of(actuators.begin(), actuators.end(), sameName) ||
        std::any_of(controllers.begin(), controllers.end(), sameName))
      continue;
    SensorModel::BaseSensor* model = registry->GetBaseSensor(name);
    if (!model || model->sensorGroup.sensorGroupType == SensorModel::SensorGroupType::ControllersDYN) continue;
    const ConnectionType type = sensor->sensorModel()->connectionType;
    if (int* count = _devices.Find(type))
      *count += model->connectionsAmount;
    else
      _devices[type] = 1;
  }
}

void SensorsCompilation::InitDevices() {
  // Models are loaded only if one of the lists is empty, so templates set up earlier stay in use.
  if (actuators.empty() || controllers.empty()) InitActuatorsAndControllers();
  // Counting adds to what is already there, and _channels remembers the channels seen, so both
  // must be emptied before each count.
  _devices.clear();
  _channels.clear();
  CountListeners();
  CountPlacedSensors();
  // Frees the old trees. _finalSolutions and _bestSolution hold raw pointers into them and have to
  // be reset at the same time.
  _solutions.clear();
  _finalSolutions.clear();
  _bestSolution = nullptr;
  for (const auto& [type, count] : _devices) engine::Log::Info(TypeName(type) + " " + std::to_string(count));
  CalculateSolutions();
}

void SensorsCompilation::InitDevices(const std::string& vendor) {
  _currentVendor = vendor;
  InitDevices();
}

/* TREES */

void SensorsCompilation::CalculateSolutions() {
  std::vector<ConnectionType> types;
  for (const auto& [type, count] : _devices) types.push_back(type);
  std::size_t step = 0;
  for (const auto& [type, count] : _devices) {
    CreateSolution(type, count);
    ++step;
    // The number of leaves can multiply with every type, hence the thinning between steps. After
    // the last type it is not needed, since CalculateBestSolution picks the cheapest leaf anyway.
    // Here step is the number of types done, so the slice starting at it holds just those still to
    // come.
    if (step < types.size() && Leaves().size() > leavesBeforePruning)
      PruneLeavesThatGrowAlike(std::vector<ConnectionType>(types.begin() + static_cast<std::ptrdiff_t>(step), types.end()));
  }
  CollectFinalSolutions();
  CalculateBestSolution();
}

// Walks depth first and in order of creation, which decides the winner among equal prices later. A
// top-level node without sub-solutions is a leaf too.
std::vector<SensorsSolution*> SensorsCompilation::Leaves() const {
  std::vector<SensorsSolution*> leaves;
  const auto descend = [&leaves](auto&& self, SensorsSolution* node) -> void {
    if (node->subSolutions.empty()) {
      leaves.push_back(node);
      return;
    }
    for (const auto& sub : node->subSolutions) self(self, sub.get());
  };
  for (const auto& top : _solutions) descend(descend, top.get());
  return leaves;
}

namespace {

// What decides how a leaf grows in the steps to come: along its chain, top first (the order in
// which a step's connections are taken), each module's first group serving each later type with
// its free channels (modules serving none of them take nothing more), then the free controller
// slots of the chain (a new controller is added only when none is free).
std::vector<int> GrowthKey(const SensorsSolution& leaf, const std::vector<ConnectionType>& later) {
  std::vector<const SensorsSolution*> chain;
  for (const SensorsSolution* node = &leaf; node; node = node->parentSolution) chain.push_back(node);
  std::vector<int> key;
  int freeSlots = 0;
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    for (const auto& module : (*node)->actuators) {
      std::vector<int> served;
      bool servesAny = false;
      for (const ConnectionType type : later) {
        // The group's index is part of the key because one group may serve two types. With two
        // later types, 0,2,0,2 means two free channels shared by both, while 0,2,1,2 means two for
        // each. A module that serves only the first type, with one channel free, adds 0,1,-1,0.
        int group = -1;
        for (std::size_t g = 0; g < module->channels.size(); ++g)
          if (SensorModel::CompareConnection(module->channels[g].connectionType, type)) {
            group = static_cast<int>(g);
            break;
          }
        served.push_back(group);
        served.push_back(group < 0 ? 0 : module->channels[group].amount - module->channels[group].usedAmount);
        servesAny = servesAny || group >= 0;
      }
      if (servesAny) key.insert(key.end(), served.begin(), served.end());
    }
    for (const auto& controller : (*node)->controllers)
      freeSlots += std::max(controller->maxAttachedDevice - controller->attachedDevice, 0);
  }
  key.push_back(freeSlots);
  return key;
}

}  // namespace

// Leaves with equal keys will need the same additions from here on, so the dearer one can never
// become the cheapest and is dropped. At equal prices the leaf met first stays.
void SensorsCompilation::PruneLeavesThatGrowAlike(const std::vector<ConnectionType>& later) {
  std::map<std::vector<int>, std::pair<SensorsSolution*, float>> kept;
  for (SensorsSolution* leaf : Leaves()) {
    const float total = leaf->GetTotalPrice();
    auto [it, added] = kept.try_emplace(GrowthKey(*leaf, later), leaf, total);
    if (!added && total < it->second.second) it->second = {leaf, total};
  }
  std::unordered_set<const SensorsSolution*> keep;
  for (const auto& [key, leaf] : kept) keep.insert(leaf.first);
  // A node keeps the sub-solutions that keep something; an inner node left with none is dropped too.
  const auto prune = [&keep](auto&& self, SensorsSolution& node) -> bool {
    // This test has to come before the erasing: a node that was a leaf is judged by the keep set,
    // whereas one emptied by the erasing is an inner node and goes.
    if (node.subSolutions.empty()) return keep.count(&node) > 0;
    std::erase_if(node.subSolutions, [&](const std::unique_ptr<SensorsSolution>& sub) { return !self(self, *sub); });
    return !node.subSolutions.empty();
  };
  std::erase_if(_solutions, [&](const std::unique_ptr<SensorsSolution>& top) { return !prune(prune, *top); });
}

// Takes ready counts in place of a scene count. Trees already in _solutions are not cleared but
// grown further, so a fresh calculation needs them empty beforehand.
void SensorsCompilation::CalculateSolutions(const engine::InsertionOrderedMap<ConnectionType, int>& devices) {
  _devices = devices;
  CalculateSolutions();
}

void SensorsCompilation::CreateSolution(ConnectionType type, int amount) {
  // Still empty also when no module served the earlier types; the present type then starts the top
  // level.
  if (_solutions.empty()) {
    CalculateSolution(type, amount, nullptr);
    return;
  }
  // The list grows only when it was empty, so the top-level solutions are fixed here.
  const std::size_t n = _solutions.size();
  for (std::size_t i = 0; i < n; ++i) CalculateSolution(type, amount, _solutions[i].get());
}

// Uses up free channels from the top of the tree downwards before any module is added. If 5
// connections arrive and this node has 2 free channels, each sub-solution is offered the same 3,
// since they are alternatives and do not share the work. If nothing remains, the nodes below are
// left as they are and no new ones arise.
void SensorsCompilation::CalculateSolution(ConnectionType type, int amount, SensorsSolution* solution) {
  if (!solution) {
    CalculateDevices(type, amount, nullptr);
    return;
  }
  int remaining = amount;
  for (const auto& actuator : solution->actuators) remaining = actuator->AddDevice(type, remaining);
  if (remaining < 1) return;
  if (!solution->subSolutions.empty()) {
    const std::size_t n = solution->subSolutions.size();
    for (std::size_t i = 0; i < n; ++i) CalculateSolution(type, remaining, solution->subSolutions[i].get());
    return;
  }
  CalculateDevices(type, remaining, solution);
}

// Adds one alternative per model that serves the type, built from that model alone, and then one
// that mixes models. For 10 connections and models of 8 and 4 channels these are 8+8, 4+4+4 and
// 8+4. If no model serves the type, the tree stays unchanged and the shortage is only logged.
void SensorsCompilation::CalculateDevices(ConnectionType type, int amount, SensorsSolution* sensorsSolution) {
  std::vector<Actuator*> supported;
  std::vector<int> capacity;
  for (const auto& model : actuators) {
    const int n = model->AmountOfChannelOfType(type);
    if (n > 0) {
      supported.push_back(model.get());
      capacity.push_back(n);
    }
  }
  if (supported.empty()) {
    engine::Log::Error("[SensorsCompilation] no module serves " + TypeName(type) + ": " + std::to_string(amount) +
                       " connections stay without equipment");
    return;
  }
  for (std::size_t i = 0; i < supported.size(); ++i) {
    SensorsSolution* solution = InitSolution(sensorsSolution);
    int left = amount;
    // Division rounded up: 10 connections on modules of 4 need (10 + 3) / 4 = 3 copies, the last
    // carrying 2.
    const int copies = (amount + capacity[i] - 1) / capacity[i];
    for (int k = 0; k < copies; ++k) AddActuator(*solution, *supported[i], type, capacity[i], left);
  }
  if (amount < 1) return;
  SensorsSolution* mixed = InitSolution(sensorsSolution);
  int left = amount;
  int placed = 0;
  while (left >= 1) {
    // Limits the size of a mixed set; on reaching it, the node keeps the modules placed so far.
    if (placed >= kMaxMixedModules) {
      engine::Log::Error("Its not ok ");
      break;
    }
    Actuator* model = FindActuator(type, left, supported);
    if (!model) break;
    // capacity runs parallel to supported, so the position of the chosen model gives its channel
    // count.
    const auto at = static_cast<std::size_t>(std::find(supported.begin(), supported.end(), model) - supported.begin());
    AddActuator(*mixed, *model, type, capacity[at], left);
    ++placed;
  }
}

// The parent, or _solutions for a top-level node, owns the new node. Moving the unique_ptr does
// not move the node itself, so the returned pointer and the parentSolution links stay valid while
// the lists grow. Only top-level nodes receive a number.
SensorsSolution* SensorsCompilation::InitSolution(SensorsSolution* parent) {
  auto solution = std::make_unique<SensorsSolution>();
  SensorsSolution* raw = solution.get();
  if (parent) {
    raw->parentSolution = parent;
    parent->subSolutions.push_back(std::move(solution));
  } else {
    ++num;
    raw->number = num;
    _solutions.push_back(std::move(solution));
  }
  return raw;
}

// Chooses the model whose capacity is closest to what is left, above or below. With 8 and 4
// channels, 10 left picks 8 and the remaining 2 picks 4; with 6 left both differ by 2 and the
// earlier model wins.
Actuator* SensorsCompilation::FindActuator(ConnectionType type, int left, const std::vector<Actuator*>& supported) const {
  Actuator* best = nullptr;
  int bestDifference = std::numeric_limits<int>::max();
  for (Actuator* model : supported) {
    const int difference = std::abs(left - model->AmountOfChannelOfType(type));
    if (difference < bestDifference) {
      best = model;
      bestDifference = difference;
    }
  }
  return best;
}

void SensorsCompilation::AddActuator(SensorsSolution& solution, const Actuator& model, ConnectionType type, int capacity,
                                     int& left) {
  // The template itself is never filled, so its free channels remain the full capacity for every
  // later calculation.
  std::unique_ptr<Actuator> copy = CopyOf(model);
  copy->AddDevice(type, std::min(left, capacity));
  left = std::max(left - capacity, 0);
  const bool noController = copy->noController;
  solution.actuators.push_back(std::move(copy));
  engine::Log::Info("AddActuator " + model.name + " " + std::to_string(left));
  if (noController) return;
  // A free slot anywhere in the chain is used before a controller is added, as each further one
  // raises the price of the solution.
  if (SensorControllerDevice* free = solution.GetFreeSensorsController()) {
    free->attachedDevice += 1;
    return;
  }
  if (controllers.empty()) {
    engine::Log::Warning("[SensorsCompilation] " + model.name + " needs a controller and the vendor has none");
    return;
  }
  // New controllers are copies of the first template; the others are not compared. The one added
  // belongs to this node and can also serve modules of its sub-solutions.
  std::unique_ptr<SensorControllerDevice> controller = CopyOf(*controllers.front());
  controller->AttachDevice();
  solution.controllers.push_back(std::move(controller));
}

/* RESULT */

void SensorsCompilation::CollectFinalSolutions() {
  // Gathered again from the trees: a node that has grown sub-solutions since is no longer final.
  // Each node has one parent, so the walk meets every leaf once.
  _finalSolutions = Leaves();
}

void SensorsCompilation::CalculateBestSolution() {
  SensorsSolution* best = nullptr;
  float lowest = std::numeric_limits<float>::max();
  for (SensorsSolution* solution : _finalSolutions) {
    const float total = solution->GetTotalPrice();
    // Strictly lower, so the earliest leaf wins a tie. Without any leaf the best solution becomes
    // null.
    if (total < lowest) {
      lowest = total;
      best = solution;
    }
  }
  _bestSolution = best;
  if (!best) return;
  // The log names the solution by the number of its top node, then lists only the modules of the
  // leaf itself, while the price covers the whole chain.
  SensorsSolution* top = best;
  while (top->parentSolution) top = top->parentSolution;
  engine::Log::Info("bestSolution " + std::to_string(top->number) + " " + PriceText(best->price));
  for (const auto& a : best->actuators) engine::Log::Info(a->name);
  for (const auto& c : best->controllers) engine::Log::Info(c->name);
}

// Lists the names from the leaf up to the top node, one entry per placed module, so three copies
// give the same name three times. No value means that there is no best solution, which differs
// from an empty list.
std::optional<std::vector<std::string>> SensorsCompilation::GetActuatorsList() const {
  if (!_bestSolution) return std::nullopt;
  std::vector<std::string> names;
  for (const SensorsSolution* node = _bestSolution; node; node = node->parentSolution) {
    for (const auto& a : node->actuators) names.push_back(a->name);
    for (const auto& c : node->controllers) names.push_back(c->name);
  }
  return names;
}

}  // namespace DuduverudIzeriv
