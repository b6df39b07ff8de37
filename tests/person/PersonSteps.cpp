/*
 * Builds whole tasks out of single PersonSession steps: choosing a company, placing furniture,
 * saving and opening projects, changing settings. Local servers and start options give the session
 * its content. A typical step reads fresh boxes, picks one by text, name or path, clicks the
 * middle of what is seen of it, and then waits for frames or for a text that shows the step has
 * worked. The finders return pointers into the UiBoxes they were given, so that object has to
 * outlive the result, and positions taken from it go stale once the interface moves. Servers must
 * be running before options are made from their addresses.
 */
#include "tests/person/PersonSteps.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "tests/support/LocalHttpServer.h"

namespace person {

using namespace std::chrono_literals;

// A file that cannot be opened gives an empty string, the same as an empty file; ReadFileIfAny
// tells the two apart.
std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Nothing is returned only when the file does not open; an existing empty file gives an empty
// string, which still counts as a value.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// The file of the served tree a request path names (segments joined, none "." or ".."), or empty.
std::filesystem::path ServedFile(const std::filesystem::path& root, const std::string& path) {
  // Segments are appended one by one below the root: "/a//b.json" splits into "", "a", "" and
  // "b.json" and gives root/a/b.json. An empty result means the path was refused, and the caller
  // answers it with 404.
  std::filesystem::path file = root;
  std::size_t start = 0;
  while (start <= path.size()) {
    // The last segment has no slash after it: find() then gives npos, which min() cuts to the
    // path's length, and the next start lies past the end and closes the loop.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return {};
    // Request paths are UTF-8, so Russian file names need u8path. Empty segments from leading or
    // doubled slashes are dropped.
    if (!segment.empty()) file /= std::filesystem::u8path(segment);
    start = end + 1;
  }
  return file;
}

}  // namespace

// The handlers keep a reference to the server but their own copy of the root path, so the server
// must outlive its routes while the caller's path need not.
void ServeCompaniesRoot(testing_support::LocalHttpServer& server, const std::filesystem::path& root) {
  // The address is asked for when a request comes, not when the route is set: ShopExportServer
  // sets its routes before it starts the server. The four address entries are replaced with this
  // server's own, and the other entries of the root's config go out as they are.
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [&server, root](const httplib::Request&, httplib::Response& res) {
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    if (const auto text = ReadFileIfAny(root / "CatalogsJson" / "ServerConfig.json"))
      config = nlohmann::ordered_json::parse(*text, nullptr, false);
    // Parsing is told not to throw: broken JSON comes back as a discarded value, which is no
    // object, and like a missing file it ends as an empty object that takes the addresses below.
    if (!config.is_object()) config = nlohmann::ordered_json::object();
    const std::string url = server.HttpUrl();
    config["mainServerAddress"] = url;
    config["resourcessSeverAddress"] = url;
    config["apiServerPath"] = url;
    config["estimateServerAddress"] = url + "/est/";
    res.set_content(config.dump(), "application/json");
  });
  // The retailer Mokvirs's product list, as the REST server proxies it: the root's copy.
  server.Routes().Get(R"(/+api/v2/+proxy/get/mokvirs_products)", [root](const httplib::Request&, httplib::Response& res) {
    // The file is read again on each request, so a test can change or remove it while the server
    // runs.
    if (const auto text = ReadFileIfAny(root / "DirazuvudOzezavo" / "CatalogsJson" / "MokvirsProducts.json")) {
      res.set_content(*text, "application/json");
      return;
    }
    res.status = 404;
    res.set_content("not found", "text/plain");
  });
  // Matches every GET path, so it has to be registered last: httplib takes the first route that
  // fits, and this one would hide the config and product list routes if it came before them.
  server.Routes().Get(R"(/.*)", [root](const httplib::Request& req, httplib::Response& res) {
    const std::filesystem::path file = ServedFile(root, req.path);
    std::error_code ec;
    // With the error code given, a missing path makes is_regular_file false instead of throwing.
    // Folders fail the test too and get the 404 below.
    const std::optional<std::string> bytes =
        !file.empty() && std::filesystem::is_regular_file(file, ec) ? ReadFileIfAny(file) : std::nullopt;
    if (!bytes) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    res.set_content(*bytes, file.extension() == ".json" ? "application/json" : "application/octet-stream");
  });
}

// Answers each export request with the same given workbook and records the request's body for the
// test to examine. With a companies root it serves that content as well; with an empty one only
// the export route exists.
ShopExportServer::ShopExportServer(std::string workbook, const std::filesystem::path& companiesRoot)
    : server_(std::make_unique<testing_support::LocalHttpServer>(testing_support::LocalHttpServer::Mode::Tls)),
      workbook_(std::move(workbook)) {
  server_->Routes().Post("/api/v2/export/shop/xlsx", [this](const httplib::Request& req, httplib::Response& res) {
    {
      // Handlers run on the server's threads while the test reads through Posted(), so both take
      // the lock. The block ends it before the answer is filled in.
      std::lock_guard<std::mutex> lock(mutex_);
      posted_.push_back(req.body);
    }
    res.set_content(workbook_, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  });
  if (!companiesRoot.empty()) ServeCompaniesRoot(*server_, companiesRoot);
  // Started last, once the routes are in place, so that no request can meet a server with half of
  // them.
  server_->Start();
}

// Defined here, where LocalHttpServer is a complete type, as deleting it through the unique_ptr
// requires.
ShopExportServer::~ShopExportServer() = default;

std::string ShopExportServer::HttpsUrl() const { return "https" + server_->HttpUrl().substr(4); }

// Gives a copy made under the lock, so the caller can walk it while further requests come in.
std::vector<std::string> ShopExportServer::Posted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return posted_;
}

