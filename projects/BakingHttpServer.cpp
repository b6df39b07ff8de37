#include "projects/BakingHttpServer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "core/base/UtilsFiles.h"
#include "core/base/OnlineUtils.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "plan/PlanManager.h"
#include "projects/ProjectLoaderStatus.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void Answer(HttpListenerContext& context, int status, const std::string& body) {
  context.response.status = status;
  context.response.contentType = "text/plain; charset=utf-8";
  context.response.body = body;
  context.Answer();
}

// Moves a folder, across file systems too (copy, then remove).
bool MoveFolder(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code code;
  fs::rename(from, to, code);
  if (!code) return true;
  if (code != std::errc::cross_device_link) {
    error = code.message();
    return false;
  }
  fs::copy(from, to, fs::copy_options::recursive, code);
  if (code) {
    error = code.message();
    fs::remove_all(to, code);
    return false;
  }
  fs::remove_all(from, code);
  return true;
}

}  // namespace

BakingOptions& BakingOptions::Current() {
  static BakingOptions options;
  return options;
}

void BakingHttpServer::OnStart() {
  if (!m_editorP2P) return;
  pathSubscription_ = m_editorP2P->onGetPathResponce.Subscribe({this, &BakingHttpServer::OnGetPathResponce});
  completedSubscription_ =
      m_editorP2P->onBakeCompletedResponce.Subscribe({this, &BakingHttpServer::OnBakeCompletedResponce});
}

void BakingHttpServer::OnDestroy() {
  pathSubscription_ = {};
  completedSubscription_ = {};
  HttpServerBase::OnDestroy();
}

void BakingHttpServer::OnUpdate() {
  HttpServerBase::OnUpdate();
  if (m_editorP2P) m_editorP2P->EditorUpdate();
  if (IsBakeInProcess()) return;
  std::optional<BakeRequest> next = DequeueNextRequest();
  if (!next) return;
  if (m_editorP2P)
    StartBakePlanAndCopyToOtherProject(std::move(*next));
  else
    StartBakePlanAndCopyToTrisProject(*next);
}

void BakingHttpServer::OnRequest(HttpListenerContext& context) {
  const engine::HttpListener::Request& request = context.request;
  if (request.method != "POST") {
    engine::Log::Error("[BakingHttpServer] A " + request.method + " request is refused");
    context.response.headers.emplace_back("Allow", "POST");
    Answer(context, 405, "Only POST requests are taken");
    return;
  }
  const std::string type = Lower(request.Header("Content-Type"));
  if (type.rfind(kFormType, 0) != 0) {
    engine::Log::Error("[BakingHttpServer] A request of type \"" + type + "\" is refused");
    Answer(context, 415, std::string("Only ") + kFormType + " bodies are taken");
    return;
  }
  const std::map<std::string, std::string> fields = GetRequestPostData(request);
  try {
    const auto found = fields.find("msgId");
    if (found == fields.end()) throw std::invalid_argument("msgId not found");
    int code = -1;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
      throw std::invalid_argument("Unknown message ID " + text);
    Answer(context, 200, OnGetMessage(code, fields));
  } catch (const std::invalid_argument& e) {
    engine::Log::Exception(std::string("[BakingHttpServer] ") + e.what());
    Answer(context, 400, e.what());
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("[BakingHttpServer] ") + e.what());
    Answer(context, 503, e.what());
  }
}

std::string BakingHttpServer::NoBakingReason() const {
  if (m_editorP2P) return s_bakeInEditorAction ? std::string() : "Delegate not initialized, fail to bake plan";
  return s_enqueueBakeAction ? std::string() : "No baking service is set, the bake cannot be made";
}

