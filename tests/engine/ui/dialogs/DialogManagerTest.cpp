#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "tests/support/LogCapture.h"

namespace engine::ui {
namespace {

TEST(DialogManagerTest, AffirmativeCallbackRunsWhileTheAlertIsStillOpen) {
  World world;
  std::vector<std::string> order;
  Handle<DialogAlert> alert;
  alert = DialogManager::ShowAlert("Выйти из приложения?", "Да", [&] {
    order.push_back(alert->IsOpen() ? "callback-open" : "callback-closed");
  }, "Выход", "", "Нет");
  ASSERT_TRUE(alert.Exists());
  EXPECT_EQ(alert->GetBody(), "Выйти из приложения?");
  EXPECT_EQ(alert->GetTitle(), "Выход");
  EXPECT_TRUE(DialogManager::Instance().AnyDialogOpen());

  alert->PressAffirmative();
  order.push_back(alert->IsOpen() ? "after-open" : "after-closed");
  EXPECT_EQ(order, (std::vector<std::string>{"callback-open", "after-closed"}));
  EXPECT_FALSE(DialogManager::Instance().AnyDialogOpen());
  world.Step(0.016f);
  EXPECT_FALSE(alert.Exists());
}

TEST(DialogManagerTest, DismissiveButtonOnlyWithDismissiveText) {
  World world;
  int dismissed = 0;
  DialogAlert* one = DialogManager::ShowAlert("Текст", "ОК", {});
  DialogAlert* two = DialogManager::ShowAlert("Текст", "ДА", {}, "Внимание", kIconAddAlert, "НЕТ", [&] { ++dismissed; });
  EXPECT_FALSE(one->GetDismissiveButton()->ActiveSelf());
  EXPECT_TRUE(two->GetDismissiveButton()->ActiveSelf());
  one->PressDismissive();  // no dismissive button: nothing happens
  EXPECT_TRUE(one->IsOpen());
  EXPECT_EQ(DialogManager::Instance().TopDialog(), two);

  two->GetDismissiveButton()->SetActive(false);
  two->PressDismissive();
  EXPECT_EQ(dismissed, 0);
  two->GetSceneObject().SetActive(false);
  two->GetSceneObject().SetActive(true);  // enabling again shows the button again
  EXPECT_TRUE(two->GetDismissiveButton()->ActiveSelf());
  two->PressDismissive();
  EXPECT_EQ(dismissed, 1);
  two->PressDismissive();  // already hiding
  EXPECT_EQ(dismissed, 1);
}

// An alert's cancel button closes it without either callback; hidden, it does nothing. A prompt
// has none. Every new alert is handed to `onAlertMade` once, an alert told again is not.
TEST(DialogManagerTest, TheCancelButtonClosesAnAlertWithoutItsCallbacks) {
  World world;
  int made = 0, answered = 0;
  DialogManager::onAlertMade = [&](DialogAlert&) { ++made; };
  DialogAlert* alert = DialogManager::ShowAlert("Очистить кэш?", "Да", [&] { ++answered; }, "Очистка кэша", "", "Нет",
                                                [&] { ++answered; });
  DialogManager::ShowAlert("Очистить кэш?", "Да", {}, "Очистка кэша", "", "Нет");
  EXPECT_EQ(made, 1) << "the same alert told again is the open one";
  ASSERT_NE(alert->GetCancelButton(), nullptr);
  EXPECT_TRUE(alert->GetCancelButton()->ActiveSelf());
  alert->GetCancelButton()->SetActive(false);
  alert->PressCancel();
  EXPECT_TRUE(alert->IsOpen()) << "a hidden cancel button does nothing";
  alert->GetCancelButton()->SetActive(true);
  alert->PressCancel();
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_EQ(answered, 0) << "cancelling answers nothing";
  DialogPrompt* prompt = DialogManager::ShowPrompt("Название", "", "Название проекта", "Да", [](const std::string&) {});
  EXPECT_EQ(prompt->GetCancelButton(), nullptr);
  EXPECT_EQ(made, 1) << "a prompt is no alert";
  DialogManager::onAlertMade = nullptr;
}

TEST(DialogManagerTest, ThrowingCallbackIsLoggedAndTheAlertStillHides) {
  World world;
  testing_support::LogCapture log;
  DialogAlert* alert = DialogManager::ShowAlert("Текст", "ОК", [] { throw std::runtime_error("boom"); });
  alert->PressAffirmative();
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_TRUE(log.Has(LogType::Exception, "boom"));
}

TEST(DialogManagerTest, PromptHandsOverTheTypedText) {
  World world;
  std::string saved;
  DialogPrompt* prompt = DialogManager::ShowPrompt("Сохранить как", "", "Название", "Сохранить",
                                                   [&](const std::string& text) { saved = text; }, "Отмена");
  prompt->SetInputText("Кухня");
  prompt->PressAffirmative();
  EXPECT_EQ(saved, "Кухня");
  EXPECT_FALSE(prompt->IsOpen());
}

TEST(DialogManagerTest, ToastsShowOneAfterAnotherInGameTime) {
  World world;
  DialogManager::ShowToast("Проект сохранен локально.", 1.0f);
  DialogManager::ShowToast("Текст скопирован в буфер обмена", 0.5f);
  DialogManager& manager = DialogManager::Instance();
  // The bar on screen shows the current toast's text, and only while there is one.
  auto shown = [&]() -> std::string {
    SceneObject* bar = manager.ToastView();
    if (!bar || !bar->ActiveSelf()) return "";
    const Text* text = bar->GetComponentInChildren<Text>();
    return text ? text->GetText() : "";
  };
  ASSERT_NE(manager.CurrentToast(), nullptr);
  EXPECT_EQ(manager.CurrentToast()->text, "Проект сохранен локально.");
  EXPECT_EQ(shown(), "Проект сохранен локально.");
  world.StepFrames(6, 0.1f);  // first frame only starts the manager
  EXPECT_EQ(manager.CurrentToast()->text, "Проект сохранен локально.");
  world.StepFrames(5, 0.1f);
  ASSERT_NE(manager.CurrentToast(), nullptr);
  EXPECT_EQ(manager.CurrentToast()->text, "Текст скопирован в буфер обмена");
  EXPECT_EQ(shown(), "Текст скопирован в буфер обмена");
  Time::SetTimeScale(0.0f);  // game time stands still
  world.StepFrames(20, 0.1f);
  EXPECT_NE(manager.CurrentToast(), nullptr);
  Time::SetTimeScale(1.0f);
  world.StepFrames(5, 0.1f);
  EXPECT_EQ(manager.CurrentToast(), nullptr);
  EXPECT_EQ(shown(), "");
  DialogManager::ShowToast("Снова");
  EXPECT_EQ(shown(), "Снова");
  manager.ClearToasts();
  EXPECT_EQ(shown(), "");
}

// A window that tells on its own lines what a notice says takes the notice back, shown or queued:
// the next one comes up at once, the others keep their places.
TEST(DialogManagerTest, WithdrawnToastsLeaveTheScreenAndTheQueue) {
  World world;
  DialogManager& manager = DialogManager::Instance();
  world.StepFrames(1, 0.1f);
  auto shown = [&]() -> std::string {
    SceneObject* view = manager.ToastView();
    if (!view || !view->ActiveSelf()) return "";
    return view->GetComponentInChildren<Text>(true)->GetText();
  };
  const struct {
    std::vector<std::string> queued;
    std::size_t taken;
    std::string next;
  } cases[] = {
      {{"Цены не найдены для: \nРучка", "Проект сохранен локально."}, 1, "Проект сохранен локально."},
      {{"Проект сохранен локально.", "Цены не найдены для: \nРучка"}, 1, "Проект сохранен локально."},
      {{"Цены не найдены для: \nРучка", "Цены не найдены для: \nФасад"}, 2, ""},
      {{"Проект сохранен локально."}, 0, "Проект сохранен локально."},
  };
  for (const auto& c : cases) {
    manager.ClearToasts();
    for (const std::string& text : c.queued) DialogManager::ShowToast(text);
    EXPECT_EQ(manager.WithdrawToasts("Цены не найдены для: "), c.taken) << c.queued.front();
    EXPECT_EQ(shown(), c.next) << c.queued.front();
    EXPECT_EQ(manager.Toasts().size(), c.queued.size() - c.taken);
  }
}

// Twenty price lists read at a start each telling their prices updated make one toast standing its
// own time, not twenty standing one after another over the room; the same words after another
// toast are told again.
TEST(DialogManagerTest, TheSameToastToldAgainStandsOnceFromTheLastTelling) {
  World world;
  DialogManager& manager = DialogManager::Instance();
  world.StepFrames(1, 0.1f);  // the manager started
  for (int i = 0; i < 20; ++i) DialogManager::ShowToast("Цены успешно обновлены");
  ASSERT_EQ(manager.Toasts().size(), 1u);
  world.StepFrames(15, 0.1f);
  DialogManager::ShowToast("Цены успешно обновлены");  // told again while it stands: its time starts over
  ASSERT_EQ(manager.Toasts().size(), 1u);
  world.StepFrames(15, 0.1f);
  ASSERT_NE(manager.CurrentToast(), nullptr) << "1.5 s of its 2 s since the last telling";
  world.StepFrames(6, 0.1f);
  EXPECT_EQ(manager.CurrentToast(), nullptr);

  DialogManager::ShowToast("Цены успешно обновлены");
  DialogManager::ShowToast("Проект сохранен", kToastLongSeconds);
  DialogManager::ShowToast("Цены успешно обновлены");
  std::vector<std::string> queued;
  for (const Toast& t : manager.Toasts()) queued.push_back(t.text);
  EXPECT_EQ(queued, (std::vector<std::string>{"Цены успешно обновлены", "Проект сохранен", "Цены успешно обновлены"}));
  // A longer telling of the same words keeps the longer time.
  DialogManager::ShowToast("Цены успешно обновлены", kToastLongSeconds);
  EXPECT_FLOAT_EQ(manager.Toasts().back().duration, kToastLongSeconds);
  EXPECT_EQ(manager.Toasts().size(), 3u);
}

// Two requests that failed alike at a start (the start's own and the login's) tell one alert,
// not two stacked ones; its button runs what each asked. An alert that differs in any text, one
// told again after the first was answered, and a prompt are their own dialogs.
TEST(DialogManagerTest, AnAlertIdenticalToAnOpenOneIsThatAlert) {
  World world;
  DialogManager& manager = DialogManager::Instance();
  std::vector<std::string> pressed;
  DialogAlert* first = DialogManager::ShowAlert("Не удалось связаться с сервером текстур", "Понятно",
                                                [&] { pressed.push_back("start"); }, "Ошибка", "pan_tool");
  DialogAlert* again = DialogManager::ShowAlert("Не удалось связаться с сервером текстур", "Понятно",
                                                [&] { pressed.push_back("login"); }, "Ошибка", "pan_tool");
  EXPECT_EQ(again, first);
  EXPECT_EQ(DialogManager::ShowAlert("Не удалось связаться с сервером текстур", "Понятно", {}, "Ошибка", "pan_tool"), first)
      << "one without a callback adds none";
  ASSERT_EQ(manager.OpenDialogs().size(), 1u);

  struct Other {
    const char *body, *affirmative, *title, *icon, *dismissive;
  };
  const Other others[] = {{"Авторизуйтесь", "Понятно", "Ошибка", "pan_tool", ""},
                          {"Не удалось связаться с сервером текстур", "OK", "Ошибка", "pan_tool", ""},
                          {"Не удалось связаться с сервером текстур", "Понятно", "Внимание", "pan_tool", ""},
                          {"Не удалось связаться с сервером текстур", "Понятно", "Ошибка", "info", ""},
                          {"Не удалось связаться с сервером текстур", "Понятно", "Ошибка", "pan_tool", "Отмена"}};
  std::vector<DialogAlert*> own;
  for (const Other& o : others) {
    SCOPED_TRACE(std::string(o.body) + " / " + o.affirmative + " / " + o.title + " / " + o.icon + " / " + o.dismissive);
    DialogAlert* alert = DialogManager::ShowAlert(o.body, o.affirmative, {}, o.title, o.icon, o.dismissive);
    EXPECT_NE(alert, first);
    for (DialogAlert* before : own) EXPECT_NE(alert, before);
    own.push_back(alert);
  }
  EXPECT_EQ(manager.OpenDialogs().size(), 1u + std::size(others));
  DialogPrompt* prompt = DialogManager::ShowPrompt("Ошибка", "", "", "Понятно", [](const std::string&) {});
  EXPECT_NE(static_cast<DialogAlert*>(prompt), first);
  for (DialogAlert* alert : own) alert->Hide();
  prompt->Hide();

  first->PressAffirmative();
  EXPECT_EQ(pressed, (std::vector<std::string>{"start", "login"})) << "each teller's callback, in the order told";
  EXPECT_FALSE(first->IsOpen());
  // Told again once answered: a new alert.
  DialogAlert* later = DialogManager::ShowAlert("Не удалось связаться с сервером текстур", "Понятно",
                                                [&] { pressed.push_back("later"); }, "Ошибка", "pan_tool");
  EXPECT_TRUE(later->IsOpen());
  EXPECT_EQ(manager.OpenDialogs().size(), 1u);
  later->PressAffirmative();
  EXPECT_EQ(pressed.back(), "later");
  EXPECT_EQ(pressed.size(), 3u);

  // The dismissive callbacks join the same way.
  int kept = 0;
  DialogAlert* question = DialogManager::ShowAlert("Сохранить?", "ДА", {}, "Внимание", "", "НЕТ", [&] { ++kept; });
  EXPECT_EQ(DialogManager::ShowAlert("Сохранить?", "ДА", {}, "Внимание", "", "НЕТ", [&] { kept += 10; }), question);
  question->PressDismissive();
  EXPECT_EQ(kept, 11);
}

// A toast shown during a frame (here from the input phase, before the manager's update) keeps
// its whole time: the frame that showed it does not count, and a frame that stalls counts only
// a little, so it stays on screen for frames after the stall.
TEST(DialogManagerTest, AToastKeepsItsTimeThroughTheFrameThatShowedItAndThroughStalledFrames) {
  struct Case {
    const char* what;
    std::vector<float> frames;  // the frames' real seconds after the one that showed the toast
    bool stillShown;
  };
  const std::vector<Case> cases = {
      {"frames at the usual pace, short of its time", std::vector<float>(110, 1.0f / 60), true},
      {"frames at the usual pace, past its time", std::vector<float>(125, 1.0f / 60), false},
      {"one stalled frame", {5.0f}, true},
      {"seven stalled frames", std::vector<float>(7, 5.0f), true},
      {"eight stalled frames", std::vector<float>(8, 5.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    DialogManager& manager = DialogManager::Instance();
    world.Step(0.016f);  // starts the manager
    bool show = true;
    const Subscription hook = world.AddPhaseHook(FramePhase::Input, [&] {
      if (show) DialogManager::ShowToast("Файл сохранен");
      show = false;
    });
    world.Step(3.0f);  // the frame that shows it, after a long one before it
    ASSERT_NE(manager.CurrentToast(), nullptr);
    EXPECT_EQ(manager.CurrentToast()->elapsed, 0.0f);
    for (float seconds : c.frames) world.Step(seconds);
    EXPECT_EQ(manager.CurrentToast() != nullptr, c.stillShown);
  }
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST(DialogKitUiTest, ButtonsAnswerClicksThroughTheEventSystem) {
  World world;
  InputDriver drive;
  drive.SetScreen(800, 600);
  world.Step(0.016f);
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  std::vector<std::string> calls;
  Handle<DialogAlert> alert = DialogManager::ShowAlert("Удалить проект?", "ДА", [&] { calls.push_back("yes"); },
                                                       "Внимание", kIconAddAlert, "НЕТ", [&] { calls.push_back("no"); });
  ASSERT_TRUE(alert.Exists());
  alert->SetBodyFontSize(24);
  alert->SetTitleFontSize(26);
  EXPECT_EQ(alert->GetBodyText()->fontSize, 24);
  EXPECT_EQ(alert->GetTitleText()->GetText(), "Внимание");

  auto clickAt = [&](SceneObject* button) {
    const Vector2 at = button->GetComponent<RectTransform>()->GetScreenRect().center();
    drive.MoveMouse(at);
    drive.MouseDown(0);
    world.Step(0.016f);
    drive.MouseUp(0);
    world.Step(0.016f);
  };
  // The scrim takes clicks outside the panel; nothing happens.
  drive.MoveMouse({5, 5});
  world.Step(0.016f);
  EXPECT_EQ(EventSystem::RaycastAll({5, 5}).front().gameObject.Get(), &alert->GetSceneObject());
  clickAt(alert->GetDismissiveButton());
  EXPECT_EQ(calls, (std::vector<std::string>{"no"}));
  // The frames after the click may have destroyed the alert; the handle tells.
  EXPECT_TRUE(!alert.Exists() || !alert->IsOpen());

  Handle<DialogPrompt> prompt = DialogManager::ShowPrompt("Сохранить как", "Проект", "Название", "Сохранить",
                                                          [&](const std::string& name) { calls.push_back(name); });
  ASSERT_TRUE(prompt.Exists() && prompt->GetInputField());
  clickAt(&prompt->GetInputField()->GetSceneObject());
  drive.Type(" 2");
  world.Step(0.016f);
  ASSERT_TRUE(prompt.Exists());
  clickAt(prompt->GetAffirmativeButton());
  EXPECT_EQ(calls.back(), "Проект 2");
}

}  // namespace
}  // namespace engine::ui
