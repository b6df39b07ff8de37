#pragma once
// BasePostProcessController: the base of every post-effect controller. A controller keeps its
// effect's on/off state and quality level (0 lowest to 3 highest), stores the level in the settings
// store under `postProccessName`, and writes the effect's settings into the profile on the global
// post-processing volume (the effect objects are shared with the chosen profile). Its creation step
// runs Init, so set `postProccessName` (and `graphicMenu`) before the object is activated.

#include <functional>
#include <map>
#include <string>

#include "engine/render/PostProcessing.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class GraphicMenu;

class BasePostProcessController : public engine::Component {
 public:
  std::string postProccessName;            // the settings key of the level
  engine::Handle<GraphicMenu> graphicMenu;  // may be absent: no control is bound
  engine::Handle<engine::PostProcessVolume> ppv;
  std::map<int, std::function<void()>> qualitiesHandlers;

  virtual bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value) { enabled_ = value; }
  // The profile on the volume; null without a volume or profile.
  engine::PostProcessProfile* ppp() const;
  int CurrentLevel() const { return _currentLevel; }

  // Finds the volume, reads the stored level (0 when none), switches the effect off, maps the
  // levels 0..3 to their operations and applies the level read.
  virtual void Init();
  // Level 1 when on, 0 when off; `Enabled`; the level stored.
  virtual void SetEnable(bool value);
  // The level truncated becomes the current one; a mapped level is stored and its operation runs,
  // an unmapped one changes only the current level.
  virtual void SetQuality(float level);
  // SetQuality(current level) unless it is -1.
  void ResetToCurrentQuality();
  virtual void SetLowestQuality() {}
  virtual void SetHightQuality() {}
  virtual void SetMiddleQuality() {}
  virtual void SetLowQuality() {}

 protected:
  void OnCreate() override { Init(); }
  // The settings object of the effect in the volume's profile; null when there is none.
  template <typename T>
  T* Effect() const {
    engine::PostProcessProfile* profile = ppp();
    return profile ? profile->Get<T>() : nullptr;
  }

  int _currentLevel = -1;

 private:
  bool enabled_ = false;
};

}  // namespace DuduverudIzeriv
