#include "projects/FileJsonSaver.h"

#include "core/base/OnlineUtils.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/dialogs/Dialogs.h"

namespace DuduverudIzeriv {

void FileJsonSaver::DialogBinLoadMobile(std::function<void(const std::string&, const std::string&)> callback) {
  PhoneFilePicker::PickFile({"application/*"}, [callback = std::move(callback)](const std::string& path) {
    if (path.empty()) return;
    std::string json;
    LoadFromFile(path, json);
    if (callback) callback(path, json);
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
  return true;
}

void FileJsonSaver::WriteProjectFile(const std::string& filePath, const std::string& json) {
  if (json.empty()) throw FileWriteError("an empty project is not written: " + filePath);
  UtilsFiles::SaveToTextFile(json, filePath, true);
}

bool FileJsonSaver::SaveToFile(const std::string& filePath, const std::string& json) {
  if (filePath.empty()) return false;
  WriteProjectFile(filePath, json);
  if (PhoneFilePicker::CanExport()) {
    PhoneFilePicker::ExportFile(filePath, [](bool exported) {
      if (!exported)
        engine::ui::DialogManager::ShowAlert("Не удалось сохранить проект!", "OK", {}, "Ошибка сохранения проекта!");
    });
  }
  return true;
}

}  // namespace DuduverudIzeriv
