#pragma once
// SensorController: the scene component of a placed smart-home device, on the device's badge
// object. It owns the device's own model copy, joins it to the badge and passes every parameter
// change on: to the general listeners, to the devices linked to the parameter (under their
// conditions and time windows), to the kind's badge and to the object listeners of the parameter.
// It writes the device's part of the project record and is rebuilt from it (Deserialize, then the
// sensors manager's restore). SensorParamController is the extra badge that shows one parameter
// of a device on a listening object.
//
// Propagation is synchronous and re-entrant; a parameter already being passed on is not passed
// on again inside its own change (a cycle of links ends there), and a link that would close a
// cycle is refused. Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InsertionOrderedMap.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/DestroyCount.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "smarthome/devices/ComponentCast.h"
#include "engine/tasks/Task.h"
#include "smarthome/model/SensorRecords.h"
#include "smarthome/model/sensors/BaseSensor.h"
#include "smarthome/model/sensors/SensorListeners.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class FurnitureController;
class HubSensorController;
class RGBSensorView;
class SensorController;
class SensorParamController;
class SensorView;

// The parameter selected in the sensor menu; listeners added or removed without a parameter go
// to this one when it is set. The menu writes it.
struct SensorMenuSelection {
  static inline SensorModel::SensorParam* CurrentParam = nullptr;
};

// The device-request client: one GET of an address to a real device, as a frame-driven task that
// tells `done` the error text (empty on success). The planner hands its own client
// (SmartHomeDeviceClient); without one nothing is sent.
class ISmartHomeDeviceClient {
 public:
  virtual ~ISmartHomeDeviceClient() = default;
  virtual engine::Task Get(std::string url, std::function<void(const std::string& error)> done) = 0;
};

// A listener held by a device: the interface and, when it is a scene component, a handle that
// tells whether it is still there.
template <class T>
struct HeldListener {
  T* listener = nullptr;
  engine::Handle<engine::Component> alive;
  bool component = false;
  const engine::SceneObject* object = nullptr;  // the component's object, compared only

  HeldListener() = default;
  explicit HeldListener(T* l) : HeldListener(l, InterfaceComponent(l)) {}
  // The handle is made in place: one made and assigned is counted, copied and dropped again.
  HeldListener(T* l, engine::Component* c)
      : listener(l), alive(c), component(c != nullptr), object(c ? &c->GetSceneObject() : nullptr) {}
  T* Get() const { return (!component || alive.Exists()) ? listener : nullptr; }
};

// One device link of a parameter, kept by the placed sensor: the linked device and the index of
// its parameter that follows (-1 for all of them). Not written: the record's counterpart is an
// entry of sensorToSensorParamSerializeData.
struct ParamToParamListener {
  int ParamIndex = -1;
  HeldListener<ISensorToSensorListener> SensorController;
  // The linked device as a device component, when it is one (it takes a change without a call
  // through the listener interface); null for any other listener.
  DuduverudIzeriv::SensorController* device = nullptr;

  ParamToParamListener() = default;
  // Made in its list's place: a held handle copied is counted twice.
  ParamToParamListener(int paramIndex, ISensorToSensorListener* listener, engine::Component* component,
                       DuduverudIzeriv::SensorController* asDevice)
      : ParamIndex(paramIndex), SensorController(listener, component), device(asDevice) {}
};