// The copy is made without an overwrite option, so a file already present in the root makes it
// throw. HttpConfig.json is written after the copy, because it replaces the copied one whole: only
// the API address is left in it.
void CopyCompaniesRoot(const std::filesystem::path& built, const std::filesystem::path& root,
                       const std::string& apiServer) {
  std::filesystem::copy(built / "Companies", root, std::filesystem::copy_options::recursive);
  std::ofstream config(root / "Configs" / "HttpConfig.json");
  config << nlohmann::json{{"apiServerPath", apiServer}}.dump();
}

// The server has to be running already, since its address becomes the program's content root. Its
// CA file goes along so that the program accepts the server's certificate. Start() then waits for
// the company choice's confirm button.
SessionOptions CompanyServerOptions(const testing_support::LocalHttpServer& server) {
  SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", server.HttpUrl(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  return options;
}

// Here the content is a folder on disk and only the API calls go to the export server, over https.
// The folder is filled first, so the program finds the changed config when it starts.
SessionOptions CopiedCompaniesRootOptions(const std::filesystem::path& built, const std::filesystem::path& root,
                                          ShopExportServer& exports) {
  CopyCompaniesRoot(built, root, exports.HttpsUrl());
  SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", root.string(), "--trust-ca", exports.Server().CaFile().string()};
  options.readyText = "Подтвердить";
  return options;
}

// Takes the content from the export server itself, which therefore must have been made with a
// companies root; without one it has no route for the content.
SessionOptions ServedCompaniesRootOptions(ShopExportServer& exports, int width, int height, std::string readyText) {
  SessionOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  options.args = {"--content", exports.Server().HttpUrl(), "--trust-ca", exports.Server().CaFile().string()};
  options.readyText = std::move(readyText);
  return options;
}

// Puts a reader's price list into the data folder under the name the cache uses: for reader "X",
// Prices/X.json becomes JsonPricesX.json. A missing or empty list gives false and writes nothing.
bool CacheReaderPrices(const std::filesystem::path& root, const std::filesystem::path& data, const std::string& reader) {
  const std::string list = ReadWholeFile(root / "Prices" / (reader + ".json"));
  if (list.empty()) return false;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a program can be started on the folder.
  std::ofstream(data / ("JsonPrices" + reader + ".json"), std::ios::binary) << list;
  return true;
}

// Goes from the company choice to an opened catalog, and is done when the given card's text shows.
// A step that fails ends it at once, leaving the program where it stood.
bool ChooseCompanyAndOpenCatalog(PersonSession& session, const std::string& company, const std::string& catalog,
                                 const std::string& card) {
  // WaitForText is content with a text that contains the words, while ClickText by default wants
  // the whole text to be equal, so the caller must pass the full caption.
  if (!session.WaitForText(company, 60s)) return false;
  session.WaitFrames(10);
  if (!session.ClickText(company)) return false;
  session.WaitFrames(5);
  if (!session.ClickText("Подтвердить")) return false;
  if (!session.WaitForText(catalog, 90s)) return false;
  session.WaitFrames(20);
  if (!session.ClickText(catalog)) return false;
  return session.WaitForText(card, 30s);
}

// Finds the field by its object path, below OrderForm. The field's caption carries the label in
// its path as well and is told apart by its "(подпись)" mark. The first shown control that fits is
// used.
bool TypeIntoOrderField(PersonSession& session, const std::string& label, const std::string& text) {
  const UiBoxes boxes = session.Boxes();
  for (const UiBox& b : boxes.boxes) {
    if (b.path.find("OrderForm/" + label) == std::string::npos || b.path.find("(подпись)") != std::string::npos)
      continue;
    if (!b.IsControl() || b.Seen().Empty()) continue;
    session.Click(b.Seen().CenterX(), b.Seen().CenterY());
    // The field needs a few frames to take the click and get the focus before the letters come.
    session.WaitFrames(3);
    session.Type(text);
    session.WaitFrames(3);
    return true;
  }
  return false;
}

// Only the first box with this name is considered: when that one is hidden the result is false,
// even if a later one with the same name is shown.
bool ClickNamed(PersonSession& session, const std::string& name) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* box = boxes.FindName(name);
  if (!box || box->shown.Empty()) return false;
  session.Click(box->shown.CenterX(), box->shown.CenterY());
  return true;
}

ServedDemoServer::ServedDemoServer(std::filesystem::path content) {
  // The session made here is a temporary that is not started; it only tells where the demo content
  // lies, and the path is copied before the temporary goes.
  options_.content = content.empty() ? PersonSession().ContentDir() : std::move(content);
  options_.data = data_.Path();
  // The render orders are drawn by the program under test.
  options_.renderer = ID_PROGRAM;
}

// The server is created here and not in the constructor, so Session() may only be called after
// this has run.
bool ServedDemoServer::Start(std::string& error) {
  if (options_.content.empty()) {
    error = "no demo content to serve";
    return false;
  }
  server_ = std::make_unique<demo_server::DemoServer>(options_);
  return server_->Start(error);
}

