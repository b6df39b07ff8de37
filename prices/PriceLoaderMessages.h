#pragma once
// The price loader's messages: toasts, alerts shown without their cancel button, and the small
// loader. Shared by the price loader's source files.

#include <functional>
#include <string>

#include "engine/ui/dialogs/DialogManager.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv::price_messages {

// The title of the save dialog that keeps a downloaded price file.
inline constexpr const char* kSavePriceFileTitle = "Сохранить файл с ценами";

inline void Toast(const std::string& text) { engine::ui::DialogManager::ShowToast(text); }

// One-button alert (the kit's alert without a dismissive button).
inline void Alert(const std::string& body, const std::string& title) {
  engine::ui::DialogManager::ShowAlert(body, "OK", {}, title);
}

// Two-button question.
inline void Ask(const std::string& body, const std::string& title, const std::string& yes, std::function<void()> onYes,
                const std::string& no, std::function<void()> onNo) {
  engine::ui::DialogManager::ShowAlert(body, yes, std::move(onYes), title, "", no, std::move(onNo));
}

inline void ShowLoader() { SmallLoader::Show(); }
inline void ShowLoader(const std::string& text) { SmallLoader::Show(text); }
inline void HideLoader() { SmallLoader::Hide(); }

}  // namespace DuduverudIzeriv::price_messages
