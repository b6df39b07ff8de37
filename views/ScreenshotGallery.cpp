/*
 * Writes PNG bytes into an album folder under a free file name and reports the outcome by toast.
 * Save resolves the folder anew on each call, so a change through SetFolder applies from the next
 * picture.
 */
#include "views/ScreenshotGallery.h"

#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

fs::path PicturesFolder() {
  // A variable that is set but empty counts as missing, and the next choice is tried.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return fs::path(xdg);
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / "Pictures";
  return engine::Paths::PersistentDataPath() / "Pictures";
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text is 19 characters plus the terminator, so 32 is enough. Pictures from the same second
  // share a name, and FreeName tells them apart.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
  return text;
}

// `file`, or the first of "<stem> (2)<ext>", "<stem> (3)<ext>" … that is free.
fs::path FreeName(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return file;
  const fs::path stem = file.stem(), ext = file.extension();
  // With "a.png" and "a (2).png" present, the loop returns "a (3).png".
  for (int n = 2;; ++n) {
    fs::path candidate = file.parent_path() / (stem.string() + " (" + std::to_string(n) + ")" + ext.string());
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

fs::path ScreenshotGallery::Folder() { return folder_.empty() ? PicturesFolder() / kAlbum : folder_; }

void ScreenshotGallery::SetFolder(const fs::path& folder) { folder_ = folder; }

bool ScreenshotGallery::Save(const std::vector<std::uint8_t>& png, const std::string& name) {
  if (png.empty()) {
    engine::Log::Error("ScreenshotGallery: no picture to save");
    return false;
  }
  std::string fileName = name.empty() ? "Screenshot " + TimeStamp() + ".png" : name;
  if (fileName.find("png") == std::string::npos) fileName += ".png";
  const fs::path folder = Folder();
  std::error_code ec;
  // A failure lands in ec instead of throwing; the test below then skips the write and reports
  // this error.
  fs::create_directories(folder, ec);
  const fs::path file = FreeName(engine::Paths::SafeChildPath(folder, fileName));
  std::string error;
  if (ec || !engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                     &error)) {
    engine::Log::Error("ScreenshotGallery: " + file.string() + " was not written: " + (ec ? ec.message() : error));
    engine::ui::DialogManager::ShowToast(kRefusedToast);
    return false;
  }
  // Changed just after a successful write, so a refused picture leaves the previous path in place.
  lastSaved_ = file;
  engine::ui::DialogManager::ShowToast(kSavedToast);
  return true;
}

}  // namespace DuduverudIzeriv
