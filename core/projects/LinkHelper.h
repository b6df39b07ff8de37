#pragma once
// LinkHelper: fills the share dialog's fields with a project's share reference and the address
// that opens it (the page address without its query, or, outside a web page, the company's
// application address, followed by "?project=" and the reference). Takes the cloud projects
// store's instance at its start step.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"

namespace DuduverudIzeriv {

class RoomManagerNetController;

class LinkHelper : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> text;
  engine::Handle<engine::ui::InputField> url;  // may be absent
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  // The hosting web page's address; empty in this build, which runs outside a web page.
  std::string pageUrl;

  void GetLink(const std::string& link);
  void CopyToClipboardUrl() {}

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
