// The main screens' layout as a person sees it at the usual window sizes: no text runs into another
// text or into a control, and no panel opened from the top rows hides controls a person still
// needs, save the overlays listed below on purpose.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

struct Screen {
  int width, height;
};

std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Elements drawn over others on purpose: {path of the hidden element, path of what lies over it,
// why}. A path matches by its start.
struct Overlay {
  const char* under;
  const char* over;
  const char* why;
};
const Overlay kOverlays[] = {
    // A top-row button's menu drops over the buttons below it, and a click anywhere else closes it.
    {"ScreenFrameCanvas/TopPanel/", "ShowupMenuCanvas/ShowupMenu", "a dropped menu"},
    {"CatalogCanvas/", "ShowupMenuCanvas/ShowupMenu", "a dropped menu"},
    {"EstimateCanvas/", "ShowupMenuCanvas/ShowupMenu", "a dropped menu"},
    // The view's camera menu sits at the view's top right; the panels of the right edge open over
    // the view there and close again with their own button.
    {"ScreenFrameCanvas/CameraPanel/", "TexturesCanvas/", "a right edge panel over the view's camera menu"},
    {"ScreenFrameCanvas/CameraPanel/", "EstimateCanvas/RoomFurnituresList", "a right edge panel over the view's camera menu"},
    {"ScreenFrameCanvas/CameraPanel/", "PlanPanelCanvas/", "a right edge panel over the view's camera menu"},
    // So do they over the camera settings at the view's bottom right.
    {"ScreenFrameCanvas/CameraBottomPanel/", "TexturesCanvas/", "a right edge panel over the view's camera settings"},
    {"ScreenFrameCanvas/CameraBottomPanel/", "EstimateCanvas/RoomFurnituresList", "a right edge panel over the view's camera settings"},
    {"ScreenFrameCanvas/CameraBottomPanel/", "PlanPanelCanvas/", "a right edge panel over the view's camera settings"},
    // And over the plan's floors under the camera menu.
    {"PlanCanvas/PlanFloorsPanel/", "TexturesCanvas/", "a right edge panel over the plan's floors"},
    {"PlanCanvas/PlanFloorsPanel/", "EstimateCanvas/RoomFurnituresList", "a right edge panel over the plan's floors"},
    {"PlanCanvas/PlanFloorsPanel/", "PlanPanelCanvas/", "a right edge panel over the plan's floors"},
    // The prices menu drops down over the catalog beside it, as the top row's menus do.
    {"CatalogCanvas/", "PricesCanvas/OrderPanel", "the prices menu"},
    // The estimate is a full window right of the catalog, over the view and every panel there;
    // it has its own close button.
    {"CatalogCanvas/", "EstimateCanvas/EstimateForm", "the estimate window"},
    {"ScreenFrameCanvas/", "EstimateCanvas/EstimateForm", "the estimate window"},
    {"EstimateButtonsCanvas/", "EstimateCanvas/EstimateForm", "the estimate window"},
    {"PanelsCanvas/", "EstimateCanvas/EstimateForm", "the estimate window"},
    {"SmartHomeCanvas/", "EstimateCanvas/EstimateForm", "the estimate window"},
    {"RendersCanvas/", "EstimateCanvas/EstimateForm", "the estimate window"},
    {"PlanCanvas/PlanFloorsPanel/", "EstimateCanvas/EstimateForm", "the estimate window"},
    // A toast (e.g. the start's «Нет обновлений моделей») is a short message over whatever lies
    // at the bottom middle; it goes by itself and never takes the pointer.
    {"", "DialogManager/Toast", "a toast"},
};

bool Intended(const person::UiBox& under, const person::UiBox& over) {
  return std::any_of(std::begin(kOverlays), std::end(kOverlays), [&](const Overlay& o) {
    return StartsWith(under.path, o.under) && StartsWith(over.path, o.over);
  });
}

// Texts that run into another text or into a control, and controls or texts hidden under a panel
// that is not an intended overlay: one line each.
std::vector<std::string> Faults(const person::UiBoxes& boxes) {
  std::vector<std::string> faults;
  for (const person::Overlap& c : person::Covered(boxes))
    if (!Intended(*c.a, *c.b)) faults.push_back(person::Describe(*c.a) + "\n    under " + person::Describe(*c.b));
  // What an intended overlay hides is out of reach, not in the way.
  const person::UiBoxes seen = person::Uncovered(boxes);
  const std::vector<const person::UiBox*> texts = seen.Texts();
  const std::vector<const person::UiBox*> controls = seen.Controls(true);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const person::UiBox& a = *texts[i];
    auto runsInto = [&](const person::UiBox& b) {
      return !a.Within(b) && !b.Within(a) && a.Drawn().Overlaps(b.Drawn(), 1);
    };
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (runsInto(*texts[j])) faults.push_back(person::Describe(a) + "\n    over " + person::Describe(*texts[j]));
    for (const person::UiBox* control : controls)
      if (runsInto(*control)) faults.push_back(person::Describe(a) + "\n    over " + person::Describe(*control));
  }
  return faults;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

std::set<std::string> TextPaths(const person::UiBoxes& boxes) {
  std::set<std::string> paths;
  for (const person::UiBox* t : boxes.Texts()) paths.insert(t->path);
  return paths;
}

class ScreenLayoutPersonTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    options_.screenWidth = GetParam().width;
    options_.screenHeight = GetParam().height;
  }
  person::SessionOptions options_;
};

