#include "materials/textures/TexturesLoaderForm.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/base/FileDialogs.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/textures/TexturesLocal.h"
#include "materials/textures/TexturesSaver.h"
#include "materials/textures/TextureFormRows.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace texture_form {

bool ReadTextureNumbers(const engine::ui::InputField* metallic, const engine::ui::InputField* smoothness,
                        const engine::ui::InputField* width, const engine::ui::InputField* height, float& m, float& s,
                        float& w, float& h, bool alert) {
  const std::pair<const engine::ui::InputField*, const char*> checks[] = {
      {metallic, "Необходимо ввести значение металла"},
      {smoothness, "Необходимо ввести значение отражения"},
      {width, "Необходимо ввести ширину"},
      {height, "Необходимо ввести высоту"}};
  float* values[] = {&m, &s, &w, &h};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& [field, message] = checks[i];
    // An empty field and one that is no decimal number alike stop the read.
    if (!field || field->GetText().empty() || !ParseUserNumber(field->GetText(), *values[i])) {
      if (alert) Alert(message);
      return false;
    }
  }
  return true;
}

void Alert(const char* message) {
  engine::ui::DialogManager::ShowAlert(TexturesLoaderForm::kRetry, "Понятно", {}, message, TexturesLoaderForm::kIcon);
}

std::string LocalFilePath(const std::string& url) {
  if (url.rfind("file:///", 0) == 0) return url.substr(7);
  if (url.rfind("file://", 0) == 0) return url.substr(7);
  if (url.find("://") == std::string::npos) return url;
  return {};
}

}  // namespace texture_form

using texture_form::Alert;

/* TexturesLoaderUpload */

void TexturesLoaderUpload::FileSelected(const std::string& url) {
  StartTask(LoadTexture(engine::Handle<TexturesLoaderUpload>(this), url));
}

engine::Task TexturesLoaderUpload::LoadTexture(engine::Handle<TexturesLoaderUpload> self, std::string url) {
  std::vector<std::uint8_t> bytes;
  const std::string path = texture_form::LocalFilePath(url);
  if (!path.empty()) {
    std::string error;
    const auto content = engine::ReadRegularFile(path, kMaxImageBytes, &error);
    if (!content) {
      engine::Log::Error("Image not loaded from " + url + ": " + error);
      engine::ui::DialogManager::ShowToast(kTextureUnreadableText);
      co_return;
    }
    bytes.assign(content->begin(), content->end());
  } else {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetMaxBodySize(kMaxImageBytes);
    co_await request->SendWebRequest();
    if (request->HasError()) {
      engine::Log::Error("Image not loaded from " + url + ": " + request->Error());
      co_return;
    }
    bytes = request->Bytes();
  }
  if (!self.Exists()) co_return;
  if (self->textureLoadEvent.Count() == 0) {
    engine::Log::Error("Image loaded, but no event subscribers which can receive it");
    co_return;
  }
  engine::Texture2D* texture = engine::Texture2D::Create(1, 1);
  if (!texture->LoadImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()))) {
    engine::Object::Destroy(texture);
    engine::Log::Error("Image not loaded from " + url + ": not a PNG or JPEG image");
    engine::ui::DialogManager::ShowToast(kTextureUnreadableText);
    co_return;
  }
  engine::Log::Info("Loaded image from URL: " + url);
  self->textureLoadEvent.Invoke(texture);
}

/* TypeInput */

bool TypeInput::CheckValues(std::int32_t& packSize, float& offset, float& price) {
  const std::pair<engine::ui::InputField*, const char*> checks[] = {
      {inputPackSize.Get(), "Необходимо ввести количество"},
      {inputOffset.Get(), "Необходимо ввести отступ"},
      {inputPrice.Get(), "Необходимо ввести стоимость"}};
  for (const auto& [field, message] : checks) {
    float v = 0;
    if (field && !ParseUserNumber(field->GetText(), v)) {  // empty or no number alike
      Alert(message);
      return false;
    }
  }
  GetValues(packSize, offset, price);
  return true;
}

