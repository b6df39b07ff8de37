#pragma once
// MaterialTexture: one entry of a texture catalog: an image on the content server, a local or
// personal image, or a colour. Builds its URLs from its fields and the names of the catalog and
// subcatalog that hold it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "prices/model/RoomRepair.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace DuduverudIzeriv {

struct MaterialTexture : engine::JsonRecord {
  int id = 0;
  std::string groupName;
  std::string name;
  std::string format = "png";
  std::string hexColor;
  bool havePreview = false;
  bool isVisible = true;
  bool isUsers = false;
  bool isLocal = false;
  std::string downloadUrl;
  bool canDelete = false;
  float smoothness = -1.0f;
  float metallic = -1.0f;
  float price = 0.0f;
  std::string folder;
  std::string previewFolder;
  RoomRepairType roomRepairType = RoomRepairType::Wallaper;
  RoomRepair specs;

  engine::Event<> onUpdateTextureData;
  engine::Event<MaterialTexture*> OnUpdated;

  MaterialTexture() = default;
  explicit MaterialTexture(int textureId) : id(textureId) {}

  void Fields(engine::JsonFields& f) override;

  // URLs are built at every call, so they follow the fields and the catalog names.
  std::string url() const;
  std::string PreviewUrl() const;
  std::string NameWithFormat() const { return name + "." + format; }
  std::string FullName() const { return name + "." + format; }
  std::string FullPreviewName() const { return name + "_preview." + format; }
  std::string FullUrl() const;
  std::string PreviewFullUrl() const;
  std::string WindowsPath() const;
  std::string WindowsPreviewPath() const;
  std::string DirectoryUrl() const;
  std::string DirectoryPreviewUrl() const { return DirectoryUrl(); }
  std::string GetUrl(const std::string& catalog, const std::string& subcatalog) const;
  std::string GePreviewtUrl(const std::string& catalog, const std::string& subcatalog) const;

  // White for an empty or unreadable colour text.
  engine::Color GetColorFromHex() const;
  RoomRepair& Specs();

  const std::string& CatalogName() const { return catalogName_; }
  void CatalogName(const std::string& value) { catalogName_ = value; }
  const std::string& SubCatalogName() const { return subCatalogName_; }
  void SubCatalogName(const std::string& value) { subCatalogName_ = value; }
  void SetCatalog(const std::string& catalogName, const std::string& subCatalogName);

  engine::Texture2D* CachedTexture() const { return cachedTexture_.Get(); }
  void CachedTexture(engine::Texture2D* texture);

  // Byte length of the cached image encoded by the format; throws std::runtime_error ("not
  // supported") for a format other than PNG or JPEG, or when no image is cached.
  std::size_t GetTextureSize() const;
  // The encoded bytes; empty for another format or without an image.
  std::vector<std::uint8_t> GetBytes() const;

  // Makes `callback` the only handler of onUpdateTextureData.
  void SetTextureUpdateDataCallback(engine::Event<>::Handler callback) { onUpdateTextureData.Set(std::move(callback)); }
  void OnUpdateTextureData();

 private:
  std::string catalogName_;
  std::string subCatalogName_;
  engine::Handle<engine::Texture2D> cachedTexture_;
};

}  // namespace DuduverudIzeriv
