#pragma once
// SensorsCompilation: which wired modules of one vendor, and how many, the project needs, and what
// they cost. It counts the connections the project needs per connection type (furniture driven by
// activators, and placed devices), knows the vendor's relay modules (actuators, with their channel
// groups) and controllers (with the number of modules each serves), grows a tree of candidate
// equipment sets one connection type after another and picks the cheapest complete set.
//
// A node of the tree holds only the modules of its own step; a complete set is a leaf with all its
// ancestors. Every module placed into a node is a copy of its template, so the templates keep no
// usage. Nothing is saved; solution numbers grow over the
// manager's life. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/InsertionOrderedMap.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "smarthome/model/SensorModel.h"

namespace DuduverudIzeriv {

namespace SensorModel {
class BaseSensor;
}

// One group of like channels of a module.
struct SensorsChanelType : engine::JsonRecord {
  std::int32_t amount = 0;
  std::int32_t usedAmount = 0;
  float power = 0;
  SensorModel::ConnectionType connectionType = SensorModel::ConnectionType::None;

  void Fields(engine::JsonFields& f) override;
};

// A named channel; kept for the record's form, nothing fills it.
struct SensorsChannel : engine::JsonRecord {
  std::string name;
  bool used = false;

  void Fields(engine::JsonFields& f) override;
};

class SensorControllerDevice;

// A relay module.
class Actuator : public engine::JsonRecord {
 public:
  std::int32_t id = 0;
  std::string name;
  float price = 0;
  std::vector<SensorsChanelType> channels;
  // Not set or read by the compilation; not written (a controller is no part of a module's copy).
  SensorControllerDevice* sensorControllerDevice = nullptr;
  bool noController = false;

  void Fields(engine::JsonFields& f) override;

  // The free channels of the first group serving `type`; 0 with an error logged when none serves.
  std::int32_t AmountOfChannelOfType(SensorModel::ConnectionType type) const;
  // Takes up to `amout` channels of the serving group; returns the devices that did not fit
  // (`amout` unchanged when no group serves the type).
  std::int32_t AddDevice(SensorModel::ConnectionType type, std::int32_t amout);
  // One more channel taken, without a limit check; nothing when no group serves.
  void AddDevice(SensorModel::ConnectionType type);

 private:
  const SensorsChanelType* Serving(SensorModel::ConnectionType type) const;
};

class SensorControllerDevice : public Actuator {
 public:
  std::int32_t maxAttachedDevice = 2;
  std::int32_t attachedDevice = 0;

  void Fields(engine::JsonFields& f) override;

  bool CanAttachDevice() const { return attachedDevice < maxAttachedDevice; }
  bool AttachDevice();
};

// One node of a solution tree. A node owns its sub-solutions; the parent pointer is a plain
// back-reference.
class SensorsSolution {
 public:
  std::vector<std::unique_ptr<Actuator>> actuators;
  std::vector<std::unique_ptr<SensorControllerDevice>> controllers;
  float price = 0;
  std::int32_t number = 0;
  SensorsSolution* parentSolution = nullptr;
  std::vector<std::unique_ptr<SensorsSolution>> subSolutions;

  // The first controller with a free slot, in this node then up the chain; null when none.
  SensorControllerDevice* GetFreeSensorsController();
  // This node's modules and controllers plus the ancestors' total, stored in `price` on the way.
  float GetTotalPrice();
  // Appends the parent, its parent and so on to the top.
  void FillParentsSolutions(std::vector<SensorsSolution*>& solutions) const;
};

class SensorsCompilation : public MonoSingleton<SensorsCompilation> {
 public:
  // The most modules the mixed alternative places for one connection type.
  static constexpr int kMaxMixedModules = 1001;
  // Past this many leaves, a tree keeps of the leaves that would grow alike (the same free channels
  // for the types still to come and the same free controller slots) only the cheapest, the first on
  // a tie: every later step gives them the same modules at the same price, so the best set is the
  // one the whole tree gives, and the tree grows with the types instead of by a power of them.
  static constexpr std::size_t kLeavesBeforePruning = 16;
  std::size_t leavesBeforePruning = kLeavesBeforePruning;

  std::vector<std::unique_ptr<Actuator>> actuators;
  std::vector<std::unique_ptr<SensorControllerDevice>> controllers;
  // The object under which furniture listeners are searched; unset: the whole world.
  engine::Handle<engine::SceneObject> rootContainer;

  SensorsCompilation() = default;
  // A copy keeps the templates (as copies of its own) and starts without a run.
  SensorsCompilation(const SensorsCompilation& other);
  SensorsCompilation& operator=(const SensorsCompilation&) = delete;

  static SensorsCompilation* inst() { return Instance(); }

  /* TEMPLATES */
  void InitActuatorsAndControllers();
  void InitActuatorsAndControllers(const std::string& vendor);
  void InitActuatorsAndControllers(const std::vector<SensorModel::BaseSensor*>& devices,
                                   const std::vector<SensorModel::BaseSensor*>& sensorCotrollers);
  static std::unique_ptr<Actuator> CreateActuator(SensorModel::BaseSensor& model);
  static std::unique_ptr<SensorControllerDevice> CreateController(SensorModel::BaseSensor& model);

  /* RUN */
  void InitDevices();
  void InitDevices(const std::string& vendor);
  void CalculateSolutions();
  void CalculateSolutions(const engine::InsertionOrderedMap<SensorModel::ConnectionType, int>& devices);
  void CreateSolution(SensorModel::ConnectionType type, int amount);
  void CalculateSolution(SensorModel::ConnectionType type, int amount, SensorsSolution* solution);
  void CalculateDevices(SensorModel::ConnectionType type, int amount, SensorsSolution* sensorsSolution);

  /* RESULT */
  // The names of the best set's modules and controllers, the best node's first, then each
  // ancestor's; none without a best solution.
  std::optional<std::vector<std::string>> GetActuatorsList() const;
  SensorsSolution* BestSolution() const { return _bestSolution; }
  const engine::InsertionOrderedMap<SensorModel::ConnectionType, int>& Devices() const { return _devices; }
  const std::vector<std::unique_ptr<SensorsSolution>>& Solutions() const { return _solutions; }
  const std::vector<SensorsSolution*>& FinalSolutions() const { return _finalSolutions; }
  const std::string& CurrentVendor() const { return _currentVendor; }
  void CurrentVendor(std::string vendor) { _currentVendor = std::move(vendor); }

 private:
  SensorsSolution* InitSolution(SensorsSolution* parent);
  Actuator* FindActuator(SensorModel::ConnectionType type, int left, const std::vector<Actuator*>& supported) const;
  void AddActuator(SensorsSolution& solution, const Actuator& model, SensorModel::ConnectionType type, int capacity,
                   int& left);
  void CountListeners();
  void CountPlacedSensors();
  void CollectFinalSolutions();
  void CalculateBestSolution();
  // The leaves of all trees, depth first.
  std::vector<SensorsSolution*> Leaves() const;
  // Drops the leaves another leaf grows alike at no higher price (see kLeavesBeforePruning), and
  // the nodes left without sub-solutions. `later`: the connection types of the steps to come.
  void PruneLeavesThatGrowAlike(const std::vector<SensorModel::ConnectionType>& later);

  std::vector<std::unique_ptr<SensorsSolution>> _solutions;
  engine::InsertionOrderedMap<SensorModel::ConnectionType, int> _devices;
  std::vector<int> _channels;
  std::vector<SensorsSolution*> _finalSolutions;
  std::string _currentVendor;
  SensorsSolution* _bestSolution = nullptr;
  int num = 0;
};

}  // namespace DuduverudIzeriv
