#include "projects/FileJsonSaver.h"

#include <algorithm>
#include <filesystem>

#include "core/base/OnlineUtils.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

void FileJsonSaver::DialogBinLoadMobile(std::function<void(const std::string&, const std::string&)> callback) {
  PhoneFilePicker::PickFile({"application/*"}, [callback = std::move(callback)](const std::string& path) {
    if (path.empty()) {
      engine::Log::Info("Operation cancelled");
      return;
    }
    engine::Log::Info("Picked file: " + path);
    std::string json;
    LoadFromFile(path, json);
    if (callback) callback(path, json);
  });
}

void FileJsonSaver::DialogBinSave(const std::string& json, std::function<void(const std::string&)> done,
                                  const std::string& suggestedName) {
  const std::string filter = std::string("Quenvale3d File|*") + BIN_FILE_EXT_EXTERNAL;
  UtilsFiles::OpenFileDialog(
      kSaveDialogTitle, filter, true,
      [json, done = std::move(done)](const FileDialogAnswer& answer) {
        std::string written;
        if (answer.Chosen()) {
          if (SaveToFileMobile(answer.path, json)) written = answer.path;
        } else {
          ToastWhenNoFileDialog(answer);
        }
        if (done) done(written);
      },
      suggestedName);
}

void FileJsonSaver::DialogBinLoad(std::function<void(const std::string&, const std::string&)> done) {
  const std::string filter =
      std::string("Quenvale3d File|*") + BIN_FILE_EXT_EXTERNAL + "|Bin File|*" + BIN_FILE_EXT;
  UtilsFiles::OpenFileDialog(kLoadDialogTitle, filter, false, [done = std::move(done)](const FileDialogAnswer& answer) {
    if (!answer.Chosen()) {
      ToastWhenNoFileDialog(answer);
      return;
    }
    std::string json;
    LoadFromFile(answer.path, json);
    if (done) done(answer.path, json);
  });
}

bool FileJsonSaver::LoadFromFile(const std::string& filePath, std::string& json) {
  engine::Log::Info("LoadFromFile " + filePath);
  json.clear();
  if (filePath.empty()) return false;
  std::string error;
  const std::optional<std::string> bytes = engine::ReadRegularFile(filePath, kMaxProjectFileBytes, &error);
  if (!bytes) {
    engine::Log::Exception("cannot read the project file " + filePath + ": " + error);
    return false;
  }
  if (bytes->empty()) {
    engine::Log::Exception("the project file " + filePath + " is empty");
    return false;
  }
  try {
    json = Network::OnlineUtils::StrFromGzipArray(*bytes).value_or(std::string());
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("cannot read the project file ") + filePath + ": " + e.what());
    json.clear();
    return false;
  }
  engine::Log::Info("LoadFromFile " + filePath + ": " + std::to_string(json.size()) + " bytes of project text");
  return true;
}

std::string FileJsonSaver::BinLoadFromPath(std::string& json, const std::string& filePath) {
  return LoadFromFile(filePath, json) ? filePath : std::string();
}

void FileJsonSaver::WriteProjectFile(const std::string& filePath, const std::string& json) {
  const std::vector<std::uint8_t> bytes = Network::OnlineUtils::StrToGzipMember(json);
  std::string error;
  if (!engine::WriteFileAtomic(filePath, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &error))
    throw FileWriteError("cannot write " + filePath + ": " + error);
}

bool FileJsonSaver::SaveToFile(const std::string& filePath, const std::string& json) {
  if (filePath.empty()) return false;
  try {
    WriteProjectFile(filePath, json);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("the project file was not written: ") + e.what());
    RouteFileSavingResult(false);
    return false;
  }
  return true;
}

bool FileJsonSaver::SaveToFileMobile(const std::string& filePath, const std::string& json) {
  if (!SaveToFile(filePath, json)) return false;
  if (PhoneFilePicker::CanExport())
    ExportMobileFile(filePath);
  else
    RouteFileSavingResult(true);
  return true;
}

void FileJsonSaver::ExportMobileFile(const std::string& filePath) {
  engine::Log::Info(std::string("Permission result: ") +
                    PhoneFilePicker::PermissionName(PhoneFilePicker::CanExport() ? PhoneFilePicker::Permission::Granted
                                                                                  : PhoneFilePicker::Permission::Denied));
  PhoneFilePicker::ExportFile(filePath, [](bool exported) { RouteFileSavingResult(exported); });
}

void FileJsonSaver::RouteFileSavingResult(bool success) {
  if (success) {
    engine::ui::DialogManager::ShowToast(kSavedMessage);
    return;
  }
  // The alert takes its body first and its title second; one button.
  engine::ui::DialogManager::ShowAlert(kSaveFailedText, "OK", {}, kSaveFailedTitle);
}

std::optional<std::vector<std::uint8_t>> FileJsonSaver::ConvertJsonToGzipBytes(const std::string& json) {
  if (json.empty()) return std::nullopt;
  return Network::OnlineUtils::StrToGzipArray(json);
}

engine::Task FileJsonSaver::LoadFromServerCoroutine(std::string url, std::function<void(const std::string&)> callback) {
  if (url.empty()) co_return;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error(request->Error() + " " + url);
    co_return;
  }
  std::optional<std::string> json;
  try {
    json = Network::OnlineUtils::StrFromGzipArray(request->Text());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the project file of ") + url + " cannot be read: " + e.what());
    co_return;
  }
  if (callback) callback(json.value_or(std::string()));
}

std::vector<std::uint8_t> FileJsonSaver::ReadFully(std::istream& input) {
  std::vector<std::uint8_t> out;
  char chunk[16384];
  while (input) {
    input.read(chunk, sizeof chunk);
    const std::streamsize n = input.gcount();
    if (n <= 0) break;
    out.insert(out.end(), chunk, chunk + n);
  }
  return out;
}

FileJsonSaver::NamedPaths FileJsonSaver::GetFileNamesFromPersistentPath(const std::string& folderName) {
  NamedPaths out;
  const fs::path folder = engine::Paths::SafeChildPath(engine::Paths::PersistentDataPath(), folderName);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (const char* ext : {BIN_FILE_EXT, BIN_FILE_EXT_EXTERNAL}) {
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ext) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string name = file.stem().string();
      auto at = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == name; });
      if (at == out.end())
        out.emplace_back(name, file.string());
      else
        at->second = file.string();  // the ".qzx" pass comes second and wins
    }
  }
  return out;
}

void FileJsonSaver::OnSavedToPlayerPrefs(PlayersPrefsJSONSaver* saver, const std::string& name,
                                         const std::string& json) {
  if (!saver || saver->MainKey().empty()) return;
  const fs::path folder = engine::Paths::SafeChildPath(engine::Paths::PersistentDataPath(), saver->MainKey());
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path path = engine::Paths::SafeChildPath(folder, name + BIN_FILE_EXT_EXTERNAL);
  if (SaveToFile(path.string(), json)) engine::Log::Info("Project saved to file " + path.string());
}

}  // namespace DuduverudIzeriv