// The first entry of the catalog's list, as shown now.
const person::UiBox* FirstEntry(const person::UiBoxes& boxes) {
  const person::UiBox* first = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.path.find("/CatalogMenu/Scroll/Content/") != std::string::npos &&
        (!first || b.Seen().y < first->Seen().y))
      first = &b;
  return first;
}

// The catalog's list starts right under its tool row, on the first visit of a catalog and after
// the way back alike, and its entries keep their places between visits.
TEST_P(ScreenLayoutPersonTest, TheCatalogsListStartsAtTheTopOnEveryVisit) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start = session.Boxes();
  // The list's scroll view, under the title and the tool row.
  const person::UiBox* list = nullptr;
  for (const person::UiBox& b : start.boxes)
    if (EndsWith(b.path, "/CatalogMenu/Scroll")) list = &b;
  const person::UiBox* first = FirstEntry(start);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(first, nullptr);
  const int top = list->Seen().y;
  EXPECT_NEAR(first->Seen().y, top, 3) << person::Describe(*first);
  const int startY = first->Seen().y;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // A catalog of several subcatalogs (the strip's first tab) lists them from the top.
    const person::UiBoxes before = session.Boxes();
    const person::UiBox* entry = FirstEntry(before);
    ASSERT_NE(entry, nullptr);
    session.Click(entry->Seen().CenterX(), entry->Seen().CenterY());
    const person::UiBoxes opened = session.WaitForBoxes([](const person::UiBoxes& b) {
      const person::UiBox* back = b.FindName("Back");
      return back && !back->Seen().Empty() && FirstEntry(b) != nullptr;
    });
    const person::UiBox* sub = FirstEntry(opened);
    ASSERT_NE(sub, nullptr) << "no subcatalogs are listed";
    EXPECT_NEAR(sub->Seen().y, top, 3) << "the subcatalogs start half-way down: " << person::Describe(*sub);
    session.Screenshot(session.WorkDir() / ("subcatalogs-" + std::to_string(visit) + ".png"));
    // Back to the catalogs: the list is where it was.
    ASSERT_TRUE(session.ClickText("<"));
    const person::UiBoxes back = session.WaitForBoxes([](const person::UiBoxes& b) {
      const person::UiBox* e = FirstEntry(b);
      return e && b.FindText("Гостиная", true) && b.FindText("Кухня", true);
    });
    const person::UiBox* again = FirstEntry(back);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->Seen().y, startY, 3) << "the catalogs moved: " << person::Describe(*again);
  }
  EXPECT_EQ(session.Stop(), 0);
}

// Clicks the button with this text and waits until the screen changed (or a few frames passed).
// The place clicked, or nothing when no such button is shown.
std::optional<person::Box> Press(person::PersonSession& session, const std::string& label) {
  const person::UiBoxes before = session.Boxes();
  const person::UiBox* button = before.FindText(label, true);
  if (!button) return std::nullopt;
  const person::Box place = button->Seen();
  const std::set<std::string> shown = TextPaths(before);
  session.Click(place.CenterX(), place.CenterY());
  session.WaitForBoxes([&](const person::UiBoxes& b) { return TextPaths(b) != shown; }, 5s);
  session.WaitFrames(10);
  return place;
}

