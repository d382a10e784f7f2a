// The window on SDL's dummy video driver: its events come out as input data, F11 and Ctrl+Q are
// its own, every other key does nothing, and the pointer hides after a touch.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/window.h"

namespace {

using engine::InputEvent;
using platform::sdl::Window;

class DummyWindow : public ::testing::Test {
  protected:
    // The driver variable is set before SDL_InitSubSystem because SDL reads it when video starts;
    // set later, it would leave the tests on a real display. The first poll() empties the queue,
    // so a test that counts events sees just the ones it pushed.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        window = Window::open({"Poppo", 640, 360, false, {}, {}}, error);
        ASSERT_NE(window, nullptr) << error;
        window->poll();  // whatever opening the window queued
    }
    void TearDown() override {
        // The window goes before the video subsystem it lives on is shut down.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Queues a press without a release. The event waits in SDL's queue until the next poll().
    static void key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
    // The coordinates are window units counted from the top left, as SDL reports a mouse.
    static void mouse_button(Uint32 type, int x, int y, Uint32 ticks) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.button.timestamp = ticks;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<Window> window;
};

TEST_F(DummyWindow, PressesComeOutAsDataWithTheirTimeAndFromTheBottomLeft) {
    mouse_button(SDL_MOUSEBUTTONDOWN, 100, 60, 0);
    mouse_button(SDL_MOUSEBUTTONUP, 100, 60, 0);
    const auto events = window->poll();
    EXPECT_FALSE(events.quit);
    ASSERT_EQ(events.input.size(), 2u);
    EXPECT_EQ(events.input[0].kind, InputEvent::Kind::pointer);
    EXPECT_TRUE(events.input[0].down);
    EXPECT_FALSE(events.input[1].down);
    // Pixels per window unit, which is above 1 on a high-density display.
    const float scale = static_cast<float>(window->width_px()) / 640.0f;
    EXPECT_FLOAT_EQ(events.input[0].position.x, 100 * scale);
    // SDL counts y downwards and the input data counts it upwards. In a window 360 pixels high at
    // scale 1, a press at y 60 comes out at 300.
    EXPECT_FLOAT_EQ(events.input[0].position.y,
                    static_cast<float>(window->height_px()) - 60 * scale);
    // Stamped on the clock the frame loop reads (SDL stamps pushed events itself).
    EXPECT_LE(events.input[1].at, Window::now());
}

TEST_F(DummyWindow, OnlyCtrlQQuitsAndOtherKeysDoNothing) {
    // Plain, Alt and Shift presses of ten keys make 30 events, and one poll() below reads them all
    // together with the two Ctrl presses.
    for (SDL_Keycode code : {SDLK_a, SDLK_q, SDLK_ESCAPE, SDLK_RETURN, SDLK_SPACE, SDLK_F4,
                             SDLK_F12, SDLK_TAB, SDLK_BACKSPACE, SDLK_w}) {
        key(code);
        key(code, KMOD_LALT);
        key(code, KMOD_LSHIFT);
    }
    key(SDLK_w, KMOD_LCTRL);
    key(SDLK_c, KMOD_LCTRL);
    auto events = window->poll();
    EXPECT_FALSE(events.quit);
    EXPECT_TRUE(events.input.empty());
    EXPECT_FALSE(window->fullscreen());

    // Polled apart from the others, so the quit can come from this press alone. The right Ctrl key
    // counts too.
    key(SDLK_q, KMOD_RCTRL);
    EXPECT_TRUE(window->poll().quit);
}

TEST_F(DummyWindow, F11TogglesFullscreenAndTheWindowedSizeIsKept) {
    key(SDLK_F11);
    window->poll();
    EXPECT_TRUE(window->fullscreen());
    EXPECT_TRUE(window->geometry().fullscreen);
    EXPECT_EQ(window->geometry().width, 640);  // what the next start opens when leaving it
    key(SDLK_F11);
    window->poll();
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(DummyWindow, ThePointerHidesAfterATouchAndComesBackWithTheMouse) {
    // Touch positions are fractions of the window, so 0.5 and 0.5 is its middle.
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.5f;
    SDL_PushEvent(&touch);
    auto events = window->poll();
    ASSERT_EQ(events.input.size(), 1u);
    EXPECT_TRUE(events.input[0].down);
    // SDL_QUERY reads the cursor state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    // The motion's device number stays zero, so it does not pass for a mouse event that SDL makes
    // out of a touch.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 10;
    SDL_PushEvent(&move);
    window->poll();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(DummyWindow, TheScreenStaysOnWhileTheGamePlaysInFront) {
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    const auto events = window->poll();
    ASSERT_EQ(events.input.size(), 1u);
    EXPECT_EQ(events.input[0].kind, InputEvent::Kind::focus);
    EXPECT_FALSE(events.input[0].focused);
    // Losing the focus gives the screen saver back to the system.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(DummyWindow, APlaceOnNoScreenIsNotAPlace) {
    EXPECT_TRUE(platform::sdl::on_some_screen({10, 10, 640, 360}));
    EXPECT_FALSE(platform::sdl::on_some_screen({50000, 50000, 640, 360}));
    // 640 wide from x -5000 ends at -4360, far left of the origin.
    EXPECT_FALSE(platform::sdl::on_some_screen({-5000, 10, 640, 360}));
}

}  // namespace