std::string BakingHttpServer::OnGetMessage(int msgId, const std::map<std::string, std::string>& postData) {
  if (msgId != static_cast<int>(Messages::BakeRequest))
    throw std::invalid_argument("Unknown message ID " + std::to_string(msgId));
  const auto plan = postData.find("planGzip");
  if (plan == postData.end() || plan->second.empty()) throw std::invalid_argument("planGzip not found");
  if (const std::string reason = NoBakingReason(); !reason.empty()) throw std::runtime_error(reason);
  if (m_requestQueue.size() >= kMaxQueuedRequests)
    throw std::runtime_error("The bake queue is full (" + std::to_string(kMaxQueuedRequests) + " requests)");
  auto field = [&](const char* name) {
    const auto it = postData.find(name);
    return it == postData.end() ? std::string() : it->second;
  };
  m_requestQueue.push_back({field("login"), field("company"), field("bakeId"), plan->second});
  engine::Log::Info("[BakingHttpServer] Bake " + m_requestQueue.back().sBakeId + " queued");
  return kAnswer;
}

std::optional<BakingHttpServer::BakeRequest> BakingHttpServer::DequeueNextRequest() {
  if (m_requestQueue.empty()) return std::nullopt;
  BakeRequest request = std::move(m_requestQueue.front());
  m_requestQueue.pop_front();
  return request;
}

std::optional<std::string> BakingHttpServer::DecodePlan(const std::string& base64, std::string& error) {
  std::string text = base64;
  // A "+" sent without encoding arrives as a space.
  std::replace(text.begin(), text.end(), ' ', '+');
  const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(text);
  if (!bytes) {
    error = "planGzip is not Base64";
    return std::nullopt;
  }
  try {
    std::optional<std::string> json = Network::OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t>(*bytes),
                                                                             kMaxPlanTextBytes);
    if (!json || json->empty()) {
      error = "planGzip holds no plan";
      return std::nullopt;
    }
    return json;
  } catch (const std::exception& e) {
    error = std::string("planGzip cannot be read: ") + e.what();
    return std::nullopt;
  }
}

std::optional<fs::path> BakingHttpServer::PeerFolder(const std::string& path, const std::string& root) {
  if (path.empty() || root.empty()) return std::nullopt;
  const fs::path folder(path), base(root);
  if (!folder.is_absolute() || !base.is_absolute()) return std::nullopt;
  for (const fs::path& part : folder)
    if (part == "..") return std::nullopt;
  std::error_code code;
  if (!fs::is_directory(folder, code) || !fs::is_directory(base, code)) return std::nullopt;
  const fs::path real = fs::canonical(folder, code);
  if (code) return std::nullopt;
  const fs::path realBase = fs::canonical(base, code);
  if (code) return std::nullopt;
  // Inside the root (or the root itself): the root's parts are a prefix of the folder's.
  auto a = realBase.begin();
  auto b = real.begin();
  for (; a != realBase.end(); ++a, ++b)
    if (b == real.end() || *a != *b) return std::nullopt;
  return real;
}

void BakingHttpServer::StartBakePlanAndCopyToTrisProject(const BakeRequest& request) {
  if (IsBakeInProcess() || !s_enqueueBakeAction) {
    engine::Log::Error("[BakingHttpServer] No baking service: the bake " + request.sBakeId + " is dropped");
    return;
  }
  std::string error;
  const std::optional<std::string> json = DecodePlan(request.sGzipBase64, error);
  if (!json) {
    engine::Log::Error("[BakingHttpServer] The bake " + request.sBakeId + " fails: " + error);
    return;
  }
  OctaneNetwork::BakeWebRequest job;
  job.projectJson = *json;
  job.bakeId = request.sBakeId;
  job.userId = request.sUserID;
  job.company = request.sCompanyName;
  s_enqueueBakeAction(job);
}

void BakingHttpServer::StartBakePlanAndCopyToOtherProject(BakeRequest request) {
  if (IsBakeInProcess()) return;
  m_currentRoutine = StartTask(BakePlanAndCopyToOtherProjectRoutine(std::move(request)));
}

void BakingHttpServer::OnGetPathResponce(const std::string& path) {
  engine::Log::Info("[BakingHttpServer] The peer's assets path: " + path);
  m_sOtherProjectPath = path;
}

