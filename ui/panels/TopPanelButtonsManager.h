#pragma once
// TopPanelButtonsManager: the top panel's buttons and tabs.

#include <functional>

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class TopPanelButtonsManager : public Singleton<TopPanelButtonsManager> {
 public:
  bool _smartHomeButtonAvailable = false;  // the smart-home button may be shown

  // Not built yet: the top panel's buttons and tabs; every call below does nothing.
  virtual void ShowAll() {}
  virtual void SetActive2dTab() {}
  virtual void SetActiveCupboardButtons(bool active) { (void)active; }
  virtual void SetActiveFurnitureEditButtons(bool active) { (void)active; }
  virtual void SetActiveFurnitureModuleButtons(bool active) { (void)active; }
  // Meant to take the actions of the top panel's save and don't-save buttons; they are dropped.
  virtual void SetSavesButtonsCallback(std::function<void()> saveCallback, std::function<void()> dontSaveCallback) {
    (void)saveCallback, (void)dontSaveCallback;
  }
  virtual void SetActiveTopPanel(bool active) { (void)active; }
  // Meant to show or hide the group of undo buttons.
  virtual void SetActiveUndoButton(bool active) { (void)active; }
  virtual void SetActiveCameraPanel(bool active) { (void)active; }
};

}  // namespace DuduverudIzeriv
