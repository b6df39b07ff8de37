/*
 * Runs one form in two modes, editing a texture record and uploading a new picture, with
 * uploading_ telling which is on. Set-up calls fill the inputs; the save buttons lead to checks
 * that read them back and pass a record to TexturesSaver, through EditTexture or
 * SaveLocalTextureData. AddPersonalTextureView lies over the same form, forwards its calls to it
 * and raises its own events from the shared buttons. The picture may sit in a sprite image or in a
 * raw preview image, and GetTexture decides which one counts. CreateTexturesEditorForm builds the
 * widgets and ties all of this together.
 */
#include "materials/textures/TexturesEditorForm.h"

#include <cmath>
#include <cstdio>

#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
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
#include "materials/textures/TextureFormRows.h"
#include "materials/textures/TexturesLoaderForm.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

std::string NumberText(float value) {
  char text[32];
  // %g drops trailing zeros and keeps six significant digits: 2 gives "2", 0.5 gives "0.5" and
  // 0.1234567 gives "0.123457".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

void SetInput(engine::ui::InputField* field, const std::string& text) {
  // Filling from code raises no change event, so listeners do not take it for the user's typing. A
  // missing field is skipped, which lets a form with only some of its inputs be filled.
  if (field) field->SetTextWithoutNotify(text);
}

std::string InputText(const engine::ui::InputField* field) { return field ? field->GetText() : std::string(); }

// 0 for an empty or unreadable field.
float NumberOrZero(const engine::ui::InputField* field) {
  float value = 0;
  if (field && !field->GetText().empty() && ParseUserNumber(field->GetText(), value)) return value;
  return 0;
}

void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
  if (o.Exists()) o->SetActive(active);
}

}  // namespace

/* Filling */

void TexturesEditorForm::OnStart() {
  if (TexturesLoaderUpload* upload = TexturesLoaderUpload::Instance()) {
    const engine::Handle<TexturesEditorForm> self(this);
    upload->textureLoadEvent.Add([self](engine::Texture2D* texture) {
      // A picture that arrives while the form is hidden is ignored, so it cannot replace what the
      // form shows next.
      if (self.Exists() && self->IsShown()) self->ShowTexturesIcon(texture);
    });
  }
  // Runs only when the map was not filled before, as CreateTexturesEditorForm does. The keys are
  // the positions in the repair type dropdown; 4 and 5 map to empty handles because those types
  // have no input group.
  if (textureRepairTypevalues.empty()) {
    textureRepairTypevalues = {{0, wallpaper}, {1, floorTile}, {2, floorWall}, {3, laminate}, {4, {}}, {5, {}}};
    currentRepairTypeSettings = wallpaper;
  }
  if (!texturesSaver.Exists()) texturesSaver = TexturesSaver::inst();
}

void TexturesEditorForm::FillInputs(const MaterialTexture& info, const std::string& name) {
  // A negative metallic or smoothness is shown as 0, so -1 in the record appears as "0" and is
  // read back as 0 on the next save. The two sizes are shown as they are.
  SetInput(metallic.Get(), NumberText(info.metallic < 0 ? 0 : info.metallic));
  SetInput(smoothness.Get(), NumberText(info.smoothness < 0 ? 0 : info.smoothness));
  SetInput(textureName.Get(), name);
  SetInput(width.Get(), NumberText(info.specs.sizeX));
  SetInput(height.Get(), NumberText(info.specs.sizeY));
}

// Opens the form in edit mode for a record that carries its picture as Base64 text. The record is
// also kept in _textureData, which OnSaveTextureData later updates.
void TexturesEditorForm::SetData(const TextureData& textureData) {
  FillInputs(textureData.info, textureData.name);
  _textureData = textureData;
  if (const auto bytes = UtilsFiles::FromBase64(textureData.data)) {
    engine::Texture2D* picture = engine::Texture2D::Create(256, 256);
    if (picture->LoadImage(std::span<const std::uint8_t>(bytes->data(), bytes->size()))) {
      picture->SetName(textureData.name);
      ShowTexturesIcon(picture);
    } else {
      // After a failed decode nothing else refers to the texture created above, so it is destroyed
      // here; after a successful one it goes on to the sprite.
      engine::Object::Destroy(picture);
    }
  } else {
    // Unreadable picture text is only logged: the inputs are already filled and the form still
    // opens.
    engine::Log::Error("[TexturesEditorForm] the picture of " + textureData.name + " is no Base64 text");
  }
  Show();
  ConfigureEditTexture();
}

