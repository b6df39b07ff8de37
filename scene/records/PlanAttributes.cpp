/*
 * Keeps a plan's titled value lists in a vector allocated on first access, and matches them
 * against a filter. SetAttributes and ToDictionary both go through GetAttributes, so either one
 * makes HasList() true even on a plan without attributes.
 */
#include "scene/records/PlanAttributes.h"

#include "engine/core/Log.h"

namespace DuduverudIzeriv::Serialization {

std::vector<PlanAttribute>& PlanAttributes::GetAttributes() {
  if (!planAttributes_) planAttributes_ = std::make_unique<std::vector<PlanAttribute>>();
  return *planAttributes_;
}

void PlanAttributes::SetAttributes(const std::string& title, std::vector<std::string> values) {
  std::vector<PlanAttribute>& list = GetAttributes();
  PlanAttribute* found = nullptr;
  for (PlanAttribute& a : list)
    if (a.name == title) {
      found = &a;
      break;
    }
  // `found` is taken from emplace_back itself, so growth of the vector cannot leave it pointing at
  // old storage.
  if (!found) found = &list.emplace_back(title, std::vector<std::string>{});
  found->attributes = std::move(values);
  for (const PlanAttribute& a : list) {
    engine::Log::Info("Attribute " + a.name + "values: ");
    for (const std::string& v : a.attributes) engine::Log::Info(v);
  }
}

void PlanAttributes::ClearAttributes() {
  // The emptied vector stays allocated, so HasList() does not change.
  if (planAttributes_) planAttributes_->clear();
}

bool PlanAttributes::HaveAttributes(const Filter& attributes) const {
  if (!planAttributes_ || planAttributes_->empty()) return false;
  for (const auto& [title, values] : attributes) {
    const PlanAttribute* own = nullptr;
    for (const PlanAttribute& a : *planAttributes_)
      if (a.name == title) {
        own = &a;
        break;
      }
    // A title the plan lacks is skipped and does not fail the test: filter {A:[1], B:[2]} matches
    // a plan holding only B:[2, 3].
    if (!own) continue;
    for (const std::string& wanted : values)
      for (const std::string& have : own->attributes)
        if (wanted == have) return true;
  }
  return false;
}

std::map<std::string, std::vector<std::string>> PlanAttributes::ToDictionary() {
  std::map<std::string, std::vector<std::string>> result;
  for (const PlanAttribute& a : GetAttributes()) result[a.name] = a.attributes;
  return result;
}

void PlanAttributes::Replace(const std::vector<PlanAttribute>& list) {
  // The copy is complete before the old vector is freed, so `list` may be this object's own list.
  planAttributes_ = std::make_unique<std::vector<PlanAttribute>>(list);
}

}  // namespace DuduverudIzeriv::Serialization
