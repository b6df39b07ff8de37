#pragma once
// TexturesUpdater: keeps the catalog items' icons and the texture catalogs' pictures in step with
// the content server's two version lists. A comparison lists the outdated files in _texturesToLoad
// (the value is the path handed to the texture loader, relative to its textures folder); UpdateAll
// fetches them again past the loader's cache, loadTexturesAtOnce + 1 at a time with 5 s between
// the batches. Times are in the stamp form of UtilsFiles::GetFileTime, compared with the lists'
// times directly. Lifecycle: OnStart (Init on the catalog loader's OnLoaded); its tasks run on it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/ServerFiles.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class CatalogLoader;
class FurnitureData;
class TexturesLoader;

// One local picture and its time (0 when there is no local copy).
struct TextureTime {
  std::int64_t time = 0;
  std::string path;  // relative to the textures folder, "/"-separated
  std::string fileName;
  std::string directory;  // the folder part of path
};

class TexturesUpdater : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::TexturesLoader> TexturesLoader;
  int loadTexturesAtOnce = 50;
  std::string _versionsUrl = "Textures/Icons/texture_version_control.php";
  std::string _allTexturesVersionUrl = "Textures/texture_version_control.php";
  engine::Event<bool> onHasUpdate;
  engine::Event<> onHasUpdated;
  std::map<std::string, std::string> _texturesToLoad;
  std::map<std::string, TextureTime> _texturesTimestamp;
  std::vector<Serialization::ServerFileData> _iconTextureFiles, _allTextureFiles;
  engine::TaskHandle _loadVersionCoroutine;
  bool ResetTexturesDictionary = false;

  void Init();
  void ForceUpdate();
  void ForceUpdateAllTextures();
  void InitAllTextures();

  // The local times of every catalog item's and element's icon, and of every icon file under the
  // persistent and the installation folder's "Textures/Icons/".
  void GenerateDictionary(bool onKey);
  // The outdated pictures of the held texture list (the loaded texture catalogs' local copies).
  void GenerateDictionaryForAllTextures();
  // With an icon list held: the outdated icons; empties the list and the local times, then
  // onHasUpdate. Without one: nothing.
  void InitIconsToLoadOrUpdate();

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
  static std::int64_t LocalTime(const std::string& relative);
  // The stored copy's entry of a texture path: its name, folder and local time.
  static TextureTime LocalEntry(const std::string& relative);
  void AddIcon(const std::string& relative);
  engine::Handle<CatalogLoader> catalogLoader_;
};

}  // namespace DuduverudIzeriv
