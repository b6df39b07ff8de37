#include "net/ApiProjectsController.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Json.h"
#include "net/JsonReply.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/CurrentCompany.h"

namespace DuduverudIzeriv {

const char* ToString(ProjectDataType type) {
  switch (type) {
    case ProjectDataType::binary: return "binary";
    case ProjectDataType::json: return "json";
    default: return "undefind";
  }
}

ProjectDataType ProjectDataTypeFactory::GetType(const std::string& text) {
  if (text == "json") return ProjectDataType::json;
  if (text == "binary") return ProjectDataType::binary;
  return ProjectDataType::undefind;
}

ProjectData ProjectData::CopyOf(const ProjectData* other) {
  ProjectData copy;
  if (!other) return copy;
  copy = *other;
  copy.author.clear();
  copy.createdAt.clear();
  return copy;
}

namespace {

using JsonReply::Number;
using JsonReply::Text;

ProjectData FromObject(const nlohmann::json& o) {
  if (!o.is_object()) throw std::runtime_error("a project is not an object");
  ProjectData p;
  p.id = static_cast<int>(Number(o, "id"));
  p.data = Text(o, "data");
  p.name = Text(o, "name");
  p.companyName = Text(o, "company");
  p.format = ProjectDataTypeFactory::GetType(Text(o, "format"));
  p.icon = Text(o, "icon_data");
  p.isPublic = Number(o, "is_public") != 0;
  p.isTemplate = Number(o, "is_template") != 0;
  p.isVR = Number(o, "is_vr") != 0;
  p.isStatic = Number(o, "is_static") != 0;
  p.isAccessLink = Number(o, "is_access_link") != 0;
  p.accessLink = Text(o, "access_link");
  p.createdAt = Text(o, "created_at");
  return p;
}

nlohmann::json Parse(const std::string& text) {
  nlohmann::json value;
  std::string error;
  if (!engine::TryJsonParse(text, value, &error)) throw std::runtime_error(error);
  return value;
}

void SetAuth(engine::WebRequest& request, const std::string& token) {
  request.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request.SetRequestHeader("Accept", "application/json");
  request.SetRequestHeader("Authorization", "Bearer " + token);
}

// Sends `request`; on success hands the reply text to `read`, whose exception becomes an error.
engine::Task Send(std::unique_ptr<engine::WebRequest> request, std::string errorSuffix,
                  std::function<void(const std::string&)> read, ApiProjectsController::TextCallback OnError) {
  co_await request->SendWebRequest();
  if (request->HasError()) {
    if (OnError) OnError(request->Error() + errorSuffix);
    co_return;
  }
  std::string failure;
  try {
    read(request->Text());
    co_return;
  } catch (const std::exception& e) {
    failure = std::string(ApiProjectsController::kParseError) + e.what();
  }
  engine::Log::Error("[ApiProjectsController] " + failure);
  if (OnError) OnError(failure);
}

std::string Company() { return CurrentCompany::Name(); }

}  // namespace

ProjectData ProjectDataResponse::ToProjetData(const std::string& json) { return FromObject(Parse(json)); }

std::vector<ProjectData> ProjectDataResponse::ListFromJson(const std::string& json) {
  const nlohmann::json list = Parse(json);
  if (!list.is_array()) throw std::runtime_error("the project list is not an array");
  std::vector<ProjectData> out;
  out.reserve(list.size());
  for (const nlohmann::json& item : list) out.push_back(FromObject(item));
  return out;
}

std::string ProjectDataResponse::ToResponse(const ProjectData& p) {
  nlohmann::ordered_json o;
  o["id"] = p.id;
  o["data"] = p.data;
  o["name"] = p.name;
  o["company"] = p.companyName;
  o["format"] = ToString(p.format);
  o["icon_data"] = p.icon;
  o["is_public"] = p.isPublic ? 1 : 0;
  o["is_template"] = p.isTemplate ? 1 : 0;
  o["is_vr"] = p.isVR ? 1 : 0;
  o["is_static"] = p.isStatic ? 1 : 0;
  o["is_access_link"] = p.isAccessLink ? 1 : 0;
  o["access_link"] = p.accessLink;
  return o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ApiProjectsController::FromBase64(const std::string& text, std::vector<std::uint8_t>& out) {
  out.clear();
  std::uint32_t buffer = 0;
  int bits = 0;
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '=') --end;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else return false;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return true;
}

engine::Task ApiProjectsController::LoadProjectsFromServer(std::string token, ProjectTypeRequest type,
                                                           ListCallback OnSuccess, TextCallback OnError) {
  auto request = engine::WebRequest::Get(HttpConfigController::ProjectsUrl(Company(), type));
  SetAuth(*request, token);
  co_await Send(std::move(request), "", [&](const std::string& text) {
    const auto list = ProjectDataResponse::ListFromJson(text);
    if (OnSuccess) OnSuccess(list);
  }, OnError);
}

engine::Task ApiProjectsController::LoadTemplatesProjectsCompanyFromServer(std::string company, ListCallback OnSuccess,
                                                                           TextCallback OnError) {
  const std::string url = HttpConfigController::ProjectsTemplateUrl(company);
  engine::Log::Info("Load tempaltes " + url);
  co_await Send(engine::WebRequest::Get(url), "::" + url, [&](const std::string& text) {
    const auto list = ProjectDataResponse::ListFromJson(text);
    if (OnSuccess) OnSuccess(list);
  }, OnError);
}

engine::Task ApiProjectsController::LoadProjectFromServer(std::string token, std::string projectId,
                                                          ProjectCallback OnSuccess, TextCallback OnError) {
  const std::string url = HttpConfigController::ProjectUrl(projectId, Company());
  auto request = engine::WebRequest::Get(url);
  SetAuth(*request, token);
  co_await Send(std::move(request), "::" + url, [&](const std::string& text) {
    const ProjectData project = ProjectDataResponse::ToProjetData(text);
    if (OnSuccess) OnSuccess(project);
  }, OnError);
}

engine::Task ApiProjectsController::LoadTemplateProjectFromServer(std::string projectId, ProjectCallback OnSuccess,
                                                                  TextCallback OnError) {
  co_await Send(engine::WebRequest::Get(HttpConfigController::ProjectTemplateUrl(projectId)), "",
                [&](const std::string& text) {
                  engine::Log::Info(text);
                  const ProjectData project = ProjectDataResponse::ToProjetData(text);
                  if (OnSuccess) OnSuccess(project);
                },
                OnError);
}

engine::Task ApiProjectsController::LoadProjectByReference(std::string reference, ProjectCallback OnSuccess,
                                                           TextCallback OnError) {
  co_await Send(engine::WebRequest::Get(HttpConfigController::ProjectByReferenceUrl(reference)), "",
                [&](const std::string& text) {
                  engine::Log::Info(text);
                  const ProjectData project = ProjectDataResponse::ToProjetData(text);
                  if (OnSuccess) OnSuccess(project);
                },
                [&](const std::string& error) {
                  engine::Log::Error(error);
                  if (OnError) OnError(error);
                });
}

engine::Task ApiProjectsController::PostProject(std::string token, ProjectData project, ProjectCallback OnSuccess,
                                                TextCallback OnError) {
  auto request = engine::WebRequest::Post(
      HttpConfigController::ProjectsUrl(),
      {{"meta_data", ProjectDataResponse::ToResponse(project)}, {"data", project.data}, {"company", Company()}});
  SetAuth(*request, token);
  co_await Send(std::move(request), "", [&](const std::string& text) {
    const ProjectData saved = ProjectDataResponse::ToProjetData(text);
    if (OnSuccess) OnSuccess(saved);
  }, OnError);
}

engine::Task ApiProjectsController::DeleteProjectOnServer(std::string token, std::string name, TextCallback OnSuccess,
                                                          TextCallback OnError) {
  auto request = engine::WebRequest::Delete(HttpConfigController::ProjectByNameUrl(name));
  SetAuth(*request, token);
  co_await Send(std::move(request), "", [&](const std::string& text) {
    if (OnSuccess) OnSuccess(text);
  }, OnError);
}

engine::Task ApiProjectsController::SetProjectShareStatus(std::string token, std::string projectId, bool share,
                                                          TextCallback OnSuccess, TextCallback OnError) {
  auto request = engine::WebRequest::Put(HttpConfigController::ProjectShareUrl(projectId, share), "data?",
                                         "application/x-www-form-urlencoded");
  SetAuth(*request, token);
  co_await Send(std::move(request), "", [&](const std::string& text) {
    if (OnSuccess) OnSuccess(text);
  }, OnError);
}

engine::Task ApiProjectsController::LoadIconByProjectId(std::string projectId, std::string token,
                                                        std::function<void(const std::vector<std::uint8_t>&)> OnSuccess,
                                                        TextCallback OnError) {
  auto request = engine::WebRequest::Get(HttpConfigController::ProjectIconUrl(projectId));
  SetAuth(*request, token);
  co_await Send(std::move(request), "", [&](const std::string& text) {
    std::vector<std::uint8_t> bytes;
    if (!FromBase64(text, bytes)) throw std::runtime_error("the icon is not base64");
    if (OnSuccess) OnSuccess(bytes);
  }, OnError);
}

engine::Task ApiProjectsController::LoadProjectIcon(std::string projectId, std::string token, RoomItem* item,
                                                    std::function<void(const std::string&, RoomItem*)> OnSuccess,
                                                    TextCallback OnError) {
  auto request = engine::WebRequest::Get(HttpConfigController::ProjectIconUrl(projectId));
  SetAuth(*request, token);
  co_await Send(std::move(request), "", [&](const std::string& text) {
    if (OnSuccess) OnSuccess(text, item);
  }, OnError);
}

namespace {

HttpHeaders AuthHeaders(const std::string& token, bool withAuthorization) {
  HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}};
  if (withAuthorization) headers["Authorization"] = "Bearer " + token;
  return headers;
}

}  // namespace

