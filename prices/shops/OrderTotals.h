#pragma once
// OrderTotals: the amounts of a web-page shop's order summed per code, written as one JSON object
// from code to total in the order the codes first came. Linear in the lines.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace DuduverudIzeriv {

class OrderTotals {
 public:
  void Add(const std::string& code, std::int64_t amount) {
    const auto [it, added] = index_.try_emplace(code, totals_.size());
    if (added)
      totals_.emplace_back(code, amount);
    else
      totals_[it->second].second += amount;
  }
  std::size_t size() const { return totals_.size(); }
  std::string ToJson() const {
    nlohmann::ordered_json order = nlohmann::ordered_json::object();
    // The codes are unique already: appended without the member search of operator[].
    auto& members = order.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(totals_.size());
    for (const auto& [code, total] : totals_) members.emplace_back(code, total);
    return engine::JsonDumpOrdered(order);
  }

 private:
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<std::pair<std::string, std::int64_t>> totals_;
};

}  // namespace DuduverudIzeriv
