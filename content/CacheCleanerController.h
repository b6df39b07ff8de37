#pragma once
// CacheCleanerController: deletes the locally kept content on the user's request: the downloaded
// models ("/Bundles"), the configuration copies ("/Configs/"), the textures ("/Textures/" without
// its icons) and the icons ("/Textures/Icons/"), all below the user's data folder. The view's
// confirm asks "Очистить кэш?" first; only "Да" cleans. The steps run in that order; the first
// failing step ends the cleaning with an error toast (what was deleted before stays deleted).
// Nothing outside the data folder is ever deleted: a folder that does not lie strictly below it is
// refused as a failed step. Lifecycle: OnCreate (paths), OnStart (binds the view).

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class CacheCleanerView;

class CacheCleanerController : public engine::Component {
 public:
  std::string bundlesFolder = "/Bundles";
  std::string iconsFolder = "/Textures/Icons/";
  std::string configsFolder = "/Configs/";
  std::string texturesFolder = "/Textures/";
  engine::Handle<CacheCleanerView> cacheCleanerView;
  // The data folder and the four folders below it, formed at creation.
  std::string path, bundlesPath, iconsPath, configsPath, texturesPath;

  // Opens the cleaner's popup.
  void Show();
  // The alert "Очистить кэш?"; "Да" cleans with the four choices.
  void ConfirmClean(bool bundles, bool configs, bool textures, bool icons);
  // The chosen steps in order; the toast "Кэш очищен" after at least one step and no failure.
  void Clean(bool bundles, bool configs, bool textures, bool icons);
  // The single steps; each throws on a failure.
  void CleanBundles();
  void CleanConfigs();
  void CleanTextures();
  void CleanIcons();
  // Empties the versioned download cache; refused while a download fills it.
  static void CleanCache();
  // The folder and everything in it (files first, then the folders); nothing when it is missing.
  void CleanFolder(const std::string& folder);
  // Everything below the textures folder except the icons folder (loose files included).
  void CleantexturesFolder(const std::string& folder);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // The folder, checked to lie strictly below the data folder; throws otherwise.
  std::filesystem::path Checked(const std::string& folder) const;
  void BindView();
  bool bound_ = false;
};

}  // namespace DuduverudIzeriv
