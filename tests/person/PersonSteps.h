// Steps the person tests share: waiting on a condition in real time, dragging a catalog card by
// its picture, clicking the rightmost of several same-named texts, and reading what a test server
// received.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/person/PersonSession.h"

namespace person {

// The whole file, or an empty text when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

// Polls `done` every quarter second until it holds or `timeout` has passed; its last answer.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Drags the catalog card whose caption holds `caption` by its picture (above the caption) to the
// point (x, y) of the room, in short steps two frames apart; false when no such caption is shown.
bool DragCardByCaption(PersonSession& session, const std::string& caption, int x, int y);

// Clicks the rightmost shown text equal to `text` (a window's own button when a panel beside it has
// one of the same name) and lets ten frames pass; false when none is shown.
bool ClickRightmostText(PersonSession& session, const std::string& text);

// The value of the field `name` of a URL-encoded form body; empty when absent.
std::string FormField(const std::string& body, const std::string& name);

}  // namespace person
