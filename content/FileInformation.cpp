/*
 * Finds out how old a content file is on the server and on disk, picks the local copy to use, and
 * downloads files or text. Both dates start at the earliest value, so GetDateFileFromServer has to
 * finish and GetLocalFileDate has to run before CheckUpdate compares anything real. The network
 * methods are coroutines that report failure through the log and leave the callback uncalled.
 */
#include "content/FileInformation.h"

#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

// A local copy's path; none for a name that would leave its folder.
std::optional<std::filesystem::path> Copy(const std::filesystem::path& folder, const std::string& relative) {
  return engine::Paths::SafeRelativePath(folder, relative);
}

// A refused name, a missing file, a folder and a failed read all give no date; the error_code
// overloads keep the file system calls from throwing.
std::optional<FileInformation::Date> WriteTime(const std::optional<std::filesystem::path>& file) {
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  const auto written = std::filesystem::last_write_time(*file, ec);
  if (ec) return std::nullopt;
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before it is compared with a server date.
  return std::chrono::file_clock::to_sys(written);
}

}  // namespace

bool FileInformation::ParseHttpDate(const std::string& text, Date& date) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
  // The terminator check refuses text that goes on after "GMT".
  if (!end || *end != '\0') return false;
  // Reads the fields as UTC, where mktime would shift them by the local time zone: "Sun, 06 Nov
  // 1994 08:49:37 GMT" gives 784111777 seconds.
  const time_t seconds = timegm(&tm);
  if (seconds == static_cast<time_t>(-1)) return false;
  date = Clock::from_time_t(seconds);
  return true;
}

std::string FileInformation::FormatDate(Date date) {
  // The earliest date stands for "not known" and gets a fixed text instead of going through the
  // calendar conversion.
  if (date == Date::min()) return "0001-01-01 00:00:00";
  const time_t seconds = Clock::to_time_t(date);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

void FileInformation::GetLocalFileDate() {
  if (auto t = WriteTime(Copy(engine::Paths::PersistentDataPath(), localUrl))) lastModifiedFileLocal = *t;
  else if (auto s = WriteTime(Copy(engine::Paths::StreamingAssetsPath(), localUrl))) lastModifiedFileLocal = *s;
  else lastModifiedFileLocal = Date::min();
}

bool FileInformation::CheckUpdate() const {
  engine::Log::Info(FormatDate(lastModifiedFileOnServer) + "|||" + FormatDate(lastModifiedFileLocal));
  return lastModifiedFileOnServer < lastModifiedFileLocal;
}

std::string FileInformation::GetNewerFilePath() const {
  const auto persistent = Copy(engine::Paths::PersistentDataPath(), localUrl);
  const auto shipped = Copy(engine::Paths::StreamingAssetsPath(), localUrl);
  if (!persistent || !shipped) return {};  // a name that would leave its folder
  const auto p = WriteTime(persistent), s = WriteTime(shipped);
  // Covers two cases: just the shipped copy exists, or neither does.
  if (!p) return shipped->string();
  if (!s) return persistent->string();
  return *s > *p ? shipped->string() : persistent->string();
}

engine::Task FileInformation::GetDateFileFromServer() {
  const std::string url = HttpConfigController::ResourcesServerAddress() + serverUrl;
  auto request = engine::WebRequest::Head(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Warning("The date of " + url + " is not known: " + request->Error());
    co_return;
  }
  const auto& headers = request->ResponseHeaders();
  // Parsed into a local first, so a failed answer leaves the date from an earlier request in
  // place.
  Date date;
  const auto it = headers.find("last-modified");
  if (it == headers.end() || !ParseHttpDate(it->second, date)) {
    engine::Log::Warning("The server gives no readable date for " + url);
    co_return;
  }
  lastModifiedFileOnServer = date;
}

engine::Task FileInformation::LoadFile(std::function<void()> onLoad) {
  const std::string url = HttpConfigController::ResourcesServerAddress() + serverUrl;
  auto request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Fail to load file from URL " + url + " " + request->Error());
    engine::ui::DialogManager::ShowToast("Ошибка при загрузке файла с сервера");
    co_return;
  }
  if (onLoad) onLoad();
}

engine::Task FileInformation::LoadTextFromFile(std::function<void(const std::string&)> onLoad, std::string url) {
  if (url.rfind("file://", 0) == 0) {
    std::string error;
    const std::optional<std::string> text = engine::ReadRegularFile(url.substr(7), 256u << 20, &error);
    co_await engine::NextFrame();
    if (!text) {
      engine::Log::Error("Fail to load file from URL " + url + " " + error);
      co_return;
    }
    if (onLoad) onLoad(*text);
    co_return;
  }
  auto request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Fail to load file from URL " + url + " " + request->Error());
    co_return;
  }
  if (onLoad) onLoad(request->Text());
}

}  // namespace DuduverudIzeriv