void TexturesEditorForm::SetTextureData(const TextureData& textureData) {
  _textureData = textureData;
  FillInputs(textureData.info, textureData.name);
  Show();
}

void TexturesEditorForm::SetLocalData(const TextureData& textureData, engine::Texture2D* texture) {
  SetPreview(texture);
  if (texture) SetInput(textureName.Get(), texture->GetName());
  SetTextureData(textureData);
  // A record set here is meant for OnSaveTextureData, which works on the kept _textureData, so its
  // button replaces the one that runs CheckField.
  SetActiveSaveSettingsButton(true);
  SetActiveSaveToCloudButton(false);
}

void TexturesEditorForm::SetLocalData(const std::string& textureUrl, const TextureData& textureData) {
  SetTextureData(textureData);
  if (texturePath.Exists()) texturePath->SetText(textureUrl);
  SetActiveSaveSettingsButton(true);
  SetActiveSaveToCloudButton(false);
  // This variant gets an address and no picture, so choosing another file is switched off and the
  // address is only displayed.
  SetActiveSelectImageButton(false);
}

void TexturesEditorForm::SetPersonalTextureViewData(const PersonalTextureViewData& data) {
  if (texturePath.Exists()) {
    texturePath->SetText(data.path);
    // The label is hidden for an empty path instead of standing there blank.
    texturePath->GetSceneObject().SetActive(!data.path.empty());
  }
  SetInput(textureName.Get(), data.name);
  SetInput(smoothness.Get(), NumberText(data.smoothness));
  SetInput(metallic.Get(), NumberText(data.metallic));
  // Switches to upload mode last. The subcatalog and texture of the data are not applied here;
  // they have their own setters, SetSubcatalogDropdownItems and SetPreview.
  ConfigureAddCloudTexture();
}

void TexturesEditorForm::SetSubcatalogDropdownItems(const std::vector<std::string>& items) {
  if (!subcatalog.Exists()) return;
  subcatalog->ClearOptions();
  subcatalog->AddOptions(items);
  // The first option is chosen silently, so the shown text is refreshed separately afterwards.
  subcatalog->SetValueWithoutNotify(0);
  subcatalog->RefreshShownValue();
}

// Shows a picked picture in the raw image, with its size in pixels passed along. Null empties and
// hides that image but does not bring the placeholder back; ClearUI does that.
void TexturesEditorForm::SetPreview(engine::Texture2D* texture) {
  shownPicture_ = texture;
  if (engine::ui::RawImage* raw = texturePicture.Get()) {
    if (texture)
      raw->SetTexture(engine::Handle<engine::Object>(texture),
                      {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
    else
      raw->SetTexture({}, {0, 0});
    raw->GetSceneObject().SetActive(texture != nullptr);
  }
  if (texture) {
    if (clickUploadText.Exists()) clickUploadText->SetActive(false);
    if (textureBackground.Exists()) textureBackground->GetSceneObject().SetActive(false);
  }
}

void TexturesEditorForm::ShowTexturesIcon(engine::Texture2D* texture) {
  // Null leaves the picture already shown in place.
  if (!texture) return;
  if (engine::ui::Image* shown = textureImage.Get()) {
    const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    // The sprite covers the whole texture with its pivot in the middle: a 512 by 256 picture gets
    // the rectangle from 0, 0 with size 512 by 256.
    shown->SetSprite(engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), size,
                                                engine::Rect({0, 0}, size), {0.5f, 0.5f}));
    shown->GetSceneObject().SetActive(true);
  }
  if (clickUploadText.Exists()) clickUploadText->SetActive(false);
  if (textureBackground.Exists()) textureBackground->GetSceneObject().SetActive(false);
}

/* Reading */

PersonalTextureViewData TexturesEditorForm::GetData() const {
  PersonalTextureViewData data;
  data.path = texturePath.Exists() ? texturePath->GetText() : std::string();
  // The label shows the kNoPicture text when nothing is chosen; that text is not a path and must
  // not leave the form as one.
  if (data.path == kNoPicture) data.path.clear();
  data.name = InputText(textureName.Get());
  // Unreadable numbers count as 0 here without an alert, while the save paths go through
  // ReadNumbers and stop on a failure.
  data.smoothness = NumberOrZero(smoothness.Get());
  data.metallic = NumberOrZero(metallic.Get());
  if (const engine::ui::Dropdown* list = subcatalog.Get()) {
    const int index = list->GetValue();
    // Guards against a dropdown without options or with a stale index: with three options 0 to 2
    // are accepted, and otherwise the subcatalog stays empty.
    if (index >= 0 && index < static_cast<int>(list->options.size()))
      data.subcatalog = list->options[static_cast<std::size_t>(index)].text;
  }
  data.texture = GetTexture();
  return data;
}