// The start screen, the plan's modes, each panel and menu of the top rows and a catalog's cards:
// on each, no text runs into another text or a control and nothing hides under a panel save the
// intended overlays. Each panel is closed again by its own button (or Escape) before the next.
TEST_P(ScreenLayoutPersonTest, NoTextRunsIntoAnotherOnTheMainScreens) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  std::vector<std::string> faults;
  auto check = [&](const std::string& screen) {
    const person::UiBoxes boxes = session.Boxes();
    ASSERT_FALSE(boxes.Empty()) << screen;
    std::string name = screen;
    for (char& c : name)
      if (c == ' ') c = '_';
    session.Screenshot(session.WorkDir() / ("screen-" + name + ".png"));
    for (const std::string& f : Faults(boxes)) faults.push_back("«" + screen + "»: " + f);
  };
  check("начало");

  // The plan's modes and back to the room.
  for (const char* mode : {"2D", "Узлы", "Стены", "Подложка", "3D"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(Press(session, mode)) << "no button «" << mode << "»";
    check(mode);
  }
  // The top rows' panels and menus, one at a time.
  for (const char* button : {"Текстуры", "Настройки", "Цены", "Смета", "Мебель", "Файл", "Параметры", "Вид",
                             "Инструменты", "Общее", "Освещение", "Стоимость", "Фон плана", "Камеры", "Проект",
                             "Меню проекта"}) {
    SCOPED_TRACE(button);
    const std::set<std::string> before = TextPaths(session.Boxes());
    const std::optional<person::Box> place = Press(session, button);
    ASSERT_TRUE(place) << "no button «" << button << "»";
    check(button);
    std::set<std::string> opened;
    for (const std::string& t : TextPaths(session.Boxes()))
      if (!before.count(t)) opened.insert(t);
    // The same button closes what it opened (a menu closes by a click anywhere else as well).
    session.Click(place->CenterX(), place->CenterY());
    auto closed = [&](const person::UiBoxes& b) {
      const std::set<std::string> now = TextPaths(b);
      return std::none_of(opened.begin(), opened.end(), [&](const std::string& t) { return now.count(t) > 0; });
    };
    if (!closed(session.WaitForBoxes(closed, 5s))) {
      // A window over the button closes by its own «Закрыть», else by Escape.
      const person::UiBoxes shown = person::Uncovered(session.Boxes());
      const person::UiBox* close = nullptr;
      for (const person::UiBox* t : shown.Texts())
        if (t->text == "Закрыть" && opened.count(t->path)) close = t;
      if (close)
        session.Click(close->Seen().CenterX(), close->Seen().CenterY());
      else
        session.Key("Escape");
      const person::UiBoxes after = session.WaitForBoxes(closed, 10s);
      std::vector<std::string> stays;
      for (const std::string& t : TextPaths(after))
        if (opened.count(t)) stays.push_back(t);
      ASSERT_TRUE(stays.empty()) << "«" << button << "» stays open:" << Join(stays);
    }
  }

  // A catalog's cards: the lamps (one subcatalog, shown as cards at once).
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* tab = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == "Свет" && t->path.find("/CategoryTab") != std::string::npos) tab = t;
    ASSERT_NE(tab, nullptr) << "no «Свет» in the catalogs' strip";
    session.Click(tab->Seen().CenterX(), tab->Seen().CenterY());
  }
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindName("FurniturePoolItem(Clone)") != nullptr; }, 60s)
                  .FindName("FurniturePoolItem(Clone)"))
      << "no cards";
  session.WaitFrames(20);
  check("карточки");

  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Join(faults);
  EXPECT_EQ(session.Stop(), 0);
}

// The shown box of the object named `name` whose path holds `within`; null when none is shown.
const person::UiBox* ShownNamedIn(const person::UiBoxes& boxes, const std::string& name, const std::string& within) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find(within) != std::string::npos && !b.shown.Empty()) return &b;
  return nullptr;
}

