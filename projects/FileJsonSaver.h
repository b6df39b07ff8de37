#pragma once
// FileJsonSaver: project files: one gzip member holding one binary-serialised string, the project
// JSON (".qzx" is written, the older ".dat" read alike; the reader never looks at the extension).
// Writes go whole through a temporary file and a rename, so a failed write keeps the old file; the
// reader accepts exactly the three records of the string stream and nothing else. Only the user's
// export shows a message and the phone's export dialog; backups and caches only write.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver;

class FileJsonSaver {
 public:
  using NamedPaths = std::vector<std::pair<std::string, std::string>>;

  FileJsonSaver() = delete;

  static constexpr const char* BIN_FILE_EXT = ".dat";
  static constexpr const char* BIN_FILE_EXT_EXTERNAL = ".qzx";
  static constexpr const char* kSavedMessage = "Проект успешно сохранен";
  static constexpr const char* kSaveFailedTitle = "Не удалось сохранить проект!";
  static constexpr const char* kSaveFailedText = "Ошибка сохранения проекта!";
  static constexpr const char* kSaveDialogTitle = "Сохранить в файл";
  static constexpr const char* kLoadDialogTitle = "Загрузить из файла";
  // Largest project file read; a larger one is refused before reading.
  static constexpr std::size_t kMaxProjectFileBytes = std::size_t{256} << 20;

  // Opens the phone file picker for a project file; a picked file is read and handed over as
  // (path, json), json empty when reading failed. A cancel calls nothing.
  static void DialogBinLoadMobile(std::function<void(const std::string& path, const std::string& json)> callback);

  // The desktop's save dialog "Сохранить в файл" (filter "Quenvale3d File|*.qzx", the suggested
  // file name given), then the user's export of `json` to the chosen file: the toast on success,
  // the save-failure alert on a failed write. `done` gets the path written, "" when nothing was
  // (a cancel, a failed write, no dialog: the last told in a toast).
  static void DialogBinSave(const std::string& json, std::function<void(const std::string& path)> done,
                            const std::string& suggestedName = {});
  // The desktop's open dialog "Загрузить из файла" (filters "Quenvale3d File|*.qzx|Bin File|*.dat"),
  // then LoadFromFile: `done` gets the chosen path and the text, "" when the file could not be
  // read. A cancel calls nothing; no dialog is told in a toast and calls nothing.
  static void DialogBinLoad(std::function<void(const std::string& path, const std::string& json)> done);

  // Reads a project file into `json` (logs its size, never its text); false with "" for an empty
  // path, a missing, empty, broken, truncated or oversized file, or anything but a regular file.
  static bool LoadFromFile(const std::string& filePath, std::string& json);
  // LoadFromFile answering with the path, "" on failure.
  static std::string BinLoadFromPath(std::string& json, const std::string& filePath);
  // Writes the project file only: no dialog, no toast. False for an empty path; a failed write is
  // logged, shows the save-failure alert and keeps the previous file.
  static bool SaveToFile(const std::string& filePath, const std::string& json);
  // The user's export: SaveToFile, then the phone's export dialog (or, without one, the toast).
  // One toast on success, the alert on a failed write or export.
  static bool SaveToFileMobile(const std::string& filePath, const std::string& json);
  static void ExportMobileFile(const std::string& filePath);
  // true: the toast "Проект успешно сохранен"; false: the alert "Не удалось сохранить проект!".
  static void RouteFileSavingResult(bool success);
  // Writes the project file only, throwing FileWriteError on failure (backups). An empty text is
  // stored as a string of length 0.
  static void WriteProjectFile(const std::string& filePath, const std::string& json);

  // The two inner layers in memory; none for an empty text.
  static std::optional<std::vector<std::uint8_t>> ConvertJsonToGzipBytes(const std::string& json);
  // Downloads a project file and hands its text to `callback`; download errors and unreadable
  // payloads are logged and call nothing. The frame goes on meanwhile.
  static engine::Task LoadFromServerCoroutine(std::string url, std::function<void(const std::string& json)> callback);
  // Reads the stream to its end in chunks of 16384 bytes.
  static std::vector<std::uint8_t> ReadFully(std::istream& input);
  // "*.dat", then "*.qzx" directly in <data>/<folder>: file name without extension to path; for a
  // name with both, the ".qzx" path.
  static NamedPaths GetFileNamesFromPersistentPath(const std::string& folderName);
  // A copy of a project just saved to the settings store, as
  // <data>/<store's main key>/<safe project name>.qzx.
  static void OnSavedToPlayerPrefs(PlayersPrefsJSONSaver* saver, const std::string& name, const std::string& json);
};

}  // namespace DuduverudIzeriv
