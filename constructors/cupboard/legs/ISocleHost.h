#pragma once
// ISocleHost: what a body under a base (CupboardLegsConstructor) gives it: the cross planks'
// thickness, the price factor of the planks' material, and the fitting of the body's own side walls
// to the base after the cross planks were laid out. A host of another kind (or none) gives 0.05,
// factor 1 and no wall fitting.

namespace DuduverudIzeriv::Cupboard::Legs {

class CupboardLegsConstructor;

class ISocleHost {
 public:
  virtual ~ISocleHost() = default;
  virtual float SoclePlankThickness() const = 0;
  virtual float SoclePriceFactor() const = 0;
  virtual void UpdateSocleWalls(const CupboardLegsConstructor& socle) = 0;
};

}  // namespace DuduverudIzeriv::Cupboard::Legs