void TypeInput::GetValues(std::int32_t& packSize, float& offset, float& price) const {
  float v = 0;
  packSize = inputPackSize.Exists() && ParseUserNumber(inputPackSize->GetText(), v) ? static_cast<std::int32_t>(std::lround(v)) : 0;
  offset = inputOffset.Exists() && ParseUserNumber(inputOffset->GetText(), v) ? v : 0;
  price = inputPrice.Exists() && ParseUserNumber(inputPrice->GetText(), v) ? v : 0;
}

void TypeInput::OnCloseButton() {
  for (engine::ui::InputField* field : {inputPackSize.Get(), inputOffset.Get(), inputPrice.Get()})
    if (field) field->SetTextWithoutNotify("");
}

/* TexturesLoaderForm */

void TexturesLoaderForm::OnStart() {
  if (TexturesLoaderUpload* upload = TexturesLoaderUpload::inst()) {
    const engine::Handle<TexturesLoaderForm> self(this);
    upload->textureLoadEvent.Add([self](engine::Texture2D* texture) {
      if (self.Exists()) self->ShowTexturesIcon(texture);
    });
  }
  values = {{0, wallpaper}, {1, floorTile}, {2, floorWall}, {3, laminate}, {4, {}}, {5, {}}};
  for (const auto& [index, group] : values)
    if (group.Exists()) group->GetSceneObject().SetActive(false);
  typeData = wallpaper;
  if (typeData.Exists()) typeData->GetSceneObject().SetActive(true);
}

void TexturesLoaderForm::Show() {
  engine::SceneObject* root = texturedLoaderForm.Exists() ? texturedLoaderForm.Get() : &GetSceneObject();
  root->SetActive(true);
}

void TexturesLoaderForm::PickFile() {
  const engine::Handle<TexturesLoaderForm> self(this);
  // The open dialog; where none opens, the file's path is typed.
  ChooseFileOrTypePath(FileDialogKind::Open, "Загрузить текстуру", kTextureFileFilter,
                       "Путь к файлу текстуры (PNG, JPEG)", "Загрузить", [self](const std::string& typed) {
                         if (!self.Exists() || typed.empty()) return;
                         const std::string url = typed.rfind("file://", 0) == 0 ? typed : "file:///" + typed;
                         if (TexturesLoaderUpload* upload = TexturesLoaderUpload::inst()) upload->FileSelected(url);
                       });
}

void TexturesLoaderForm::ShowTexturesIcon(engine::Texture2D* texture) {
  if (!texture) return;
  image = texture;
  if (engine::ui::Image* shown = textureImage.Get()) {
    const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    shown->SetSprite(engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), size, engine::Rect({0, 0}, size)));
    shown->GetSceneObject().SetActive(true);
  }
  if (clickUploadText.Exists()) clickUploadText->SetActive(false);
  if (textureBackground.Exists()) textureBackground->GetSceneObject().SetActive(false);
}

void TexturesLoaderForm::SetTypeValue() {
  if (typeData.Exists()) typeData->GetSceneObject().SetActive(false);
  const int value = dropdownValue.Exists() ? dropdownValue->GetValue() : 0;
  const auto it = values.find(value);
  if (it != values.end()) typeData = it->second;
  if (typeData.Exists()) typeData->GetSceneObject().SetActive(true);
}

bool TexturesLoaderForm::CheckField() {
  if (!image.Exists()) {
    Alert("Необходимо загрузить текстуру");
    return false;
  }
  float m = 0, s = 0, w = 0, h = 0;
  if (!texture_form::ReadTextureNumbers(metallic.Get(), smoothness.Get(), width.Get(), height.Get(), m, s, w, h, true)) return false;
  std::int32_t p = 0;
  float o = 0, c = 0;
  if (TypeInput* group = typeData.Get()) {
    if (!group->CheckValues(p, o, c)) return false;
  }
  packSize = p;
  offset = o;
  price = c;
  SendData();
  return true;
}

