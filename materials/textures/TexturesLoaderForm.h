#pragma once
// The texture upload form of the cloud texture list: the user picks an image (a file path on the
// desktop, where the hosting page would offer its file pick), enters metal and smoothness, the
// size and the repair type's values, and sends it as one record of the cloud list.
// TexturesLoaderUpload loads the picked image; TexturesLoaderForm is the form; TypeInput is one
// repair type's group of inputs. Main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class SceneObject;
class Texture2D;
namespace ui {
class Dropdown;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class TexturesSaver;

// What a person is told when the chosen picture cannot be read.
inline constexpr const char* kTextureUnreadableText = "Не удалось загрузить картинку";

class TexturesLoaderUpload : public Singleton<TexturesLoaderUpload> {
 public:
  // Images larger than this are refused before they are read.
  static constexpr std::size_t kMaxImageBytes = 64u << 20;

  engine::Event<engine::Texture2D*> textureLoadEvent;

  // Loads the image at the address ("file:///" + path, or http and https) and raises
  // textureLoadEvent with it; failures are logged.
  void FileSelected(const std::string& url);
  static engine::Task LoadTexture(engine::Handle<TexturesLoaderUpload> self, std::string url);
};

class TypeInput : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> inputPackSize, inputOffset, inputPrice;  // each optional

  // Each present input must hold a number: an empty or unreadable one alerts and gives false.
  bool CheckValues(std::int32_t& packSize, float& offset, float& price);
  void GetValues(std::int32_t& packSize, float& offset, float& price) const;
  void OnCloseButton();
};

class TexturesLoaderForm : public engine::Component {
 public:
  static constexpr const char* kRetry = "Повторите ввод";
  static constexpr const char* kIcon = "pan_tool";

  engine::Handle<engine::ui::Image> textureImage, textureBackground;
  engine::Handle<engine::SceneObject> clickUploadText;
  engine::Handle<engine::ui::InputField> metallic, smoothness, width, height, textureName;
  engine::Handle<engine::ui::Dropdown> dropdownValue;
  engine::Handle<engine::SceneObject> texturedLoaderForm;
  engine::Handle<TypeInput> wallpaper, floorTile, floorWall, laminate;
  engine::Handle<TexturesSaver> texturesSaver;  // the singleton when none
  std::map<int, engine::Handle<TypeInput>> values;
  engine::Handle<TypeInput> typeData;
  engine::Handle<engine::Texture2D> image;
  std::int32_t packSize = 0;
  float offset = 0;
  float price = 0;

  void Show();
  // The desktop's file pick: a prompt for the image's path.
  void PickFile();
  void ShowTexturesIcon(engine::Texture2D* texture);
  void SetTypeValue();
  // Checks the inputs in order; the first failure alerts and nothing is sent. True when sent.
  bool CheckField();
  void SendData();
  // Base64 of the PNG bytes of the image.
  static std::string ConvertImage(engine::Texture2D& texture);
  void CloseTexturesLoaderForm();

 protected:
  void OnStart() override;
};

// Builds the form on `canvas`, hidden, with its upload loader.
TexturesLoaderForm& CreateTexturesLoaderForm(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
