/*
 * Turns a chosen material into an estimate line and finds lines in their list by address. The
 * line's area must be set through Square before SetFromMaterialTexture, since the pack count is
 * derived from it there; changing the area later leaves the amount as it was.
 */
#include "prices/model/EstimateBase.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

void EstimateLocation::Fields(engine::JsonFields& f) {
  f("floor", floor);
  f("room", room);
  f("assignToObject", assignToObject);
}

void EstimateBase::Update(const std::string& newName, const std::string& newDescription, float newPrice, int newAmount,
                          const std::string& newUnits) {
  name = newName;
  description = newDescription;
  price = newPrice;
  amount = newAmount;
  units = newUnits;
}

void EstimateBase::SetFromMaterialTexture(const MaterialTexture* texture, const RoomRepair& specification) {
  materailTexture = texture;
  specs = specification;
  // Totals that came with the copy are dropped before the consumption rule runs for this line.
  specs.amount = 0.0f;
  specs.packsAmount = 0;
  specs.finalPrice = 0.0f;
  name = specs.name;
  description = specs.name;
  price = specs.price;
  units = specs.units;
  currency = specs.currency;
  specs.EstimatePutty(Square());
  amount = specs.packsAmount;
  engine::Log::Info("Estimate material \"" + name + "\" price " + engine::NumberFormat::ToInvariantText(price));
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

bool EstimateCustomObject::RemoveObject(const EstimateBase* item) {
  for (auto it = objects.begin(); it != objects.end(); ++it)
    if (&*it == item) {
      // The loop ends with the erase, because the iterator is no longer valid; an equal copy held
      // elsewhere does not match.
      objects.erase(it);
      return true;
    }
  return false;
}

bool EstimateCustomObject::Contains(const EstimateBase* item) const {
  for (const EstimateBase& object : objects)
    if (&object == item) return true;
  return false;
}

}  // namespace DuduverudIzeriv