// The sprite's picture wins over the raw preview, provided its object is switched on. ActiveSelf
// is enough, so the picture is still found while the form around it is hidden. The casts pass over
// any texture that is not a Texture2D, and the caller gets a plain pointer that may be null.
engine::Texture2D* TexturesEditorForm::GetTexture() const {
  if (const engine::ui::Image* image = textureImage.Get())
    if (image->GetSceneObject().ActiveInHierarchy() || image->GetSceneObject().ActiveSelf())
      if (const auto& sprite = image->GetSprite())
        if (auto* picture = dynamic_cast<engine::Texture2D*>(sprite->GetTexture().Get())) return picture;
  if (const engine::ui::RawImage* raw = texturePicture.Get())
    if (auto* picture = dynamic_cast<engine::Texture2D*>(raw->GetTexture().Get())) return picture;
  return nullptr;
}

std::string TexturesEditorForm::ConvertImage(const engine::Texture2D& texture) { return PictureToBase64Png(texture); }

std::string TexturesEditorForm::GetTextureData() const {
  const engine::Texture2D* picture = GetTexture();
  // An empty string means there is no picture. The PNG is encoded anew on each call, so a caller
  // that needs the text twice should keep it.
  return picture ? ConvertImage(*picture) : std::string();
}

/* Look */

void TexturesEditorForm::ConfigureEditTexture() {
  // With this off, the cloud button runs CheckField and the close button goes to
  // CloseTexturesLoaderForm.
  uploading_ = false;
  SetActiveSaveToCloudButton(true);
  SetActiveSaveSettingsButton(false);
  SetActiveSelectImageButton(false);
  SetTitle(editTitleText);
  if (subcatalog.Exists()) subcatalog->GetSceneObject().SetActive(false);
}

void TexturesEditorForm::ConfigureAddCloudTexture() {
  // With this on, the form's own cloud button handler does nothing and the press is left to the
  // view's OnSaveButtonPressed.
  uploading_ = true;
  SetActiveSaveToCloudButton(true);
  SetActiveSaveSettingsButton(false);
  SetActiveSelectImageButton(true);
  SetTitle(uploadTitleText);
  if (subcatalog.Exists()) subcatalog->GetSceneObject().SetActive(true);
}

void TexturesEditorForm::SetActiveSelectImageButton(bool active) {
  SetActive(loadFileButton, active);
  SetActive(loadText, active);
  // The image button stays visible and only stops reacting, unlike the file button and its hint,
  // which disappear.
  if (loadFileImageButton.Exists())
    if (auto* button = loadFileImageButton->GetComponent<engine::ui::Button>()) button->SetInteractable(active);
}

void TexturesEditorForm::SetActiveSaveSettingsButton(bool active) { SetActive(saveSettingsButton, active); }
void TexturesEditorForm::SetActiveSaveToCloudButton(bool active) { SetActive(saveToCloudButton, active); }

void TexturesEditorForm::SetTitle(const std::string& text) {
  if (title.Exists()) title->SetText(text);
}

void TexturesEditorForm::SetTypeValue() {
  // The old group is hidden before the handle moves on; afterwards nothing here would refer to it
  // and it would stay on screen.
  if (currentRepairTypeSettings.Exists()) currentRepairTypeSettings->GetSceneObject().SetActive(false);
  const int index = repairTypeDropdown.Exists() ? repairTypeDropdown->GetValue() : 0;
  const auto it = textureRepairTypevalues.find(index);
  currentRepairTypeSettings = it != textureRepairTypevalues.end() ? it->second : engine::Handle<TypeInput>();
  if (currentRepairTypeSettings.Exists()) currentRepairTypeSettings->GetSceneObject().SetActive(true);
  // Runs last because it has the final word on visibility. Index 0 picks wallpaper, switches it on
  // above and is switched off again here together with the panel; index 1 leaves floorTile
  // showing; index 4 shows the panel with no group in it.
  SetActiveRepairButton(index != 0);
}