// Reads the address and CA file from the server made in Start(); before that there is no server to
// ask. The guest label marks the start screen as ready.
SessionOptions ServedDemoServer::Session() const {
  SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", server_->Url(), "--trust-ca", server_->CaFile().string()};
  options.readyText = "Гость";
  return options;
}

// The options must be those the served demo runs with, as the e-mail, the password and the
// expected name are taken from them. The user's name appearing is the proof that the login went
// through.
bool LogInAsDemo(PersonSession& session, const demo_server::DemoServerOptions& options) {
  if (!session.ClickText("Гость") || !session.WaitForText("Вход", 20s)) return false;
  if (!ClickNamed(session, "Email")) return false;
  session.Type(options.demoEmail);
  if (!ClickNamed(session, "Password")) return false;
  session.Type(options.demoPassword);
  if (!session.ClickText("Войти") || !session.WaitForText(options.demoName, 60s)) return false;
  // Sent only after the name has shown, so that the key cannot cut the login short.
  session.Key("Escape");
  session.WaitFrames(10);
  return true;
}

// Still means that two readings in a row, `frames` frames apart, give the same place and size. A
// box seen at x 100, 120 and 120 is still at the third reading. `find` must return a pointer into
// the boxes it is handed, or null.
bool WaitUntilStill(PersonSession& session, const std::function<const UiBox*(const UiBoxes&)>& find,
                    std::chrono::milliseconds timeout, int frames) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // Holds a copy of the rectangle and not the pointer, because each reading's boxes are gone when
  // its round ends.
  std::optional<Box> last;
  while (std::chrono::steady_clock::now() < end) {
    // Each reading gets only the time that is left, so one slow answer does not stretch the whole
    // wait by its own timeout.
    const UiBoxes boxes = session.Boxes(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
    const UiBox* box = find(boxes);
    const std::optional<Box> now = box ? std::optional<Box>(box->Seen()) : std::nullopt;
    if (now && last && now->x == last->x && now->y == last->y && now->w == last->w && now->h == last->h) return true;
    // A reading without the box clears the memory, so a box that vanishes and returns has to be
    // seen twice anew.
    last = now;
    // A program that has ended will draw nothing more; without this the loop would run on until
    // the timeout.
    if (!session.Running()) return false;
    session.WaitFrames(frames);
  }
  return false;
}

bool WaitUntilTextStill(PersonSession& session, const std::string& text, std::chrono::milliseconds timeout) {
  // Follows the same box RightmostText would pick: the text must be equal, shown and furthest to
  // the right.
  return WaitUntilStill(
      session,
      [&](const UiBoxes& boxes) {
        const UiBox* found = nullptr;
        for (const UiBox* t : boxes.Texts())
          if (t->text == text && !t->Seen().Empty() && (!found || t->Seen().x > found->Seen().x)) found = t;
        return found;
      },
      timeout);
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    PersonSession::Wait(250ms);
  }
  // Asked once more after the time is up, so a condition that came true during the last pause
  // still counts, and a zero timeout still makes one check.
  return done();
}

// Compares against a copy in which line breaks are spaces, so "Кухня с\nвыбором" is found by
// "Кухня с выбором". The box itself keeps its broken text.
const UiBox* FindWrappedText(const UiBoxes& boxes, const std::string& text) {
  for (const UiBox& b : boxes.boxes) {
    if (!b.IsText()) continue;
    std::string flat = b.text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    if (flat.find(text) != std::string::npos) return &b;
  }
  return nullptr;
}

// Turns the wheel down until the caption shows or the list stops moving, then up until it stops
// again. A list that fits without scrolling is given up after two readings without change.
bool ScrollToCard(PersonSession& session, const std::string& caption) {
  // The path check keeps out equal texts elsewhere on the screen, such as a catalog entry with the
  // card's name.
  const auto shown = [&caption](const UiBoxes& boxes) {
    for (const UiBox* t : boxes.Texts())
      if (t->text == caption && t->path.find("/Cards/") != std::string::npos && !t->Seen().Empty()) return true;
    return false;
  };
  int direction = -2;
  std::string before;
  for (int step = 0; step < 80; ++step) {
    const UiBoxes boxes = session.Boxes();
    if (shown(boxes)) return true;
    // The wheel over the shown card nearest the screen's middle height: the lowest ones may lie
    // under the bar at the bottom, the highest under the list's title.
    const UiBox* any = nullptr;
    // A fingerprint of the shown cards, made of each caption with its middle height, as in
    // "Стул@412;". If it is the same after a wheel turn, the list did not move.
    std::string seen;
    for (const UiBox* t : boxes.Texts()) {
      if (t->path.find("/Cards/") == std::string::npos || t->Seen().Empty()) continue;
      if (!any || std::abs(t->Seen().CenterY() - session.ScreenHeight() / 2) <
                      std::abs(any->Seen().CenterY() - session.ScreenHeight() / 2))
        any = t;
      seen += t->text + "@" + std::to_string(t->Seen().CenterY()) + ";";
    }
    if (!any) return false;
    // The first standstill means the lower end and turns the direction round; a standstill while
    // going up means that the upper end is reached as well.
    if (step > 0 && seen == before) {
      if (direction > 0) return false;  // both ends reached
      direction = 2;
    }
    before = seen;
    session.Scroll(any->Seen().CenterX(), any->Seen().CenterY(), direction);
    session.WaitFrames(10);
  }
  return false;
}

