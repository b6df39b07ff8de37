#pragma once
// ProjectLoaderStatus: the status bar of a project's object loading; ProjectLoaded is false while
// the objects of a project are loading.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class ProjectLoaderStatus : public engine::Component {
 public:
  static inline bool ProjectLoaded = true;

  // Stops the delayed hide and hides the status.
  virtual void Close() { shown_ = false; }
  // With `initialize`: shows the status for `amount` objects (hidden for 0), the project is
  // loading. Without: sets the total; 0 completes the load.
  virtual void SetTotalObjectsToLoad(int amount, bool initialize) {
    total_ = amount;
    if (initialize) {
      shown_ = amount > 0;
      ProjectLoaded = false;
    } else if (amount == 0) {
      ProjectLoaded = true;
    }
  }
  bool IsShown() const { return shown_; }
  int Total() const { return total_; }

 private:
  bool shown_ = false;
  int total_ = 0;
};

}  // namespace DuduverudIzeriv
