#pragma once
// IProjectManager: one application mode (plan, room, furniture viewer, constructors, AR, panoramas).
// Implemented by components; ProjectManager switches between them.

#include <cstdint>
#include <stdexcept>

namespace DuduverudIzeriv {

struct Furniture;

class IProjectManager {
 public:
  virtual ~IProjectManager() = default;

  // Enters the mode.
  virtual void Show() = 0;
  // Enters the mode with a catalog item to open or create.
  virtual void Show(const Furniture* fur) = 0;
  // Leaves the mode.
  virtual void Hide() = 0;
  // A catalog item was chosen while the mode is current; `move` starts dragging it.
  virtual void SelectFurniture(const Furniture* fur, bool move) = 0;
  // Replaces the selected object by this catalog item.
  virtual void ReplaceFurniture(const Furniture* fur) = 0;
  virtual void ShowMenu() = 0;
  // Re-enters the mode without rebuilding it (on return from an overlay mode).
  virtual void SetActive() = 0;
};

// Raised by a mode for an operation it has no use for.
class NotImplementedException : public std::logic_error {
 public:
  NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

// Values kept: the start mode is saved on the scene.
enum class CurrentMode : std::int32_t { Room = 0, Furniture = 1, ModularFurniture = 2, Kitchen = 3, Cupboard = 4 };

}  // namespace DuduverudIzeriv
