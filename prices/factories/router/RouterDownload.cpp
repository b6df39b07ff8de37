#include "prices/factories/router/RouterDownload.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "content/LocalContent.h"
#include "net/HttpConfigController.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::router_kit {

std::string TableFileUrl(const std::string& file) {
  return HttpConfigController::ResourcesServerAddress() + "CatalogsJson/" + file;
}

std::string ResourcesFileAddress(std::string_view localPath) {
  std::string address = HttpConfigController::ResourcesServerAddress();
  if (address.empty() || address.back() != '/') address += "/";
  while (!localPath.empty() && localPath.front() == '/') localPath.remove_prefix(1);
  return address + std::string(localPath);
}

engine::Task DownloadPriceFileAndDrop(std::string address, int timeoutSeconds) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
  request->SetTimeout(timeoutSeconds);
  request->SetConnectTimeout(timeoutSeconds);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Info("Fail to load file from URL " + address + " " + request->Error());
    engine::ui::DialogManager::ShowToast("Ошибка при загрузке файла с сервера");
  }
}

std::string TableArrayText(const std::string& text) {
  std::string trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == '[') return trimmed;
  // One character, which in UTF-8 may be several bytes (the byte order mark is three).
  std::size_t length = 1;
  const auto lead = static_cast<unsigned char>(trimmed.front());
  if (lead >= 0xF0) length = 4;
  else if (lead >= 0xE0) length = 3;
  else if (lead >= 0xC0) length = 2;
  if (length > trimmed.size()) length = trimmed.size();
  return trimmed.substr(length);
}

namespace {

// A table file larger than this is refused.
constexpr std::size_t kMaxTableFileBytes = 32u << 20;

bool ReadStored(const std::string& routerName, const std::string& settingsKey,
                const std::function<bool(const std::string&)>& read) {
  const std::string stored = engine::Settings::GetString(settingsKey);
  if (stored.empty()) {
    engine::Log::Error("[" + routerName + "] No stored copy of " + settingsKey);
    return false;
  }
  engine::Log::Info("[" + routerName + "] The stored copy of " + settingsKey + " is used");
  return read(stored);
}

}  // namespace

engine::Task DownloadStoredTable(std::string routerName, std::string file, std::string settingsKey,
                                 std::function<bool(const std::string&)> read, TableSource& source) {
  source = TableSource::None;
  const std::string url = TableFileUrl(file);
  std::string text, error;
  if (LocalContent::IsLocal(url)) {
    // A content root that is a local folder: its file is read in place of a request.
    if (std::optional<std::string> local = LocalContent::Read(url, kMaxTableFileBytes, error)) text = std::move(*local);
  } else {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetMaxBodySize(kMaxTableFileBytes);
    co_await request->SendWebRequest();
    if (request->HasError()) error = request->Error();
    else text = request->Text();
  }
  if (!error.empty()) {
    engine::Log::Error("[" + routerName + "] Fail to load file from URL " + url + " " + error);
    if (ReadStored(routerName, settingsKey, read)) source = TableSource::Stored;
    co_return;
  }
  if (read(text)) {
    engine::Settings::SetString(settingsKey, text);
    source = TableSource::Downloaded;
    co_return;
  }
  engine::Log::Error("[" + routerName + "] The file " + url + " does not read; it is not stored");
  if (ReadStored(routerName, settingsKey, read)) source = TableSource::Stored;
}

}  // namespace DuduverudIzeriv::router_kit