void TexturesEditorForm::SetActiveRepairButton(bool active) {
  SetActive(repairSizePanel, active);
  if (currentRepairTypeSettings.Exists()) currentRepairTypeSettings->GetSceneObject().SetActive(active);
}

// Returns the picture area, path, name, smoothness and metallic to their empty state. Width,
// height and the repair group keep their values.
void TexturesEditorForm::ClearUI() {
  if (texturePath.Exists()) texturePath->SetText(kNoPicture);
  for (engine::ui::InputField* field : {textureName.Get(), smoothness.Get(), metallic.Get()}) SetInput(field, "");
  if (engine::ui::RawImage* raw = texturePicture.Get()) {
    raw->SetTexture({}, {0, 0});
    raw->GetSceneObject().SetActive(false);
  }
  if (engine::ui::Image* image = textureImage.Get()) {
    // The sprite is removed as well as hidden, so GetTexture cannot hand out the previous picture
    // once the image is switched on again.
    image->SetSprite(nullptr);
    image->GetSceneObject().SetActive(false);
  }
  shownPicture_ = nullptr;
  if (clickUploadText.Exists()) clickUploadText->SetActive(true);
  if (textureBackground.Exists()) textureBackground->GetSceneObject().SetActive(true);
  SetActiveSelectImageButton(true);
}

// Show, Hide and IsShown agree on one root: texturedLoaderForm when it is set, else the object
// this component sits on.
void TexturesEditorForm::Show() {
  (texturedLoaderForm.Exists() ? texturedLoaderForm.Get() : &GetSceneObject())->SetActive(true);
}

void TexturesEditorForm::Hide() {
  (texturedLoaderForm.Exists() ? texturedLoaderForm.Get() : &GetSceneObject())->SetActive(false);
}

bool TexturesEditorForm::IsShown() const {
  const engine::SceneObject* root = texturedLoaderForm.Exists() ? texturedLoaderForm.Get() : &GetSceneObject();
  // Asks for the whole hierarchy, so a form under a hidden parent counts as not shown and takes no
  // loaded pictures.
  return root->ActiveInHierarchy();
}

void TexturesEditorForm::CloseTexturesLoaderForm() {
  if (engine::ui::Image* image = textureImage.Get()) {
    image->SetSprite(nullptr);
    image->GetSceneObject().SetActive(false);
  }
  for (engine::ui::InputField* field : {metallic.Get(), smoothness.Get(), width.Get(), height.Get()})
    SetInput(field, "");
  // The repair group closes by its own method, as its inputs are not among those emptied above.
  if (TypeInput* group = currentRepairTypeSettings.Get()) group->OnCloseButton();
  Hide();
}

/* Saving */

bool TexturesEditorForm::ReadNumbers(float& m, float& s, float& w, float& h, bool alert) const {
  return texture_form::ReadTextureNumbers(metallic.Get(), smoothness.Get(), width.Get(), height.Get(), m, s, w, h,
                                          alert);
}

// Checks in a fixed order: picture, the four numbers, then the repair group. The first failure
// returns false, before any member is changed or anything is sent.
bool TexturesEditorForm::CheckField() {
  const engine::ui::Image* image = textureImage.Get();
  // Only the sprite image counts here; a picture held by the raw preview alone does not pass.
  if (!image || !image->GetSprite() || !image->GetSprite()->GetTexture().Exists()) {
    texture_form::Alert("Необходимо загрузить текстуру");
    return false;
  }
  float m = 0, s = 0, w = 0, h = 0;
  if (!ReadNumbers(m, s, w, h, true)) return false;
  // The group writes into locals, so a failed check leaves packSize, offset and price as they
  // were. Types without a group skip the check and all three become 0.
  std::int32_t p = 0;
  float o = 0, c = 0;
  if (TypeInput* group = currentRepairTypeSettings.Get())
    if (!group->CheckValues(p, o, c)) return false;
  packSize = p;
  offset = o;
  price = c;
  SendData();
  return true;
}

