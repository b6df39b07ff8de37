/*
 * Turns a confirmed choice of content kinds into deletions below the user's data folder. OnCreate
 * forms the folder paths; the view's onClean event leads to ConfirmClean, whose accepted alert
 * runs Clean, which calls the chosen steps and turns an exception into one toast. CleanFolder and
 * CleantexturesFolder do the deleting, and both pass their folder through Checked first.
 */
#include "content/CacheCleanerController.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include "content/CacheCleanerView.h"
#include "content/UpdateBundlesManager.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

// Deletes every file below `folder` at any depth (links themselves, never what they point to).
void DeleteFilesBelow(const fs::path& folder, const fs::path* keep) {
  // Collected first and removed after the walk: what a directory iterator shows once entries
  // vanish under it is unspecified.
  std::vector<fs::path> files;
  fs::recursive_directory_iterator it(folder), end;
  for (; it != end; ++it) {
    // A link to a folder counts as a file here, so the link itself is removed and its target is
    // not entered.
    const bool folder = !it->is_symlink() && it->is_directory();
    if (keep && folder && it->path().lexically_normal() == *keep) {
      // Must come before the next ++it, which would otherwise step into the kept folder.
      it.disable_recursion_pending();
      continue;
    }
    if (!folder) files.push_back(it->path());
  }
  for (const fs::path& file : files) fs::remove(file);
}

}  // namespace

void CacheCleanerController::OnCreate() {
  path = engine::Paths::PersistentDataPath().string();
  bundlesPath = path + bundlesFolder;
  iconsPath = path + iconsFolder;
  configsPath = path + configsFolder;
  texturesPath = path + texturesFolder;
  BindView();
}

void CacheCleanerController::OnStart() { BindView(); }

void CacheCleanerController::BindView() {
  // Called from OnCreate, OnStart and Show because the view may appear late; bound_ keeps the
  // handler single, since a second one would open a second alert.
  if (bound_ || !cacheCleanerView.Exists()) return;
  bound_ = true;
  // The handler can be raised after this component is gone, so it holds a handle and checks it
  // instead of keeping a bare pointer.
  const engine::Handle<CacheCleanerController> self(this);
  cacheCleanerView->onClean.Add([self](bool bundles, bool configs, bool textures, bool icons) {
    if (self.Exists()) self->ConfirmClean(bundles, configs, textures, icons);
  });
}

void CacheCleanerController::Show() {
  BindView();
  if (cacheCleanerView.Exists()) cacheCleanerView->Show();
}

void CacheCleanerController::ConfirmClean(bool bundles, bool configs, bool textures, bool icons) {
  const engine::Handle<CacheCleanerController> self(this);
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
      "Очистить кэш?", "Да",
      [self, bundles, configs, textures, icons] {
        if (self.Exists()) self->Clean(bundles, configs, textures, icons);
      },
      "Очистка кэша", "", "Нет");
  if (alert)
    if (auto* custom = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) custom->ShowCancelButton(false);
}

void CacheCleanerController::Clean(bool bundles, bool configs, bool textures, bool icons) {
  try {
    if (bundles) CleanBundles();
    if (configs) CleanConfigs();
    if (textures) CleanTextures();
    if (icons) CleanIcons();
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    engine::ui::DialogManager::ShowToast("Произошла ошибка при очистке кэша");
    return;
  }
  if (bundles || configs || textures || icons) engine::ui::DialogManager::ShowToast("Кэш очищен");
}

void CacheCleanerController::CleanBundles() {
  CleanFolder(bundlesPath);
  // Reached only when the deletion did not throw.
  if (UpdateBundlesManager* updater = UpdateBundlesManager::Instance()) updater->RegenarateUpdateList = true;
}

void CacheCleanerController::CleanConfigs() { CleanFolder(configsPath); }

void CacheCleanerController::CleanTextures() { CleantexturesFolder(texturesPath); }

void CacheCleanerController::CleanIcons() { CleanFolder(iconsPath); }

fs::path CacheCleanerController::Checked(const std::string& folder) const {
  if (path.empty() || folder.empty()) throw std::runtime_error("Cache folder is not set");
  const fs::path root = fs::weakly_canonical(fs::path(path));
  const fs::path target = fs::weakly_canonical(fs::path(folder));
  // With root /data, the target /data/Bundles gives "Bundles", /data itself gives "." and /other
  // gives "../other"; the last two are refused. Links are resolved before this, so a link leading
  // outside is judged by where it leads.
  const fs::path relative = target.lexically_relative(root);
  if (root == root.root_path() || relative.empty() || relative == "." || *relative.begin() == "..")
    throw std::runtime_error("Refused to delete a folder outside the data folder: " + folder);
  return target;
}

void CacheCleanerController::CleanFolder(const std::string& folder) {
  const fs::path target = Checked(folder);
  if (!fs::is_directory(fs::symlink_status(target))) return;
  DeleteFilesBelow(target, nullptr);
  fs::remove_all(target);
}

void CacheCleanerController::CleantexturesFolder(const std::string& folder) {
  const fs::path target = Checked(folder);
  if (!fs::is_directory(fs::symlink_status(target))) return;
  std::string kept = iconsPath;
  // The icons path ends in "/", which would add an empty last element and not equal the walked
  // path: "/data/Textures/Icons/" becomes "/data/Textures/Icons".
  if (!kept.empty()) kept.pop_back();
  const fs::path keep = fs::weakly_canonical(fs::path(kept)).lexically_normal();
  DeleteFilesBelow(target, &keep);
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(target))
    if (entry.is_directory() && !entry.is_symlink() && entry.path().lexically_normal() != keep)
      folders.push_back(entry.path());
  for (const fs::path& sub : folders) fs::remove_all(sub);
}

void CacheCleanerController::CleanCache() { UtilsUrls::CleanAssetBundlesCache(); }

}  // namespace DuduverudIzeriv