// The plain search runs first; the wrapped one is for captions broken over several lines, whose
// text holds a line break where the wanted one has a space.
bool DragCardByCaption(PersonSession& session, const std::string& caption, int x, int y) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* text = boxes.FindText(caption);
  if (!text) text = FindWrappedText(boxes, caption);
  if (!text) return false;
  DragCardAtCaption(session, text->Seen(), x, y);
  return true;
}

// Drags by hand-made steps, with frames between them, so that the program sees the pointer on its
// way and not just at the ends.
void DragCardAtCaption(PersonSession& session, const Box& caption, int x, int y) {
  const int fromX = caption.CenterX(), fromY = caption.y - 40;  // the card's picture above its caption
  session.Move(fromX, fromY);
  session.Press();
  // A few short steps first, so that the drag starts on the card itself.
  for (int i = 1; i <= 3; ++i) {
    session.Move(fromX + i * 2, fromY + i * 2);
    session.WaitFrames(2);
  }
  // Each point is counted from the start, multiplying before dividing, so rounding does not add up
  // and the twelfth step lands exactly on the target: from x 100 to 400 the steps are 125, 150 and
  // so on to 400.
  for (int i = 1; i <= 12; ++i) {
    session.Move(fromX + (x - fromX) * i / 12, fromY + (y - fromY) * i / 12);
    session.WaitFrames(2);
  }
  session.Release();
  session.WaitFrames(20);
}

// Of several shown texts that are equal to the wanted one, the one furthest right wins; at the
// same x the first drawn is kept. Null when none is shown.
const UiBox* RightmostText(const UiBoxes& boxes, const std::string& text) {
  const UiBox* found = nullptr;
  for (const UiBox* t : boxes.Texts())
    if (t->text == text && !t->Seen().Empty() && (!found || t->Seen().x > found->Seen().x)) found = t;
  return found;
}

// True says that the text was found and clicked, not what the click brought about; callers wait
// for the result themselves.
bool ClickRightmostText(PersonSession& session, const std::string& text) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* found = RightmostText(boxes, text);
  if (!found) return false;
  session.Click(found->Seen().CenterX(), found->Seen().CenterY());
  session.WaitFrames(10);
  return true;
}

// Escape is tried first, and only when the total line is still there is the close button clicked.
bool CloseEstimate(PersonSession& session) {
  session.Key("Escape");
  session.WaitFrames(10);
  if (session.Boxes().FindText("Итого по смете") && !ClickRightmostText(session, "Закрыть")) return false;
  session.WaitFrames(10);
  return true;
}

// The prices menu is opened only when the export row is not there already.
bool ClickEstimateExport(PersonSession& session) {
  if (!session.Boxes().FindText("Выгрузка сметы") && !session.ClickText("Цены")) return false;
  return session.WaitForText("Выгрузка сметы", 20s) && session.ClickText("Выгрузка сметы");
}

// Several shown captions may read "Редактировать", so each is tried, the rightmost first, until
// the way back to the room appears, which marks the kitchen mode. Each try has 8 seconds.
bool OpenDroppedSetInKitchenMode(PersonSession& session) {
  if (!session.WaitForText("Редактировать", 30s)) return false;
  session.Wait(1s);
  const UiBoxes ring = session.Boxes();
  // Plain copies of the places: they are sorted and used through the whole loop without reading
  // the boxes again.
  std::vector<Box> places;
  for (const UiBox& b : ring.boxes)
    if (b.IsText() && b.text == "Редактировать" && !b.Seen().Empty()) places.push_back(b.Seen());
  std::sort(places.begin(), places.end(), [](const Box& a, const Box& b) { return a.x > b.x; });
  for (const Box& b : places) {
    session.Click(b.CenterX(), b.y - 25);  // the button's icon above its caption
    if (session.WaitForText("Вернуться в комнату", 8s)) return true;
  }
  return false;
}

// Clicks the menu row at a spot that nothing else lies over. The label gives the height of the
// click, and the row around it the stretch that is searched.
bool ClickKitchenMenuRow(PersonSession& session, const std::string& module) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* label = nullptr;
  for (const UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == module && !b.Seen().Empty() && b.path.find("KitchenMenu") != std::string::npos) label = &b;
  if (!label) return false;
  // The row: the menu's control the label lies in.
  const UiBox* row = nullptr;
  // Without a break the last match in drawing order stays. If no control holds the label, the
  // label's own box is searched instead.
  for (const UiBox& b : boxes.boxes)
    if (b.IsControl() && label->Within(b) && b.path.find("KitchenMenu") != std::string::npos) row = &b;
  const Box area = row ? row->Seen() : label->Seen();
  const int y = label->Seen().CenterY();
  // Goes from the right edge to the left in steps of 3 pixels, keeping off both borders: a row
  // from x 100 to 300 is tried at 297, 294 and on down, as long as x is above 102.
  for (int x = area.Right() - 3; x > area.x + 2; x -= 3) {
    bool covered = false;
    // A point counts as covered when something that takes pointer input, is drawn later and lies
    // outside the kitchen menu contains it, since it would get the click instead of the row.
    for (const UiBox& b : boxes.boxes)
      if (b.raycastTarget && b.order > (row ? row->order : label->order) && b.path.find("KitchenMenu") == std::string::npos &&
          b.shown.Contains(x, y))
        covered = true;
    if (covered) continue;
    session.Click(x, y);
    return true;
  }
  return false;
}

