// The login form as a person meets it behind the «Гость» button: the password typed shows as dots,
// the form's buttons stand inside it, and its «Регистрация» opens the registration form (its own
// buttons inside it too, its passwords dotted), which its «Закрыть» closes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown box whose path ends with `end`, or null.
const person::UiBox* ShownAt(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (!b.Seen().Empty() && b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0)
      return &b;
  return nullptr;
}

// Every shown button of the form at `form` (a path's end) stands wholly inside the form.
void ButtonsInside(const person::UiBoxes& boxes, const std::string& form, int expected) {
  const person::UiBox* panel = ShownAt(boxes, form);
  ASSERT_NE(panel, nullptr) << form;
  int buttons = 0;
  for (const person::UiBox* c : boxes.Controls())
    if (c->control == "Button" && c->path.find(form + "/") != std::string::npos) {
      ++buttons;
      EXPECT_TRUE(c->Seen().Inside(panel->Seen())) << person::Describe(*c) << "\n  out of " << panel->Seen();
    }
  EXPECT_EQ(buttons, expected) << form;
}

TEST(LoginFormPersonTest, ThePasswordShowsAsDotsTheButtonsStandInsideAndRegistrationOpensFromIt) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.ClickText("Гость"));
  ASSERT_TRUE(session.WaitForText("Вход", 20s)) << "the login form";
  ASSERT_TRUE(person::ClickNamed(session, "Email"));
  session.Type(demo.Options().demoEmail);
  ASSERT_TRUE(person::ClickNamed(session, "Password"));
  session.Type("secret7");
  session.WaitFrames(10);
  person::UiBoxes login = session.Boxes();
  session.Screenshot(session.WorkDir() / "login-form.png");
  const person::UiBox* typed = ShownAt(login, "AvtorizationForm/Password/Text");
  ASSERT_NE(typed, nullptr) << "the password field's text";
  EXPECT_EQ(typed->text, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022") << "a dot per character, not the password";
  EXPECT_EQ(login.FindText("secret7"), nullptr) << "the password is nowhere on the screen";
  const person::UiBox* email = ShownAt(login, "AvtorizationForm/Email/Text");
  ASSERT_NE(email, nullptr);
  EXPECT_EQ(email->text, demo.Options().demoEmail) << "the e-mail stays readable";
  ButtonsInside(login, "AvtorizationForm", 3);

  // «Регистрация» on the login form opens the registration form in its place.
  ASSERT_TRUE(session.ClickText("Регистрация"));
  const person::UiBoxes registration =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Зарегистрироваться") != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "registration-form.png");
  ASSERT_NE(registration.FindText("Зарегистрироваться"), nullptr) << "the registration form";
  EXPECT_EQ(ShownAt(registration, "AvtorizationForm"), nullptr) << "the login form gives way";
  ButtonsInside(registration, "RegistrationForm", 2);
  ASSERT_TRUE(person::ClickNamed(session, "ConfirmPassword"));
  session.Type("abc");
  session.WaitFrames(10);
  const person::UiBoxes confirmBoxes = session.Boxes();  // `confirm` points into these
  const person::UiBox* confirm = ShownAt(confirmBoxes, "RegistrationForm/ConfirmPassword/Text");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->text, "\u2022\u2022\u2022");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  EXPECT_EQ(session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Зарегистрироваться") == nullptr; }, 10s)
                .FindText("Зарегистрироваться"),
            nullptr)
      << "«Закрыть» closes the registration form";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
