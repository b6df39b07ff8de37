#pragma once
// IFirstMaterialContainer: a component that knows the first material container of the surface it
// sits on (the furniture or wall component of a wall, floor or ceiling).

namespace DuduverudIzeriv {

class MaterialContainer;

class IFirstMaterialContainer {
 public:
  virtual ~IFirstMaterialContainer() = default;
  // Null when the surface has none.
  virtual MaterialContainer* GetFirstMaterial() = 0;
};

}  // namespace DuduverudIzeriv