// For a kitchen that is kept without being asked for a name; KeepKitchenAs handles the dialog that
// wants one. The two dialogs write their yes button differently, "ДА" here and "Да" there, and the
// click compares exactly.
bool KeepKitchen(PersonSession& session) {
  if (!ClickRightmostText(session, "Закрыть")) return false;
  if (!session.WaitForText("Сохранить кухню?", 30s)) return false;
  if (!session.ClickText("ДА")) return false;
  const UiBoxes closed = session.WaitForBoxes([](const UiBoxes& b) { return b.FindText("Вернуться в комнату") == nullptr; });
  // WaitForBoxes hands back its last reading also when the time ran out, so the condition is
  // checked again here.
  return closed.FindText("Вернуться в комнату") == nullptr;
}

// The name goes into the field found by its "Название проекта" text, which must be clicked first
// to get the focus.
bool KeepKitchenAs(PersonSession& session, const std::string& name) {
  if (!ClickRightmostText(session, "Закрыть")) return false;
  if (!session.WaitForText("Сохранить как", 30s) || !session.WaitForText("Название проекта", 10s)) return false;
  if (!session.ClickText("Название проекта")) return false;
  session.Type(name);
  session.WaitFrames(3);
  if (!session.ClickText("Да", true)) return false;
  const UiBoxes closed = session.WaitForBoxes([](const UiBoxes& b) { return b.FindText("Вернуться в комнату") == nullptr; });
  return closed.FindText("Вернуться в комнату") == nullptr;
}

// Types `path` into the dialog titled `title` and accepts it: Ctrl+L opens the location field of
// an open dialog; the save dialog's name field takes a whole path. False when the dialog did not
// come up or did not close.
bool ChooseInFileDialog(PersonSession& session, const std::string& title, const std::filesystem::path& path, bool save,
                    const std::filesystem::path& shot) {
  const std::string dialog = session.WaitForWindowNamed(title, 30s);
  if (dialog.empty()) return false;
  // The keys that follow go to the window with the focus, and no window manager gives it to a new
  // dialog.
  session.FocusWindow(dialog);
  PersonSession::Wait(300ms);
  if (save) {
    // Selects the name the save dialog offers, so that the typed path replaces it.
    session.Key("ctrl+a");
  } else {
    session.Key("ctrl+l");
  }
  PersonSession::Wait(200ms);
  // The folder first: the dialog reads it and completes names in it; the name typed after the
  // folder is read is not raced by the completion.
  // A key every 200 ms, as a person types: the dialog's events run once a frame.
  const int delay = 200;
  // For /tmp/a/plan.json this types "/tmp/a/", and after the pause "plan.json".
  session.TypeSlowly(path.parent_path().string() + "/", delay);
  PersonSession::Wait(800ms);
  session.TypeSlowly(path.filename().string(), delay);
  PersonSession::Wait(500ms);
  // Taken before Return, because the dialog and the path typed into it are gone afterwards.
  session.ScreenScreenshot(shot);
  session.Key("Return");
  return session.WaitUntilWindowGone(dialog, 30s);
}

// The menu's word may stand in several places, so the shown text nearest the top of the window is
// taken as the button. The row is then waited for, as it appears only after the click.
bool ClickTopMenuRow(PersonSession& session, const std::string& menu, const std::string& row) {
  const UiBoxes boxes = session.Boxes();
  const UiBox* button = nullptr;
  for (const UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == menu && !b.Seen().Empty() && (!button || b.Seen().y < button->Seen().y)) button = &b;
  if (!button) return false;
  session.Click(button->Seen().CenterX(), button->Seen().CenterY());
  if (!session.WaitForText(row, 20s)) return false;
  session.WaitFrames(5);
  return session.ClickText(row);
}

// Saves under a given name and waits for the program's message that contains "сохранен".
bool SaveProjectAs(PersonSession& session, const std::string& name) {
  if (!ClickTopMenuRow(session, "Файл", "Сохранить проект")) return false;
  if (!session.WaitForText("Название проекта", 20s) || !session.ClickText("Название проекта")) return false;
  // This clears a name of up to 40 characters, which is the limit for what may be offered here.
  for (int i = 0; i < 40; ++i) session.Key("BackSpace");  // a name offered already goes
  session.Type(name);
  session.WaitFrames(3);
  if (!session.ClickText("Да", true)) return false;
  if (!session.WaitForText("сохранен", 30s)) return false;
  session.WaitFrames(30);
  return true;
}

// The program may save at once or ask for the name first, so the wait accepts either sign. An
// asked name is confirmed as it is offered.
bool SaveOpenedProject(PersonSession& session) {
  if (!ClickTopMenuRow(session, "Файл", "Сохранить проект")) return false;
  const UiBoxes asked =
      session.WaitForBoxes([](const UiBoxes& b) { return b.FindText("Название проекта") || b.FindText("сохранен"); }, 20s);
  if (asked.FindText("Название проекта") && !session.ClickText("Да", true)) return false;
  if (!session.WaitForText("сохранен", 30s)) return false;
  session.WaitFrames(30);
  return true;
}

