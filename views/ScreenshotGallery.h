#pragma once
// ScreenshotGallery: the picture gallery on this platform: the album folder "Quenvale" inside the
// user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures). A picture goes in as
// "Screenshot <date and time>.png", or under the name it is given made a safe file name (".png"
// added unless the name holds "png"); it never replaces a picture already there (a number is
// added). The toast "Снимок экрана сохранен в галерею" tells a saved picture, "Доступ к галереи
// закрыт" a folder that refused it. Main thread only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

class ScreenshotGallery {
 public:
  ScreenshotGallery() = delete;

  static constexpr const char* kAlbum = "Quenvale";
  static constexpr const char* kSavedToast = "Снимок экрана сохранен в галерею";
  static constexpr const char* kRefusedToast = "Доступ к галереи закрыт";

  // The album folder (not created here).
  static std::filesystem::path Folder();
  // Another album folder; an empty path goes back to the default.
  static void SetFolder(const std::filesystem::path& folder);
  // False (nothing written) for empty bytes or a folder that refuses the file.
  static bool Save(const std::vector<std::uint8_t>& png, const std::string& name);
  // The file the last successful Save wrote.
  static const std::filesystem::path& LastSaved() { return lastSaved_; }

 private:
  static inline std::filesystem::path folder_;
  static inline std::filesystem::path lastSaved_;
};

}  // namespace DuduverudIzeriv
