#pragma once
// Names of the additional-part groups of sinks, ovens and hobs.

namespace DuduverudIzeriv::Configs {

class CommonConfig {
 public:
  static constexpr const char* SINKS_GROUP = "Мойки";
  static constexpr const char* OVENS_GROUP = "Духовые шкафы";
  static constexpr const char* HOBS_GROUP = "Варочные панели";
};

}  // namespace DuduverudIzeriv::Configs
