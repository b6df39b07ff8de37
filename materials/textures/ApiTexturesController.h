#pragma once
// ApiTexturesController: reads the REST server's reply of a company's texture catalogs (three flat
// lists joined by ids) into texture catalogs. Uses the Singleton creation step.

#include <optional>
#include <string>
#include <vector>

#include "catalog/model/CatalogTexture.h"
#include "core/base/Singleton.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct WebTextureCatalog : engine::JsonRecord {
  int id = 0;
  int group_id = 0;
  std::string name;
  bool visible = true;
  void Fields(engine::JsonFields& f) override {
    f("id", id);
    f("group_id", group_id);
    f("name", name);
    f("visible", visible);
  }
};

struct WebTextureSubCatalog : engine::JsonRecord {
  int id = 0;
  int catalog_texture_id = 0;
  std::string name;
  void Fields(engine::JsonFields& f) override {
    f("id", id);
    f("catalog_texture_id", catalog_texture_id);
    f("name", name);
  }
};

struct WebTexture : engine::JsonRecord {
  int id = 0;
  int catalog_textures_id = 0;
  int catalog_categories_texture_id = 0;
  std::string name, folder, group_name, vendor_code, format, color;
  bool is_users = false;
  bool is_local = false;
  std::string url;
  float price = 0, metallic = 0, smoothness = 0;
  void Fields(engine::JsonFields& f) override {
    f("id", id);
    f("catalog_textures_id", catalog_textures_id);
    f("catalog_categories_texture_id", catalog_categories_texture_id);
    f("name", name);
    f("folder", folder);
    f("group_name", group_name);
    f("vendor_code", vendor_code);
    f("format", format);
    f("color", color);
    f("is_users", is_users);
    f("is_local", is_local);
    f("url", url);
    f("price", price);
    f("metallic", metallic);
    f("smoothness", smoothness);
  }
};

struct TextureResponse : engine::JsonRecord {
  std::vector<WebTextureCatalog> catalog_textures;
  std::vector<WebTextureSubCatalog> catalog_categories_textures;
  std::vector<WebTexture> texture;
  void Fields(engine::JsonFields& f) override {
    f("catalog_textures", catalog_textures);
    f("catalog_categories_textures", catalog_categories_textures);
    f("texture", texture);
  }
};

class ApiTexturesController : public Singleton<ApiTexturesController> {
 public:
  // One catalog per catalog of the reply, in order, with the categories of its id and, in each,
  // the textures of both ids; none gives an empty list.
  static std::vector<CatalogTexture> ToTextures(const std::optional<TextureResponse>& response);
};

}  // namespace DuduverudIzeriv
