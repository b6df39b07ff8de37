#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/shell/SecretFilter.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/support/LogCapture.h"

namespace shell_test {
namespace {

using engine::Log;
using engine::LogType;

class Console : public ShellFixture {
 protected:
  std::vector<ConsolePanelItemView*> Rows() const {
    std::vector<ConsolePanelItemView*> out;
    for (const auto& row : console->currentItems)
      if (row.Exists()) out.push_back(row.Get());
    return out;
  }
  static std::string Label(const ConsolePanelItemView* row) { return row->text->GetText(); }
  static std::string Counter(const ConsolePanelItemView* row) { return row->countText->GetText(); }
};

TEST_F(Console, RepeatsShareOneRowWithACounter) {
  MakeConsole();
  for (int i = 0; i < 5; ++i) Log::Write(LogType::Error, "broken wall", "at Plan.Rebuild");
  Log::Info("plan loaded");

  ASSERT_EQ(Rows().size(), 2u);
  const ConsolePanelItemView* error = Rows()[0];
  EXPECT_EQ(Counter(error), "5");
  EXPECT_EQ(error->message->count, 5);
  // Errors show message and stack in pure red; other rows the message only.
  EXPECT_EQ(Label(error), "broken wall\nat Plan.Rebuild");
  EXPECT_EQ(error->text->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Label(Rows()[1]), "plan loaded");
  EXPECT_NE(Rows()[1]->text->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Counter(Rows()[1]), "1");
}

TEST_F(Console, KeepsAtMostTheRowLimit) {
  struct Case {
    int limit;
    std::size_t rows;
  } cases[] = {{30, 30}, {3, 3}, {1, 1}, {0, 1}, {-5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    MakeConsole(c.limit);
    for (int i = 0; i < 40; ++i) Log::Info("message " + std::to_string(i));
    EXPECT_EQ(Rows().size(), c.rows);
    EXPECT_EQ(Label(Rows().back()), "message 39");
    EXPECT_EQ(console->MessagesCount(), 40u);
    world.Step(0.02f);
    engine::Object::DestroyImmediate(&console->GetSceneObject());
  }
}

TEST_F(Console, AMessageWhoseRowWasDroppedComesBackAtTheEnd) {
  MakeConsole(30);
  for (int i = 1; i <= 31; ++i) Log::Info("m" + std::to_string(i));
  ASSERT_EQ(Rows().size(), 30u);
  EXPECT_EQ(Label(Rows().front()), "m2");

  Log::Info("m1");  // the same frame as the drop
  ASSERT_EQ(Rows().size(), 30u);
  EXPECT_EQ(Label(Rows().back()), "m1");
  EXPECT_EQ(Counter(Rows().back()), "2");
  EXPECT_EQ(Label(Rows().front()), "m3");
  world.Step(0.02f);
  EXPECT_EQ(Rows().size(), 30u);
}

TEST_F(Console, WarningsAreNeverKeptAndErrorsOnlyLosesTheRest) {
  MakeConsole();
  Log::Warning("low memory");
  Log::Info("before");
  manager->ToggleErrorsOnly(true);
  EXPECT_FALSE(Rows()[0]->GetSceneObject().ActiveSelf());  // the info row is hidden, not gone
  Log::Info("lost for good");
  Log::Assert("lost assert");
  Log::Warning("still dropped");
  Log::Error("shown error");
  Log::Exception("shown exception", "at Task");
  manager->ToggleErrorsOnly(false);

  std::vector<std::string> labels;
  for (const auto* row : Rows()) {
    labels.push_back(row->message->condition);
    EXPECT_TRUE(row->GetSceneObject().ActiveSelf());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"before", "shown error", "shown exception"}));
  EXPECT_EQ(console->MessagesCount(), 3u);
}

TEST_F(Console, RecordsAreKeyedByMessageJoinedWithStack) {
  MakeConsole();
  Log::Write(LogType::Error, "same", "stack A");
  Log::Write(LogType::Error, "same", "stack B");
  Log::Write(LogType::Error, "ab", "c");
  Log::Write(LogType::Log, "a", "bc");  // joins to the same key; keeps the first kind
  const auto messages = console->Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2]->condition, "ab");
  EXPECT_EQ(messages[2]->count, 2);
  EXPECT_EQ(messages[2]->lType, LogType::Error);
}

TEST_F(Console, SavesTheUnsentRecordsToLogsLog) {
  MakeConsole();
  Log::Write(LogType::Error, "first", "stack 1");
  Log::Write(LogType::Log, "second", "");
  Log::Write(LogType::Error, "first", "stack 1");
  manager->SaveLogsOnDisk();
  const auto file = engine::ReadTextFile(temp / "Logs" / "log");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, "{\nfirst\nstack 1}{\nsecond\n}");
  EXPECT_EQ(manager->GetLogsString(), *file);
  EXPECT_EQ(ConsolePanelManager::LogsToString({}), "");

  // A sent report takes its records out of the file and out of the next report.
  MakeBugReport();
  manager->ShowBugReport();
  EXPECT_EQ(popup->logsList.size(), 2u);
  popup->OnClickSend();
  manager->SaveLogsOnDisk();
  EXPECT_EQ(*engine::ReadTextFile(temp / "Logs" / "log"), "");
  manager->ShowBugReport();
  EXPECT_TRUE(popup->logsList.empty());
  // Sent records stay listed and keep counting.
  Log::Write(LogType::Error, "first", "stack 1");
  EXPECT_EQ(console->Messages()[0]->count, 3);
}

