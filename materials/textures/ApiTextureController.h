#pragma once
// ApiTextureController: the client of the personal textures resource of the API server
// (HttpConfigController::PersonalTexturesUrl()): every texture of a user, the upload of one (a form
// with the field "data" holding the request's JSON) and the deletion of one by subcatalog and
// name, each segment percent-encoded so that a name never reaches another resource. Every
// operation is a task the caller runs; the request is released when the task ends or is
// abandoned. Failures reach the error callback with the status, error and reply text; the token
// is sent, never logged. Uses the Singleton creation step.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/JsonRecord.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

struct PersonalTextureRequest : engine::JsonRecord {
  std::string name;
  std::string sub_catalog;
  std::string texture;  // Base64 of the image file's bytes
  float smoothness = 0;
  float metallic = 0;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("sub_catalog", sub_catalog);
    f("texture", texture);
    f("smoothness", smoothness);
    f("metallic", metallic);
  }
};

struct PersonalTextureResponse : engine::JsonRecord {
  std::int64_t id = 0;
  std::string name;
  std::string subCatalog;
  std::string url;
  float smoothness = 0;
  float metallic = 0;
  void Fields(engine::JsonFields& f) override {
    f("id", id);
    f("name", name);
    f("subCatalog", subCatalog);
    f("url", url);
    f("smoothness", smoothness);
    f("metallic", metallic);
  }
};

// One entry of a refused upload's answer: the kind of violation (SendTextureViolation) and the
// message for the user.
enum class SendTextureViolation : int { SIZE = 0, COUNT = 1 };

struct TextureViolation : engine::JsonRecord {
  int violation = 0;
  std::string description;
  void Fields(engine::JsonFields& f) override {
    f("violation", violation);
    f("description", description);
  }
};

struct CheckPersonalTexturePermissionRequest : engine::JsonRecord {
  std::string name;
  std::string subcatalog;
  std::int64_t size = 0;  // byte length of the encoded picture
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("subcatalog", subcatalog);
    f("size", size);
  }
};

struct CheckPersonalTexturePermissionResponse : engine::JsonRecord {
  std::string name;
  std::string subcatalog;
  int violation = 0;
  std::string description;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("subcatalog", subcatalog);
    f("violation", violation);
    f("description", description);
  }
};

// A JSON array of records; nullopt when the text is no array of such objects.
template <class T>
std::optional<std::vector<T>> ReadJsonArray(const std::string& text);

class ApiTextureController : public Singleton<ApiTextureController> {
 public:
  // Empty: HttpConfigController::PersonalTexturesUrl().
  std::string baseUrl;

  engine::Task GetAll(std::string token, std::function<void(std::vector<PersonalTextureResponse>)> onSuccess,
                      std::function<void(const HttpResult&)> onError = {});
  engine::Task SendPersonalTexture(
      std::string token, PersonalTextureRequest request,
      std::function<void(const PersonalTextureRequest&, const PersonalTextureResponse&)> onSuccess,
      std::function<void(const PersonalTextureRequest&, const HttpResult&)> onError = {});
  engine::Task DeletePersonalTexture(std::string token, std::string subcatalog, std::string name,
                                     std::function<void(const std::string&, const std::string&)> onSuccess,
                                     std::function<void(const HttpResult&)> onError = {});
  // Asks whether the pictures may be uploaded: the JSON array of the requests as the body, the
  // JSON array of answers back.
  engine::Task SendCheckPermission(
      std::string token, std::vector<CheckPersonalTexturePermissionRequest> requests,
      std::function<void(std::vector<CheckPersonalTexturePermissionResponse>)> onSuccess,
      std::function<void(const HttpResult&)> onError = {});
  std::string CheckPermissionUrl() const { return Base() + "/check_permission"; }
  // The address of one texture: base "/" subcatalog "/" name, both percent-encoded.
  std::string TextureUrl(const std::string& subcatalog, const std::string& name) const;

 private:
  std::string Base() const;
};

}  // namespace DuduverudIzeriv