void TexturesLoaderForm::SendData() {
  engine::Texture2D* picture = image.Get();
  if (!picture) return;
  float m = 0, s = 0, w = 0, h = 0;
  if (metallic.Exists()) ParseUserNumber(metallic->GetText(), m);
  if (smoothness.Exists()) ParseUserNumber(smoothness->GetText(), s);
  if (width.Exists()) ParseUserNumber(width->GetText(), w);
  if (height.Exists()) ParseUserNumber(height->GetText(), h);
  const TextureData record = MakeUserTextureRecord(textureName.Exists() ? textureName->GetText() : std::string(),
                                                   *picture, {m, s, w, h, packSize, offset, price});
  engine::Log::Info("Texture upload: " + record.name + ", " + std::to_string(record.data.size()) + " bytes of Base64");
  if (TexturesSaver* saver = texturesSaver.Exists() ? texturesSaver.Get() : TexturesSaver::inst())
    saver->SaveTexture(record);
  engine::SceneObject* root = texturedLoaderForm.Exists() ? texturedLoaderForm.Get() : &GetSceneObject();
  root->SetActive(false);
}

std::string TexturesLoaderForm::ConvertImage(engine::Texture2D& texture) { return PictureToBase64Png(texture); }

void TexturesLoaderForm::CloseTexturesLoaderForm() {
  image = nullptr;
  for (engine::ui::InputField* field : {metallic.Get(), smoothness.Get(), width.Get(), height.Get()})
    if (field) field->SetTextWithoutNotify("");
  if (TypeInput* group = typeData.Get()) group->OnCloseButton();
  if (textureImage.Exists()) textureImage->GetSceneObject().SetActive(false);
  if (clickUploadText.Exists()) clickUploadText->SetActive(true);
  if (textureBackground.Exists()) textureBackground->GetSceneObject().SetActive(true);
  engine::SceneObject* root = texturedLoaderForm.Exists() ? texturedLoaderForm.Get() : &GetSceneObject();
  root->SetActive(false);
}

}  // namespace DuduverudIzeriv

/* The form's view */

namespace DuduverudIzeriv {

namespace texture_form {

namespace {
const engine::Color kInk(0.1f, 0.1f, 0.1f, 1);
}  // namespace

void Place(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 15;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  return *label;
}

engine::ui::InputField& Field(engine::SceneObject& parent, const char* name, const char* caption, float y) {
  engine::SceneObject& row = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(row, {0, y}, {kFormWidth, kRow});
  Label(row, "Caption", caption, {kPad, -3}, {150, kRow - 6});
  engine::SceneObject& field = engine::ui::CreateUIObject("Input", &row.GetTransform());
  Place(field, {170, -3}, {kFormWidth - 170 - kPad, kRow - 6});
  field.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
  engine::ui::Text& text = Label(field, "Text", "", {4, 0}, {kFormWidth - 170 - kPad - 8, kRow - 6});
  auto* input = field.AddComponent<engine::ui::InputField>();
  input->textComponent = &text;
  return *input;
}

engine::SceneObject& FormButton(engine::SceneObject& parent, const char* label, engine::Vector2 at, float width,
                               std::function<void()> onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(button, at, {width, kRow - 4});
  auto* clickable = button.AddComponent<engine::ui::Button>();
  if (onClick) clickable->onClick.AddListener(std::move(onClick));
  return button;
}

engine::ui::Dropdown& DropdownRow(engine::SceneObject& parent, const char* name, const char* caption, float y,
                                  const std::vector<std::string>& options) {
  engine::SceneObject& row = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(row, {0, y}, {kFormWidth, kRow});
  Label(row, "Caption", caption, {kPad, -3}, {150, kRow - 6});
  engine::SceneObject& object = engine::ui::CreateUIObject("Dropdown", &row.GetTransform());
  Place(object, {170, -3}, {kFormWidth - 170 - kPad, kRow - 6});
  object.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
  auto* dropdown = object.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = &Label(object, "Label", "", {4, 0}, {kFormWidth - 170 - kPad - 8, kRow - 6});
  dropdown->AddOptions(options);
  dropdown->SetValueWithoutNotify(0);
  dropdown->RefreshShownValue();
  return *dropdown;
}

const std::vector<std::string>& RepairTypeNames() {
  static const std::vector<std::string> names{"Обои", "Плитка для пола", "Плитка для стен", "Ламинат", "Краска", "Другое"};
  return names;
}

void AddRepairTypeGroups(engine::SceneObject& parent, engine::Vector2 at, const RepairTypeSlots& slots, bool hidden) {
  struct Group {
    const char* name;
    engine::Handle<TypeInput>* slot;
    bool offset;
  } groups[] = {{"Wallpaper", slots.wallpaper, true},
                {"FloorTile", slots.floorTile, false},
                {"FloorWall", slots.floorWall, false},
                {"Laminate", slots.laminate, false}};
  for (const Group& g : groups) {
    engine::SceneObject& group = engine::ui::CreateUIObject(g.name, &parent.GetTransform());
    Place(group, at, {kFormWidth, 3 * kRow});
    auto* inputs = group.AddComponent<TypeInput>();
    float gy = 0;
    inputs->inputPackSize = &Field(group, "PackSize", "В упаковке, шт.", gy);
    if (g.offset) inputs->inputOffset = &Field(group, "Offset", "Раппорт, м", gy -= kRow);
    inputs->inputPrice = &Field(group, "Price", "Стоимость, руб.", gy -= kRow);
    *g.slot = inputs;
    if (hidden) group.SetActive(false);
  }
}

}  // namespace texture_form

using namespace texture_form;

TexturesLoaderForm& CreateTexturesLoaderForm(engine::SceneObject& canvas) {
  if (!TexturesLoaderUpload::inst())
    engine::SceneObject::Create("TexturesLoaderUpload")->AddComponent<TexturesLoaderUpload>();
  engine::SceneObject& root = engine::ui::CreateUIObject("TexturesLoaderForm", &canvas.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(root);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({kFormWidth, 600});
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.91f, 0.93f, 0.98f));
  auto* form = root.AddComponent<TexturesLoaderForm>();
  form->texturedLoaderForm = &root;
  const engine::Handle<TexturesLoaderForm> self(form);
  Label(root, "Title", "Загрузка текстуры в облако", {kPad, -kPad}, {kFormWidth - 2 * kPad, 28});