class SensorController : public engine::Component,
                         public IObjectToSensorListener,
                         public ISensorToSensorListener,
                         private SensorModel::IParamChangeOwner {
 public:
  SensorController();
  ~SensorController() override;
  // A copy of a template starts without a model, listeners or links.
  SensorController(const SensorController& other);

  static inline ISmartHomeDeviceClient* deviceClient = nullptr;

  /* MODEL AND BADGE */
  SensorModel::BaseSensor* sensorModel() const { return model_.get(); }
  // The model as a hub shares it: a hub's list keeps an attached device's model alive.
  const std::shared_ptr<SensorModel::BaseSensor>& SharedModel() const { return model_; }
  SensorView* View() const;
  HubSensorController* Hub = nullptr;  // written by the sensors manager
  bool Loaded = false;
  SesnorSerializeData& GetSesnorSerializeData() { return serializeData_; }
  bool HasSerializeData() const { return hasSerializeData_; }
  engine::SceneObject* AttachedGo() const { return _attachedGo.Get(); }
  void AttachedGo(engine::SceneObject* object) { _attachedGo = object; }

  // Takes the model (the controller owns it from here).
  virtual void SetModel(std::unique_ptr<SensorModel::BaseSensor> model);
  virtual void SetView(SensorView* view);
  virtual bool IsControlSensor() { return false; }
  virtual void ChangeState(SensorModel::SensorParam* param, bool state);
  virtual void ChangeColor(const engine::Color& color) { (void)color; }
  virtual SesnorSerializeData GetSerializeData();
  virtual void AttachToRoomObject(engine::SceneObject* object) { (void)object; }

  /* IDENTITY (ISensorListener) */
  std::string GetName() override;
  std::string GetId() override;
  engine::SceneObject* AssignedRoomObject() override;
  ListenerType GetListenerType() override { return ListenerType::Sensor; }
  std::string GetSensorTag() const { return model_ ? model_->hubTag : std::string(); }

  /* OBJECT LISTENERS */
  void AddListener(IObjectToSensorListener* listener);
  void AddListener(IObjectToSensorListener* listener, const std::string& paramName, bool isLoadedFromJson);
  void AddListener(IObjectToSensorListener* listener, SensorModel::SensorParam* param, bool isLoadedFromJson);
  void AddOwnerLisnteners(const std::vector<IObjectToSensorListener*>& more);
  // AddListener of each, room made for them all at once.
  void AddListeners(const std::vector<IObjectToSensorListener*>& more, const std::string& paramName,
                    bool isLoadedFromJson);
  void RemoveListener(IObjectToSensorListener* listener);
  // Row `index` of the listeners panel for the parameter: below the number of its object listeners
  // the object listener of that row, else link index − that number. An empty name: entry `index`
  // of the general listeners.
  void RemoveListenerByIndex(const std::string& paramName, int index);
  void RemoveFurnitureOrSensorListener(ISensorListener* listener);
  // Drops every listener on the object and every listener that has gone, from all lists, with
  // their extra badges; each dropped parameter entry counts down that parameter's listeners.
  void ForgetObject(const engine::SceneObject* object);
  std::vector<ISensorListener*> GetParamListeners(const std::string& paramName);
  std::vector<ISensorListener*> GetAllListeners();
  std::vector<IObjectToSensorListener*> Listeners() const;

  /* DEVICE LINKS */
  // To the parameter selected in the sensor menu.
  bool AddSensorToSensorLisntener(ISensorToSensorListener* listener, int paramIndex);
  bool AddSensorToSensorLisntener(ISensorToSensorListener* listener, int paramIndex, const std::string& paramName);
  // False when refused: no parameter, or the link would close a cycle of devices.
  bool AddSensorToSensorLisntener(ISensorToSensorListener* listener, int paramIndex, SensorModel::SensorParam* param);
  void RemoveSensorListener(ISensorToSensorListener* listener);
  void OnAttachedToSensorParam(SensorModel::SensorParam* param) override;
  void OnRemovedFromSensorParam(SensorModel::SensorParam* param) override;
  SensorController* CheckConnection(SensorModel::ConnectionType type);
  void OnAssignParamChanged(const SensorModel::SensorValue& value, SensorModel::SensorValueType type, int paramIndex,
                            const SensorModel::SensorValue& targetValue) final;
  TimeCondition* GetTimeCondition(const std::string& key) override;
  // The devices linked to this device's parameters, each once, in link order.
  std::vector<SensorController*> LinkedDevices();

  /* PARAMETERS */
  std::vector<SensorModel::SensorParam*> GetParams();
  SensorModel::SensorParam* GetSensorParamByName(const std::string& name);
  SensorModel::SensorParam* GetSensorParamByListener(IObjectToSensorListener* listener);
  SensorModel::SensorParam* GetSensorParamBySensorListener(ISensorToSensorListener* listener);
  int GetSensorParamIndexByListener(IObjectToSensorListener* listener);
  std::string GetSensorParamNameByListener(IObjectToSensorListener* listener);
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override;
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam* param) override;
  void ChangeModelParam(SensorModel::SensorParam* param, const SensorModel::SensorValue& value);
  void SetParam(const std::string& name, const SensorModel::SensorValue& value);
  void UpdateParam(const std::string& paramName, SensorModel::SensorValueType type, const SensorModel::SensorValue& value,
                   const std::string& targetParamName, const SensorModel::SensorValue& targetValue) override;
  void OnAttachActionToParam(const std::string& objectName, SensorModel::SensorParam* param);

  /* CONDITIONS */
  void AddCondition(const std::string& key, SensorModel::SensorPredicates predicate, const std::string& paramName,
                    float paramValue, float predicateValue) override;
  // The same, keeping the listener id and the parameter the key was made from.
  void AddCondition(const std::string& listenerId, const std::string& paramToListen,
                    SensorModel::SensorPredicates predicate, const std::string& paramName, float paramValue,
                    float predicateValue);
  ListenerCondition* GetCondition(const std::string& key) override;
  void RemoveCondition(const std::string& key);
  static std::string ConditionKey(const std::string& listenerId, const std::string& paramName) {
    return listenerId + "_" + paramName;
  }

  /* LISTENER SIDE (the base gives these no behaviour) */
  void OnValueChanged(float value) override { (void)value; }
  void OnParamChanged(SensorModel::SensorParam* param) final;
  void OnStateChanaged(bool state) override { (void)state; }
  void OnColorChanged(const engine::Color& color) override { (void)color; }

  /* BADGES */
  void SetActiveView(bool active);
  bool IsViewActive() const;
  const std::vector<SensorParamController*>& GetAttachedParams() const { return attachedParamsControllers; }
  SensorParamController* GetAttachedParamView(engine::Transform* transform);
  bool HaveAttachedParamView(engine::Transform* transform) { return GetAttachedParamView(transform) != nullptr; }

  /* DEVICE REQUESTS (only on an explicit press) */
  void MakeHttpReques(SensorModel::SensorParam* param,
                      const std::vector<std::pair<std::string, std::string>>* additionalParams, bool useParamValue);
  // A task for the caller to start: after `delay` seconds of scaled game time, MakeHttpReques with
  // the same arguments (the parameter is looked up again by name then; gone, nothing is sent).
  engine::Task MakeDelayHttpRequest(float delay, SensorModel::SensorParam* param,
                                    std::vector<std::pair<std::string, std::string>> additionalParams,
                                    bool useParamValue);

  /* RECORDS */
  std::string Serialize() const { return model_ ? model_->Serialize() : std::string(); }
  // Rebuilds a device onto the furniture from its record; null when nothing results.
  static SensorController* Deserialize(const SesnorSerializeData& record, FurnitureController& furniture);
  // Each parameter's owner becomes this device's id (also after the restore gave the furniture
  // its saved id).
  void StampOwnerIds();

  engine::Event<> onAddListener;
  engine::Event<SensorModel::SensorParam&> onAttachToParam;

 protected:
  virtual void DeserializeFromJson(const SesnorSerializeData& record);
  void OnDestroy() override;
  void PublishUpdateParam(SensorModel::SensorParam* param);
  void SetViewParams();
  // Passes a change of the model's parameter on: the base passing on, the badge update, the
  // object listeners.
  void PassOn(SensorModel::SensorParam& param);
  // Makes this device its model's change owner: every parameter change of the model comes to
  // PassOn by one plain call while the device is there and its destroy has not begun. The kinds
  // that pass changes on call it from SetModel.
  void PassOnModelChanges();
  virtual void UpdateBadge(SensorModel::SensorParam& param) { (void)param; }
  std::optional<ListenerCondition> ApplyConditionForParam(const std::string& listenerId, const std::string& paramName,
                                                          const SensorModel::SensorValue& value);

  // What passing a change on reads comes first, together, in the order it is read (a change
  // down a chain of devices reads it from each of them in turn).
 private:
  // The parameters being passed on now, innermost last (a change that comes back to the device
  // nests them); the first two are kept in place, so the usual change touches no other memory.
  class Passing {
   public:
    bool Contains(const SensorModel::SensorParam* param) const {
      for (std::size_t i = 0; i < size_ && i < kNear; ++i)
        if (near_[i] == param) return true;
      return size_ > kNear && std::find(far_.begin(), far_.end(), param) != far_.end();
    }
    void Push(const SensorModel::SensorParam* param) {
      if (size_ < kNear) near_[size_] = param;
      else far_.push_back(param);
      ++size_;
    }
    void Pop() {
      if (--size_ >= kNear) far_.pop_back();
    }
    std::size_t size() const { return size_; }

   private:
    static constexpr std::size_t kNear = 2;
    std::size_t size_ = 0;
    const SensorModel::SensorParam* near_[kNear] = {};
    std::vector<const SensorModel::SensorParam*> far_;
  };
  std::shared_ptr<SensorModel::BaseSensor> model_;
  std::uint64_t heldAliveAt_ = 0;  // engine::DestroyCount() + 1 when all were found there
  Passing passing_;

 protected:
  std::vector<HeldListener<IObjectToSensorListener>> listeners;
  engine::InsertionOrderedMap<std::string, std::vector<ParamToParamListener>> paramToParamListeners;
  engine::InsertionOrderedMap<std::string, ListenerCondition> conditions;
  engine::InsertionOrderedMap<std::string, TimeCondition> timeConditions;
  engine::InsertionOrderedMap<std::string, std::vector<HeldListener<IObjectToSensorListener>>> paramListeners;

 private:
  struct LinkCall {
    ISensorToSensorListener* listener;
    SensorController* device;  // the listener as a device, or null
    int paramIndex;
  };
  std::vector<std::vector<IObjectToSensorListener*>> scratch_;
  std::vector<std::vector<LinkCall>> linkScratch_;

 protected:
  std::vector<SensorParamController*> attachedParamsControllers;
  std::vector<AvailableParam> _availableParams;
  std::vector<SensorModel::SensorParam*> _paramsAttachedTo;
  engine::Handle<engine::SceneObject> _attachedGo;

 private:
  void DestroyAttachedParamView(const std::string& paramName, engine::Transform* transform);
  // Whether this device can be reached from `from` along device links (a link from here to
  // `from` would then close a cycle).
  bool ReachableFrom(SensorController* from);
  // The devices that link to this one now (the recorded ones whose links are still there).
  std::vector<SensorController*> Drivers() const;
  // Whether one of this device's links leads to `device`.
  bool Drives(const SensorController* device) const;
  // Every device that linked to this one, recorded at the link (a link gone since is skipped by
  // Drivers), so that a cycle check walks up from here as well as down from the other end.
  // (Held as components: a device's own GetId is its text id.)
  std::vector<engine::Handle<engine::Component>> drivers_;
  void MakeHttpRequest(const std::string& url);
  void OnOwnedParamChange(SensorModel::SensorParam& param) override;
  // The bodies of OnParamChanged and OnAssignParamChanged, which the passing on runs in place: a
  // change passed down a chain of devices then adds one call of the device form per device.
  void TellGeneralAndLinked(SensorModel::SensorParam& param);
  void TakeLinkedChange(const SensorModel::SensorValue& value, SensorModel::SensorValueType type, int paramIndex,
                        const SensorModel::SensorValue& targetValue);
  // The same without a target value (a link without conditions).
  void TakeLinkedValue(const SensorModel::SensorValue& value, SensorModel::SensorValueType type, int paramIndex);
  // The model forgets this device as its owner (it may outlive the device: a hub shares it).
  void LetGoOfModelChanges();

  engine::Handle<engine::Component> view_;
  SesnorSerializeData serializeData_;
  bool hasSerializeData_ = false;
  // The live listeners of a list, in the buffer of the current depth of passing on (read it by
  // index: a deeper change may add buffers).
  void Snapshot(const std::vector<HeldListener<IObjectToSensorListener>>& list);
  // Whether every held listener and link is there. Once found so, it holds without asking each
  // handle again until some object is destroyed or a listener or link is added.
  bool AllHeldAlive() { return heldAliveAt_ == engine::DestroyCount() + 1 || CheckAllHeldAlive(); }
  bool CheckAllHeldAlive();
  void HeldAdded() { heldAliveAt_ = 0; }
};

// The extra badge of one device parameter on a listening object.
class SensorParamController : public engine::Component {
 public:
  SensorModel::SensorParam* SensorParam() const { return _sensorParam; }
  RGBSensorView* SensorView() const;
  SensorController* RootSensorController() const;
  void RootSensorController(SensorController* root);
  engine::Transform* AttachedTransform() const;

  void SetParam(SensorModel::SensorParam* param);
  void SetView(RGBSensorView* view);
  void OnParamChanged(SensorModel::SensorParam& param);
  void OnColorChanged(const SensorModel::SensorValue& value);
  void TurnOn();
  void TurnOff();
  void Switch();
  void ChangeValue(float x, float y);
  void TurnUp();
  void TurnDown();
  void ChangeColor(const engine::Color& color);
  void SetActiveView(bool active);
  bool IsViewActive() const;

 protected:
  void OnDestroy() override;

 private:
  SensorModel::SensorParam* _sensorParam = nullptr;
  engine::Handle<engine::Component> _paramView;
  engine::Handle<engine::Component> root_;
  // A copy of a template starts unsubscribed.
  struct Subscriptions {
    std::vector<engine::Subscription> list;
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
  };
  Subscriptions subscriptions_;
};

}  // namespace DuduverudIzeriv
