#pragma once
// IRoomWallPictures: the pictures of a room's walls, which the program's wall photographer takes
// for every room of the plan and keeps under the room's name. The shell's wall picture store hands
// it through Provider; without it the repair estimate shows no wall pictures and offers no run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

class IRoomWallPictures {
 public:
  using Bytes = std::vector<std::uint8_t>;
  virtual ~IRoomWallPictures() = default;
  // The wall pictures kept for the room of that name (its case ignored), in the store's order.
  virtual std::vector<Bytes> GetWallPictures(const std::string& roomName) const = 0;
  // Photographs every wall of the plan's rooms; `done` runs on the main thread once the pictures
  // are in. A run already going is not started again (`done` then runs when it ends).
  virtual void TakeWallPictures(std::function<void()> done) = 0;
  virtual bool TakingWallPictures() const = 0;
};

}  // namespace DuduverudIzeriv