TEST_F(Console, ClearEmptiesRecordsAndRows) {
  MakeConsole();
  Log::Error("one");
  Log::Error("two");
  manager->ClearLogs();
  world.Step(0.02f);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(console->MessagesCount(), 0u);
  Log::Error("one");
  EXPECT_EQ(Counter(Rows()[0]), "1");
}

TEST_F(Console, ExceptionsOpenTheBugReportOnlyWhenAskedTo) {
  MakeConsole(30, /*autoSend*/ true);
  MakeBugReport();
  Log::Exception("crash", "at Step");
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(console->Messages()[0]->sended);

  console->autoSendExceptions = false;
  Log::Exception("crash", "at Step");
  ASSERT_TRUE(popup->GetSceneObject().ActiveSelf());
  EXPECT_EQ(popup->causeType, BugReportCauseType::Exception);
  EXPECT_EQ(popup->exceptionText->GetText(), "crash\nat Step");

  // An open popup keeps what it shows.
  Log::Exception("another crash", "at Other");
  EXPECT_EQ(popup->exceptionText->GetText(), "crash\nat Step");
  EXPECT_EQ(popup->logsList.size(), 1u);

  // A sent exception no longer opens it.
  popup->OnClickSend();
  Log::Exception("crash", "at Step");
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
}

TEST_F(Console, SecretsNeverReachTheRecords) {
  MakeConsole();
  const std::string jwt = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl";
  SecretFilter::Register("shared-project-secret-42");
  Log::Error("JWT " + jwt);
  Log::Info("Authorization: Bearer abc.DEF-123");
  Log::Write(LogType::Error, "проект в загрузке shared-project-secret-42", "url?token=xyz789&x=1");
  SecretFilter::ForgetAll();

  MakeBugReport();
  manager->ShowBugReport();
  manager->SaveLogsOnDisk();
  const std::string text = *engine::ReadTextFile(temp / "Logs" / "log");
  for (const std::string& secret : {jwt, std::string("abc.DEF-123"), std::string("shared-project-secret-42"),
                                    std::string("xyz789")}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(text.find(secret), std::string::npos);
    EXPECT_EQ(popup->LogsToString().find(secret), std::string::npos);
    for (const auto* row : Rows()) EXPECT_EQ(Label(row).find(secret), std::string::npos);
  }
  EXPECT_NE(text.find("JWT ***"), std::string::npos);
  EXPECT_NE(text.find("Bearer ***"), std::string::npos);
  EXPECT_NE(text.find("token=***&x=1"), std::string::npos);
}

TEST_F(Console, TheRecordMapIsBounded) {
  MakeConsole(5);
  Log::Error("kept with a row");
  const std::size_t total = ConsolePanelView::kMaxMessagesCount + 200;
  for (std::size_t i = 0; i < total; ++i) {
    Log::Info("storm " + std::to_string(i));
    if (i % 3 == 0) Log::Error("kept with a row");  // repeats keep its row alive at the end
  }
  EXPECT_EQ(console->MessagesCount(), ConsolePanelView::kMaxMessagesCount);
  const auto messages = console->Messages();
  EXPECT_EQ(messages.back()->condition, "storm " + std::to_string(total - 1));
  bool found = false;
  for (const auto& m : messages) found = found || m->condition == "kept with a row";
  EXPECT_TRUE(found);
  for (const auto* row : Rows()) EXPECT_TRUE(row->message->associatedView.Exists());
}

// Forgotten records make room for new ones; a record something else still holds is left as it
// was, and the records stay in order of arrival, each found again by its own key.
TEST_F(Console, ForgottenRecordsMakeRoomAndHeldOnesStayIntact) {
  MakeConsole(3);
  Log::Write(LogType::Error, "held elsewhere", "at Held");
  const ConsolePanelView::LogMessagePtr held = console->Messages().front();
  const std::size_t total = ConsolePanelView::kMaxMessagesCount + 50;
  for (std::size_t i = 0; i < total; ++i) Log::Info("storm " + std::to_string(i));
  EXPECT_EQ(held->condition, "held elsewhere");
  EXPECT_EQ(held->stackTrace, "at Held");
  EXPECT_EQ(held->count, 1);
  const auto messages = console->Messages();
  ASSERT_EQ(messages.size(), ConsolePanelView::kMaxMessagesCount);
  for (std::size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(messages[i]->condition, "storm " + std::to_string(total - messages.size() + i));
    EXPECT_EQ(messages[i]->count, 1);
    EXPECT_FALSE(messages[i]->sended);
  }
  Log::Info("storm " + std::to_string(total - 1));  // a repeat counts on its own record
  EXPECT_EQ(console->Messages().back()->count, 2);
  EXPECT_EQ(console->MessagesCount(), ConsolePanelView::kMaxMessagesCount);
}

TEST_F(Console, StopsListeningWhenDestroyed) {
  MakeConsole();
  engine::Object::DestroyImmediate(&console->GetSceneObject());
  Log::Error("after the console");  // must not reach a destroyed console
  world.Step(0.02f);
  SUCCEED();
}

}  // namespace
}  // namespace shell_test
