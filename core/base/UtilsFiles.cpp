/*
 * Writes, reads and lists the application's files, and passes dialogs, pickers and the OBJ export
 * on to whatever implementation is in force. Saves by folder name go through PersistentFolder()
 * and PersistentFile(), which throw for a target outside the data folder, and then through the
 * whole-file writers; saves that take a full path write exactly there. Base64 files are made by
 * compressing first and encoding second, and loading undoes the two steps in reverse. No state is
 * kept here between calls.
 */
#include "core/base/UtilsFiles.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <system_error>

#include "core/base/OnlineUtils.h"
#include "core/base/ISceneFileExport.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kStampShift = 10800;

void WriteWhole(const fs::path& file, std::string_view bytes) {
  std::string error;
  if (!engine::WriteFileAtomic(file, bytes, &error))
    throw FileWriteError("cannot write " + file.string() + ": " + error);
}

// The view borrows the bytes, so they must outlive it.
std::string_view AsChars(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// True when `path`, its symbolic links followed as far as they exist, lies under `root` (whose own
// links are followed too).
bool ResolvesUnder(const fs::path& path, const fs::path& root) {
  std::error_code ec;
  // The root is resolved too: a data folder that is itself reached through a link would otherwise
  // look like a different place than its own files. A path that cannot be resolved counts as
  // outside.
  const fs::path realRoot = engine::ResolveSymlinks(root, ec);
  if (ec) return false;
  const fs::path real = engine::ResolveSymlinks(path, ec);
  if (ec) return false;
  const fs::path rel = real.lexically_relative(realRoot);
  // For the root /d, /d/a gives "a" and /d itself gives ".", both inside; /e gives "../e" and is
  // outside. Whole path parts are compared, so /d2 is not under /d.
  return !rel.empty() && *rel.begin() != "..";
}

// <persistent>/<folderName>, refused when the name, or a symbolic link on the way, leads out of
// the persistent folder.
fs::path PersistentFolder(std::string_view folderName) {
  const fs::path root = engine::Paths::PersistentDataPath().lexically_normal();
  // relative_path() drops a leading "/", which would make the join replace the root; an absolute
  // name is still refused below. Normalising before the comparison exposes climbing names:
  // "a/../../b" ends up beside the root and gives "../b".
  const fs::path folder = (root / fs::path(folderName).relative_path()).lexically_normal();
  const fs::path rel = folder.lexically_relative(root);
  if (fs::path(folderName).is_absolute() || rel.empty() || *rel.begin() == ".." || !ResolvesUnder(folder, root))
    throw FileWriteError("the folder \"" + std::string(folderName) + "\" is outside the data folder");
  return folder;
}

// The file `fileName` in `folder`, refused when it is a link that leads out of the data folder.
fs::path PersistentFile(const fs::path& folder, std::string_view fileName) {
  fs::path path = engine::Paths::SafeChildPath(folder, fileName);
  // The folder has been checked already, but the file name may itself be an existing link, which
  // only a check of the full path follows.
  if (!ResolvesUnder(path, engine::Paths::PersistentDataPath().lexically_normal()))
    throw FileWriteError("the file \"" + path.filename().string() + "\" leads outside the data folder");
  return path;
}

std::int64_t LocalSecondsOf(std::time_t t, std::int32_t* offset = nullptr) {
  std::tm local{};
  localtime_r(&t, &local);
  // timegm reads the local calendar fields as if they were UTC, which yields wall-clock seconds.
  // Two hours east of UTC, t = 0 gives 7200 with an offset of 7200. The offset is the one in force
  // at t, daylight saving included.
  const std::int64_t wall = static_cast<std::int64_t>(timegm(&local));
  if (offset) *offset = static_cast<std::int32_t>(wall - static_cast<std::int64_t>(t));
  return wall;
}

std::optional<std::time_t> LastWriteTime(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto written = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  // The file clock may count from another epoch, so the time is converted to the system clock
  // first. floor rounds towards the past even before 1970: -0.5 s becomes -1, where a plain cast
  // would give 0.
  const auto sys = std::chrono::file_clock::to_sys(written);
  return static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(sys).time_since_epoch().count());
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Lists one folder: files, then each subfolder. An error ends this folder's listing only.
template <class OnFile, class OnFolder>
void Walk(const fs::path& folder, OnFile onFile, OnFolder onFolder) {
  try {
    // Subfolders wait until the loop ends, which puts files first and closes this folder's
    // iterator before descending. When the listing fails midway, files already reported stay in
    // the result, but the subfolders gathered so far are not visited.
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.is_directory())
        folders.push_back(entry.path());
      else
        onFile(entry.path());
    }
    for (const fs::path& sub : folders) onFolder(sub);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

void FilesOf(const fs::path& folder, std::vector<std::string>& list, const fs::path* ignore) {
  Walk(
      folder, [&](const fs::path& file) { list.push_back(file.string()); },
      [&](const fs::path& sub) {
        // Deeper levels get a null `ignore`, so only direct subfolders are compared. Path equality
        // works on the spelling, not on the disk: below "data", "data/tmp" matches but
        // "./data/tmp" does not.
        if (ignore && sub == *ignore) return;
        FilesOf(sub, list, nullptr);
      });
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void UtilsFiles::SaveToTextFile(std::string_view text, const fs::path& filePath, bool compress) {
  if (!compress) {
    std::string error;
    if (!engine::WriteTextFile(filePath, text, &error))
      throw FileWriteError("cannot write " + filePath.string() + ": " + error);
    return;
  }
  const auto bytes = Network::OnlineUtils::StrToGzipArray(text);
  // An empty text has no container; an empty file is written then.
  WriteWhole(filePath, bytes ? AsChars(*bytes) : std::string_view());
}

void UtilsFiles::SaveFileAtPersistanceDatapath(std::string_view folderName, std::string_view fileName,
                                               std::string_view text) {
  SaveToTextFile(text, PersistentFile(PersistentFolder(folderName), fileName), false);
}

std::string UtilsFiles::SaveFileAtPersistanceDatapath(std::string_view folderName, std::string_view fileName,
                                                      std::span<const std::uint8_t> bytes) {
  // Both checks throw before anything is written.
  const fs::path path = PersistentFile(PersistentFolder(folderName), fileName);
  WriteWhole(path, AsChars(bytes));
  return path.generic_string();
}

void UtilsFiles::SaveJsonFile(std::string_view title, std::string_view fileName, std::string_view json) {
  (void)title;
  SaveFileAtPersistanceDatapath("Json", fileName, json);
}

void UtilsFiles::SaveTextFile(std::string_view title, std::string_view fileName, std::string_view text) {
  // The title has to pass the folder checks, so "../x" throws FileWriteError.
  SaveFileAtPersistanceDatapath(title, fileName, text);
}

void UtilsFiles::SaveTextToGzipBase64File(std::string_view text, const fs::path& filePath) {
  const auto bytes = Network::OnlineUtils::StrToGzipArray(text);
  // SaveToTextFile() with `compress` writes an empty file in this case; here the previous file
  // stays as it was.
  if (!bytes) throw FileWriteError("an empty text has no compressed form: " + filePath.string());
  SaveToTextFile(ToBase64(*bytes), filePath, false);
}

std::optional<std::string> UtilsFiles::LoadTextFromGzipBase64File(const fs::path& filePath) {
  if (!IsFile(filePath)) return std::nullopt;
  std::optional<std::string> content = engine::ReadTextFile(filePath);
  if (!content) return std::nullopt;
  // Neither bracket belongs to the Base64 alphabet, so plain JSON cannot be mistaken for encoded
  // text. Only the very first character counts: JSON that starts with a blank goes on to the
  // decoder and throws.
  if (content->empty() || content->front() == '[' || content->front() == '{') return content;
  const auto bytes = FromBase64(*content);
  if (!bytes) throw Network::ContainerError("the file is neither JSON nor Base64: " + filePath.string());
  return Network::OnlineUtils::StrFromGzipArray(*bytes).value_or(std::string());
}

std::int64_t UtilsFiles::GetFileTime(const fs::path& filePath) {
  const auto written = LastWriteTime(filePath);
  // Three hours east of UTC the shift cancels the zone: a write at Unix time 1000 has the wall
  // clock 11800 and gives 1000. In UTC the same write gives -9800.
  return written ? GetTimeStamp(LocalSecondsOf(*written)) : 0;
}

FileDateTime UtilsFiles::GetFileDate(const fs::path& filePath) {
  const auto written = LastWriteTime(filePath);
  if (!written) return {};
  FileDateTime date;
  date.localSeconds = LocalSecondsOf(*written, &date.offsetSeconds);
  return date;
}

std::string UtilsFiles::GetFileLocalPath(std::string_view relativeFilePath) {
  const fs::path persistent = engine::Paths::PersistentDataPath();
  // The result is the folder, without the relative path. The persistent folder is asked first, so
  // a file there hides one of the same name in the data folder. Joining as text keeps a leading
  // "/" in the argument from replacing the folder, as the path operator would.
  if (IsFile(persistent.string() + "/" + std::string(relativeFilePath))) return persistent.string();
  const fs::path data = engine::Paths::StreamingAssetsPath();
  if (IsFile(data.string() + "/" + std::string(relativeFilePath))) return data.string();
  return {};
}

bool UtilsFiles::IsFileLocked(const fs::path& filePath) { return engine::IsFileLocked(filePath); }

void UtilsFiles::GetFilesRecursively(const fs::path& folder, std::vector<std::string>& list) {
  FilesOf(folder, list, nullptr);
}

void UtilsFiles::GetFilesRecursively(const fs::path& folder, std::vector<std::string>& list,
                                     const fs::path& folderToIgnore) {
  FilesOf(folder, list, &folderToIgnore);
}

void UtilsFiles::GetDirectoriesRecursively(const fs::path& folder, std::vector<std::string>& list) {
  // Added before it is opened, so a folder that cannot be listed still appears. The list is
  // appended to, not cleared.
  list.push_back(folder.string());
  Walk(
      folder, [](const fs::path&) {}, [&](const fs::path& sub) { GetDirectoriesRecursively(sub, list); });
}

bool UtilsFiles::OpenFileDialog(std::string_view, std::string_view, bool, std::string& filePath) {
  filePath.clear();
  return false;
}

bool UtilsFiles::OpenFolderDialog(std::string_view, std::string& folderPath) {
  folderPath.clear();
  return false;
}

namespace {

void AskFileDialog(FileDialogRequest request, FileDialogCallback answer) {
  if (!answer) answer = [](const FileDialogAnswer&) {};
  IFileDialogs* dialogs = Provider<IFileDialogs>::Get();
  if (!dialogs) {
    engine::Log::Info("No file dialog here: \"" + request.title + "\" answered with no file");
    // This runs before the caller gets control back, so whatever the callback uses must be ready
    // before the dialog is asked for.
    answer({FileDialogResult::Unavailable, {}});
    return;
  }
  dialogs->Show(request, std::move(answer));
}

}  // namespace

void UtilsFiles::OpenFileDialog(std::string_view title, std::string_view filter, bool save, FileDialogCallback answer,
                                std::string_view suggestedName) {
  FileDialogRequest request;
  request.kind = save ? FileDialogKind::Save : FileDialogKind::Open;
  request.title = std::string(title);
  request.filters = ParseFileDialogFilter(filter);
  request.suggestedName = std::string(suggestedName);
  AskFileDialog(std::move(request), std::move(answer));
}

void UtilsFiles::OpenFolderDialog(std::string_view title, FileDialogCallback answer) {
  FileDialogRequest request;
  request.kind = FileDialogKind::Folder;
  request.title = std::string(title);
  AskFileDialog(std::move(request), std::move(answer));
}

void UtilsFiles::PickQzxProjectFileMobile(std::function<void(const std::string&)> callback) {
  // Without a picker the path comes back empty at once, so that case also ends as a logged cancel.
  PhoneFilePicker::PickFile({"application/*"}, [callback = std::move(callback)](const std::string& path) {
    if (path.empty()) {
      engine::Log::Info("Operation cancelled");
      return;
    }
    engine::Log::Info("Picked file: " + path);
    if (callback) callback(path);
  });
}

std::string UtilsFiles::PickQzxProjectFileMobile(std::string_view fileType) {
  // A handler may keep the callback and answer after this method has returned. Shared ownership
  // keeps the string alive for such a late write, which no longer affects the returned value.
  auto chosen = std::make_shared<std::string>();
  const PhoneFilePicker::Permission permission =
      PhoneFilePicker::PickFile({std::string(fileType)}, [chosen](const std::string& path) {
        if (path.empty()) {
          engine::Log::Info("Operation cancelled");
          return;
        }
        engine::Log::Info("Picked filePath: " + path);
        *chosen = path;
      });
  engine::Log::Info(std::string("Permission result: ") + PhoneFilePicker::PermissionName(permission));
  return *chosen;
}

std::string UtilsFiles::GetCommandArgsDataFile(std::span<const std::string> args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::size_t slash = arg.find_last_of("/\\");
    const std::size_t dot = arg.rfind('.');
    // The dot must come after the last separator and have something behind it: "dir.d/file" and
    // "file." have no extension, "dir/a.txt" has one.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                              dot + 1 < arg.size();
    if (hasExtension && !arg.ends_with(".exe")) return arg;
  }
  return {};
}

fs::path UtilsFiles::ExportsFolder() { return engine::Paths::PersistentDataPath() / "Exports"; }

fs::path UtilsFiles::ExportFilePath(std::string_view name, std::string_view extension) {
  // The extension is appended as given, so it must include its dot, and a dot already in the safe
  // name replaces nothing. Objects with equal names share one path.
  const std::string safe = engine::Paths::SafeFileName(name.empty() ? std::string_view("Export") : name);
  return ExportsFolder() / (safe + std::string(extension));
}

bool UtilsFiles::ExportToOBJ(engine::SceneObject* obj, bool zeroPivot) {
  if (obj == nullptr) return false;
  ISceneFileExport* exporter = Provider<ISceneFileExport>::Get();
  if (exporter == nullptr) {
    engine::Log::Warning("UtilsFiles: no scene file exporter; nothing exported");
    return false;
  }
  engine::Transform& t = obj->GetTransform();
  // Taken before any move, and after the early returns, which therefore leave the object
  // untouched.
  const engine::Vector3 place = t.GetPosition();
  // The place comes back also when the exporter throws.
  struct PlaceBack {
    engine::Transform& t;
    engine::Vector3 place;
    // False when the object was not moved; its position is then not written at all.
    bool moved;
    ~PlaceBack() {
      if (moved) t.SetPosition(place);
    }
  } placeBack{t, place, zeroPivot};
  // The guard above must already exist here, so that every exit from now on restores the position.
  // Only the position changes; rotation and scale go into the export as they are.
  if (zeroPivot) t.SetPosition(engine::Vector3::Zero());
  const fs::path file = ExportFilePath(obj->GetName(), ".obj");
  std::string error;
  if (!exporter->ExportOBJ({obj}, file, error)) {
    engine::Log::Error("UtilsFiles: could not export " + file.string() + ": " + error);
    return false;
  }
  return true;
}

std::string UtilsFiles::ToBase64(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    // Takes six bits at a time from the top: the bytes of "Man" (77, 97, 110) give 19, 22, 5, 46,
    // which is "TWFu".
    for (int s = 18; s >= 0; s -= 6) out.push_back(kBase64[(v >> s) & 63]);
  }
  if (i < bytes.size()) {
    // One or two bytes are left, and the missing ones count as zero bits. "M" gives 19 and 16, so
    // "TQ=="; "Ma" gives 19, 22, 4, so "TWE=".
    std::uint32_t v = std::uint32_t{bytes[i]} << 16;
    if (i + 1 < bytes.size()) v |= std::uint32_t{bytes[i + 1]} << 8;
    out.push_back(kBase64[(v >> 18) & 63]);
    out.push_back(kBase64[(v >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kBase64[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

// Line ends and blanks are trimmed at the end only; one inside the text makes the result none. An
// empty text decodes to an empty array, not to none.
std::optional<std::vector<std::uint8_t>> UtilsFiles::FromBase64(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  if (text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding is accepted only in the last group. Elsewhere "=" reaches value(), which gives -1
    // and so none; the same happens to "TW=u", where one pad is counted but the third character is
    // still decoded.
    const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padded places add zero bits, so the real bytes keep their positions: "TWE=" becomes
      // 0x4D6100.
      const int d = (k >= 4 - pad) ? 0 : value(c);
      if (d < 0) return std::nullopt;
      v = v << 6 | static_cast<std::uint32_t>(d);
    }
    // Each cast keeps the low eight bits. Two pads leave one byte and one pad leaves two, so
    // "TWE=" yields 0x4D and 0x61.
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

}  // namespace DuduverudIzeriv
