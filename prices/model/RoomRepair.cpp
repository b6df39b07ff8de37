/*
 * Works out how much of a material a surface needs and what it costs. Estimate picks a rule by
 * type; the rule sets amount, and then either Count derives packs and price or, for rolls, the
 * rule sets them itself. Sizes that cannot be divided by end in NoQuantity, which clears the
 * results. AddExactAmount continues from the amount the last rule left, so it belongs after an
 * estimate.
 */
#include "prices/model/RoomRepair.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "prices/model/Money.h"

namespace DuduverudIzeriv {

namespace {

// An amount a rounding error above a whole number of packs does not ask for one more pack.
constexpr float kPackTolerance = 1e-4f;

}  // namespace

void RoomRepair::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("sizeX", sizeX);
  f("sizeY", sizeY);
  f("price", price);
  f("packSize", packSize);
  f("offset", offset);
  f("reserve", reserve);
  f("consumption", consumption);
  f("koef", koef);
  f("footage", footage);
  f("currency", currency);
  f("units", units);
  f("packUnits", packUnits);
  f("roomRepairType", roomRepairType);
}

// A value outside the enumeration also falls through to the empty name.
std::string RoomRepair::GetTypeName(RoomRepairType type) {
  switch (type) {
    case RoomRepairType::None: return "Тип не указан";
    case RoomRepairType::Wallaper: return "Обои";
    case RoomRepairType::WallTiles: return "Настенная плитка";
    case RoomRepairType::FloorTiles: return "Напольная плитка";
    case RoomRepairType::Laminate: return "Ламинат";
    case RoomRepairType::Paint: return "Краска";
    case RoomRepairType::Linolium: return "Линолеум";
    case RoomRepairType::Carpet: return "Ковролин";
    case RoomRepairType::Parquet: return "Паркет";
    case RoomRepairType::DecorationMaterials: break;
  }
  return "";
}

// An amount of 0 gives no packs even for packed goods, so it is shown in units.
std::string RoomRepair::AmountText() const {
  if (packsAmount != 0) return std::to_string(packsAmount) + " " + packUnits;
  return engine::NumberFormat::ToText(amount) + " " + units;
}

std::string RoomRepair::FinalPriceText() const { return SumText(engine::NumberFormat::ToText(finalPrice), currency); }

std::string RoomRepair::PricePerUnitText() const {
  return SumText(engine::NumberFormat::ToText(price), currency) + "/" + packUnits;
}

// Wall rules use perimeter and height, floor rules use square, and the rest is ignored. Linolium
// has a rule of its own, but it needs a length and a width that are not passed here, so callers
// use EstimateLinolium directly.
float RoomRepair::Estimate(float perimeter, float height, float objectsSqw, float square) {
  switch (roomRepairType) {
    case RoomRepairType::Wallaper: return EstimateWallaper(perimeter, height, false);
    case RoomRepairType::WallTiles: return EstimateWallTiles(perimeter, height, objectsSqw);
    case RoomRepairType::FloorTiles: return EstimateFloorTiles(square);
    case RoomRepairType::Laminate:
    case RoomRepairType::Parquet: return EstimateLaminate(square, false);
    case RoomRepairType::DecorationMaterials: return EstimatePutty(square);
    case RoomRepairType::None:
    case RoomRepairType::Paint:
    case RoomRepairType::Linolium:
    case RoomRepairType::Carpet: break;
  }
  return 0.0f;
}

// Clears all three results together, so no figure of an earlier estimate stays beside the new
// zeros.
float RoomRepair::NoQuantity(const char* why) {
  engine::Log::Warning("Repair estimate of \"" + name + "\": " + why + ", its amount and price are 0");
  amount = 0.0f;
  packsAmount = 0;
  finalPrice = 0.0f;
  return finalPrice;
}