// The projects' window may be open already: only when the name does not show within 5 seconds is
// it opened through the menu.
bool OpenProjectFromWindow(PersonSession& session, const std::string& name) {
  if (!session.WaitForText(name, 5s) && !ClickTopMenuRow(session, "Файл", "Открыть проект")) return false;
  if (!session.WaitForText(name, 30s)) return false;
  session.WaitFrames(5);
  // The project's tile: the lowest box with its name (the title shows it too once it is open).
  const UiBoxes boxes = session.Boxes();
  const UiBox* tile = nullptr;
  for (const UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == name && !b.Seen().Empty() && (!tile || b.Seen().y > tile->Seen().y)) tile = &b;
  if (!tile) return false;
  session.Click(tile->Seen().CenterX(), tile->Seen().CenterY());
  // This question comes only in some cases, so its absence for 3 seconds is no failure. Answered
  // with no, it leaves the current project unsaved.
  if (session.WaitForText("Сохранить текущий проект?", 3s) && !session.ClickText("НЕТ")) return false;
  // A fixed pause with frames after it, not a check that loading is done; a caller that needs a
  // certain object has to wait for it.
  PersonSession::Wait(5s);
  session.WaitFrames(60);
  return true;
}

// `look` is matched anywhere in the object path, and hidden or empty texts are left out. The
// result points into `boxes`.
std::vector<const UiBox*> DeviceBadgeTexts(const UiBoxes& boxes, const std::string& look) {
  std::vector<const UiBox*> out;
  for (const UiBox* t : boxes.Texts())
    if (t->path.find(look) != std::string::npos && !t->Seen().Empty() && !t->text.empty()) out.push_back(t);
  return out;
}

// Goes from the label to its cell and from there to the cell's toggle, since the toggle has no
// text to be found by.
const UiBox* FinderCellToggle(const UiBoxes& boxes, const std::string& name) {
  const UiBox* label = nullptr;
  for (const UiBox* t : boxes.Texts())
    if (t->text == name && t->path.find("ObjectsFinderListView") != std::string::npos && !t->Seen().Empty()) label = t;
  if (!label) return nullptr;
  // Cutting the key's last part gives the parent's key: "a/cell/label" becomes "a/cell". The
  // toggle is then the shown "Selected" box whose key begins with it.
  const std::string cell = label->key.substr(0, label->key.rfind('/'));
  for (const UiBox& b : boxes.boxes)
    if (b.name == "Selected" && b.key.rfind(cell, 0) == 0 && !b.Seen().Empty()) return &b;
  return nullptr;
}

// `boxes` must be a current reading, for both the click's place and the number of characters to
// delete come from it.
void TypeIntoField(PersonSession& session, const UiBoxes& boxes, const UiBox& field, const std::string& text) {
  // The field takes no selection: its text goes one BackSpace a character.
  std::size_t shown = 0;
  // Counts characters, not bytes: in UTF-8 the bytes after a character's first have the form
  // 10xxxxxx and are passed over, so "Стол", 8 bytes long, counts as 4.
  for (const UiBox* t : boxes.Texts())
    if (t->Within(field) && t->key != field.key)
      for (const unsigned char c : t->text) shown += (c & 0xC0) != 0x80 ? 1 : 0;
  session.Click(field.Seen().CenterX(), field.Seen().CenterY());
  session.WaitFrames(3);
  for (std::size_t i = 0; i < shown; ++i) session.Key("BackSpace");
  session.Type(text);
  // Return ends the entry, and the frames after it let the program take the value over.
  session.Key("Return");
  session.WaitFrames(10);
}

// Reads one value from a URL-encoded form body: in "a=1&b=x+y" the name "b" gives "x y". The first
// field with the name wins. A missing field, one without "=" and one with an empty value all give
// an empty string.
std::string FormField(const std::string& body, const std::string& name) {
  std::size_t start = 0;
  while (start < body.size()) {
    // Split at "&" and "=" before decoding, so that an encoded "&" or "=" inside a value stays
    // part of it.
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    if (httplib::detail::decode_url(pair.substr(0, eq), true) == name)
      return eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
    start = end + 1;
  }
  return {};
}

// The menu's path tells the catalog entry from other texts with the same words, such as a title.
const UiBox* CatalogListEntry(const UiBoxes& boxes, const std::string& name) {
  for (const UiBox* t : boxes.Texts())
    if (t->text == name && t->path.find("/CatalogMenu/") != std::string::npos && !t->Seen().Empty()) return t;
  return nullptr;
}

