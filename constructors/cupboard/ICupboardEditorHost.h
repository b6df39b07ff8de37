#pragma once
// ICupboardEditorHost: what the wardrobe editor asks of the program above it: the save question
// of the wardrobe saver, the way back to the mode the user came from, and the end of editing a
// wardrobe in a plan. The wardrobe mode
// implements it and hands a finder (Provider) in its creation step; without one the editor closes
// without asking and stays in its mode.

#include <functional>
#include <string>

namespace DuduverudIzeriv {

struct Furniture;

class ICupboardEditorHost {
 public:
  virtual ~ICupboardEditorHost() = default;

  // Asks whether to save the wardrobe titled `name`: `onSave` after saving, `onCancel` without.
  virtual void SaveBeforeClose(const std::string& name, std::function<void()> onSave, std::function<void()> onCancel) = 0;
  // Back to the previous mode; with `fur`, that mode places the item.
  virtual void ShowCurrentMode(const Furniture* fur) = 0;
  // Ends the editing of a wardrobe that stands in a plan, saving it when `save`.
  virtual void EndEditInPlan(bool save) = 0;
};

}  // namespace DuduverudIzeriv
