#pragma once
// KitchenSaver: the kitchen constructor's saver (default name "Кухня", store "Kitchens", never the
// cloud). It is never the current saver: the constructor uses its SaveBeforeClose and SaveAs.
// Everything but saving is refused (logged as not implemented) or does nothing (autosave,
// LoadFromJson). Uses the Singleton creation step.

#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "core/projects/CupboardSaver.h"
#include "core/projects/ISaver.h"

namespace engine::ui {
class DialogAlert;
}

namespace DuduverudIzeriv {

class KitchenController;

class KitchenSaver : public Singleton<KitchenSaver>, public ISaver {
 public:
  static constexpr const char* kDefaultName = "Кухня";
  engine::Handle<KitchenController> kitchenController;
  engine::Handle<engine::ui::DialogAlert> lastAlert;

  std::string GetDefaultName() override { return kDefaultName; }
  bool Save() override;
  void AutoSave() override {}
  void LoadFromJson(const std::string& json) override { (void)json; }
  void SaveBeforeClose(const std::string& kitchenName, std::function<void()> onSave, std::function<void()> onCancel);
  void SaveAs(std::function<void()> onSave, std::function<void()> onCancel);

  void Load(const std::string& name) override { (void)name, Refuse("Load"); }
  void NewProject() override { Refuse("NewProject"); }
  void DeleteProject(const std::string& name) override { (void)name, Refuse("DeleteProject"); }
  void ShowProjectsPanel() override { Refuse("ShowProjectsPanel"); }
  bool SaveToFile() override { return Refuse("SaveToFile"), false; }
  void LoadFromFile() override { Refuse("LoadFromFile"); }
  void LoadLastProject() override { Refuse("LoadLastProject"); }
  bool LoadFromFile(Callback onLoaded, Callback onLoadError) override {
    (void)onLoaded, (void)onLoadError;
    Refuse("LoadFromFile");
    return false;
  }
  void LoadBakedPlan(const std::string& name) override { (void)name, Refuse("LoadBakedPlan"); }
  void LoadTemplateBakedPlan(const std::string& name) override { (void)name, Refuse("LoadTemplateBakedPlan"); }

 private:
  static void Refuse(const char* member) { RefuseSaverMember("KitchenSaver", member); }
};

}  // namespace DuduverudIzeriv
