#pragma once
// PlanAttribute: a titled list of chosen values a plan is tagged with; PlanAttributes: the plan's
// list of them (made on first use), its filter test and its dictionary form.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv::Serialization {

struct PlanAttribute : engine::JsonRecord {
  std::string name;
  std::vector<std::string> attributes;

  PlanAttribute() = default;
  PlanAttribute(std::string n, std::vector<std::string> values) : name(std::move(n)), attributes(std::move(values)) {}
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("attributes", attributes);
  }
};

// Declared with the records; no operation uses them.
enum class PlanStyle : int { None = 0 };
enum class PlanLayout : int { None = 0, x1 = 1, x2 = 2, x3 = 3, x4 = 4, x1euro = 5, x2euro = 6, x3euro = 7, x4euro = 8 };

class PlanAttributes {
 public:
  // Title to values; titles in the filter's order.
  using Filter = std::vector<std::pair<std::string, std::vector<std::string>>>;

  // The list, made empty when there is none.
  std::vector<PlanAttribute>& GetAttributes();
  bool HasList() const { return planAttributes_ != nullptr; }
  // Replaces the values of the attribute titled `title` (exact match), appending it when absent,
  // and logs every attribute.
  void SetAttributes(const std::string& title, std::vector<std::string> values);
  void ClearAttributes();
  // True when, under some title of the filter, one of its values is among the plan's values.
  bool HaveAttributes(const Filter& attributes) const;
  // A later attribute of the same name replaces an earlier one.
  std::map<std::string, std::vector<std::string>> ToDictionary();
  // Replaces the list by a copy of `list`.
  void Replace(const std::vector<PlanAttribute>& list);

 private:
  std::unique_ptr<std::vector<PlanAttribute>> planAttributes_;
};

}  // namespace DuduverudIzeriv::Serialization
