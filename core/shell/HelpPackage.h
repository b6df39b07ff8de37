#pragma once
// HelpPackage: reads a downloaded help set. The package is data only: a JSON object with the set
// kind, an optional video address and the slides (title, text, PNG or JPEG picture as Base64),
// never code. It is checked whole before anything is built.
//
//   {"type": 0, "youtubeUrl": "", "slides": [{"name": "...", "text": "...", "image": "<base64>"}]}

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class HelpPackage {
 public:
  static constexpr std::size_t kMaxPackageBytes = 64u << 20;
  static constexpr std::size_t kMaxSlides = 200;

  // The set's root object (inactive, with a SlideObjectContainer and one child per slide), or null
  // with `error` telling why the package was refused.
  static engine::SceneObject* Build(std::string_view bytes, std::string& error);
};

}  // namespace DuduverudIzeriv
