#pragma once
// IRoSkinUpdatedReceiver: a component under a room object's skin that wants to know when the skin
// was refitted ("OnRoSkinUpdated"); the box object calls every one of them after each refit.

namespace DuduverudIzeriv {

class IRoSkinUpdatedReceiver {
 public:
  virtual ~IRoSkinUpdatedReceiver() = default;
  virtual void OnRoSkinUpdated() = 0;
};

}  // namespace DuduverudIzeriv
