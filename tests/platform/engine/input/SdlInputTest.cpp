#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputState.h"
#include "platform/engine/input/SdlInput.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class SdlInputTest : public EngineTest {
 protected:
  void Send(const SDL_Event& e) { EXPECT_TRUE(window_.Translate(e, runtime().input())); }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  void Step() { runtime().Step(1.0f / 60); }
  engine::SdlInput window_{1080, 1920};
};

TEST_F(SdlInputTest, BackKeyAndEscapeAreOneKeyAndRepeatsAreNotPresses) {
  Send(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Send(Key(SDL_KEYDOWN, SDLK_AC_BACK, 1));
  Send(Key(SDL_KEYUP, SDLK_AC_BACK));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  for (const Case c :
       {Case{SDLK_n, KeyCode::N}, Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_7, KeyCode::Alpha7},
        Case{SDLK_F12, KeyCode::F12}, Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_CAPSLOCK, KeyCode::None}}) {
    EXPECT_EQ(engine::SdlInput::KeyFor(c.sdl), c.key) << c.sdl;
  }
}

TEST_F(SdlInputTest, MouseYIsFlippedAndTouchCopiesOfMouseEventsAreSkipped) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 1900));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, 100);
  EXPECT_EQ(Input::mousePosition().y, 20);
  Send(Mouse(SDL_MOUSEBUTTONUP, 100, 1900));
  Step();
  Step();
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(window_.Translate(quit, runtime().input()));
}

TEST_F(SdlInputTest, FirstFingerIsThePrimaryPointerAndIdsAreReused) {
  Send(Finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 902, 0.1f, 0.1f));
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position.x, 540);
  EXPECT_EQ(Input::GetTouch(0).position.y, 1440);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Send(Finger(SDL_FINGERUP, 901, 0.5f, 0.25f));
  Step();
  Step();
  // A new finger takes the free id 0 and so becomes the primary pointer again.
  Send(Finger(SDL_FINGERDOWN, 903, 0.0f, 1.0f));
  Send(Finger(SDL_FINGERMOTION, 777, 0.3f, 0.3f));  // never seen going down: ignored
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).position.y, 0);
}

}  // namespace
}  // namespace enginetest
