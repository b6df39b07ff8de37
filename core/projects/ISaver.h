#pragma once
// ISaver: how the current editing mode stores and opens projects; ProjectsManager forwards to it.

#include <string>

#include "engine/core/Delegate.h"

namespace DuduverudIzeriv {

class ISaver {
 public:
  using Callback = engine::Delegate<void()>;
  virtual ~ISaver() = default;

  virtual std::string GetDefaultName() = 0;
  // Saves under the title's name; false when nothing was saved (a failure is shown to the user).
  virtual bool Save() = 0;
  virtual void Load(const std::string& name) = 0;
  virtual void NewProject() = 0;
  virtual void DeleteProject(const std::string& name) = 0;
  virtual void ShowProjectsPanel() = 0;
  virtual void AutoSave() = 0;
  // Writes a project file; false when it was not written now (a failure is shown to the user; on
  // the desktop the save dialog opens and the save tells its own outcome once it closes).
  virtual bool SaveToFile() = 0;
  virtual void LoadFromFile() = 0;
  virtual void LoadLastProject() = 0;
  virtual void LoadFromJson(const std::string& json) = 0;
  // Calls onLoaded once the picked file was opened; returns whether the picker was started.
  virtual bool LoadFromFile(Callback onLoaded, Callback onLoadError) = 0;
  virtual void LoadBakedPlan(const std::string& name) = 0;
  virtual void LoadTemplateBakedPlan(const std::string& name) = 0;
  // A save has started and not finished yet (a cloud upload waiting for its answer).
  virtual bool IsSaving() const { return false; }
};

}  // namespace DuduverudIzeriv
