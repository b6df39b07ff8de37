/*
 * Feeds hand-built SDL events through SdlEvents::Translate into an InputState and checks what the
 * game side then reads. The order is the same throughout: send the events, call BeginFrame, then
 * query, because presses, releases, scrolling and text are reported for the frame that BeginFrame
 * starts. No window is opened; the translator is only told a size, which it needs to turn SDL's
 * top-left origin into a bottom-left one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/gfx/SdlEvents.h"

namespace engine {
namespace {

// The size of 200 by 100 is behind each expected position below. The helpers zero the whole event
// first, so fields a test does not set, such as the mouse's device id, are 0.
struct WindowInput : ::testing::Test {
  InputState state;
  SdlEvents events;
  void SetUp() override { events.SetSize(200, 100); }
  void Send(SDL_Event e) { events.Translate(e, state); }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
  // unlike the pixel positions of the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

TEST_F(WindowInput, KeysMapToKeyCodesAndRepeatsAreIgnored) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  const Case cases[] = {{SDLK_z, KeyCode::Z},         {SDLK_7, KeyCode::Alpha7},   {SDLK_ESCAPE, KeyCode::Escape},
                        {SDLK_DELETE, KeyCode::Delete}, {SDLK_EQUALS, KeyCode::Equals}, {SDLK_MINUS, KeyCode::Minus},
                        {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_LALT, KeyCode::LeftAlt},
                        {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_F5, KeyCode::F5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    Send(Key(SDL_KEYDOWN, c.sdl));
    state.BeginFrame();
    EXPECT_TRUE(state.GetKeyDown(c.key));
    Send(Key(SDL_KEYDOWN, c.sdl, 1));  // auto-repeat: still held, no new press
    state.BeginFrame();
    EXPECT_FALSE(state.GetKeyDown(c.key));
    EXPECT_TRUE(state.GetKey(c.key));
    // The release also leaves the state clean for the next key in the table.
    Send(Key(SDL_KEYUP, c.sdl));
    state.BeginFrame();
    EXPECT_TRUE(state.GetKeyUp(c.key));
  }
}

TEST_F(WindowInput, MouseHasItsOriginAtTheBottomLeft) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 30;
  move.motion.y = 10;  // 10 pixels below the top edge
  Send(move);
  state.BeginFrame();
  EXPECT_EQ(state.MousePosition(), Vector3(30, 90, 0));

  // A button event carries its own position, which must be taken over without a motion event: y =
  // 100 is the bottom edge and becomes 0. SDL's right button arrives as mouse button 1.
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 100));
  state.BeginFrame();
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  EXPECT_EQ(state.MousePosition(), Vector3(50, 0, 0));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  // A flipped wheel reports its movement with the opposite sign, so -2 has to come out as +2.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(wheel);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Шкаф");
  Send(text);
  state.BeginFrame();
  EXPECT_EQ(state.MouseScrollDelta(), Vector2(0, 2));
  EXPECT_EQ(state.InputString(), "Шкаф");

  // Mouse events SDL makes up from touches are not sent twice.
  SDL_Event fromTouch = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  Send(fromTouch);
  state.BeginFrame();
  EXPECT_FALSE(state.GetMouseButtonDown(0));
}

TEST_F(WindowInput, FingersBecomeTouchesNumberedFromZero) {
  // SDL's finger ids are arbitrary, so 9001 and 42 become 0 and 1 in order of arrival. The first
  // position is (0.25 * 200, 100 - 0.25 * 100) = (50, 75).
  Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
  state.BeginFrame();
  ASSERT_EQ(state.TouchCount(), 2);
  EXPECT_EQ(state.GetTouch(0).fingerId, 0);
  EXPECT_EQ(state.GetTouch(0).position, Vector2(50, 75));
  EXPECT_EQ(state.GetTouch(1).fingerId, 1);
  EXPECT_EQ(state.GetTouch(1).position, Vector2(100, 0));

  // A lifted finger frees its number for the next one; moves of unknown fingers are dropped.
  Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERMOTION, 777, 0.1f, 0.1f));
  state.BeginFrame();
  // Id 5 takes the freed number 0 and lands at (0.1 * 200, 100 - 0.5 * 100) = (20, 50). The
  // touches are searched instead of indexed, so the check does not depend on where the new one
  // stands beside the finger still held.
  Send(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f));
  state.BeginFrame();
  bool foundNew = false;
  for (const Touch& t : state.Touches())
    if (t.fingerId == 0 && t.position == Vector2(20, 50)) foundNew = true;
  EXPECT_TRUE(foundNew);
}

}  // namespace
}  // namespace engine
