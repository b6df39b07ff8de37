#pragma once
// ITextureUrlReader: reads a picture at an address into a new texture, as the substrate needs
// it. The image receiver of the projects front implements it and hands it through Provider;
// without one nothing is read.

#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class ITextureUrlReader {
 public:
  virtual ~ITextureUrlReader() = default;
  // `callback` gets the texture, or null when the picture could not be read.
  virtual void ReadTextureFromUrl(const std::string& url, std::function<void(engine::Texture2D*)> callback) = 0;
};

}  // namespace DuduverudIzeriv
