#include "core/projects/MobileFilesPicker.h"

#include <filesystem>
#include <memory>

#include "core/projects/JSImageUploadReceiver.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {
namespace {

void LogPermission(PhoneFilePicker::Permission permission) {
  engine::Log::Info(std::string("Permission result: ") + PhoneFilePicker::PermissionName(permission));
}

std::string ReadExisting(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) throw FileNotFoundError("File not found at " + path);
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) throw FileNotFoundError("File not found at " + path);
  return std::move(*bytes);
}

}  // namespace

std::string MobileFilesPicker::ConvertExtensionToFileType(const std::string& extension) {
  if (extension == "xls") return "application/vnd.ms-excel";
  if (extension == "xlsx") return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
  if (extension == "json") return "application/json";
  return extension;
}

void MobileFilesPicker::OnStart() {
  xlsType = ConvertExtensionToFileType(xlsType);
  xlsxType = ConvertExtensionToFileType(xlsxType);
  jsonType = ConvertExtensionToFileType(jsonType);
}

void MobileFilesPicker::PickXls(std::function<void(const std::string&, const std::string&)> callback) {
  xlsCallback = std::move(callback);
  Pick(xlsType, true);
}

void MobileFilesPicker::PickXlsx(std::function<void(const std::string&, const std::string&)> callback) {
  xlsCallback = std::move(callback);
  Pick(xlsxType, true);
}

void MobileFilesPicker::PickJson(std::function<void(const std::string&)> callback) {
  jsonCallback = std::move(callback);
  Pick(jsonType, false);
}

void MobileFilesPicker::Pick(const std::string& type, bool spreadsheet) {
  engine::Handle<MobileFilesPicker> self(this);
  const auto permission = PhoneFilePicker::PickFile({type}, [self, spreadsheet](const std::string& path) {
    if (path.empty()) {
      engine::Log::Info("Operation cancelled");
      return;
    }
    engine::Log::Info("Picked file: " + path);
    if (!self.Exists()) return;
    // The picker's answer comes from the platform; a missing file is reported, not thrown back.
    try {
      if (spreadsheet)
        self->ReadFileBytes(path);
      else
        self->ReadFileText(path);
    } catch (const FileNotFoundError& e) {
      engine::Log::Error(e.what());
    }
  });
  LogPermission(permission);
}

void MobileFilesPicker::ReadFileBytes(const std::string& path) {
  const std::string bytes = ReadExisting(path);
  const std::string base64 = UtilsFiles::ToBase64(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  auto callback = std::move(xlsCallback);
  xlsCallback = nullptr;
  if (callback) callback(base64, path);
}

void MobileFilesPicker::ReadFileText(const std::string& path) {
  const std::string bytes = ReadExisting(path);
  const std::string text = JSImageUploadReceiver::BytesToText(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  auto callback = std::move(jsonCallback);
  jsonCallback = nullptr;
  if (callback) callback(text);
}

std::string MobileFilesPicker::PickJsonFileProject() {
  struct Answer {
    std::string path;
    bool returned = false;
  };
  // The picker may answer after this returns.
  auto answer = std::make_shared<Answer>();
  const auto permission = PhoneFilePicker::PickFile({jsonType}, [answer](const std::string& path) {
    engine::Log::Info(path.empty() ? std::string("Operation cancelled") : "Picked file: " + path);
    if (!answer->returned) answer->path = path;
  });
  answer->returned = true;
  LogPermission(permission);
  return answer->path;
}

}  // namespace DuduverudIzeriv
