#pragma once
// ProjectsManager: the front through which projects are opened; every operation goes to the current saver.

#include <string>

#include "core/app/Singleton.h"
#include "core/projects/ISaver.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ProjectsManager : public Singleton<ProjectsManager> {
 public:
  using ErrorCallback = engine::Delegate<void(const std::string&)>;

  // The saver component made current by the shown mode; the last call wins.
  void SetSaver(engine::Component* saver) { iSaver = saver; }
  ISaver* CurrentSaver() const { return dynamic_cast<ISaver*>(iSaver.Get()); }

  // Lets the user pick a project file; false when there is no saver or the picker did not start.
  bool LoadFromFile(ISaver::Callback onLoaded, ISaver::Callback onLoadError) {
    ISaver* saver = CurrentSaver();
    return saver && saver->LoadFromFile(std::move(onLoaded), std::move(onLoadError));
  }
  void LoadProjectFromJson(const std::string& json) {
    if (ISaver* saver = CurrentSaver()) saver->LoadFromJson(json);
  }
  // Opens a baked plan by id; `errorCallback` gets a message when it cannot be loaded.
  virtual void LoadBakedProjectById(const std::string& id, ErrorCallback errorCallback) { (void)id, (void)errorCallback; }

 private:
  engine::Handle<engine::Component> iSaver;
};

}  // namespace DuduverudIzeriv
