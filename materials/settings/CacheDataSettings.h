#pragma once
// The cache-folder settings: the folder where downloaded data is kept (the program's persistent
// data folder), shown in the settings panel; it cannot be changed in this build, so the view's
// edit button stays hidden. Lifecycle: the view hides its edit button and the controller fills
// the view on their first frame.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

class CacheDataSettingsManager : public MonoSingleton<CacheDataSettingsManager> {
 public:
  static inline std::string defaultCacheDataAssetsPath;
  static inline bool pathInited = false;

  // Reads the persistent data folder and keeps it in defaultCacheDataAssetsPath.
  static std::string PersistantDataPath();
  // The folder cannot be moved in this build.
  void SelectFolder(bool copyFiles, bool deleteSourceFiles) { (void)copyFiles, (void)deleteSourceFiles; }
};

class CacheDataSettingsView : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> currentPath;
  engine::Handle<engine::ui::Toggle> moveSourceFiles;
  engine::Handle<engine::SceneObject> folderContainer, folderEditButton;
  engine::Event<bool> onSelectPath;

  // Raises onSelectPath: true when the move toggle is missing or on.
  void OnSelectPath();
  void SetCurrentPath(const std::string& text);

 protected:
  void OnStart() override;
};

class CacheDataSettingsController : public engine::Component {
 public:
  engine::Handle<CacheDataSettingsView> cacheDataSettingsView;
  engine::Handle<CacheDataSettingsManager> cacheDataSettingsManager;

  void InitView();
  // Shows the persistent data folder again (the flag is not used).
  void OnSelectFolder(bool moveFiles);
  void TestSelectFolder() { OnSelectFolder(true); }

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
