/*
 * Checks that secrets are blanked out of text, first through SecretMask::Apply alone and then
 * through the log. A table of strings covers forms that must be masked and ordinary words that
 * must stay. Values registered at run time are replaced wherever they occur until they are
 * forgotten. The last test writes through Log and looks at the places a message ends up: stderr,
 * the log file and the listeners. Registered values are shared by the whole process, so a test has
 * to forget what it registered before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SecretMask.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::Log;
using engine::SecretMask;

namespace {

TEST(SecretMask, MasksTheKnownForms) {
  // The label, separator and spacing survive and only the value is replaced. It ends at a
  // delimiter such as &, a semicolon, a space, the closing quote or an encoded %26; an escaped
  // quote inside a JSON string does not end it. After the bare word token, abcdef123456 is masked,
  // but 12345678 and expired are not.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"GET /api?token=xyz789&x=1", "GET /api?token=***&x=1"},
      {"access_token=abc.def-1", "access_token=***"},
      {"login password=hunter22 done", "login password=*** done"},
      {"PASSWORD=Secret!23;next", "PASSWORD=***;next"},
      {"?api_key=K-1234&page=2", "?api_key=***&page=2"},
      {"apikey: q1w2e3", "apikey: ***"},
      {R"({"token":"abc"})", R"({"token":"***"})"},
      {R"({"token" : "a b c", "id": 4})", R"({"token" : "***", "id": 4})"},
      {R"({"password": "p\"q"})", R"({"password": "***"})"},
      {R"(text "{\"token\": \"abc\"}")", R"(text "{\"token\": \"***\"}")"},
      {"Authorization: Bearer abc.DEF-123", "Authorization: Bearer ***"},
      {"bearer  abc", "bearer  ***"},
      {"Authorization: Basic dXNlcjpwYXNz", "Authorization: Basic ***"},
      {"header basic dXNlcjpwYXNz sent", "header basic *** sent"},
      {"\"Authorization\": \"Basic dXNlcjpwYXNz\"", "\"Authorization\": \"Basic ***\""},
      {"JWT eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2ln", "JWT ***"},
      {"Token abcdef123456", "Token ***"},
      {"Authorization: Token 9f8e7d6c5b4a", "Authorization: Token ***"},
      {"sent token  A1b2C3d4E5 to the server", "sent token  *** to the server"},
      // Percent-encoded forms, as inside another URL.
      {"next=%2Fcb%3Ftoken%3Dxyz%26a%3D1", "next=%2Fcb%3Ftoken%3D***%26a%3D1"},
      {"q=%22password%22%3A%22p1%22", "q=%22password%22%3A%22***%22"},
      {"h=Bearer%20abc123", "h=Bearer%20***"},
      {"api_key%3dZZZ", "api_key%3d***"},
      // Left as they are: no value, or ordinary words.
      {"token=", "token="},
      {"tokens are counted", "tokens are counted"},
      {"Token expired at 2026", "Token expired at 2026"},
      {"token 12345678 is a number", "token 12345678 is a number"},
      {"Basic settings of the plan", "Basic settings of the plan"},
      {"Пароль не задан", "Пароль не задан"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(SecretMask::Apply(c.in), c.out);
    EXPECT_EQ(SecretMask::Apply(SecretMask::Apply(c.in)), c.out);  // masking twice changes nothing
  }
}

TEST(SecretMask, RegisteredValuesAndTheirEncodedForm) {
  SecretMask::Register("short");  // too short to register
  SecretMask::Register("my secret/42");
  // Only the plain value was registered. Its percent form, with the space as %20 and the slash as
  // %2F, has to be recognised without a registration of its own.
  EXPECT_EQ(SecretMask::Apply("a my secret/42 b my%20secret%2F42 short"), "a *** b *** short");
  SecretMask::Forget("my secret/42");
  EXPECT_EQ(SecretMask::Apply("my secret/42"), "my secret/42");
  SecretMask::Register("another-secret");
  SecretMask::ForgetAll();
  EXPECT_EQ(SecretMask::Apply("another-secret"), "another-secret");
}

TEST(SecretMask, TheLogMasksFileStderrAndListeners) {
  testing_support::TempDir temp;
  testing_support::LogCapture capture;
  ASSERT_TRUE(Log::SetFile(temp / "log.txt"));
  Log::SetStderr(true);
  // Capturing must begin before the first message and ends with GetCapturedStderr, which returns
  // what was written in between.
  testing::internal::CaptureStderr();
  Log::Error("upload failed: password=hunter22");
  Log::Exception("request", "at Client?api_key=K-1234");
  const std::string err = testing::internal::GetCapturedStderr();
  // The log lets go of the file before it is read and before temp removes its folder.
  Log::SetFile({});
  EXPECT_NE(err.find("upload failed: password=***"), std::string::npos);
  EXPECT_EQ(err.find("hunter22"), std::string::npos);
  EXPECT_EQ(err.find("K-1234"), std::string::npos);
  // A missing file reads as empty text, which would pass the two absence checks; the presence
  // checks after them are what prove the messages were written.
  const std::string file = engine::ReadTextFile(temp / "log.txt").value_or("");
  EXPECT_EQ(file.find("hunter22"), std::string::npos);
  EXPECT_EQ(file.find("K-1234"), std::string::npos);
  EXPECT_NE(file.find("password=***"), std::string::npos);
  EXPECT_NE(file.find("api_key=***"), std::string::npos);
  // Stops the test here if entries are missing, since the lines below index into the list.
  ASSERT_EQ(capture.Entries().size(), 2u);
  EXPECT_EQ(capture.Entries()[0].message, "upload failed: password=***");
  // Exception passes the stack apart from the message, so it needs masking of its own.
  EXPECT_EQ(capture.Entries()[1].stack, "at Client?api_key=***");
}

}  // namespace
