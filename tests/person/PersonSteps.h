// Steps the person tests share: waiting on a condition in real time, dragging a catalog card by
// its picture, clicking the rightmost of several same-named texts, and reading what a test server
// received.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace testing_support {
class LocalHttpServer;
}

namespace person {

// The whole file, or an empty text when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
// The whole file, or none when it cannot be opened.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& file);

// Serves the content tree `root` (a companies root) from the test server, its server configuration
// naming the server itself as content, resources, API and estimate server ("/est/"); a path with a
// "." or ".." segment or naming no file is answered 404. The REST server's proxy of the retailer
// Mokvirs's product list answers with the root's copy. Register other routes before this one:
// its catch-all route answers every GET after them.
void ServeCompaniesRoot(testing_support::LocalHttpServer& server, const std::filesystem::path& root);

// A session at 1600 × 900 whose content server is `server` (trusted), ready once the company
// choice's «Подтвердить» shows.
SessionOptions CompanyServerOptions(const testing_support::LocalHttpServer& server);

// A TLS test server as the API server: it keeps the bodies posted to the shop estimate export and
// answers each with `workbook` as a spreadsheet; given a companies root, it serves that root too
// (ServeCompaniesRoot). Started when made.
class ShopExportServer {
 public:
  explicit ShopExportServer(std::string workbook, const std::filesystem::path& companiesRoot = {});
  ~ShopExportServer();
  testing_support::LocalHttpServer& Server() { return *server_; }
  // The server's address with the https scheme.
  std::string HttpsUrl() const;
  // The bodies posted so far, in order.
  std::vector<std::string> Posted() const;

 private:
  std::unique_ptr<testing_support::LocalHttpServer> server_;
  std::string workbook_;
  mutable std::mutex mutex_;
  std::vector<std::string> posted_;
};

// Copies the built demo content's companies root (`built` / "Companies") to `root`, its HTTP
// configuration naming `apiServer` as the API server.
void CopyCompaniesRoot(const std::filesystem::path& built, const std::filesystem::path& root,
                       const std::string& apiServer);

// The options of a run on such a copy at `root` whose API server is `exports` (its certificate
// trusted): a 1600×900 screen, ready once the company choice shows «Подтвердить».
SessionOptions CopiedCompaniesRootOptions(const std::filesystem::path& built, const std::filesystem::path& root,
                                          ShopExportServer& exports);

// The options of a run whose content is the companies root `exports` serves (its certificate
// trusted): a `width`×`height` screen, ready once `readyText` shows.
SessionOptions ServedCompaniesRootOptions(ShopExportServer& exports, int width = 1600, int height = 900,
                                          std::string readyText = "Подтвердить");

// Copies the reader's price list `Prices/<reader>.json` of the companies root `root` into the data
// folder `data` as the price manager's cache of that reader ("JsonPrices<reader>.json"); false when
// the root holds no such list.
bool CacheReaderPrices(const std::filesystem::path& root, const std::filesystem::path& data, const std::string& reader);

// The company screen: waits for `company`, chooses it and «Подтвердить»; then waits for the
// company's catalog `catalog` in the menu, opens it and waits for the caption `card` of one of its
// cards; false at the first step that does not come.
bool ChooseCompanyAndOpenCatalog(PersonSession& session, const std::string& company, const std::string& catalog,
                                 const std::string& card);

// Clicks the middle of the shown box of the object named `name`; false when it is not shown.
bool ClickNamed(PersonSession& session, const std::string& name);

// The demo server on a data folder of its own, serving `content` (by default the harness's demo
// content), its render orders drawn by the program under test; `Session()` gives the window's
// options for a program started against it at 1600×900, ready once «Гость» shows.
class ServedDemoServer {
 public:
  explicit ServedDemoServer(std::filesystem::path content = {});
  bool Start(std::string& error);
  demo_server::DemoServer& Server() { return *server_; }
  const demo_server::DemoServerOptions& Options() const { return options_; }
  SessionOptions Session() const;
  // Where the server keeps the finished picture of a render or panorama order (once drawn).
  std::filesystem::path OrderPicture(const std::string& id) const { return options_.data / "renders" / (id + ".png"); }

