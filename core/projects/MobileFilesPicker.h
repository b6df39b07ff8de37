#pragma once
// MobileFilesPicker: lets the user choose a local spreadsheet or JSON file with the phone's file
// picker and hands its content on (spreadsheets as Base64 with the path, JSON as text).
// Lifecycle: OnStart turns the three extensions into the picker's file types.

#include <functional>
#include <stdexcept>
#include <string>

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// A chosen file that does not exist.
class FileNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MobileFilesPicker : public Singleton<MobileFilesPicker> {
 public:
  std::string xlsType = "xls";
  std::string xlsxType = "xlsx";
  std::string jsonType = "json";
  std::function<void(const std::string& content, const std::string& path)> xlsCallback;
  std::function<void(const std::string& text)> jsonCallback;

  void PickXls(std::function<void(const std::string&, const std::string&)> callback);
  void PickXlsx(std::function<void(const std::string&, const std::string&)> callback);
  void PickJson(std::function<void(const std::string&)> callback);
  // Throw FileNotFoundError "File not found at <path>" for a missing file.
  void ReadFileBytes(const std::string& path);
  void ReadFileText(const std::string& path);
  // The path chosen before the picker returned (normally empty); nothing is read.
  std::string PickJsonFileProject();

  // The picker's file type for an extension ("xls" -> "application/vnd.ms-excel").
  static std::string ConvertExtensionToFileType(const std::string& extension);

 protected:
  void OnStart() override;

 private:
  void Pick(const std::string& type, bool spreadsheet);
};

}  // namespace DuduverudIzeriv
