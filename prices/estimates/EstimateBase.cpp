/*
 * Lists the fields of an estimate line and its location for JSON, and overwrites a line's editable
 * values in one call.
 */
#include "prices/estimates/EstimateBase.h"

namespace DuduverudIzeriv {

void EstimateLocation::Fields(engine::JsonFields& f) {
  f("floor", floor);
  f("room", room);
  f("assignToObject", assignToObject);
}

// Currency, group, location, work type, material and area stay as they were.
void EstimateBase::Update(const std::string& newName, const std::string& newDescription, float newPrice, int newAmount,
                          const std::string& newUnits) {
  name = newName;
  description = newDescription;
  price = newPrice;
  amount = newAmount;
  units = newUnits;
}

void EstimateBase::Fields(engine::JsonFields& f) {
  f("name", name);
  f("description", description);
  f("price", price);
  f("amount", amount);
  f("units", units);
  f("currency", currency);
  f("group", group);
  f("location", location);
  f("workType", workType);
}

}  // namespace DuduverudIzeriv
