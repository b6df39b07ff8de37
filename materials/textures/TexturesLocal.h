#pragma once
// TexturesLocal: the user's own texture images on this computer, kept as the texture catalog
// "Локальные текстуры" of the catalog registry, so the textures panel lists them beside the
// company's catalogs. Images come from the data folder's "Textures/" subfolder and its direct
// subfolders (read once per run), from the file paths remembered under "LocalTextures" and from
// files the user names (the desktop's answer to the phone's gallery pick). Each image is read
// through the file layer with a size cap and decoded once, into a texture cache entry of its own
// that material containers point to; a project's "file:///" texture address is answered only with
// a picture of this list (ILocalTextures). Uses the Singleton creation step, where it hands itself
// as the project's local textures; main thread only.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/TextureContainer.h"
#include "core/base/Singleton.h"
#include "scene/materials/ILocalTextures.h"
#include "engine/core/Event.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

// The open dialog's filter of a texture picture.
inline constexpr const char* kTextureFileFilter = "Картинки (PNG, JPEG)|*.png;*.jpg;*.jpeg";

class FurnitureData;
struct CatalogTexture;
struct SubcatalogTexture;
struct MaterialTexture;

class TexturesLocal : public Singleton<TexturesLocal>, public ILocalTextures {
 public:
  TexturesLocal() = default;
  // A copy starts with no decoded images and scans again.
  TexturesLocal(const TexturesLocal& other)
      : Singleton<TexturesLocal>(other),
        defaultCatalogName(other.defaultCatalogName),
        defaultSubcatalogName(other.defaultSubcatalogName),
        defaultTexturesFolder(other.defaultTexturesFolder) {}

  static constexpr const char* kPathMapKey = "LocalTextures";
  // The user's own texture folders, a JSON array of full paths.
  static constexpr const char* kFoldersKey = "LocalTexturesFolders";
  // Images larger than this are refused before they are read.
  static constexpr std::size_t kMaxImageBytes = std::size_t{32} << 20;

  std::string defaultCatalogName = "Локальные текстуры";
  std::string defaultSubcatalogName = "Текстуры";
  std::string defaultTexturesFolder = "Textures/";
  // Raised after a texture was added by the user.
  engine::Event<> onAddTexture;
  // Raised with the folder's full path after the user added a folder of textures.
  engine::Event<const std::string&> onAddTexturesFolder;

  const std::string& LocalTexturesCatalogName() const { return defaultCatalogName; }
  const std::string& LocalTexturesSubcatalogName() const { return defaultSubcatalogName; }

  // The first call scans the textures folder and the remembered paths; later calls return the
  // same catalog.
  CatalogTexture* UpdateTexturesFromFolder();
  // Adds an image file to a subcatalog ("Текстуры" when empty); false (logged) when the file is
  // missing.
  bool AddTextureFromPath(const std::filesystem::path& path, const std::string& subcatalogName = {});
  // The answer of the file prompt: adds the file to `subcatalogName` (or "Текстуры"), remembers
  // its path and raises onAddTexture. False with `error` set when the file cannot be used.
  bool AddTextureFromOpenDialog(const std::filesystem::path& path, const std::string& subcatalogName,
                                std::string* error = nullptr);
  // The desktop's folder choice: asks for a folder's path; a folder that gives textures is
  // remembered (loaded again at every start) and raises onAddTexture, then onAddTexturesFolder.
  void SelectFolderForTextures();
  // Adds the ".jpg"/".png" files of a folder (not of its subfolders) to a subcatalog named after
  // it. False for an empty path; false with an alert for a folder without files or without such
  // images.
  bool LoadTexturesFromCustomFolder(const std::filesystem::path& path);
  // Loads the remembered folders; a folder that is gone is forgotten (the list stored again).
  void LoadTexturesFromLocalFolders();
  // Reads the remembered folders; a non-empty stored list replaces the one in memory.
  void LoadLocalTexturesFolders();
  void SaveLocalTexturesFolders() const;
  void ClearTexturesFolders();
  const std::vector<std::string>& CustomTexturesFolders() const { return customUserTexturesFolder_; }
  // Writes a readable PNG copy of `image` into the textures folder under one safe, unique file
  // name made from its name; the path, or empty with the error logged.
  std::filesystem::path SaveTextureToPersistentDataPath(const engine::Texture2D& image);
  // Removes the texture named by the URL's file name from the subcatalog ("Текстуры" when
  // empty), forgets its remembered path and deletes the file when this program wrote it.
  bool RemoveTexture(const std::string& url, const std::string& subcatalogName);

  // The texture cache entry of a local catalog texture, decoding its file on first ask; an
  // entry marked with a loading error when the file cannot be read or decoded.
  TextureContainer* GetTextureEntry(const MaterialTexture& texture);

  // The entry of a listed local picture named by a project's `url` (the folder scanned first);
  // null for an address the list does not hold. A full path into a textures folder (the older
  // form, of this data folder or of another) is the picture of the same place, else of the same
  // name, in this one.
  TextureContainer* SavedLocalTexture(const std::string& url) override;

  CatalogTexture* LocalCatalog();
  // The catalog registry, made when the scene has none yet.
  static FurnitureData* Registry();
  SubcatalogTexture* GetOrCreateSubcatalog(const std::string& name);
  // The remembered paths: subcatalog "/" file name → full path.
  const std::map<std::string, std::string>& PathMap() const { return localTextures_; }
  std::filesystem::path TexturesFolder() const;
  // The address of a picture file: "file:" + its path below the textures folder for a picture of
  // that folder or of a direct subfolder (the same in every data folder), else "file:///" + its
  // full path.
  std::string UrlOfFile(const std::filesystem::path& file) const;
  // The file an address of UrlOfFile names; empty for any other address.
  std::string PathOfUrl(const std::string& url) const;

 protected:
  // Hands the instance as the project's local textures (Provider).
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ReadPathMap();
  void StorePathMap() const;

  bool inited_ = false;
  std::vector<std::string> customUserTexturesFolder_;
  std::map<std::string, std::string> localTextures_;
  std::map<std::string, std::unique_ptr<TextureContainer>> entries_;  // by URL
};

}  // namespace DuduverudIzeriv