// The room's «Шаг перемещения» shows its step beside a track with its fill and knob; a card's
// information form, opened by pointing at the card, shows its whole description, wrapped inside
// the form, which stays on the screen and runs into nothing.
TEST_P(ScreenLayoutPersonTest, TheMoveStepShowsItsValueAndACardsFormItsWholeDescription) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(session.WaitForText("Шаг перемещения", 120s)) << session.Log();
  const person::UiBoxes room = session.Boxes();
  session.Screenshot(session.WorkDir() / "move-step.png");
  const person::UiBox* track = ShownNamedIn(room, "MoveStepSlider", "CameraBottomPanel/");
  const person::UiBox* value = ShownNamedIn(room, "MoveStepSliderValue", "CameraBottomPanel/");
  const person::UiBox* knob = ShownNamedIn(room, "Handle", "CameraBottomPanel/MoveStepSlider");
  const person::UiBox* fill = ShownNamedIn(room, "Fill", "CameraBottomPanel/MoveStepSlider");
  ASSERT_NE(track, nullptr) << "no step track";
  ASSERT_NE(value, nullptr) << "no step value";
  ASSERT_NE(knob, nullptr) << "no knob on the track";
  ASSERT_NE(fill, nullptr) << "no fill on the track";
  EXPECT_EQ(value->text, "15") << "the default step";
  EXPECT_FALSE(value->textCut);
  EXPECT_GE(value->Seen().x, track->Seen().Right()) << "the value right of the track";
  EXPECT_FALSE(value->Seen().Overlaps(track->Seen())) << person::Describe(*value) << " " << person::Describe(*track);
  // Step 15 of 1…20: the fill and the knob stand at 14/19 of the track.
  const int at = track->Seen().x + track->Seen().w * 14 / 19;
  EXPECT_NEAR(fill->Seen().Right(), at, 3) << fill->Seen();
  EXPECT_NEAR(knob->Seen().CenterX(), at, 3) << knob->Seen();
  // A press at the track's left quarter sets a smaller step, and it shows.
  session.Click(track->Seen().x + track->Seen().w / 4, track->Seen().CenterY());
  const person::UiBoxes moved = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* v = ShownNamedIn(b, "MoveStepSliderValue", "CameraBottomPanel/");
    return v && v->text != "15";
  }, 10s);
  const person::UiBox* smaller = ShownNamedIn(moved, "MoveStepSliderValue", "CameraBottomPanel/");
  ASSERT_NE(smaller, nullptr);
  std::string number = smaller->text;
  std::replace(number.begin(), number.end(), ',', '.');
  EXPECT_NEAR(std::stof(number), 5.75f, 0.3f) << "a quarter of 1…20: " << smaller->text;
  EXPECT_EQ(smaller->text.find('.'), std::string::npos) << "a comma as the decimal mark";
  session.Screenshot(session.WorkDir() / "move-step-moved.png");

  // «Умный дом»: its devices' cards.
  ASSERT_TRUE(session.WaitForText("Умный дом", 60s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  if (!session.WaitForText("Протечка", 30s)) {
    ASSERT_TRUE(session.ClickText("Устройства")) << "no «Устройства» in «Умный дом»";
    ASSERT_TRUE(session.WaitForText("Протечка", 60s)) << session.Log();
  }
  session.WaitFrames(20);
  const person::UiBoxes cards = session.Boxes();
  const person::UiBox* caption = nullptr;
  for (const person::UiBox* t : cards.Texts())
    if (t->text.find("Протечка") != std::string::npos && !t->Seen().Empty()) caption = t;
  ASSERT_NE(caption, nullptr) << "no «Протечка» card";
  // The pointer on the card's picture, above its caption, until the form comes.
  session.Move(caption->Seen().CenterX(), caption->Seen().y - 30);
  const person::UiBoxes pointed = session.WaitForBoxes([](const person::UiBoxes& b) {
    return ShownNamedIn(b, "Value", "FurnitureInformationForm/Description") != nullptr;
  }, 10s);
  session.Screenshot(session.WorkDir() / "card-information.png");
  const person::UiBox* description = ShownNamedIn(pointed, "Value", "FurnitureInformationForm/Description");
  ASSERT_NE(description, nullptr) << "no description on the card's form";
  EXPECT_NE(description->text.find("Датчик протечки"), std::string::npos) << description->text;
  EXPECT_FALSE(description->textCut) << "the description is cut: " << description->text;
  const person::UiBox* form = ShownNamedIn(pointed, "FurnitureInformationForm", "FurnitureInformationForm");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(description->Drawn().Inside(form->Seen())) << description->Drawn() << " in " << form->Seen();
  EXPECT_TRUE(form->Seen().Inside(person::Box{0, 0, pointed.screenWidth, pointed.screenHeight})) << form->Seen();
  // Nothing on the form runs into another of its texts.
  std::vector<const person::UiBox*> texts;
  for (const person::UiBox* t : pointed.Texts())
    if (t->path.find("FurnitureInformationForm/") != std::string::npos && !t->Drawn().Empty()) texts.push_back(t);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(texts[i]->Drawn().Overlaps(texts[j]->Drawn(), 1)) << person::Describe(*texts[i]) << "\n  over " << person::Describe(*texts[j]);
  EXPECT_EQ(session.Stop(), 0);
}

// The estimate window closed by its «Закрыть» stays closed when the plan opens.
TEST_P(ScreenLayoutPersonTest, TheEstimateClosedStaysClosedInThePlan) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(Press(session, "Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете"));
  ASSERT_TRUE(session.ClickText("Закрыть"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Итого по смете"); }, 10s)
                  .FindText("Итого по смете") == nullptr);
  ASSERT_TRUE(Press(session, "2D"));
  session.WaitFrames(20);
  EXPECT_EQ(session.Boxes().FindText("Итого по смете"), nullptr) << "the estimate shows again over the plan";
  EXPECT_EQ(session.Stop(), 0);
}

// The shown elements of the other canvases drawn after the projects window's ground and over it
// (the window covers the whole screen: nothing of the room view may stand on it).
std::vector<const person::UiBox*> DrawnOverTheProjectsWindow(const person::UiBoxes& boxes) {
  const person::UiBox* ground = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (StartsWith(b.path, "ProjectsWindowCanvas/") && !b.Seen().Empty() && (!ground || b.order < ground->order))
      ground = &b;
  std::vector<const person::UiBox*> over;
  if (!ground) return over;
  for (const person::UiBox& b : boxes.boxes)
    if (b.order > ground->order && !StartsWith(b.path, "ProjectsWindowCanvas/") && !b.Seen().Empty() &&
        b.Seen().Overlaps(ground->Seen()))
      over.push_back(&b);
  return over;
}

// The projects window opened from the file menu while the screenshot panel and the panoramas'
// button are up: nothing of the room view stands over the window; closed again, the room view's
// panoramas button is back. A guest is asked once to log in for the lists of their renders and
// panoramas, and «Нет» puts the question away for good.
TEST_P(ScreenLayoutPersonTest, TheProjectsWindowIsNotBuriedUnderTheRoomViewsPanels) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  auto panoramasButton = [](const person::UiBoxes& b) {
    for (const person::UiBox& box : b.boxes)
      if (box.path.find("/PanoramasButton") != std::string::npos && !box.Seen().Empty()) return true;
    return false;
  };
  ASSERT_TRUE(panoramasButton(session.WaitForBoxes(panoramasButton, 20s))) << "the room view's «Панорамы»";
  ASSERT_TRUE(Press(session, "Снимок"));
  // On a loaded machine the first press can come before the button takes clicks: a person who
  // sees nothing open presses once more.
  if (!session.WaitForText("Снимок экрана", 30s)) {
    ASSERT_TRUE(Press(session, "Снимок"));
  }
  ASSERT_TRUE(session.WaitForText("Снимок экрана", 30s)) << "the screenshot panel";
  // A guest is asked once to log in for the lists of their renders and panoramas: not now.
  ASSERT_TRUE(session.WaitForText("Необходима авторизация", 10s)) << "the login question";
  ASSERT_TRUE(session.ClickText("Нет"));
  // Neither the other list nor the panel's refresh (every 15 s while shown) asks again.
  EXPECT_FALSE(session.WaitForText("Необходима авторизация", 20s)) << "the question came back";
  session.Screenshot(session.WorkDir() / "screenshot-panel.png");
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Открыть проект"));
  ASSERT_TRUE(session.WaitForText("Мои проекты", 20s)) << "the projects window";
  session.WaitFrames(20);
  const person::UiBoxes boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "projects-over-the-room.png");
  std::vector<std::string> buried;
  for (const person::Overlap& c : person::Covered(boxes))
    if (StartsWith(c.a->path, "ProjectsWindowCanvas/"))
      buried.push_back(person::Describe(*c.a) + "\n    under " + person::Describe(*c.b));
  EXPECT_TRUE(buried.empty()) << buried.size() << " buried:" << Join(buried);
  for (const person::UiBox& b : boxes.boxes)
    if (StartsWith(b.path, "RendersCanvas/") && !b.Seen().Empty())
      ADD_FAILURE() << "shown over the projects window: " << person::Describe(b);
  for (const person::UiBox* b : DrawnOverTheProjectsWindow(boxes))
    ADD_FAILURE() << "drawn over the projects window: " << person::Describe(*b);

  // «Закрыть» of the window itself (the screenshot panel had one of its own too).
  const person::UiBox* close = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == "Закрыть" && StartsWith(t->path, "ProjectsWindowCanvas/") && !t->Seen().Empty()) close = t;
  ASSERT_NE(close, nullptr) << "the projects window's «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  const person::UiBoxes after = session.WaitForBoxes(panoramasButton, 20s);
  EXPECT_EQ(after.FindText("Мои проекты"), nullptr) << "the projects window closes";
  EXPECT_TRUE(panoramasButton(after)) << "the room view's «Панорамы» comes back";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The living room's corner sofa («Разное») dragged into the middle of the start view; whether it
