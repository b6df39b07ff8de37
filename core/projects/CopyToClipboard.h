#pragma once
// CopyToClipboard: puts a text on the system clipboard and tells the user. The clipboard is the
// desktop's (engine::Desktop); `clipboardWriter` replaces it (tests, other platforms).

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CopyToClipboard : public engine::Component {
 public:
  // An empty text is logged and ignored; otherwise the text goes to the clipboard and the toast
  // "Текст скопирован в буфер обмена" is shown.
  static void Copy(const std::string& text);
  // The desktop path: the text goes to the desktop's clipboard (never `clipboardWriter`), without
  // a toast; an empty text or a missing clipboard is logged and changes nothing.
  static void CopyToClipboardPC(const std::string& text);

  // Returns whether the text reached the clipboard.
  static inline std::function<bool(const std::string&)> clipboardWriter;
};

}  // namespace DuduverudIzeriv
