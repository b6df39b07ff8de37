#pragma once
// TexturesEditorForm: the form in which the user names a texture picture and gives its metal,
// smoothness, real size and the repair values of its type. It edits a texture of the cloud list
// (TexturesSaver), the settings of a local texture, and, inside AddPersonalTextureView, a new
// personal texture to upload (with the subcatalog list and the picked file's path). Numbers are
// read with either decimal separator; one that is no number stops the save like an empty one.
// Scene singletons; main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "materials/textures/TexturesSaver.h"

namespace engine {
class SceneObject;
class Texture2D;
namespace ui {
class Dropdown;
class Image;
class InputField;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class TypeInput;

struct PersonalTextureViewData {
  std::string name;
  std::string subcatalog;
  float smoothness = 0;
  float metallic = 0;
  std::string path;
  engine::Handle<engine::Texture2D> texture;
  std::string textureData;
};

class TexturesEditorForm : public Singleton<TexturesEditorForm> {
 public:
  static constexpr const char* kNoPicture = "Текстура не выбрана";

  engine::Handle<engine::ui::Text> title;
  std::string editTitleText = "Редактирование текстуры";
  std::string uploadTitleText = "Загрузка текстуры в облако";
  engine::Handle<engine::ui::RawImage> texturePicture;
  engine::Handle<engine::ui::Image> textureImage, textureBackground;
  engine::Handle<engine::SceneObject> clickUploadText;
  engine::Handle<engine::ui::InputField> metallic, smoothness, width, height;
  engine::Handle<engine::SceneObject> repairSizePanel;
  engine::Handle<engine::ui::Text> texturePath;
  engine::Handle<engine::ui::InputField> textureName;
  engine::Handle<engine::ui::Dropdown> subcatalog, repairTypeDropdown;
  engine::Handle<engine::SceneObject> saveToCloudButton, loadFileButton, loadFileImageButton, saveSettingsButton;
  engine::Handle<engine::SceneObject> loadText, texturedLoaderForm;
  engine::Handle<TypeInput> wallpaper, floorTile, floorWall, laminate;
  engine::Handle<TexturesSaver> texturesSaver;  // the singleton when none
  std::map<int, engine::Handle<TypeInput>> textureRepairTypevalues;
  engine::Handle<TypeInput> currentRepairTypeSettings;
  std::int32_t packSize = 0;
  float offset = 0;
  float price = 0;
  // The record edited in place (a local texture's settings).
  std::optional<TextureData> _textureData;

  // Filling.
  void SetData(const TextureData& textureData);
  void SetTextureData(const TextureData& textureData);
  void SetLocalData(const TextureData& textureData, engine::Texture2D* texture);
  void SetLocalData(const std::string& textureUrl, const TextureData& textureData);
  void SetPersonalTextureViewData(const PersonalTextureViewData& data);
  void SetSubcatalogDropdownItems(const std::vector<std::string>& items);
  void SetPreview(engine::Texture2D* texture);
  void ShowTexturesIcon(engine::Texture2D* texture);

  // Reading.
  PersonalTextureViewData GetData() const;
  engine::Texture2D* GetTexture() const;
  std::string GetTextureData() const;
  static std::string ConvertImage(const engine::Texture2D& texture);

  // Look.
  void ConfigureEditTexture();
  void ConfigureAddCloudTexture();
  bool IsUploading() const { return uploading_; }
  void SetActiveSelectImageButton(bool active);
  void SetActiveSaveSettingsButton(bool active);
  void SetActiveSaveToCloudButton(bool active);
  void SetTitle(const std::string& text);
  void SetTypeValue();
  void SetActiveRepairButton(bool active);
  void ClearUI();
  void Show();
  void Hide();
  bool IsShown() const;
  void CloseTexturesLoaderForm();

  // Saving: the checks in order, the first failure alerts and nothing is saved. True when sent.
  bool CheckField();
  void SendData();
  // The local texture's settings: the record updated in place and stored with the local records.
  bool OnSaveTextureData();
  void EditLocalTextureData(engine::Texture2D* texture);

 protected:
  void OnStart() override;

 private:
  // The five inputs from a catalog record.
  void FillInputs(const MaterialTexture& info, const std::string& name);
  // The inputs' numbers; false (alerted) when one is empty or no number.
  bool ReadNumbers(float& m, float& s, float& w, float& h, bool alert) const;
  // The record's name, surface values and the form's sizes, pack, offset and price.
  void FillTextureData(TextureData& record, float m, float s, float w, float h) const;
  void SaveLocally(const TextureData& record);

  bool uploading_ = false;
  engine::Handle<engine::Texture2D> shownPicture_;
};

class AddPersonalTextureView : public Singleton<AddPersonalTextureView> {
 public:
  engine::Handle<TexturesEditorForm> texturesEditorForm;  // the singleton when none
  engine::Handle<engine::SceneObject> saveButton, loadFileButton, loadFileImageButton;
  engine::Event<> OnSaveButtonPressed, OnLoadFileButtonPressed, OnViewEnable;
  std::vector<std::string> subcatalogs;

  void Show();
  void Hide();
  bool IsShown() const { return shown_; }
  void ClearUI();
  PersonalTextureViewData GetData() const;
  void SetPersonalTextureViewData(const PersonalTextureViewData& data);
  void SetSubcatalogDropdownItems(const std::vector<std::string>& names);
  void SetPreview(engine::Texture2D* texture);
  std::string GetTextureData() const;
  engine::Texture2D* GetTexture() const;

 protected:
  void OnStart() override;

 private:
  TexturesEditorForm* Form() const;
  bool shown_ = false;
};

// Builds the form (with the upload view on it) on `canvas`, hidden.
TexturesEditorForm& CreateTexturesEditorForm(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
