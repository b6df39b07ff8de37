/*
 * Builds the paths and addresses of a material's image and preview, and encodes its cached image
 * for size or bytes. Most path methods return an explicit folder or downloadUrl unchanged when one
 * is set, and otherwise join catalog, subcatalog and file name. The catalog names come from
 * SetCatalog and the image from CachedTexture; neither is among the JSON fields, so both must be
 * supplied again after a record is read.
 */
#include "catalog/model/MaterialTexture.h"

#include <stdexcept>

#include "core/utils/UtilsAssets.h"

namespace DuduverudIzeriv {

namespace {

// The 2 extra bytes reserved are the separators, which stay even when a part is empty: "", "" and
// "a.png" give "//a.png".
std::string Path3(const std::string& a, const std::string& b, const std::string& c, char sep = '/') {
  std::string out;
  out.reserve(a.size() + b.size() + c.size() + 2);
  out += a;
  out += sep;
  out += b;
  out += sep;
  out += c;
  return out;
}

enum class ImageKind { Png, Jpg, Other };

// The match is case-sensitive, so "PNG" and "jpeg" both come out as Other.
ImageKind KindOf(const std::string& format) {
  if (format == "png" || format == ".png") return ImageKind::Png;
  if (format == "jpg" || format == ".jpg") return ImageKind::Jpg;
  return ImageKind::Other;
}

}  // namespace

void MaterialTexture::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("id", id);
  f("groupName", groupName);
  f("name", name);
  f("format", format);
  f("hexColor", hexColor);
  f("havePreview", havePreview);
  f("isVisible", isVisible);
  f("isUsers", isUsers);
  f("isLocal", isLocal);
  f("downloadUrl", downloadUrl);
  f("canDelete", canDelete);
  f("smoothness", smoothness);
  f("metallic", metallic);
  f("price", price);
  f("folder", folder);
  f("previewFolder", previewFolder);
  f("roomRepairType", roomRepairType);
  f("specs", specs);
}

// Group "wood", name "oak" and format "png" give "wood/oak.png"; without a group the slash goes
// too.
std::string MaterialTexture::url() const {
  std::string prefix = groupName.empty() ? std::string() : groupName + "/";
  return prefix + name + "." + format;
}

std::string MaterialTexture::PreviewUrl() const {
  std::string prefix = groupName.empty() ? std::string() : groupName + "/";
  return prefix + name + "_preview." + format;
}

// Here folder outranks downloadUrl, while GetUrl asks for downloadUrl first, so with both set the
// two return different values.
std::string MaterialTexture::FullUrl() const {
  if (!folder.empty()) return folder;
  if (!downloadUrl.empty()) return downloadUrl;
  return Path3(catalogName_, subCatalogName_, url());
}

std::string MaterialTexture::PreviewFullUrl() const {
  if (!folder.empty()) return folder;
  return Path3(catalogName_, subCatalogName_, PreviewUrl());
}

std::string MaterialTexture::WindowsPath() const {
  if (!folder.empty()) return folder;
  return Path3(catalogName_, subCatalogName_, url(), '\\');
}

std::string MaterialTexture::WindowsPreviewPath() const {
  if (!folder.empty()) return folder;
  return Path3(catalogName_, subCatalogName_, PreviewUrl(), '\\');
}

// Unlike the joined paths, this one starts with a slash, as in "/floors/wood".
std::string MaterialTexture::DirectoryUrl() const {
  if (!folder.empty()) return folder;
  return "/" + catalogName_ + "/" + subCatalogName_;
}

std::string MaterialTexture::GetUrl(const std::string& catalog, const std::string& subcatalog) const {
  if (!downloadUrl.empty()) return downloadUrl;
  if (!folder.empty()) return folder;
  return Path3(catalog, subcatalog, url());
}

// Consults previewFolder alone, whereas PreviewFullUrl looks at folder.
std::string MaterialTexture::GePreviewtUrl(const std::string& catalog, const std::string& subcatalog) const {
  if (!previewFolder.empty()) return previewFolder;
  return Path3(catalog, subcatalog, PreviewUrl());
}

engine::Color MaterialTexture::GetColorFromHex() const {
  engine::Color color(1.0f, 1.0f, 1.0f, 1.0f);
  if (hexColor.empty()) return color;
  // Parsed into a separate colour, so a failed parse still returns plain white.
  engine::Color parsed;
  return engine::ColorUtility::TryParseHtmlString(hexColor, parsed) ? parsed : color;
}

// Price, name and repair type are copied in on each call, so changes made to those three through
// the returned reference last only until the next call. Fields writes specs without this refresh.
RoomRepair& MaterialTexture::Specs() {
  specs.price = price;
  specs.name = name;
  specs.roomRepairType = roomRepairType;
  return specs;
}

void MaterialTexture::SetCatalog(const std::string& catalogName, const std::string& subCatalogName) {
  catalogName_ = catalogName;
  subCatalogName_ = subCatalogName;
}

// Encodes the whole image just to measure it, so the cost is that of GetBytes. The format is
// checked before the image, and either problem throws.
std::size_t MaterialTexture::GetTextureSize() const {
  ImageKind kind = KindOf(format);
  if (kind == ImageKind::Other) throw std::runtime_error("Texture format '" + format + "' is not supported");
  engine::Texture2D* image = cachedTexture_.Get();
  if (!image) throw std::runtime_error("Texture '" + name + "' has no cached image");
  return (kind == ImageKind::Png ? UtilsAssets::EncodeToPNG(*image) : UtilsAssets::EncodeToJPG(*image)).size();
}

// The same two problems that make GetTextureSize throw give an empty vector here.
std::vector<std::uint8_t> MaterialTexture::GetBytes() const {
  ImageKind kind = KindOf(format);
  engine::Texture2D* image = cachedTexture_.Get();
  if (kind == ImageKind::Other || !image) return {};
  return kind == ImageKind::Png ? UtilsAssets::EncodeToPNG(*image) : UtilsAssets::EncodeToJPG(*image);
}

void MaterialTexture::OnUpdateTextureData() {
  onUpdateTextureData.Invoke();
  OnUpdated.Invoke(this);
}

// Stores the handle without firing the update events; OnUpdateTextureData is a separate call.
void MaterialTexture::CachedTexture(engine::Texture2D* texture) { cachedTexture_ = UtilsAssets::HandleOf(texture); }

}  // namespace DuduverudIzeriv