// was set down and selected (its «Положение и размер» under the view).
bool SetDownTheSofa(person::PersonSession& session) {
  if (!session.WaitForText("Гостиная")) return false;
  for (const char* entry : {"Гостиная", "Разное"}) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    if (!e) return false;
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  const std::string sofa = "Угловой диван";
  session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, sofa) != nullptr; }, 60s);
  if (!person::DragCardByCaption(session, sofa, session.ScreenWidth() / 2, session.ScreenHeight() * 42 / 100)) return false;
  return session.WaitForText("Положение и размер", 90s);
}

// A piece set down and selected, its «Положение и размер» under the view: the projects window
// opened from the file menu has nothing of the room view drawn over it; closed again, the piece's
// panel is back under the view.
TEST_P(ScreenLayoutPersonTest, TheProjectsWindowHasNoPanelOfTheSelectedPieceOverIt) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(SetDownTheSofa(session)) << session.Log();
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Открыть проект"));
  ASSERT_TRUE(session.WaitForText("Мои проекты", 20s)) << "the projects window";
  session.WaitFrames(20);
  const person::UiBoxes boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "projects-over-the-selection.png");
  for (const person::UiBox* b : DrawnOverTheProjectsWindow(boxes))
    ADD_FAILURE() << "drawn over the projects window: " << person::Describe(*b);
  EXPECT_EQ(boxes.FindText("Положение и размер"), nullptr) << "the piece's panel keeps off the window";

  const person::UiBox* close = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == "Закрыть" && StartsWith(t->path, "ProjectsWindowCanvas/") && !t->Seen().Empty()) close = t;
  ASSERT_NE(close, nullptr) << "the projects window's «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  EXPECT_TRUE(session.WaitForText("Положение и размер", 20s)) << "the selected piece's panel is back under the view";
  EXPECT_EQ(session.Boxes().FindText("Мои проекты"), nullptr) << "the projects window closes";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The sofa set down in the room: the room's furniture list («Мебель») and the estimate («Смета»)