  // The upload area: a press asks for the file.
  engine::SceneObject& upload = engine::ui::CreateUIObject("Upload", &root.GetTransform());
  Place(upload, {kPad, -48}, {kFormWidth - 2 * kPad, 130});
  form->textureBackground = upload.AddComponent<engine::ui::Image>();
  form->textureBackground->SetColor(engine::Color(0.78f, 0.8f, 0.85f, 1));
  engine::SceneObject& clickArea = engine::ui::CreateUIObject("Area", &upload.GetTransform());
  auto* areaRect = engine::ui::RectTransform::Of(clickArea);
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  areaRect->SetSizeDelta({0, 0});
  clickArea.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.01f));
  clickArea.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->PickFile();
  });
  form->clickUploadText = &Label(upload, "ClickUpload", "Нажмите, чтобы загрузить текстуру", {kPad, -50},
                                 {kFormWidth - 4 * kPad, 30})
                               .GetSceneObject();
  engine::SceneObject& preview = engine::ui::CreateUIObject("Preview", &root.GetTransform());
  Place(preview, {kFormWidth / 2 - 65, -48}, {130, 130});
  form->textureImage = preview.AddComponent<engine::ui::Image>();
  form->textureImage->SetRaycastTarget(false);
  preview.SetActive(false);

  float y = -188;
  form->textureName = &Field(root, "Name", "Название", y);
  form->metallic = &Field(root, "Metallic", "Металл", y -= kRow);
  form->smoothness = &Field(root, "Smoothness", "Отражение", y -= kRow);
  form->width = &Field(root, "Width", "Ширина, м", y -= kRow);
  form->height = &Field(root, "Height", "Высота, м", y -= kRow);

  // The repair type and its group of inputs.
  y -= kRow;
  engine::ui::Dropdown* dropdown = &DropdownRow(root, "Type", "Тип", y, RepairTypeNames());
  dropdown->onValueChanged.AddListener([self](int) {
    if (self.Exists()) self->SetTypeValue();
  });
  form->dropdownValue = dropdown;
  y -= kRow;
  AddRepairTypeGroups(root, {0, y}, {&form->wallpaper, &form->floorTile, &form->floorWall, &form->laminate}, false);
  FormButton(root, "Отправить", {kPad, -600 + kPad + kRow}, 180, [self] {
    if (self.Exists()) self->CheckField();
  });
  FormButton(root, "Закрыть", {kFormWidth - kPad - 180, -600 + kPad + kRow}, 180, [self] {
    if (self.Exists()) self->CloseTexturesLoaderForm();
  });
  root.SetActive(false);
  return *form;
}

}  // namespace DuduverudIzeriv