engine::Task BakingHttpServer::BakePlanAndCopyToOtherProjectRoutine(BakeRequest request) {
  baking_ = true;
  // Every way out of the task, a stop included, ends the bake.
  struct EndOfBake {
    bool& baking;
    ~EndOfBake() { baking = false; }
  } end{baking_};
  const std::string failure = "[BakingHttpServer] The bake " + request.sBakeId + " fails: ";
  if (!s_bakeInEditorAction) {
    engine::Log::Error("Delegate not initialized, fail to bake plan");
    co_return;
  }
  if (!m_editorP2P) co_return;

  if (m_sOtherProjectPath.empty()) {
    m_sOtherProjectPath = "resp";
    m_editorP2P->SendPathRequest();
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<float>(m_fPathAnswerSeconds));
    while (m_sOtherProjectPath == "resp") {
      if (std::chrono::steady_clock::now() > deadline) {
        m_sOtherProjectPath.clear();
        engine::Log::Error(failure + "the peer did not tell its assets path");
        co_return;
      }
      co_await engine::NextFrame();
    }
  }

  PlanManager* plan = PlanManager::Inst.Get();
  if (!plan) {
    engine::Log::Error("PlanManager not found");
    co_return;
  }
  std::string error;
  const std::optional<std::string> json = DecodePlan(request.sGzipBase64, error);
  if (!json) {
    engine::Log::Error(failure + error);
    co_return;
  }
  try {
    plan->DeserializeFromJson(*json);
  } catch (const std::exception& e) {
    engine::Log::Error(failure + "the plan cannot be loaded: " + e.what());
    co_return;
  }
  // The plan's objects and their models arrive over the next frames: the bake waits for them.
  const auto loadDeadline = std::chrono::steady_clock::now() +
                            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<float>(m_fPlanLoadSeconds));
  while (true) {
    co_await engine::NextFrame();
    plan = PlanManager::Inst.Get();
    if (!plan) {
      engine::Log::Error("PlanManager not found");
      co_return;
    }
    if (!plan->IsDeserializing() && ProjectLoaderStatus::ProjectLoaded) break;
    if (std::chrono::steady_clock::now() > loadDeadline) {
      engine::Log::Error(failure + "the plan did not finish loading");
      co_return;
    }
  }

  UnwrapParamRuntime parameters;
  parameters.SetDefaults();
  // Named from the request: the scene name the server gave the bake.
  const std::string projectName = request.sBakeId;
  std::optional<fs::path> baked;
  try {
    baked = s_bakeInEditorAction(parameters);
  } catch (const std::exception& e) {
    engine::Log::Error(failure + e.what());
    co_return;
  }
  std::error_code code;
  if (!baked || baked->empty() || !fs::is_directory(*baked, code)) {
    engine::Log::Error("DirInfo is null");
    co_return;
  }

  const std::optional<fs::path> peer = PeerFolder(m_sOtherProjectPath, m_sPeerRoot);
  if (!peer) {
    engine::Log::Error(failure + "the peer's assets path \"" + m_sOtherProjectPath +
                       "\" is not an existing folder under the configured root");
    // Asked again for the next bake.
    m_sOtherProjectPath.clear();
    co_return;
  }
  const fs::path bakedFolder = fs::canonical(*baked, code);
  const fs::path target = *peer / bakedFolder.filename();
  if (fs::exists(target, code)) {
    engine::Log::Error(failure + target.string() + " exists already");
    co_return;
  }
  if (!MoveFolder(*baked, target, error)) {
    engine::Log::Error(failure + "the baked folder cannot be moved to " + target.string() + ": " + error);
    co_return;
  }
  engine::Log::Info("[BakingHttpServer] Baked folder moved to " + target.string());

  EditorP2PClient::BakeData data;
  data.m_sAssetsPath = target.string();
  data.m_sProjectName = projectName;
  data.sUserID = request.sUserID;
  data.sCompanyName = request.sCompanyName;
  data.sBakeId = request.sBakeId;
  m_editorP2P->SendStringMessage(EditorP2PClient::Events::StartBakeRequest, engine::JsonUtility::ToJson(data));
}

}  // namespace DuduverudIzeriv
