#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/gfx/Desktop.h"
#include "engine/gfx/Window.h"

namespace engine {
namespace {

TEST(Desktop, WithoutAWindowTheCallsChangeNothing) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "a video subsystem is running";
  EXPECT_FALSE(Desktop::SetClipboardText("kept"));
  EXPECT_FALSE(Desktop::ClipboardText().has_value());
  EXPECT_FALSE(Desktop::MinimizeWindow());
  EXPECT_FALSE(Desktop::WindowMinimized());
  EXPECT_FALSE(Desktop::WindowOpen());
}

// Needs a display (run under Xvfb): the clipboard keeps a UTF-8 text and the window minimises.
TEST(Desktop, TheOpenWindowsClipboardAndMinimise) {
  if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
  std::string error;
  auto window = Window::Open("desktop test", 320, 200, error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(Desktop::WindowOpen());
  const std::string text = "https://x.example/render/1 — ссылка";
  ASSERT_TRUE(Desktop::SetClipboardText(text));
  EXPECT_EQ(Desktop::ClipboardText().value_or(""), text);
  EXPECT_TRUE(Desktop::MinimizeWindow());
  window.reset();
  EXPECT_FALSE(Desktop::WindowOpen());
  // The closed window is no longer the one minimised.
  EXPECT_FALSE(Desktop::MinimizeWindow());
}

}  // namespace
}  // namespace engine
