#include "tests/person/PersonSteps.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace person {

using namespace std::chrono_literals;

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    PersonSession::Wait(250ms);
  }
  return done();
}

bool DragCardByCaption(PersonSession& session, const std::string& caption, int x, int y) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* text = boxes.FindText(caption);
  if (!text) return false;
  const Box seen = text->Seen();
  const int fromX = seen.CenterX(), fromY = seen.y - 40;  // the card's picture above its caption
  session.Move(fromX, fromY);
  session.Press();
  // A few short steps first, so that the drag starts on the card itself.
  for (int i = 1; i <= 3; ++i) {
    session.Move(fromX + i * 2, fromY + i * 2);
    session.WaitFrames(2);
  }
  for (int i = 1; i <= 12; ++i) {
    session.Move(fromX + (x - fromX) * i / 12, fromY + (y - fromY) * i / 12);
    session.WaitFrames(2);
  }
  session.Release();
  session.WaitFrames(20);
  return true;
}

bool ClickRightmostText(PersonSession& session, const std::string& text) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* found = nullptr;
  for (const UiBox* t : boxes.Texts())
    if (t->text == text && !t->Seen().Empty() && (!found || t->Seen().x > found->Seen().x)) found = t;
  if (!found) return false;
  session.Click(found->Seen().CenterX(), found->Seen().CenterY());
  session.WaitFrames(10);
  return true;
}

std::string FormField(const std::string& body, const std::string& name) {
  std::size_t start = 0;
  while (start < body.size()) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    if (httplib::detail::decode_url(pair.substr(0, eq), true) == name)
      return eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
    start = end + 1;
  }
  return {};
}

}  // namespace person
