#pragma once
// The furniture component by name only, for headers that pass it by pointer, reference or handle
// (furniture/FurnitureController.h has the whole class).

namespace DuduverudIzeriv {

class FurnitureController;

}  // namespace DuduverudIzeriv
