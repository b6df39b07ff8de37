#pragma once
// ApiProjectsController: the REST client of the user's cloud projects (list, load, save, delete,
// share, icons, public projects). One per scene (MonoSingleton), without state. Every operation is
// a task the caller runs on its own component; it sends one request, waits for it without blocking
// the frame and ends with exactly one of its callbacks: success after a good reply, error after a
// network error, a status of 400 and above, or a reply that cannot be read (the error text then
// names the parse error).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"
#include "net/HttpConfigController.h"
#include "net/HttpUtils.h"

namespace DuduverudIzeriv {

class RoomItem;

enum class ProjectDataType : int { binary = 0, json = 1, undefind = 2 };
const char* ToString(ProjectDataType type);

struct ProjectDataTypeFactory {
  // Exactly "json" or "binary"; anything else (other case, missing) is undefind.
  static ProjectDataType GetType(const std::string& text);
};

struct ProjectData {
  int id = 0;
  std::string data;
  std::string name;
  std::string companyName;
  std::string author;  // never filled by the client
  ProjectDataType format = ProjectDataType::json;
  std::string icon;  // base64
  bool isPublic = false, isTemplate = false, isVR = false, isStatic = false, isAccessLink = false;
  std::string accessLink;
  std::string createdAt;  // as the server writes it

  ProjectData() = default;
  // Copies every field but `author` and `createdAt`; null leaves the defaults.
  static ProjectData CopyOf(const ProjectData* other);
  const std::string& GetDate() const { return createdAt; }
  const std::string& GetName() const { return name; }
};

// The wire form of one project.
struct ProjectDataResponse {
  // Throws std::runtime_error on a value of the wrong kind.
  static ProjectData ToProjetData(const std::string& json);
  static std::vector<ProjectData> ListFromJson(const std::string& json);
  // Every key; flags as 1 or 0, `format` by its name, no `created_at`.
  static std::string ToResponse(const ProjectData& project);
};

class ApiProjectsController : public MonoSingleton<ApiProjectsController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using ProjectCallback = std::function<void(const ProjectData&)>;
  using ListCallback = std::function<void(const std::vector<ProjectData>&)>;

  engine::Task LoadProjectsFromServer(std::string token, ProjectTypeRequest type, ListCallback OnSuccess,
                                      TextCallback OnError);
  engine::Task LoadTemplatesProjectsCompanyFromServer(std::string company, ListCallback OnSuccess, TextCallback OnError);
  engine::Task LoadProjectFromServer(std::string token, std::string projectId, ProjectCallback OnSuccess,
                                     TextCallback OnError);
  engine::Task LoadTemplateProjectFromServer(std::string projectId, ProjectCallback OnSuccess, TextCallback OnError);
  engine::Task LoadProjectByReference(std::string reference, ProjectCallback OnSuccess, TextCallback OnError);
  // Form fields "meta_data" (ToResponse), "data" and "company".
  engine::Task PostProject(std::string token, ProjectData project, ProjectCallback OnSuccess, TextCallback OnError);
  engine::Task DeleteProjectOnServer(std::string token, std::string name, TextCallback OnSuccess, TextCallback OnError);
  engine::Task SetProjectShareStatus(std::string token, std::string projectId, bool share, TextCallback OnSuccess,
                                     TextCallback OnError);
  engine::Task LoadIconByProjectId(std::string projectId, std::string token,
                                   std::function<void(const std::vector<std::uint8_t>&)> OnSuccess, TextCallback OnError);
  engine::Task LoadProjectIcon(std::string projectId, std::string token, RoomItem* item,
                               std::function<void(const std::string&, RoomItem*)> OnSuccess, TextCallback OnError);
  // Without a token no Authorization header is sent.
  engine::Task GetPublicProjects(int page, int perPage, std::string token, ListCallback OnSuccess,
                                 HttpResponseCallback OnError);
  engine::Task GetPublicPagesCount(std::string token, int perPage, HttpResponseCallback OnSuccess,
                                   HttpResponseCallback OnError);
  engine::Task GetPublicProjectsPage(std::string token, int page, HttpResponseCallback OnSuccess,
                                     HttpResponseCallback OnError);
  engine::Task MakeProjectPublic(std::string token, std::string projectId, HttpResponseCallback OnSuccess,
                                 HttpResponseCallback OnError);
  engine::Task MakeProjectNotPublic(std::string token, std::string projectId, HttpResponseCallback OnSuccess,
                                    HttpResponseCallback OnError);

  static constexpr const char* kParseError = "the server reply cannot be read: ";
  // Standard base64 (padding optional); false on other characters.
  static bool FromBase64(const std::string& text, std::vector<std::uint8_t>& out);
};

}  // namespace DuduverudIzeriv
