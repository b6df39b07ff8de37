#include "prices/ApiPriceConvertingController.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/base/DeviceUID.h"
#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"
#include "net/HttpConfigController.h"
#include "net/PriceResponse.h"
#include "prices/ApiPriceNetController.h"
#include "prices/ExelManager.h"
#include "prices/model/IExelReader.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLoggedReplyChars = 4096;

// A reply as a log line: long replies (the queue carries whole files) are cut.
std::string LogText(const std::string& text) {
  if (text.size() <= kLoggedReplyChars) return text;
  return text.substr(0, kLoggedReplyChars) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string TextOf(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number() || it->is_boolean()) return it->dump();
  throw std::runtime_error(std::string("the job's \"") + key + "\" is not a text");
}

// One plain file name: no folder parts, no "." or "..", nothing a file system refuses.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7f) return false;
  return fs::path(name).filename().string() == name;
}

// The packed form of a price JSON: the text gzipped as project strings are, then base64.
std::string Pack(const std::string& text) {
  const std::optional<std::vector<std::uint8_t>> bytes = Network::OnlineUtils::StrToGzipArray(text);
  return bytes ? UtilsFiles::ToBase64(*bytes) : std::string();
}

}  // namespace

std::vector<PriceToConvert> PriceToConvert::ParseQueue(const std::string& text) {
  nlohmann::json document;
  std::string error;
  if (!engine::TryJsonParse(text, document, &error)) throw std::runtime_error("the price queue does not parse: " + error);
  if (!document.is_array()) throw std::runtime_error("the price queue is not a JSON array");
  std::vector<PriceToConvert> jobs;
  jobs.reserve(document.size());
  for (const nlohmann::json& entry : document) {
    if (!entry.is_object()) throw std::runtime_error("a job of the price queue is not an object");
    PriceToConvert job;
    job.id = TextOf(entry, "id");
    job.router = TextOf(entry, "router");
    job.file = TextOf(entry, "file");
    job.data = TextOf(entry, "data");
    job.company = TextOf(entry, "company");
    job.key = TextOf(entry, "key");
    jobs.push_back(std::move(job));
  }
  return jobs;
}

std::string ApiPriceConvertingController::DefaultQueueUrl() {
  return HttpConfigController::ServerAddressUrl() + "/api/v2/price_convert/queue/";
}
std::string ApiPriceConvertingController::DefaultResponseUrl() {
  return HttpConfigController::ServerAddressUrl() + "/api/v2/price_convert/save";
}
std::string ApiPriceConvertingController::DefaultErrorUrl() {
  return HttpConfigController::ServerAddressUrl() + "/api/v2/price_convert/error";
}

void ApiPriceConvertingController::OnStart() {
  if (!apiPriceNetController) apiPriceNetController = ApiPriceNetController::Instance();
}

void ApiPriceConvertingController::RequestPriceQueue() { StartTask(PriceConvertRequest()); }

engine::Task ApiPriceConvertingController::PriceConvertRequest() {
  engine::Log::Info("PriceConvertRequest");
  m_currentUpdateRequestTime = engine::Time::GetTime();
  engine::Task queue = GetQueue(DeviceUID::GetDeviceUid());
  co_await queue;
}

engine::Task ApiPriceConvertingController::ReadyToRequestPriceQueue() {
  while (m_requestPricesTimeout != 0.0f) {
    while (m_requestPricesTimeout != 0.0f && !(engine::Time::GetTime() > m_currentUpdateRequestTime + m_requestPricesTimeout))
      co_await engine::NextFrame();
    if (m_requestPricesTimeout == 0.0f) break;
    m_currentUpdateRequestTime = engine::Time::GetTime();
    const std::size_t queued = priceQueue ? priceQueue->size() : 0;
    engine::Log::Info("Price queue: " + std::to_string(queued));
    if (queued == 0) RequestPriceQueue();
  }
}

engine::Task ApiPriceConvertingController::GetQueue(std::string serverUID) {
  auto request = engine::WebRequest::Get(QueueUrl() + engine::PercentEncode(serverUID));
  request->SetMaxBodySize(kMaxReplyBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    OnErrorQueue(request->Error());
    co_return;
  }
  std::string text = request->Text();
  request.reset();
  engine::Log::Info(LogText(text));
  StartTask(OnSuccessQueue(std::move(text)));
}

void ApiPriceConvertingController::OnErrorQueue(const std::string& error) { engine::Log::Error(error); }

