#pragma once
// TableCell: one cell of a table row — a label or an input field, an image, a raw image on a
// coloured background, or a button. No lifecycle steps of its own.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class TableRow;

class TableCell : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _text;
  engine::Handle<engine::ui::Image> _image;
  engine::Handle<engine::ui::RawImage> _rawImage;
  engine::Handle<engine::ui::InputField> _input;
  engine::Handle<engine::ui::RawImage> _background;
  engine::Handle<engine::ui::Button> _button;
  engine::Handle<TableRow> ParentRow;

  // The label's text.
  std::string Text() const;
  void SetText(const std::string& text, bool editable);
  // The label's text when it is shown, else the input field's when that is shown.
  void SetText(const std::string& text);
  std::string GetText() const;
  float GetCellHeight() const;
  float GetTextCellHeight() const;
  void SetTextCenterAligin();

  void Init(const std::string& text, engine::Texture2D* texture, engine::Color backgroundColor, bool editable);
  void Init(const std::string& text, std::shared_ptr<engine::ui::Sprite> icon, engine::Color backgroundColor, bool editable);
  void Init(const std::string& text, engine::Texture2D* icon, bool editable);
  void Init(const std::string& text, std::shared_ptr<engine::ui::Sprite> icon, bool editable);
  void Init(const std::string& text, bool editable);
  void Inint(const std::string& buttonText, std::function<void(TableCell*)> callback);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowTexture(engine::Texture2D* texture);
  void ShowSprite(std::shared_ptr<engine::ui::Sprite> sprite);
  void SetBackground(const engine::Color* color);
  void ShowButton(bool shown);
};

}  // namespace DuduverudIzeriv
