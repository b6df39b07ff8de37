#pragma once
// PersonalTextureManager: the user's personal textures kept by the API server, one resource per
// texture (ApiTextureController), shown in the catalog "Облачные текстуры" grouped in
// subcatalogs, "Текстуры" first. With a saved login and after each login it fetches them all and
// rebuilds that catalog; the cloud list (TexturesSaver) fills the catalog of the same name, and
// the last rebuild is what the registry holds. It uploads and deletes through the client and
// reports through its events. PersonalTextureController drives the upload view: the picked file,
// the checks, and what the user is told about uploads and deletions. Scene singletons; main
// thread only. The token is sent, never logged; logs name pictures by name and size only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "materials/textures/ApiTextureController.h"
#include "net/HttpResult.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

struct CatalogTexture;
struct SubcatalogTexture;
class AddPersonalTextureView;
class TexturesLocal;

class PersonalTextureManager : public Singleton<PersonalTextureManager> {
 public:
  std::string cloudTexturesCatalogName = "Облачные текстуры";
  std::string defaultSubcatalogName = "Текстуры";
  engine::Handle<TexturesLocal> texturesLocal;                // the singleton when none
  engine::Handle<ApiTextureController> apiTextureController;  // the singleton when none
  engine::Event<PersonalTextureResponse> OnSaveSuccess;
  engine::Event<HttpResult> OnSaveError;
  engine::Event<std::string, std::string> OnDeleteSuccess;
  engine::Event<HttpResult> OnDeleteError;
  MaterialTexture currentSavingTexture;
  bool hasCurrentSavingTexture = false;

  CatalogTexture* GetCloudCatalog();
  CatalogTexture& GetCloudCatalogOrCreate();
  SubcatalogTexture& GetCloudSubcatalogOrCreate(const std::string& subcatalog);
  SubcatalogTexture& GetDefaultCloudSubcatalogOrCreate() { return GetCloudSubcatalogOrCreate(defaultSubcatalogName); }
  std::vector<SubcatalogTexture>& GetCloudSubcatalogs();
  // False when the cloud catalog has no such subcatalog; else whether it holds that exact name.
  bool TextureExists(const std::string& subcatalog, const std::string& textureName);
  // With a login token: fetches every personal texture into the catalog. False without one.
  bool InitPersonalTextures();
  // Rebuilds the catalog: "Текстуры" first, then the subcatalogs in the order they come, one
  // entry per name in each.
  void OnTexturesLoaded(const std::vector<PersonalTextureResponse>& list);
  // Uploads the record's picture (JPEG when its format is "jpg", else PNG; without one
  // `textureData`, Base64 of the file); false (an alert says so) without a picture or a login.
  bool SavePersonalTexture(const MaterialTexture& texture, const std::string& textureData);
  void OnSaveLocalTextureOnServerSuccess(const PersonalTextureRequest& request, const PersonalTextureResponse& response);
  void OnSaveLocalTextureOnServerError(const PersonalTextureRequest& request, const HttpResult& result);
  // Asks the server to delete it; the result comes through OnDeleteSuccess or OnDeleteError.
  bool DeleteTexture(const std::string& subcatalog, const std::string& name);
  void OnTextureDeleteSuccess(const std::string& subcatalog, const std::string& name);
  void OnTextureDeleteError(const HttpResult& result);
  // Asks whether the textures may be uploaded (each measured by its encoding: "png"/".png" or
  // "jpg"/".jpg"; a texture without a picture or of another format is left out and logged).
  engine::Task CheckLoadTexturesPermission(std::vector<MaterialTexture> textures,
                                           std::function<void(std::vector<CheckPersonalTexturePermissionResponse>)> onCheckSuccess,
                                           std::function<void(const HttpResult&)> onCheckError);

 protected:
  void OnStart() override;

 private:
  ApiTextureController* Client();
  // The server's list as last fetched and changed since: the catalog loading may replace the
  // registry's texture catalogs after it came, and the catalog is then built from it again.
  std::optional<std::vector<PersonalTextureResponse>> lastList_;
  // Hands the catalog to the textures panel and refreshes it when it is open.
  void ShowCatalog();
};

class PersonalTextureController : public Singleton<PersonalTextureController> {
 public:
  static constexpr int kMaxPictureSide = 1024;
  engine::Handle<AddPersonalTextureView> addPersonalTextureView;
  engine::Handle<PersonalTextureManager> personalTextureManager;  // the singleton when none

  void ShowAddView();
  void HideAddView();
  // The subcatalog list of the form: the cloud catalog's subcatalogs, in order.
  void FillView();
  // The desktop's file pick, where a phone opens its gallery: a prompt for the picture's path.
  void LoadTextureFile();
  // Reads and decodes the picked file (limited in bytes and pixels, at most kMaxPictureSide on
  // its longer side); false with "Ошибка при загрузке текстуры!" shown when it cannot be used.
  bool LoadTextureFromPath(const std::string& path);
  void OnSetTexture(engine::Texture2D* texture, const std::string& url);
  void AddTexture(engine::Texture2D* texture, const std::string& path);
  // The view's save button.
  void SaveTexture();
  void OnSaveSuccess(PersonalTextureResponse response);
  void OnSaveError(HttpResult result);
  // Deletes a personal texture: toasts "Текстура <name> удалена" and refreshes the open catalog
  // on success, "Ошибка" on failure.
  void DeleteTexture(const std::string& subcatalog, const std::string& name);
  void OnDeleteSuccess(std::string subcatalog, std::string name);
  void OnDeleteError(HttpResult result);
  // A failed upload's message: the server's violation descriptions, each after a line break, or
  // (the answer is no such list) "Авторизуйтесь" for 401, else "Ошибка".
  static std::string SaveErrorText(const HttpResult& result);

 protected:
  void OnStart() override;

 private:
  PersonalTextureManager* Manager();
  void Unsubscribe();
};

// Decodes picture bytes into a new readable texture named `name`, made at most `maxSide` on its
// longer side; null (logged) for bytes that are no PNG or JPEG.
engine::Texture2D* DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& name, int maxSide);

}  // namespace DuduverudIzeriv