engine::Task ApiPriceConvertingController::OnSuccessQueue(std::string result) {
  engine::Log::Info(LogText(result));
  std::vector<PriceToConvert> jobs;
  try {
    jobs = PriceToConvert::ParseQueue(result);
  } catch (const std::exception& e) {
    // Nothing is taken; the next poll asks again.
    engine::Log::Error(e.what());
    co_return;
  }
  if (!jobs.empty()) {
    if (!priceQueue) priceQueue.emplace();
    for (PriceToConvert& job : jobs) priceQueue->push_back(std::move(job));
  }
  if (!priceQueue) co_return;
  while (priceQueue && !priceQueue->empty()) {
    PriceToConvert job = std::move(priceQueue->front());
    priceQueue->pop_front();
    std::string remembered;  // the router the price manager updated
    std::optional<std::string> caught;
    try {
      const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(job.data);
      if (!bytes) throw std::runtime_error("the price file of job " + job.id + " is not base64");
      const std::string path = SaveExcelPriceFileToLocal(*bytes, job.id, job.file);
      if (!path.empty() && path.find(".xls") != std::string::npos) {
        ExelManager* exel = ExelManager::Instance();
        if (!exel) throw std::runtime_error("no price manager");
        exel->ClearJsonFilePrices(true);
        ExelManager::ExelRouter* router = job.router.empty() ? exel->UpdatePriceFromFile(path, job.company)
                                                             : exel->ApplyExcelPriceForRouter(job.router, path);
        if (router) remembered = router->RouterName();
      }
      if (!path.empty()) {
        std::error_code ec;
        fs::remove(path, ec);
      }
    } catch (const std::exception& e) {
      caught = e.what();
    }
    std::string json;
    if (!job.router.empty()) json = GetJsonFromCache(job.router).value_or(std::string());
    if (!job.router.empty() && !job.key.empty()) {
      engine::Task keyPrice = UpdateKeyPriceByJsonFromAdminApi(job.key, job.company, job.router);
      co_await keyPrice;
    }
    if (json.empty() && !remembered.empty()) {
      ExelManager* exel = ExelManager::Instance();
      ExelManager::ExelRouter* entry = exel ? exel->FindExelRouter(remembered) : nullptr;
      if (IExelReader* reader = entry ? entry->Reader() : nullptr) json = reader->ToJson(job.router);
    }
    if (!json.empty() && (json.front() == '[' || json.front() == '{')) json = Pack(json);
    const bool success = !json.empty();
    if (success) {
      StartTask(SuccessConvertResponse(job.id, json, job.router));
    } else {
      StartTask(ErrorConvertResponse(job.id, "Ошибка", kStructureError));
    }
    if (caught) {
      engine::Log::Error(*caught);
      if (success) {
        engine::Task report = ErrorConvertResponse(job.id, "Ошибка", *caught);
        co_await report;
      }
    }
    co_await engine::NextFrame();
  }
}

std::string ApiPriceConvertingController::SaveExcelPriceFileToLocal(const std::vector<std::uint8_t>& data,
                                                                    const std::string& priceId,
                                                                    const std::string& name) {
  const std::string fileName = priceId + "_" + name;
  if (name.empty() || !IsPlainFileName(fileName)) {
    engine::Log::Error("The price file name is refused: " + fileName);
    return {};
  }
  const fs::path folder = engine::Paths::PersistentDataPath() / kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path path = folder / fileName;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!out) {
    engine::Log::Error("The price file cannot be written: " + path.string());
    return {};
  }
  return path.string();
}

std::optional<std::string> ApiPriceConvertingController::GetJsonFromCache(const std::string& router) {
  const std::string fileName = std::string("JsonPrices") + router + ".json";
  if (!IsPlainFileName(fileName)) return std::nullopt;
  std::ifstream in(engine::Paths::PersistentDataPath() / fileName, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

engine::Task ApiPriceConvertingController::UpdateKeyPriceByJsonFromAdminApi(std::string priceKey, std::string company,
                                                                            std::string routerName) {
  ApiPriceNetController* api = apiPriceNetController ? apiPriceNetController : ApiPriceNetController::Instance();
  if (!api) co_return;
  auto got = std::make_shared<std::optional<std::string>>();
  ApiPriceNetController::PriceCallback keep = [got](const PriceResponse& response) { *got = response.json; };
  engine::Task load = api->LoadPriceInfo(company, ContentFormat::JSON, PriceType::KEY_PRICE, priceKey, keep);
  co_await load;
  if (!*got) co_return;  // a failure is ignored
  if (ExelManager* exel = ExelManager::Instance()) exel->ApplyJsonPriceForRouter(routerName, **got);
}

engine::Task ApiPriceConvertingController::PostAndLog(std::string url,
                                                      std::vector<std::pair<std::string, std::string>> fields) {
  auto request = engine::WebRequest::Post(std::move(url), fields);
  request->SetMaxBodySize(ApiPriceNetController::kMaxReplyBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error(request->Error());
  } else {
    engine::Log::Info(LogText(request->Text()));
  }
}

engine::Task ApiPriceConvertingController::SuccessConvertResponse(std::string id, std::string json, std::string router) {
  std::vector<std::pair<std::string, std::string>> fields = {{"id", std::move(id)},
                                                            {"status", "1"},
                                                            {"message", "Успешно"},
                                                            {"data", std::move(json)},
                                                            {"router", std::move(router)}};
  engine::Task post = PostAndLog(ResponseUrl(), std::move(fields));
  co_await post;
}

engine::Task ApiPriceConvertingController::ErrorConvertResponse(std::string id, std::string message, std::string error) {
  std::vector<std::pair<std::string, std::string>> fields = {{"id", std::move(id)},
                                                            {"status", "0"},
                                                            {"message", std::move(message)},
                                                            {"error", std::move(error)},
                                                            {"server_uid", DeviceUID::GetDeviceUid()}};
  engine::Task post = PostAndLog(ErrorUrl(), std::move(fields));
  co_await post;
}

void ApiPriceConvertingController::TestGetQueue() {
  if (testWorkerId.empty()) {
    engine::Log::Error("[ApiPriceConvertingController] no test worker id is set");
    return;
  }
  StartTask(GetQueue(testWorkerId));
}

void ApiPriceConvertingController::TestSuccess() {
  const std::string data = R"([{"name":"n1","price":1},{"name":"n2","price":2},{"name":"n3","price":3}])";
  StartTask(PostAndLog(DefaultResponseUrl(), {{"id", "1"}, {"status", "1"}, {"message", "Успешно"}, {"data", data}}));
}

void ApiPriceConvertingController::TestError() {
  StartTask(PostAndLog(DefaultErrorUrl(),
                       {{"id", "1"}, {"status", "0"}, {"message", "ошибка"}, {"error", "router not found"}}));
}

}  // namespace DuduverudIzeriv
