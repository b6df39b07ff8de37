#pragma once
// One pricing request of the Trellhaven router: its nine partial prices, the lines that wait with
// the partial price they priced, and the reading of counts and lengths; shared by the rule files.

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "prices/factories/trellhaven/TrellhavenRouter2.h"

namespace DuduverudIzeriv::trellhaven_rules {

// The nine partial prices, in the order they are summed.
enum Partial { kTabletop, kModule, kFacade, kExtras, kFittings, kCornice, kPlanks, kShelves, kWardrobe, kPartials };

struct PendingLine {
  Partial partial;
  bool dropped = false;
  std::string name, color, moduleSystem, vendorCode, characteristicCode;
  int amount = 1;
  float price = 0.0f;
  float size = 1.0f;
  ExportModuleType type = ExportModuleType::Other;
};

class Request {
 public:
  Request(TrellhavenRouter2& router, const PartsDictionary& parts) : router_(router), parts_(parts) {
    const std::string* ms = router_kit::Find(parts, "Модульная система");
    defaultMs_ = ms ? *ms : std::string();
  }

  const std::string& DefaultMs() const { return defaultMs_; }

  // The partial price becomes the row's price (its earlier lines dropped), with the row's line
  // when `record`.
  template <class Row>
  void Set(Partial partial, const Row& row, ExportModuleType type, const std::string& ms, bool record = true,
           int amount = 1, float size = 1.0f) {
    for (PendingLine& line : lines_)
      if (line.partial == partial) line.dropped = true;
    for (PendingMiss& miss : misses_)
      if (miss.partial == partial) miss.dropped = true;
    partials_[partial] = row.price * static_cast<float>(amount);
    if (record) Line(partial, row, type, ms, amount, size);
  }
  // The partial price becomes `price` (its earlier lines dropped).
  void SetPrice(Partial partial, float price) {
    Reset(partial);
    partials_[partial] = price;
  }
  // A line of the partial price without changing it.
  template <class Row>
  void Record(Partial partial, const Row& row, ExportModuleType type, const std::string& ms, int amount = 1) {
    Line(partial, row, type, ms, amount);
  }
  // The partial price becomes 0 and its lines are dropped.
  void Reset(Partial partial) {
    for (PendingLine& line : lines_)
      if (line.partial == partial) line.dropped = true;
    partials_[partial] = 0.0f;
  }
  template <class Row>
  void Add(Partial partial, const Row& row, ExportModuleType type, const std::string& ms, int amount = 1,
           float size = 1.0f) {
    partials_[partial] += row.price * static_cast<float>(amount);
    Line(partial, row, type, ms, amount, size);
  }
  // The partial price becomes `price`, its lines kept: a rule that sums the rows it recorded in
  // its own order.
  void Assign(Partial partial, float price) { partials_[partial] = price; }
  // The colour of the latest line: a rule that records another colour than the row's full one.
  void RecolourLast(const std::string& colour) {
    if (!lines_.empty()) lines_.back().color = colour;
  }
  float Value(Partial partial) const { return partials_[partial]; }
  // A part of the partial price is reported missing (and not withdrawn since).
  bool Missing(Partial partial) const {
    for (const PendingMiss& miss : misses_)
      if (miss.partial == partial && !miss.dropped) return true;
    return false;
  }
  void Miss(const std::string& name, const std::string& colour, ExportModuleType type, const std::string& ms,
            const std::string& size = "") {
    MissOf(kPartials, name, colour, type, ms, size);
  }
  // A part of the partial price not found: withdrawn when a later rule prices that partial price
  // from a row (a bedroom module the kitchen rule looked up as a carcass first).
  void MissOf(Partial partial, const std::string& name, const std::string& colour, ExportModuleType type,
              const std::string& ms, const std::string& size = "") {
    misses_.push_back({partial, false, name, colour, ms, size, type});
  }

  float Sum() const {
    float sum = partials_[kTabletop] + partials_[kModule];
    for (int p = kFacade; p < kPartials; ++p) sum += partials_[p];
    return sum;
  }

  // Records the lines and the misses that were not dropped, each in the order they were made.
  void RecordLines() {
    for (const PendingLine& line : lines_)
      if (!line.dropped)
        router_.AddModuleData(line.name, line.amount, line.price, line.color, line.moduleSystem, line.type, line.size, "",
                              line.vendorCode, line.characteristicCode);
    lines_.clear();
    for (const PendingMiss& miss : misses_)
      if (!miss.dropped) router_.AddNotFoundModuleData(miss.name, miss.colour, miss.type, miss.ms, miss.size);
    misses_.clear();
  }

 private:
  template <class Row>
  void Line(Partial partial, const Row& row, ExportModuleType type, const std::string& ms, int amount = 1,
            float size = 1.0f) {
    PendingLine& line = lines_.emplace_back();
    line.partial = partial;
    line.name = row.tail.fullName.value_or("");
    line.color = row.tail.fullColor.value_or("");
    line.moduleSystem = ms;
    line.vendorCode = row.tail.vendorCode.value_or("");
    line.characteristicCode = row.tail.characteristicCode.value_or("");
    line.amount = amount;
    line.price = row.price * static_cast<float>(amount);
    line.size = size;
    line.type = type;
  }

  TrellhavenRouter2& router_;
  const PartsDictionary& parts_;
  std::string defaultMs_;
  float partials_[kPartials] = {};
  std::vector<PendingLine> lines_;
  struct PendingMiss {
    Partial partial;
    bool dropped;
    std::string name, colour, ms, size;
    ExportModuleType type;
  };
  std::vector<PendingMiss> misses_;
};

// A count of the parts dictionary: an integer, PriceRuleError otherwise.
inline int NeedCount(const std::string& text, const char* what) {
  int value = 0;
  if (!router_kit::ParseInt(text, value)) throw router_kit::PriceRuleError(std::string(what) + " is no number: " + text);
  return value;
}

// A cornice length: a decimal with the point (a comma accepted), PriceRuleError otherwise.
// Read in double precision: a length of exactly 2.7 is one bar, not two.
inline double NeedLength(const std::string& text, const char* what) {
  const std::string t = router_kit::Trim(router_kit::ReplaceAll(text, ",", "."));
  double value = 0.0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || error != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
    throw router_kit::PriceRuleError(std::string(what) + " is no number: " + text);
  return value;
}

// The rules for room sets: bedrooms and nurseries, hallways, living rooms, wardrobes, frame
// shelving, kitchen planks and socles.
void RoomRules(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts);

// The rules that run last: ready kitchen sets with their kits and tabletops, the retailer's own
// collections Lumo and Bello, the 3D pencil case, and the set that nothing else priced.
void SetRules(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts);

}  // namespace DuduverudIzeriv::trellhaven_rules