// The order matters: the second entry is looked for only after the first has been clicked open.
bool OpenCatalogListEntries(PersonSession& session, const std::string& catalog, const std::string& sub) {
  for (const std::string& entry : {catalog, sub}) {
    // A busy machine draws the list's lines late.
    session.WaitForBoxes([&](const UiBoxes& b) { return CatalogListEntry(b, entry) != nullptr; }, 60s);
    // An entry may still be sliding when it first appears; a click aimed at an early reading would
    // miss it. The boxes are therefore read again once it stands still.
    if (!WaitUntilTextStill(session, entry)) return false;
    const UiBoxes shown = session.Boxes();
    const UiBox* e = CatalogListEntry(shown, entry);
    if (!e) return false;
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  return true;
}

// Finds the card through its caption, which may be a part of the text, and returns the card's own
// box, whose key is the caption's without the last part. A caption whose card is hidden is passed
// over.
const UiBox* ShownCard(const UiBoxes& boxes, const std::string& caption) {
  for (const UiBox* t : boxes.Texts()) {
    if (t->text.find(caption) == std::string::npos || t->path.find("/Cards/") == std::string::npos) continue;
    const std::string card = t->key.substr(0, t->key.rfind('/'));
    for (const UiBox& b : boxes.boxes)
      if (b.key == card && !b.Seen().Empty()) return &b;
  }
  return nullptr;
}

// Takes the kit from the catalog to a kept kitchen in the room: drag it to the point, enter the
// kitchen mode, place two modules, keep. Two of the steps also record a test failure that names
// what was missing; the others just return false.
bool PlaceTheColourKit(PersonSession& session, int x, int y) {
  using namespace std::chrono_literals;
  if (!OpenCatalogListEntries(session, "Кухня", "Кухни с выбором цвета")) return false;
  session.WaitForBoxes([](const UiBoxes& b) { return ShownCard(b, "Кухня с выбором") != nullptr; });
  if (!DragCardByCaption(session, "Кухня с выбором", x, y)) return false;
  if (!session.WaitForText("Редактировать", 90s)) {
    ADD_FAILURE() << "the kit set down, its ring shown";
    return false;
  }
  // Its modules placed in the kitchen mode, and the kitchen kept.
  if (!OpenDroppedSetInKitchenMode(session)) return false;
  for (const char* module : {"Кухонный модуль 60", "Модуль с ящиками 60"}) {
    if (!session.WaitForText(module) || !ClickKitchenMenuRow(session, module)) {
      ADD_FAILURE() << module;
      return false;
    }
    session.WaitFrames(30);
  }
  return KeepKitchen(session);
}

// The path has to begin with the ring menu's canvas, so a control of the same name elsewhere is
// not taken.
const UiBox* RingMenuControl(const UiBoxes& boxes, const std::string& name) {
  for (const UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && b.path.rfind("ContextMenusCanvas/", 0) == 0 && !b.Seen().Empty()) return &b;
  return nullptr;
}

// Returns a copy of the card's rectangle, which stays valid after the boxes it was read from are
// gone.
std::optional<Box> OpenTheChairs(PersonSession& session) {
  using namespace std::chrono_literals;
  if (!session.WaitForText("Гостиная")) return std::nullopt;
  if (!OpenCatalogListEntries(session, "Гостиная", "Сиденье")) return std::nullopt;
  const UiBoxes cards = session.WaitForBoxes([](const UiBoxes& b) { return ShownCard(b, "Стул") != nullptr; }, 60s);
  const UiBox* card = ShownCard(cards, "Стул");
  if (!card) return std::nullopt;
  PersonSession::Wait(2s);  // its picture comes in
  return card->Seen();
}

// Sets the chair down a little above the middle of the screen, then clicks it there to bring up
// its ring menu: on a 1600 by 900 screen the drop is at (800, 390) and the click at (800, 380).
bool DropAndSelectTheChair(PersonSession& session) {
  using namespace std::chrono_literals;
  const std::optional<Box> card = OpenTheChairs(session);
  if (!card) return false;
  session.Drag(card->CenterX(), card->y + card->h / 3, session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 60, 1, 16);
  if (!session.WaitForText("Положение", 90s)) return false;
  session.WaitFrames(20);
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 70);
  const auto ring = [](const UiBoxes& b) {
    for (const UiBox& box : b.boxes)
      if (box.IsControl() && box.path.rfind("ContextMenusCanvas/CirclePointer/", 0) == 0 && !box.Seen().Empty())
        return true;
    return false;
  };
  // The last reading is tested again, as the wait also returns when its 20 seconds have passed
  // without the ring.
  return ring(session.WaitForBoxes(ring, 20s));
}

// Expects the settings to be open. When the list or the choice cannot be found, a screenshot is
// left in the session's work folder.
bool PickGridInSettings(PersonSession& session, const std::string& choice) {
  using namespace std::chrono_literals;
  const UiBoxes boxes = session.Boxes();
  const UiBox* list = nullptr;
  for (const UiBox& b : boxes.boxes)
    if (b.name == "GridTypes" && !b.Seen().Empty()) list = &b;
  if (!list) {
    session.Screenshot(session.WorkDir() / "no-grid-list.png");
    return false;
  }
  session.Click(list->Seen().CenterX(), list->Seen().CenterY());
  const auto row = [&choice](const UiBoxes& b) -> const UiBox* {
    for (const UiBox* t : b.Texts())
      if (t->text == choice && t->path.find("GridTypes/Dropdown List/") != std::string::npos && !t->Seen().Empty())
        return t;
    return nullptr;
  };
  // The opened list's rows may still be moving, so the row must stand still before its place is
  // read for the click.
  if (!WaitUntilStill(session, row, 10s)) {
    // The number in the file name is the choice's length in bytes: "Нет" gives no-choice-6.png.
    session.Screenshot(session.WorkDir() / ("no-choice-" + std::to_string(choice.size()) + ".png"));
    return false;
  }
  const UiBoxes open = session.Boxes();
  const UiBox* picked = row(open);
  if (!picked) return false;
  // Read before the click, so that a redraw coming right after it is counted. If no new picture
  // follows within 5 seconds, the step goes on all the same.
  const long long pictures = session.Pictures();
  session.Click(picked->Seen().CenterX(), picked->Seen().CenterY());
  // The view is drawn again with the grid changed.
  WaitUntil([&] { return session.Pictures() > pictures; }, 5s);
  session.WaitFrames(5);
  return true;
}