 private:
  testing_support::TempDir data_;
  demo_server::DemoServerOptions options_;
  std::unique_ptr<demo_server::DemoServer> server_;
};

// «Гость» opens the login form; the demo account's e-mail and password typed, «Войти»; waits for
// the account's name on its button and closes the form's menu with Escape; false at the first step
// that does not come.
bool LogInAsDemo(PersonSession& session, const demo_server::DemoServerOptions& options);

// Waits until the box `find` picks stands where it stood `frames` of the program's frames before
// (a list that slides in has come to rest), for `timeout` at most; whether it did.
bool WaitUntilStill(PersonSession& session, const std::function<const UiBox*(const UiBoxes&)>& find,
                    std::chrono::milliseconds timeout = 20s, int frames = 5);
// The same for the rightmost shown text equal to `text` (the row a list's click goes to).
bool WaitUntilTextStill(PersonSession& session, const std::string& text, std::chrono::milliseconds timeout = 20s);

// Polls `done` every quarter second until it holds or `timeout` has passed; its last answer.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// The first text holding `text` once the line breaks of its layout are read as spaces (a card's
// caption wrapped on two lines), or null.
const UiBox* FindWrappedText(const UiBoxes& boxes, const std::string& text);

// Scrolls the catalog's cards with the wheel, down until the card captioned `caption` shows or the
// list ends (the cards stay where they were), then up to its top likewise; whether it shows.
bool ScrollToCard(PersonSession& session, const std::string& caption);

// Drags the catalog card whose caption holds `caption` (also wrapped on several lines) by its
// picture (above the caption) to the point (x, y) of the room, in short steps two frames apart;
// false when no such caption is shown.
bool DragCardByCaption(PersonSession& session, const std::string& caption, int x, int y);
// Drags the card whose caption is shown at `caption` by its picture above the caption to (x, y).
void DragCardAtCaption(PersonSession& session, const Box& caption, int x, int y);

// Clicks the field of the order form labelled `label` and types `text` into it; false when no
// such field is shown.
bool TypeIntoOrderField(PersonSession& session, const std::string& label, const std::string& text);

// The shown text box of exactly `text` farthest right, or null.
const UiBox* RightmostText(const UiBoxes& boxes, const std::string& text);
// Clicks the rightmost shown text equal to `text` (a window's own button when a panel beside it has
// one of the same name) and lets ten frames pass; false when none is shown.
bool ClickRightmostText(PersonSession& session, const std::string& text);

// Closes the estimate window as a person does: Escape, and its «Закрыть» when the window stays
// («Итого по смете» still shown); false when it stays and has no «Закрыть».
bool CloseEstimate(PersonSession& session);

// Clicks «Выгрузка сметы», first opening the «Цены» menu when the row is not shown; false when the
// row never shows.
bool ClickEstimateExport(PersonSession& session);

// The kitchen mode of a set's card dropped in the room: clicks the edit buttons of the dropped
// set's ring (the kitchen one comes after the settings button, also "Редактировать", further
// right) until the mode's "Вернуться в комнату" shows; false when none opens it.
bool OpenDroppedSetInKitchenMode(PersonSession& session);

// Clicks the kitchen menu's row of `module` where nothing drawn after the menu covers it (the
// catalog panel's cards of the set's elements lie partly over the menu's rows); false when the row
// is not shown or is covered all along.
bool ClickKitchenMenuRow(PersonSession& session, const std::string& module);

// Closes the kitchen mode with its panel's own "Закрыть" (the rightmost) and keeps the kitchen
// with "ДА"; false when the question does not come or the mode stays open.
bool KeepKitchen(PersonSession& session);

// Closes the kitchen mode as KeepKitchen does when its name is stored already: the program asks
// for a new one («Сохранить как»), `name` is typed (Latin: xdotool may drop letters of Cyrillic
// text) and «Да» clicked; false when the prompt does not come or the mode stays open.
bool KeepKitchenAs(PersonSession& session, const std::string& name);

// Opens the menu `menu` of the top row (the highest shown text of that name) and clicks its row
// `row`; false when either is not shown.
bool ClickTopMenuRow(PersonSession& session, const std::string& menu, const std::string& row);

// Types `path` into the program's file dialog titled `title` and accepts it (the screen, dialog
// and all, written to `shot` before): Ctrl+L opens an open dialog's location field, a save
// dialog's name field takes a whole path. The dialog is a window of the desktop's toolkit with no
// frame counter of the program: its reading of the folder is given a short real pause. False
// when the dialog did not come up or did not close.
bool ChooseInFileDialog(PersonSession& session, const std::string& title, const std::filesystem::path& path, bool save,
                        const std::filesystem::path& shot);

// Saves the project from the file menu under the typed name `name` (Latin: xdotool may drop
// letters of Cyrillic text) and waits until the save is told; false when a step is not offered.
bool SaveProjectAs(PersonSession& session, const std::string& name);

// Saves the project opened before from the file menu under its own name (a name asked for is left
// as offered) and waits until the save is told; false when it is not told.
bool SaveOpenedProject(PersonSession& session);

// Opens the project `name` from the projects window (the file menu's «Открыть проект» when the
// window is not shown), answering «НЕТ» to keeping the project shown, and lets it load; false when
// the window does not list it.
bool OpenProjectFromWindow(PersonSession& session, const std::string& name);

// The shown, non-empty texts of the smart-home device badges of the look `look` (the badge's
// template name, e.g. "SensorRGB", is in their path).
std::vector<const UiBox*> DeviceBadgeTexts(const UiBoxes& boxes, const std::string& look);

// The toggle of the object finder's cell (the right slot's «Выбор объекта») whose name reads
// `name`; the last such cell when several are named alike; null when none is shown.
const UiBox* FinderCellToggle(const UiBoxes& boxes, const std::string& name);

// Clicks the middle of the input field `field` (a box of `boxes`), erases the text `boxes` show in
// it, types `text` and presses Return; ten frames pass.
void TypeIntoField(PersonSession& session, const UiBoxes& boxes, const UiBox& field, const std::string& text);

// The value of the field `name` of a URL-encoded form body; empty when absent.
std::string FormField(const std::string& body, const std::string& name);

// The first shown text of the catalog's list (not of the strip beside it) named `name`, or null.
const UiBox* CatalogListEntry(const UiBoxes& boxes, const std::string& name);

// Clicks the catalog's list entry `catalog`, then its `sub` entry, each once it stands still;
// false when one does not show.
bool OpenCatalogListEntries(PersonSession& session, const std::string& catalog, const std::string& sub);

// The shown catalog card whose caption holds `caption`, or null.
const UiBox* ShownCard(const UiBoxes& boxes, const std::string& caption);
// «Кухня» → «Кухни с выбором цвета» → «Кухня с выбором цвета» dragged to (x, y), its two
// modules placed in the kitchen mode and the kitchen kept (failures said as they come).
bool PlaceTheColourKit(PersonSession& session, int x, int y);
// The shown control named `name` of the selected piece's ring and its menus, or null.
const UiBox* RingMenuControl(const UiBoxes& boxes, const std::string& name);

// The catalog's chairs shown (the living room's «Сиденье»); the box of the chair card «Стул»,
// once its picture has had time to come in; none when a step of the way is not shown.
std::optional<Box> OpenTheChairs(PersonSession& session);

// The chair «Стул» dragged from its card into the middle of the room and clicked, so that its
// ring of buttons shows (controls under "ContextMenusCanvas/CirclePointer/"); false when a step
// of the way is not shown.
bool DropAndSelectTheChair(PersonSession& session);

/* THE FLOOR GRID */
// With the settings open: opens their grid list («Сетка», "GridTypes"), picks `choice` («Без сетки»,
// «Простая», «Линии», «Текстурная») and waits until the view has been drawn again with it (a choice
// that changes nothing draws nothing: then at most 5 s); false when a step is not shown.
bool PickGridInSettings(PersonSession& session, const std::string& choice);
// The same from the editor: «Настройки» opened, the grid picked, the settings closed by their
// «Закрыть» and gone from the screen.
bool ChooseGridInSettings(PersonSession& session, const std::string& choice);
// The share of the pixels of the box (x0, y0)–(x1, y1) that differ by more than 24 in some channel
// between the two pictures (1 when they cannot be compared).
double ChangedShare(const Image& a, const Image& b, int x0, int y0, int x1, int y1);
// The number of pixels of the box (x0, y0)–(x1, y1) whose channels together differ by more than 60
// between the two pictures (-1 when they cannot be compared).
int ChangedPixels(const Image& a, const Image& b, int x0, int y0, int x1, int y1);

/* THE ESTIMATE WINDOW */
// The shown texts that write a sum with its currency other than as "<amount> руб." (a digit run
// into "руб.", "72710руб.").
std::vector<const UiBox*> SumsRunIntoTheirCurrency(const UiBoxes& boxes);
// The shown prices of the estimate's «Итого» rows (the tables' totals).
std::vector<const UiBox*> EstimateTotalRowPrices(const UiBoxes& boxes);
// The shown "!" markers of the estimate's lines without a price whose button stands nearer its
// line's right edge than the line's number stands to its left one (the texts' inner margin):
// {marker's button, its line}.
std::vector<Overlap> MarkersOffTheLinesMargin(const UiBoxes& boxes);

}  // namespace person
