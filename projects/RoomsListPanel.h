#pragma once
// RoomsListPanel: the projects list popup, filled with project names.
// Lifecycle: OnCreate (static instance).

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class RoomsListPanel : public PopupPanel {
 public:
  static RoomsListPanel* Instance() { return instance_.Get(); }

  // Fills the list from the names (the store marks which are its own).
  virtual void ShowRooms(const std::vector<std::string>& roomsNames, PlayersPrefsJSONSaver& saver) {
    (void)saver;
    names_ = roomsNames;
  }
  virtual void RemoveProject(const std::string& name) { std::erase(names_, name); }
  // The merge with the cloud list once it has arrived; the argument is not used.
  virtual void ShowAllRooms(bool isShow) { (void)isShow; }
  const std::vector<std::string>& Names() const { return names_; }

 protected:
  void OnCreate() override { instance_ = this; }

 private:
  static inline engine::Handle<RoomsListPanel> instance_;
  std::vector<std::string> names_;
};

}  // namespace DuduverudIzeriv