// Opens the settings, leaves the choice to PickGridInSettings and closes them again.
bool ChooseGridInSettings(PersonSession& session, const std::string& choice) {
  using namespace std::chrono_literals;
  if (!session.ClickText("Настройки") || !session.WaitForText("Сетка", 20s)) return false;
  session.WaitFrames(10);
  if (!PickGridInSettings(session, choice)) return false;
  if (!session.ClickText("Закрыть")) {
    session.Screenshot(session.WorkDir() / "no-close.png");
    return false;
  }
  // The settings are gone.
  const UiBoxes closed = session.WaitForBoxes([](const UiBoxes& b) {
    // A reading without boxes means that the program did not answer in time, and must not pass for
    // closed settings.
    if (b.boxes.empty()) return false;
    for (const UiBox& box : b.boxes)
      if (box.name == "GridTypes" && !box.Seen().Empty()) return false;
    return true;
  });
  session.WaitFrames(5);
  return !closed.boxes.empty();
}

// The share, 0 to 1, of the rectangle's pixels that differ; x1 and y1 lie just outside it, and it
// is cut to the image. 250 changed pixels in a 100 by 100 area give 0.025. Images that cannot be
// compared, or an area without pixels, count as wholly changed.
double ChangedShare(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = std::max(0, y0); y < std::min(a.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.width, x1); ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      // One channel is enough: a difference of 25 in red alone counts, while 24 in all three does
      // not.
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 1;
}

// Gives a count where ChangedShare gives a share, and -1 for images that cannot be compared, so
// callers must tell that from 0. An area without pixels gives 0.
int ChangedPixels(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return -1;
  int changed = 0;
  for (int y = std::max(0, y0); y < std::min(a.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.width, x1); ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      // The three differences are added up here: 20 in each channel makes 60 and does not count,
      // 30 and 31 in two channels make 61 and do.
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++changed;
    }
  return changed;
}

// Lists shown texts in which a digit stands directly before "руб": "1500руб" is listed, "1500 руб"
// is not. Comparing a single byte is enough, because the bytes of a longer UTF-8 character, a
// no-break space included, lie outside '0' to '9'.
std::vector<const UiBox*> SumsRunIntoTheirCurrency(const UiBoxes& boxes) {
  std::vector<const UiBox*> out;
  for (const UiBox* t : boxes.Texts()) {
    if (t->Seen().Empty()) continue;
    for (std::size_t at = t->text.find("руб"); at != std::string::npos; at = t->text.find("руб", at + 1))
      if (at > 0 && t->text[at - 1] >= '0' && t->text[at - 1] <= '9') {
        out.push_back(t);
        // One hit is enough; going on would list a text with several such sums more than once.
        break;
      }
  }
  return out;
}

// Picks the price texts by their object path, below the total row, so the prices of single lines
// stay out.
std::vector<const UiBox*> EstimateTotalRowPrices(const UiBoxes& boxes) {
  std::vector<const UiBox*> out;
  for (const UiBox* t : boxes.Texts())
    if (t->name == "Price" && t->path.find("/Итого/") != std::string::npos && !t->Seen().Empty() && !t->text.empty())
      out.push_back(t);
  return out;
}

// Checks that a "!" marker's button keeps as much room to the line's right edge as the number has
// to its left edge. Each button that comes too near the edge is returned with its row.
std::vector<Overlap> MarkersOffTheLinesMargin(const UiBoxes& boxes) {
  std::vector<Overlap> out;
  auto parentKey = [](const std::string& key) { return key.substr(0, key.rfind('/')); };
  for (const UiBox* t : boxes.Texts()) {
    if (t->text != "!" || t->Seen().Empty()) continue;
    const UiBox* button = nullptr;
    // Controls can be nested; the longest key belongs to the innermost one around the marker.
    for (const UiBox& b : boxes.boxes)
      if (b.IsControl() && t->Within(b) && (!button || b.key.size() > button->key.size())) button = &b;
    if (!button) continue;
    // The button and the number are direct children of the same line, so the button's parent key
    // finds both the row and its number.
    const std::string line = parentKey(button->key);
    const UiBox* row = nullptr;
    const UiBox* number = nullptr;
    for (const UiBox& b : boxes.boxes) {
      if (b.key == line) row = &b;
      if (b.IsText() && b.name == "Number" && parentKey(b.key) == line) number = &b;
    }
    if (!row || !number) continue;
    const int margin = number->rect.x - row->rect.x;
    // One pixel of rounding is allowed. With a row from x 100 to 700 and its number at 112 the
    // margin is 12: a button ending at 689 leaves 11 and passes, one ending at 690 leaves 10 and
    // is listed.
    if (row->rect.Right() - button->rect.Right() < margin - 1) out.push_back({button, row});
  }
  return out;
}

}  // namespace person