float RoomRepair::Count() {
  // Must come before the conversion to an integer below, which is undefined for infinity or NaN.
  if (!std::isfinite(amount)) return NoQuantity("the amount is not a number");
  if (packSize > 0) {
    // With packSize 12, an amount of 36.0004 is 3.00003 packs and stays at 3 thanks to the
    // tolerance, while 37 is 3.08 and becomes 4.
    packsAmount = static_cast<std::int32_t>(std::ceil(amount / static_cast<float>(packSize) - kPackTolerance));
    // Openings larger than the wall make the amount negative; packs stop at 0.
    if (packsAmount < 0) packsAmount = 0;
    finalPrice = price * static_cast<float>(packsAmount);
  } else {
    packsAmount = 0;
    finalPrice = amount * price;
  }
  return finalPrice;
}

// Counts rolls from strips. With a perimeter of 14, height 2.4, reserve 0.1, offset 0 and a 0.5 ×
// 10 roll, there are 28 strips of 2.5 m, 4 to a roll, so 7 rolls. The price is applied per roll
// and packSize plays no part.
float RoomRepair::EstimateWallaper(float perimeter, float height, bool addOne) {
  const float strip = height + reserve + offset;
  if (sizeX <= 0.0f || sizeY <= 0.0f) return NoQuantity("the roll has no width or length");
  if (strip <= 0.0f) return NoQuantity("the strip has no length");
  const float strips = perimeter / sizeX;
  const float stripsPerRoll = sizeY / strip;
  const float rolls = engine::Mathf::Round(strips / stripsPerRoll);
  amount = addOne ? rolls + 1.0f : rolls;
  packsAmount = 0;
  finalPrice = amount * price;
  return finalPrice;
}

float RoomRepair::EstimateWallTiles(float perimeter, float height, float objectsSqa) {
  if (Size() <= 0.0f) return NoQuantity("one unit has no area");
  // A 5 × 2.6 m wall with 1.6 m² of openings leaves 11.4 m², 12.198 with waste; tiles of 0.1 m²
  // make that 121.98 units.
  amount = (perimeter * height - objectsSqa) * kTilesFactor / Size();
  return Count();
}

float RoomRepair::EstimateFloorTiles(float sqa) {
  if (Size() <= 0.0f) return NoQuantity("one unit has no area");
  amount = sqa * kTilesFactor / Size();
  return Count();
}

float RoomRepair::EstimateLaminate(float sqa, bool diagonal) {
  if (Size() <= 0.0f) return NoQuantity("one unit has no area");
  // For 20 m² the waste gives 21 m² straight or 22 m² diagonal, that is 84 or 88 boards of 0.25
  // m².
  amount = (sqa + sqa * (diagonal ? kLaminateDiagonalWaste : kLaminateWaste)) / Size();
  return Count();
}

float RoomRepair::EstimateLinolium(float length, float width) {
  // The smaller size counts as the roll's width, whichever field holds it.
  const float unit = std::min(sizeX, sizeY);
  if (unit <= 0.0f) return NoQuantity("the roll has no width");
  amount = std::min(length, width) / unit;
  packsAmount = 0;
  finalPrice = amount * price;
  return finalPrice;
}

float RoomRepair::EstimatePutty(float sqa) {
  // Nothing is divided by the unit area here, so Size() is not checked.
  amount = consumption * sqa * koef;
  return Count();
}

// Packs are rounded up once for the total: with packSize 10, two surfaces of 12 units need 3
// packs, not 2 + 2.
void RoomRepair::AddExactAmount(float value) {
  amount += value;
  Count();
}

// Numbers must match exactly. Areas are compared through Size(), so 0.5 × 0.4 equals a footage of
// the same value. Reserve, offset and consumption are left out, as their effect is already in the
// amount.
bool RoomRepair::SameMaterial(const RoomRepair& other) const {
  return name == other.name && roomRepairType == other.roomRepairType && price == other.price &&
         packSize == other.packSize && Size() == other.Size() && currency == other.currency && units == other.units &&
         packUnits == other.packUnits;
}

}  // namespace DuduverudIzeriv