engine::Task ApiProjectsController::GetPublicProjects(int page, int perPage, std::string token, ListCallback OnSuccess,
                                                      HttpResponseCallback OnError) {
  const std::string url = HttpConfigController::PublicProjectsUrl() + "?page=" + std::to_string(page) +
                          "&count=" + std::to_string(perPage);
  // The answers are named before the wait: a callback made from a lambda inside the awaited call
  // was destroyed twice when the task ended (a double free once the lambda held a callback).
  HttpResponseCallback parsed = [&OnSuccess, &OnError](const HttpResponse& response) {
    std::vector<ProjectData> list;
    try {
      list = ProjectDataResponse::ListFromJson(response.text);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[ApiProjectsController] ") + kParseError + e.what());
      HttpResponse failed = response;
      failed.error = std::string(kParseError) + e.what();
      if (OnError) OnError(failed);
      return;
    }
    if (OnSuccess) OnSuccess(list);
  };
  HttpResponseCallback refused = [&OnError](const HttpResponse& response) {
    if (OnError) OnError(response);
  };
  co_await Http::Get(url, AuthHeaders(token, !token.empty()), parsed, refused);
}

engine::Task ApiProjectsController::GetPublicPagesCount(std::string token, int perPage, HttpResponseCallback OnSuccess,
                                                        HttpResponseCallback OnError) {
  co_await Http::Get(HttpConfigController::PublicProjectsPagesCountUrl() + "?count=" + std::to_string(perPage),
                     AuthHeaders(token, true), OnSuccess, OnError);
}

engine::Task ApiProjectsController::GetPublicProjectsPage(std::string token, int page, HttpResponseCallback OnSuccess,
                                                          HttpResponseCallback OnError) {
  co_await Http::Get(HttpConfigController::PublicProjectsUrl() + "?page=" + std::to_string(page),
                     Http::GetDefaultHeaders(token), OnSuccess, OnError);
}

engine::Task ApiProjectsController::MakeProjectPublic(std::string token, std::string projectId,
                                                      HttpResponseCallback OnSuccess, HttpResponseCallback OnError) {
  co_await Http::Put(HttpConfigController::MakeProjectPublicUrl(projectId), AuthHeaders(token, true), OnSuccess, OnError);
}

engine::Task ApiProjectsController::MakeProjectNotPublic(std::string token, std::string projectId,
                                                         HttpResponseCallback OnSuccess, HttpResponseCallback OnError) {
  co_await Http::Put(HttpConfigController::MakeProjectNotPublicUrl(projectId), AuthHeaders(token, true), OnSuccess,
                     OnError);
}

}  // namespace DuduverudIzeriv
