#pragma once
// BaseSensor: a device model. It is a catalog item (Furniture: name, price, icon, the item's
// fields first in its JSON form) that adds the device's protocol, connection, group, type and, in
// its kinds, typed parameters. The sensors catalog holds the models as templates; every placed
// device works on its own copy, made by writing the template and reading it back (Serialize,
// Deserialize), which starts unwired. The JSON form has no polymorphism: a list element reads as
// the element type the list declares.
//
// Events (not written): onParamChange (a parameter that changed) and onUpdateAssignAction.
// The placed device working on a copy is its change owner: it hears each parameter change by one
// plain call, before the subscribers of onParamChange (it passes every change on, so it is told
// without a handler list). A copy of a model starts without an owner. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "scene/records/CustomColor.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/sensors/SensorCondition.h"
#include "smarthome/model/sensors/SensorParam.h"

namespace DuduverudIzeriv::SensorModel {

// Told of each parameter change of the model it owns, before the model's onParamChange.
class IParamChangeOwner {
 public:
  virtual void OnOwnedParamChange(SensorParam& param) = 0;

 protected:
  ~IParamChangeOwner() = default;
};

// The group a device is listed under in the sensors panel.
struct SensorGroup : engine::JsonRecord {
  SensorGroupType sensorGroupType = SensorGroupType::None;
  std::string sensorGroupName;  // the group's key name
  std::string sensorGroupTitle;
  std::string sensorGroupIcon;
  Serialization::CustomColor color;

  void Fields(engine::JsonFields& f) override;
};

class BaseSensor : public Furniture {
 public:
  std::string guid;  // the placed device's identity; empty in the catalog
  std::string lookId;  // the view template the device is shown with
  float signalRaidus = 0;  // a hub's radio coverage, scene units in the floor plane
  float maxWattage = 0;
  std::string iconUrl = "SmartHomeIcons/";
  std::string iconName;
  engine::Color activeBackgroundColor{1, 1, 1, 1};
  SensorProtocol sensorProtocol = SensorProtocol::None;
  ConnectionType connectionType = ConnectionType::None;
  std::int32_t connectionsAmount = 1;
  std::vector<SensorCondition> conditions;
  std::string hubTag;  // the tag a hub must support to take the device
  SensorGroup sensorGroup;
  SensorType sensorType = SensorType::None;
  std::string ParamsText;  // the parameter summary, refreshed on every parameter change; not written
  bool inited = false;  // the parameters' events are wired; not written

  engine::Event<SensorParam&> onParamChange;
  engine::Event<AssignedAction&> onUpdateAssignAction;

  void Fields(engine::JsonFields& f) override;

  // Wires the parameters' change events to the model; once per copy, before it is used.
  virtual void Init() { inited = true; }
  // The parameters in the kind's order; the base has none. The pointers live as long as the model
  // and its parameter lists are unchanged.
  virtual std::vector<SensorParam*> GetSensorParams() { return {}; }
  // The JSON text of the model as its actual kind.
  std::string Serialize() const;
  // A new model of the kind read from `json`; this model is unchanged. Text that is not a JSON
  // object throws engine::JsonError.
  virtual std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const;
  // Parameters whose visibleView is set.
  virtual int GetSensorParamsAmount();
  // -1 for null or a parameter not in the list.
  int GetParamIndex(const SensorParam* param);
  // Null outside the list.
  virtual SensorParam* GetSensorParamByIndex(int index);
  // The first parameter of that exact name; null for an empty name.
  virtual SensorParam* GetSensorParamByName(const std::string& name);
  // The kinds store their default type here when the stored one is None, then answer it.
  virtual SensorType GetSensorType() { return sensorType; }
  // Reads the stored type itself, not the kind's default.
  virtual bool IsRelay() const;
  virtual std::string GetParamsTextValues() { return ""; }

  // The owner told of every parameter change first; null lets go. An owner that goes away lets go.
  void ChangeOwner(IParamChangeOwner* owner) { changeOwner_.owner = owner; }
  IParamChangeOwner* ChangeOwner() const { return changeOwner_.owner; }

  bool IsSupportSensorType(const std::vector<SensorType>& types);
  void OnUpdateAssignAction(AssignedAction& action) { onUpdateAssignAction(action); }
  // Appends one condition per parameter: named after it, Equal, linked to it.
  void CreateConditions(const std::vector<SensorParam*>& params);
  // iconUrl + iconName; empty without an icon name.
  std::string IconUrl() const { return iconName.empty() ? std::string() : iconUrl + iconName; }

 protected:
  // Tells the change owner, raises onParamChange, then onUpdateAssignAction per action of the
  // parameter, then refreshes ParamsText; nothing for null.
  void OnParamChange(SensorParam* param);
  // The parameter's change goes to OnParamChange.
  void WireParamChange(SensorParam& param);
  // The stored type, or `kindDefault` stored first when it is None.
  SensorType StoredOr(SensorType kindDefault);

 private:
  // Not copied: a copy of a model belongs to no device yet.
  struct OwnerSlot {
    IParamChangeOwner* owner = nullptr;
    OwnerSlot() = default;
    OwnerSlot(const OwnerSlot&) {}
    OwnerSlot& operator=(const OwnerSlot&) { return *this; }
  };
  OwnerSlot changeOwner_;
};

}  // namespace DuduverudIzeriv::SensorModel
