#pragma once
// EstimateBase: one line of the user's own materials and works estimate, with where it belongs
// (EstimateLocation) and the material it was made from. Saved with the plan by the engine's JSON
// utility (field order is the format); the line's area and material are not saved.
// EstimateCustomObject is one of the two lists, EstimateProjectData the pair the plan stores.

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/core/StableVector.h"
#include "prices/model/RoomRepair.h"

namespace DuduverudIzeriv {

struct MaterialTexture;

enum class EstimateType : std::int32_t {
  Works = 0,
  Materials = 1,
};

enum class EstimateCustomGroup : std::int32_t {
  Walls = 0,
  Ceil = 1,
  Floor = 2,
  DoorsAndWindows = 3,
  Electricity = 4,
  SanitaryEngineering = 5,
  Furniture = 6,
};

struct EstimateLocation : engine::JsonRecord {
  int floor = 0;
  std::string room;
  std::string assignToObject;
  void Fields(engine::JsonFields& f) override;
};

struct EstimateBase : engine::JsonRecord {
  std::string name;
  std::string description;
  float price = 0.0f;  // of one unit
  int amount = 0;
  std::string units;
  std::string currency;
  EstimateCustomGroup group = EstimateCustomGroup::Walls;
  EstimateLocation location;
  std::string workType;
  const MaterialTexture* materailTexture = nullptr;  // owned by the catalog registry; not saved
  // The line's own copy of its material's specification (its koef is the line's); not saved.
  RoomRepair specs;

  float Total() const { return price * static_cast<float>(amount); }
  // The area the line covers.
  float Square() const { return square_; }
  void Square(float value) { square_ = value; }
  // The walls' area for a line of the walls group, `square` for any other.
  void SetSaure(float wallsSquare, float square) { square_ = group == EstimateCustomGroup::Walls ? wallsSquare : square; }
  void Update(const std::string& name, const std::string& description, float price, int amount, const std::string& units);
  // Takes the material: `specification` is the texture's (MaterialTexture::Specs), copied into the
  // line; name and description = its name, price, units and currency from it, and the amount = the
  // packs its consumption rule gives for the line's area.
  void SetFromMaterialTexture(const MaterialTexture* texture, const RoomRepair& specification);
  void Fields(engine::JsonFields& f) override;

 private:
  float square_ = 0.0f;
};

// One list of lines; the lines never move while others are added or removed.
struct EstimateCustomObject : engine::JsonRecord {
  static constexpr std::size_t kInitialCapacity = 200;
  engine::StableVector<EstimateBase> objects;

  EstimateCustomObject() { objects.reserve(kInitialCapacity); }
  EstimateBase& AddObject(const EstimateBase& item) { return objects.emplace_back(item); }
  // Removes the first occurrence; false when the item is not in the list.
  bool RemoveObject(const EstimateBase* item);
  bool Contains(const EstimateBase* item) const;
  void Fields(engine::JsonFields& f) override { f("objects", objects); }
};

// The user's additional materials and works of a plan project.
struct EstimateProjectData : engine::JsonRecord {
  EstimateCustomObject customMaterials;
  EstimateCustomObject customWorks;

  void Fields(engine::JsonFields& f) override {
    f("customMaterials", customMaterials);
    f("customWorks", customWorks);
  }
};

}  // namespace DuduverudIzeriv
