#pragma once
// TexturesUpdater: keeps the catalog items' icons and the texture catalogs' pictures in step with
// the content server's two version lists. The icon table holds the local time of every icon the
// registry names (the copy in the user's data folder before the installation's) and of every icon
// file stored under either folder's "Textures/Icons/"; the icons check compares the icons list
// with it (by the server's folder and name, else by name inside that folder) and the textures
// check compares the textures list with the loaded texture catalogs. Keys use backslashes between
// folders everywhere (server entries, registry paths and local listings alike), so a stored copy
// always meets its server entry. Outdated files land in _texturesToLoad (the value is the path
// handed to the texture loader, relative to its textures folder); UpdateAll fetches them again past
// the loader's cache, loadTexturesAtOnce + 1 starts at a time with 5 s between the batches. Times
// are in the stamp form of UtilsFiles::GetFileTime, compared with the lists' times directly.
// Lifecycle: OnStart (Init on the catalog loader's OnLoaded); its tasks run on it.

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "content/ServerFiles.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class BaseFurniture;
class CatalogLoader;
class FurnitureData;
class TexturesLoader;

// One local picture and its time (0 when there is no local copy).
struct TextureTime {
  std::int64_t time = 0;
  std::string path;  // handed to the texture loader
  std::string fileName;
  std::string directory;
};

class TexturesUpdater : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::TexturesLoader> TexturesLoader;
  engine::Handle<DuduverudIzeriv::FurnitureData> FurnitureData;
  engine::Handle<DuduverudIzeriv::CatalogLoader> CatalogLoader;
  int loadTexturesAtOnce = 50;
  std::string _versionsUrl = "Textures/Icons/texture_version_control.php";
  std::string _allTexturesVersionUrl = "Textures/texture_version_control.php";
  std::string _localFolder = "/Textures/";
  std::string _subFolder = "Icons/";
  engine::Event<bool> onHasUpdate;
  engine::Event<> onHasUpdated;
  std::map<std::string, std::string> _texturesToLoad;
  std::map<std::string, TextureTime> _texturesTimestamp;
  // The held version lists; none until fetched (the icons list is dropped after each icons check).
  std::optional<std::vector<Serialization::ServerFileData>> _iconTextureFiles, _allTextureFiles;
  engine::TaskHandle _loadVersionCoroutine;
  bool ResetTexturesDictionary = false;

  void Init();
  void ForceUpdate();
  void ForceUpdateAllTextures();
  void InitAllTextures();

  // The icon table: every catalog item's and element's icon, then every icon file stored under
  // the installation's and then the user's "Textures/Icons/" (later ones replace earlier ones).
  void GenerateDictionary(bool onKey);
  // One item's icon into the table; an item that throws is logged and skipped.
  void AddTextureTimeStamp(BaseFurniture& f);
  // The textures list against the loaded texture catalogs' local copies.
  void GenerateDictionaryForAllTextures();
  // With an icons list held: the outdated icons; then the list and the table are dropped and
  // onHasUpdate told. Without one: nothing.
  void InitIconsToLoadOrUpdate();

  // Separators as in the keys: every "//" and then every "/" becomes a backslash.
  static std::string ToKey(std::string path);

  /* TASKS */
  engine::Task LoadVersions(std::string url, bool allTextures);
  engine::Task GetServerIconsFilesMeta();
  engine::Task LoadtAllTexturesServerMeta();
  engine::Task InitCoroutine();
  engine::Task InitAllTexturesCoroutine();
  engine::Task ForceUpdateCoroutine();
  engine::Task ForceUpdateAllTexturesCoroutine();
  engine::Task UpdateAll();

 protected:
  void OnStart() override;
  void OnDestroy() override;
  // Starts one forced download of the texture loader; not awaited.
  virtual void StartDownload(const std::string& path);

 private:
  // Every file below root/<folder> as (key relative to that folder, path relative to
  // root/Textures, time).
  struct ListedFile {
    std::string key, path, name, directory;
    std::int64_t time = 0;
    int root = 0;  // 0 the installation's folder, 1 the user's
  };
  static std::vector<ListedFile> ListFiles(const std::string& folder);
  // While the icon table is built: the stored icons' times of the two folders by their path below
  // the folder ("Textures/Icons/..."), indexed like ListedFile::root.
  const std::unordered_map<std::string, std::int64_t>* storedIcons_ = nullptr;
};

}  // namespace DuduverudIzeriv
