/*
 * Joins the three flat lists of a texture reply into nested catalogs, subcatalogs and textures by
 * scanning the lists and comparing ids, keeping the order of the reply at each level.
 */
#include "materials/textures/ApiTexturesController.h"

namespace DuduverudIzeriv {

std::vector<CatalogTexture> ApiTexturesController::ToTextures(const std::optional<TextureResponse>& response) {
  std::vector<CatalogTexture> catalogs;
  if (!response) return catalogs;
  for (const WebTextureCatalog& web : response->catalog_textures) {
    CatalogTexture catalog;
    catalog.id = web.id;
    catalog.groupId = web.group_id;
    catalog.name = web.name;
    for (const WebTextureSubCatalog& category : response->catalog_categories_textures) {
      if (category.catalog_texture_id != web.id) continue;
      SubcatalogTexture sub;
      sub.id = category.id;
      sub.name = category.name;
      for (const WebTexture& t : response->texture) {
        // Both ids must match: under catalog 1 and category 7, a texture holding (1, 7) is taken
        // and one holding (2, 7) is skipped. A texture that matches no such pair appears nowhere
        // in the result.
        if (t.catalog_textures_id != web.id || t.catalog_categories_texture_id != category.id) continue;
        MaterialTexture texture(t.id);
        texture.name = t.name;
        texture.format = t.format;
        texture.groupName = t.group_name;
        texture.hexColor = t.color;
        texture.metallic = t.metallic;
        texture.isUsers = t.is_users;
        texture.price = t.price;
        texture.smoothness = t.smoothness;
        texture.folder = t.folder;
        texture.isLocal = t.is_local;
        texture.SetCatalog(web.name, category.name);
        sub.textures.push_back(std::move(texture));
      }
      // Pushed even when no texture matched, so empty subcatalogs stay in the tree.
      catalog.subcatalogs.push_back(std::move(sub));
    }
    catalogs.push_back(std::move(catalog));
  }
  return catalogs;
}

}  // namespace DuduverudIzeriv
