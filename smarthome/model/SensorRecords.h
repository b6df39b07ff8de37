#pragma once
// The saved form of a sensor placed on a piece of furniture: the device record, the listeners of
// each parameter and the listener conditions, each with its own time window.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "smarthome/model/TimeOfDay.h"

namespace DuduverudIzeriv {

struct SensorListnerSerializeData : engine::JsonRecord {
  std::string paramName;
  std::vector<std::string> listenersNames;
  std::vector<std::int32_t> listenerParamIndex;  // sensor-to-sensor entries only

  void Fields(engine::JsonFields& f) override {
    f("paramName", paramName);
    f("listenersNames", listenersNames);
    f("listenerParamIndex", listenerParamIndex);
  }
};

struct ListenerCondition : engine::JsonRecord {
  std::int32_t predicate = 0;  // SensorPredicates, None
  std::string paramName;
  float paramValue = 0;  // -1 passes the listened value on
  float predicateValue = 0;
  std::string listenerId;
  std::string paramToListen;
  TimeCondition timeCondition;  // the condition's own window; none in force by default
  bool ConditionResult = false;  // the outcome of the last test; not written

  void Fields(engine::JsonFields& f) override {
    f("predicate", predicate);
    f("paramName", paramName);
    f("paramValue", paramValue);
    f("predicateValue", predicateValue);
    f("listenerId", listenerId);
    f("paramToListen", paramToListen);
    f("timeCondition", timeCondition);
  }
};

struct SesnorSerializeData : engine::JsonRecord {
  std::string guid;
  std::string name;
  std::string json;
  std::string hubId;
  bool full3d = false;
  bool hideAttachedGO = false;
  std::string parentAttachedGOid;
  std::vector<SensorListnerSerializeData> sensorParamSerializeData;
  std::vector<SensorListnerSerializeData> sensorToSensorParamSerializeData;
  std::vector<std::string> listeners;
  std::vector<std::string> attachedSensors;
  std::vector<ListenerCondition> listenerConditions;

  void Fields(engine::JsonFields& f) override {
    f("guid", guid);
    f("name", name);
    f("json", json);
    f("hubId", hubId);
    f("full3d", full3d);
    f("hideAttachedGO", hideAttachedGO);
    f("parentAttachedGOid", parentAttachedGOid);
    f("sensorParamSerializeData", sensorParamSerializeData);
    f("sensorToSensorParamSerializeData", sensorToSensorParamSerializeData);
    f("listeners", listeners);
    f("attachedSensors", attachedSensors);
    f("listenerConditions", listenerConditions);
  }
  // An empty record is skipped on load.
  bool IsEmpty() const { return guid.empty() && name.empty() && json.empty(); }
};

// One device line of the equipment pricing request.
struct NetSensorData : engine::JsonRecord {
  std::string sensorId;
  std::string sensorName;
  std::int32_t amount = 0;

  void Fields(engine::JsonFields& f) override {
    f("sensorId", sensorId);
    f("sensorName", sensorName);
    f("amount", amount);
  }
};

}  // namespace DuduverudIzeriv
