/*
 * Checks the length of a typed link before passing it to the room manager, and turns the cloud
 * client's later share error into an alert.
 */
#include "core/projects/GetSharedProjectHelper.h"

#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "projects/RoomManagerNetController.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {
namespace {

void LinkAlert(const char* title) {
  engine::ui::DialogManager::ShowAlert("Проверьте корректность ссылки", "OK", {}, title, engine::ui::kIconPanTool);
}

// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Шкаф" takes 8 bytes but
  // counts as 4.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void GetSharedProjectHelper::OnStart() {
  if (RoomManagerNetController* client = roomManagerNetController.Get()) {
    engine::Handle<GetSharedProjectHelper> self(this);
    shareError_ = client->OnShareError.Subscribe([self] {
      if (self.Exists()) self->ProjectError();
    });
  }
}

void GetSharedProjectHelper::OnDestroy() { shareError_ = {}; }

void GetSharedProjectHelper::GetProject() {
  const std::string text = link.Exists() ? link->GetText() : std::string();
  // 29 characters are refused and 30 pass; a refusal returns before `Hide`, so the popup stays
  // open for a correction. A missing input field counts as empty text.
  if (CharacterCount(text) <= kMaxInvalidLinkLength) {
    LinkAlert("Некорректная ссылка");
    return;
  }
  // The link goes on as one opaque value; the cloud client encodes it for its request.
  if (RoomManager* manager = roomManager.Get()) manager->LoadRoomFromPlayersPrefsByLink(text);
  Hide();
}

void GetSharedProjectHelper::ProjectError() {
  engine::Log::Info("проект не расшарен");
  LinkAlert("Проект не существует");
}

}  // namespace DuduverudIzeriv