void TexturesEditorForm::SendData() {
  const engine::Texture2D* picture = GetTexture();
  if (!picture) {
    engine::Log::Error("Error upload texture to server. Texture is null");
    engine::ui::DialogManager::ShowAlert("Ошибка", "Понятно", {}, "Ошибка при загрузке текстуры!", "pan_tool");
    return;
  }
  float m = 0, s = 0, w = 0, h = 0;
  // The numbers are read again because CheckField keeps only packSize, offset and price in
  // members.
  if (!ReadNumbers(m, s, w, h, true)) return;
  // The record is built from the inputs and the picture, not from _textureData, so nothing else of
  // a record opened earlier is carried over here.
  const TextureData record = MakeUserTextureRecord(InputText(textureName.Get()), *picture,
                                                   {m, s, w, h, packSize, offset, price});
  // Only the length of the text is logged. Base64 takes four characters for three bytes, so a PNG
  // of 300000 bytes is reported as 400000.
  engine::Log::Info("[TexturesEditorForm] saving " + record.name + " (" + std::to_string(record.data.size()) +
                    " bytes of Base64)");
  if (TexturesSaver* saver = texturesSaver.Exists() ? texturesSaver.Get() : TexturesSaver::inst())
    saver->EditTexture(record);
  Hide();
}

bool TexturesEditorForm::OnSaveTextureData() {
  // Works only after SetData or SetTextureData has supplied a record; otherwise there is nothing
  // to update and the form stays open.
  if (!_textureData) return false;
  float m = 0, s = 0, w = 0, h = 0;
  if (!ReadNumbers(m, s, w, h, true)) return false;
  std::int32_t p = 0;
  float o = 0, c = 0;
  if (TypeInput* group = currentRepairTypeSettings.Get())
    if (!group->CheckValues(p, o, c)) return false;
  packSize = p;
  offset = o;
  price = c;
  // A reference, so the edits land in the kept record itself and a second save starts from the
  // first one's result.
  TextureData& record = *_textureData;
  FillTextureData(record, m, s, w, h);
  // Called once the new values are in the record and before it is saved, so it works on what the
  // user entered and its effect is saved too.
  record.info.OnUpdateTextureData();
  SaveLocally(record);
  Hide();
  return true;
}

// Overwrites only what the form edits. Everything else in the record, its picture data included,
// keeps its value, which lets OnSaveTextureData change settings without the picture. packSize,
// offset and price come from the members, so callers set those first.
void TexturesEditorForm::FillTextureData(TextureData& record, float m, float s, float w, float h) const {
  record.name = InputText(textureName.Get());
  record.info.name = record.name;
  record.info.metallic = m;
  record.info.smoothness = s;
  record.info.isUsers = true;
  record.info.specs.sizeX = w;
  record.info.specs.sizeY = h;
  record.info.specs.packSize = packSize;
  record.info.specs.offset = offset;
  record.info.specs.price = price;
}

void TexturesEditorForm::SaveLocally(const TextureData& record) {
  if (TexturesSaver* saver = texturesSaver.Exists() ? texturesSaver.Get() : TexturesSaver::inst())
    saver->SaveLocalTextureData(record);
}

void TexturesEditorForm::EditLocalTextureData(engine::Texture2D*) {
  float m = 0, s = 0, w = 0, h = 0;
  if (!ReadNumbers(m, s, w, h, true)) return;
  // Starts from a blank record instead of _textureData, so it carries the form's values and no
  // picture data.
  TextureData record;
  FillTextureData(record, m, s, w, h);
  SaveLocally(record);
}

/* AddPersonalTextureView */

TexturesEditorForm* AddPersonalTextureView::Form() const {
  // The result can still be null when neither the handle nor the singleton is there, so every
  // caller tests it.
  return texturesEditorForm.Exists() ? texturesEditorForm.Get() : TexturesEditorForm::inst();
}

void AddPersonalTextureView::OnStart() {
  const engine::Handle<AddPersonalTextureView> self(this);
  // The buttons raise the view's events only while the form is the upload view.
  auto raise = [self](engine::Event<> AddPersonalTextureView::*event) {
    // The event is a pointer to a member, looked up on the view when the button is pressed, so the
    // listener keeps no reference into a view that may be gone.
    return [self, event] {
      if (self.Exists() && self->shown_) (self.Get()->*event).Invoke();
    };
  };
  if (saveButton.Exists())
    if (auto* button = saveButton->GetComponent<engine::ui::Button>())
      button->onClick.AddListener(raise(&AddPersonalTextureView::OnSaveButtonPressed));
  for (const auto& load : {loadFileButton, loadFileImageButton})
    if (load.Exists())
      if (auto* button = load->GetComponent<engine::ui::Button>())
        button->onClick.AddListener(raise(&AddPersonalTextureView::OnLoadFileButtonPressed));
}

