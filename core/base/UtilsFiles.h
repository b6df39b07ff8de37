#pragma once
// UtilsFiles: the application's own text and byte files under the persistent data folder, plain,
// compressed (the string container) or Base64 of the container; file times; recursive listings;
// the desktop's file dialogs and the phone's pickers; the data-file argument of the command line.
// Every file is written whole through a temporary file and a rename: a failed write keeps the
// previous file. Main thread only; file operations block while they run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/FileDialogs.h"
#include "engine/tasks/Task.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

// A file or folder that could not be written; the message names the path and the reason.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A local date and time with the zone offset it had.
struct FileDateTime {
  std::int64_t localSeconds = kMinLocalSeconds;  // seconds of the local wall clock since 1970-01-01
  std::int32_t offsetSeconds = 0;                 // local time minus UTC
  // 0001-01-01 00:00:00, the value for a file that does not exist.
  static constexpr std::int64_t kMinLocalSeconds = -62135596800;
};

class UtilsFiles {
 public:
  UtilsFiles() = delete;

  /* WRITING (errors throw FileWriteError; the previous file is then unchanged) */
  // UTF-8 without byte order mark, or with `compress` the string container of the text.
  static void SaveToTextFile(std::string_view text, const std::filesystem::path& filePath, bool compress);
  // <persistent>/<folderName>/<fileName>, folders created. The folder must stay inside the
  // persistent folder; the file name is made a safe single name.
  static void SaveFileAtPersistanceDatapath(std::string_view folderName, std::string_view fileName,
                                            std::string_view text);
  // The same for bytes; returns the path written, with "/" separators.
  static std::string SaveFileAtPersistanceDatapath(std::string_view folderName, std::string_view fileName,
                                                   std::span<const std::uint8_t> bytes);
  // <persistent>/Json/<fileName>; the title is not used.
  static void SaveJsonFile(std::string_view title, std::string_view fileName, std::string_view json);
  // SaveFileAtPersistanceDatapath(title as folder, fileName, text).
  static void SaveTextFile(std::string_view title, std::string_view fileName, std::string_view text);
  // Base64 (padded, no line breaks) of the container of the text; an empty text throws.
  static void SaveTextToGzipBase64File(std::string_view text, const std::filesystem::path& filePath);

  /* READING AND TIMES */
  // None when the file is missing; the content itself when it starts with "[" or "{"; an empty
  // file gives the empty text; else Base64, then the container (errors throw).
  static std::optional<std::string> LoadTextFromGzipBase64File(const std::filesystem::path& filePath);
  // Seconds of the file's local last-write time since 1970-01-01, minus 10800; 0 when missing.
  static std::int64_t GetFileTime(const std::filesystem::path& filePath);
  // Local wall-clock seconds since 1970-01-01, minus 10800.
  static std::int64_t GetTimeStamp(std::int64_t localSeconds) { return localSeconds - 10800; }
  // The file's last write time in local time with its zone offset; the smallest date when missing.
  static FileDateTime GetFileDate(const std::filesystem::path& filePath);
  // The persistent folder when it holds the file at `relativeFilePath`, else the data folder when
  // it does, else the empty text. Only files count, not folders.
  static std::string GetFileLocalPath(std::string_view relativeFilePath);
  static bool IsFileLocked(const std::filesystem::path& filePath);

  /* FOLDERS: files first, then each subfolder; a listing error is logged and skips that folder */
  static void GetFilesRecursively(const std::filesystem::path& folder, std::vector<std::string>& list);
  // As above, but a direct subfolder equal to `folderToIgnore` is skipped.
  static void GetFilesRecursively(const std::filesystem::path& folder, std::vector<std::string>& list,
                                  const std::filesystem::path& folderToIgnore);
  // The folder itself, then each subfolder with its own subfolders, depth first.
  static void GetDirectoriesRecursively(const std::filesystem::path& folder, std::vector<std::string>& list);

  /* FRAME-DRIVEN TASKS (UtilsFileTasks.cpp), run on the component that starts them */
  // The text at basePath / (folderPart + name) into `result`: a web address ("://" or ":///") is
  // requested and waited for (a failure is logged and leaves the empty text); a file is read at
  // once (a read error reaches the task's runner).
  static engine::Task LoadTextFileFromPersistantDataPath(std::string basePath, std::string folderPart, std::string name,
                                                         std::shared_ptr<std::string> result);
  // Ends on its first step, doing nothing.
  static engine::Task GetServerFileDate(std::string filePath, std::pair<std::string, std::string> pair,
                                        std::map<std::string, std::string> dictionary, std::function<void()> onUpdate);

  /* DIALOGS, PICKERS, COMMAND LINE */
  // The forms that answer before they return never show a dialog (one would stop the frames):
  // false with an empty path, as in the phone build.
  static bool OpenFileDialog(std::string_view title, std::string_view filter, bool save, std::string& filePath);
  static bool OpenFolderDialog(std::string_view title, std::string& folderPath);
  // The desktop's open (or, with `save`, save) dialog with the title and the filter text
  // ("Name|*.a;*.b|..."), through the IFileDialogs seam; `answer` gets the outcome on the main
  // thread once the dialog closes. Without the seam it is answered Unavailable at once.
  static void OpenFileDialog(std::string_view title, std::string_view filter, bool save, FileDialogCallback answer,
                             std::string_view suggestedName = {});
  // The desktop's folder dialog, answered the same way.
  static void OpenFolderDialog(std::string_view title, FileDialogCallback answer);
  // Phone file picker for one file of type "application/*"; a cancel is logged and calls nothing.
  static void PickQzxProjectFileMobile(std::function<void(const std::string&)> callback);
  // Picker for one file of `fileType`; the path chosen before the call returns (normally empty).
  static std::string PickQzxProjectFileMobile(std::string_view fileType);
  // The first argument after the program's path with an extension that does not end in ".exe".
  static std::string GetCommandArgsDataFile(std::span<const std::string> args);
  // The folder of the exported 3D files: "Exports" in the persistent data folder.
  static std::filesystem::path ExportsFolder();
  // The export file for a name: ExportsFolder() / "<safe name><extension>" ("Export" when empty).
  static std::filesystem::path ExportFilePath(std::string_view name, std::string_view extension);
  // Writes the object with its active children to ExportFilePath(its name, ".obj") through the
  // scene file exporter; with zeroPivot the object stands at the world origin meanwhile (its
  // place is given back afterwards). False, logged, without an object, an exporter or on failure.
  static bool ExportToOBJ(engine::SceneObject* obj, bool zeroPivot);

  /* BASE64 (standard alphabet, padded) */
  static std::string ToBase64(std::span<const std::uint8_t> bytes);
  // None for text that is not Base64.
  static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
};

}  // namespace DuduverudIzeriv