// show its line, and no text of theirs runs into another (the line's name, its two lines of
// description and its price) or hides under a panel.
TEST_P(ScreenLayoutPersonTest, TheListsOfAFurnishedRoomHaveNoTextRunningIntoAnother) {
  PERSON_SESSION_OR_SKIP(session, options_);
  ASSERT_TRUE(SetDownTheSofa(session)) << session.Log();
  // Deselected by a click on the empty ground beside the room.
  session.Click(session.ScreenWidth() * 78 / 100, session.ScreenHeight() * 62 / 100);
  session.WaitFrames(10);
  for (const char* list : {"Мебель", "Смета"}) {
    SCOPED_TRACE(list);
    const std::optional<person::Box> place = Press(session, list);
    ASSERT_TRUE(place) << "no button «" << list << "»";
    const person::UiBoxes boxes = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return b.FindText("Угловой диван из раздела") != nullptr; }, 30s);
    ASSERT_NE(boxes.FindText("Угловой диван из раздела"), nullptr) << "the sofa's line and its description";
    session.Screenshot(session.WorkDir() / (std::string(list == std::string("Мебель") ? "room-list" : "estimate") + ".png"));
    std::vector<std::string> faults;
    for (const std::string& f : Faults(boxes))
      if (f.find("EstimateCanvas/") != std::string::npos) faults.push_back(f);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Join(faults);
    // Closed by its own «Закрыть», else by its button again.
    const person::UiBoxes seen = person::Uncovered(boxes);
    const person::UiBox* close = nullptr;
    for (const person::UiBox* t : seen.Texts())
      if (t->text == "Закрыть" && StartsWith(t->path, "EstimateCanvas/")) close = t;
    if (close)
      session.Click(close->Seen().CenterX(), close->Seen().CenterY());
    else
      session.Click(place->CenterX(), place->CenterY());
    ASSERT_TRUE(person::WaitUntil([&] { return session.Boxes().FindText("Угловой диван из раздела") == nullptr; }, 10s))
        << "«" << list << "» closes";
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutPersonTest, ::testing::Values(Screen{1920, 1080}, Screen{1280, 720}),
                         ScreenName);

}  // namespace