void AddPersonalTextureView::Show() {
  TexturesEditorForm* form = Form();
  if (!form) return;
  // Clearing comes first and OnViewEnable last: listeners that fill the form meet it empty,
  // visible and in upload mode, and what they enter is not wiped. shown_ is set before the event
  // so the buttons already answer.
  form->ClearUI();
  form->ConfigureAddCloudTexture();
  shown_ = true;
  form->Show();
  OnViewEnable.Invoke();
}

void AddPersonalTextureView::Hide() {
  TexturesEditorForm* form = Form();
  // Dropped before the form is tested, so the shared buttons stop raising this view's events even
  // when there is no form.
  shown_ = false;
  if (!form) return;
  form->ClearUI();
  form->Hide();
}

void AddPersonalTextureView::ClearUI() {
  if (TexturesEditorForm* form = Form()) form->ClearUI();
}

PersonalTextureViewData AddPersonalTextureView::GetData() const {
  const TexturesEditorForm* form = Form();
  return form ? form->GetData() : PersonalTextureViewData{};
}

void AddPersonalTextureView::SetPersonalTextureViewData(const PersonalTextureViewData& data) {
  if (TexturesEditorForm* form = Form()) form->SetPersonalTextureViewData(data);
}

void AddPersonalTextureView::SetSubcatalogDropdownItems(const std::vector<std::string>& names) {
  // The names are kept in the view as well, so they are not lost when no form is there to take
  // them.
  subcatalogs = names;
  if (TexturesEditorForm* form = Form()) form->SetSubcatalogDropdownItems(names);
}

void AddPersonalTextureView::SetPreview(engine::Texture2D* texture) {
  if (TexturesEditorForm* form = Form()) form->SetPreview(texture);
}

std::string AddPersonalTextureView::GetTextureData() const {
  const TexturesEditorForm* form = Form();
  return form ? form->GetTextureData() : std::string();
}

engine::Texture2D* AddPersonalTextureView::GetTexture() const {
  const TexturesEditorForm* form = Form();
  return form ? form->GetTexture() : nullptr;
}

/* The form's view */

using namespace texture_form;

// Builds the form hidden under the canvas, centred, and returns it ready for one of the set-up
// calls. Positions are given by hand, with y going down as negative offsets. The button handlers
// capture a handle to the form, not a pointer, and test it on every press.
TexturesEditorForm& CreateTexturesEditorForm(engine::SceneObject& canvas) {
  constexpr float kHeight = 680;
  engine::SceneObject& root = engine::ui::CreateUIObject("TexturesEditorForm", &canvas.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(root);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({kFormWidth, kHeight});
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.91f, 0.93f, 0.98f));
  auto* form = root.AddComponent<TexturesEditorForm>();
  form->texturedLoaderForm = &root;
  const engine::Handle<TexturesEditorForm> self(form);
  form->title = &Label(root, "Title", form->editTitleText, {kPad, -kPad}, {kFormWidth - 2 * kPad, 28});

  // The picture: the placeholder, the edited texture's sprite and the picked picture.
  engine::SceneObject& picture = engine::ui::CreateUIObject("Picture", &root.GetTransform());
  Place(picture, {kPad, -48}, {kFormWidth - 2 * kPad, 130});
  form->textureBackground = picture.AddComponent<engine::ui::Image>();
  form->textureBackground->SetColor(engine::Color(0.78f, 0.8f, 0.85f, 1));
  form->textureBackground->SetRaycastTarget(false);
  form->clickUploadText = &Label(picture, "ClickUpload", "Выберите файл текстуры", {kPad, -50},
                                 {kFormWidth - 4 * kPad, 30})
                               .GetSceneObject();
  engine::SceneObject& sprite = engine::ui::CreateUIObject("Sprite", &root.GetTransform());
  Place(sprite, {kFormWidth / 2 - 65, -48}, {130, 130});
  form->textureImage = sprite.AddComponent<engine::ui::Image>();
  form->textureImage->SetRaycastTarget(false);
  sprite.SetActive(false);
  engine::SceneObject& raw = engine::ui::CreateUIObject("Preview", &root.GetTransform());
  Place(raw, {kFormWidth / 2 - 65, -48}, {130, 130});
  form->texturePicture = raw.AddComponent<engine::ui::RawImage>();
  form->texturePicture->SetColor(engine::Color::White());
  form->texturePicture->SetRaycastTarget(false);
  raw.SetActive(false);

  // The picture area starts at -48 and is 130 high, so it ends at -178; the path row follows 6
  // below it. From here y is a cursor that moves down as rows are added.
  float y = -184;
  form->texturePath = &Label(root, "Path", TexturesEditorForm::kNoPicture, {kPad, y}, {kFormWidth - 2 * kPad - 150, 30});
  form->loadFileButton = &FormButton(root, "Выбрать файл", {kFormWidth - kPad - 140, y}, 140, {});
  form->loadText = &Label(root, "LoadHint", "PNG или JPEG", {kFormWidth - kPad - 140, y - 30}, {140, 20}).GetSceneObject();
  // Clears the hint under the file button, which starts 30 below the row and is 20 high: it ends
  // at -234 and the name field begins at -238.
  y -= 54;
  form->textureName = &Field(root, "Name", "Название", y);
  form->metallic = &Field(root, "Metallic", "Металл", y -= kRow);
  form->smoothness = &Field(root, "Smoothness", "Отражение", y -= kRow);
  form->width = &Field(root, "Width", "Ширина, м", y -= kRow);
  form->height = &Field(root, "Height", "Высота, м", y -= kRow);

  // Starts without options; SetSubcatalogDropdownItems supplies them. The decrement inside the
  // argument moves the cursor first, so each row is placed at the new y.
  form->subcatalog = &DropdownRow(root, "Subcatalog", "Раздел", y -= kRow, {});
  // The order of these names must match the keys of textureRepairTypevalues, since SetTypeValue
  // looks a group up by the dropdown's position.
  form->repairTypeDropdown = &DropdownRow(root, "RepairType", "Тип", y -= kRow, RepairTypeNames());
  form->repairTypeDropdown->onValueChanged.AddListener([self](int) {
    if (self.Exists()) self->SetTypeValue();
  });
  y -= kRow;
  engine::SceneObject& repair = engine::ui::CreateUIObject("RepairSize", &root.GetTransform());
  Place(repair, {0, y}, {kFormWidth, 3 * kRow});
  form->repairSizePanel = &repair;
  AddRepairTypeGroups(repair, {0, 0}, {&form->wallpaper, &form->floorTile, &form->floorWall, &form->laminate}, true);
  // Type 0 (the first) keeps its panel hidden; its inputs are checked all the same.
  repair.SetActive(false);
  // The map copies the group handles, so it has to be filled after AddRepairTypeGroups has been
  // given their addresses; copies taken earlier would miss the groups it makes.
  form->textureRepairTypevalues = {{0, form->wallpaper}, {1, form->floorTile}, {2, form->floorWall},
                                   {3, form->laminate},  {4, {}},              {5, {}}};
  form->currentRepairTypeSettings = form->wallpaper;

  const float buttons = -kHeight + kPad + kRow;
  form->saveToCloudButton = &FormButton(root, "Сохранить в облако", {kPad, buttons}, 190, [self] {
    if (self.Exists() && !self->IsUploading()) self->CheckField();
  });
  // Takes the same spot as the cloud button, so the two must not be visible together; the set-up
  // methods switch one on and the other off.
  form->saveSettingsButton = &FormButton(root, "Сохранить", {kPad, buttons}, 190, [self] {
    if (self.Exists()) self->OnSaveTextureData();
  });
  form->saveSettingsButton->SetActive(false);
  FormButton(root, "Закрыть", {kFormWidth - kPad - 190, buttons}, 190, [self] {
    if (!self.Exists()) return;
    if (self->IsUploading())
      if (AddPersonalTextureView* view = self->GetComponent<AddPersonalTextureView>()) {
        view->Hide();
        return;
      }
    self->CloseTexturesLoaderForm();
  });

  // The upload view shares the form and its buttons.
  auto* view = root.AddComponent<AddPersonalTextureView>();
  // The view's OnStart attaches its listeners through these handles, so they must be set before it
  // runs. Its save button is the form's cloud button, which therefore carries two handlers, told
  // apart by uploading_ and shown_.
  view->texturesEditorForm = form;
  view->saveButton = form->saveToCloudButton;
  view->loadFileButton = form->loadFileButton;
  root.SetActive(false);
  return *form;
}

}  // namespace DuduverudIzeriv
