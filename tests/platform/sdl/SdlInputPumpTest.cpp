// The desktop's input pump on SDL's offscreen driver: taps that come and go between two
// frames, as a touchpad or a slow frame gives them, reach the button under them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ArtManifest.h"
#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// The tests push mouse, finger, focus and key events onto SDL's queue, let the window's pump turn
// them into the world's input, and step the world. Both buttons are bound by object and handler
// name to one Receiver, which lists the argument of each press in the order it came. Nothing
// pushed has an effect until frame() runs, so events pushed between two calls stand for input that
// arrived between two frames. The results are read from that list or from the world's input state.
class Receiver : public engine::Behaviour {
  public:
    std::vector<std::string> presses;
    void awake() override {
        registerHandler("Recv_Test", [this](const std::string& arg) { presses.push_back(arg); });
    }
};

class SdlInputPumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before the window is opened, since SDL reads the variable when it starts
        // video. The last argument replaces a value already set.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(window.open({}, error)) << error;
        // Throws away what opening the window queued, before the tests push events of their own.
        drainWindowEvents();

        manifest.add("button", {"button.svg", {1.0f, 1.0f}});
        hw.world().setManifest(&manifest);
        hw.world().createObject("Main Camera").camera().emplace();
        got = &hw.world().createObject("GameObject").addComponent<Receiver>();
        button("Btn_left", {-1.5f, 0, 0});
        button("Btn_right", {1.5f, 0, 0});
        // Needed before a test calls at(), whose screen positions depend on this size.
        window.pumpEvents(hw.world());  // the world takes the window's size
    }
    void TearDown() override { SDL_Quit(); }

    void button(const std::string& name, engine::Vec3 at) {
        auto& o = hw.world().createObject(name);
        o.setSprite("button");
        o.setPosition(at);
        // The object and handler names must match those the Receiver is set up under. The argument
        // is the button's own name, so the list of presses tells the two apart.
        o.button() = engine::ButtonBinding{"GameObject", "Recv_Test", name};
    }
    /// Where an object lies in window points (offscreen, one point is one pixel).
    engine::Vec2 at(const std::string& name) {
        // The object must exist, as the result of find is used unchecked.
        return hw.world().worldToScreen(hw.world().find(name)->worldPosition());
    }
    static void mouse(Uint32 type, engine::Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, not as points: at a width of 400, x
    // 100 becomes 0.25.
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 p) {
        const SDL_Point size = window.pixelSize();
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / static_cast<float>(size.x);
        e.tfinger.y = p.y / static_cast<float>(size.y);
        SDL_PushEvent(&e);
    }
    static void focusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }
    /// One frame as the game's loop runs it: the pump, then the world's step.
    void frame() {
        // Pumping first lets events pushed since the last frame count in this step; the other way
        // round they would come a frame late.
        window.pumpEvents(hw.world());
        hw.runFrames(1);
    }
    void drainWindowEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
        }
    }

    platform::SdlWindow window;
    engine::ArtManifest manifest;
    engine::HeadlessWorld hw;
    // Not owned: it points to the component that SetUp adds to an object in the world.
    Receiver* got = nullptr;
};

TEST_F(SdlInputPumpTest, AClickThatComesAndGoesBetweenFramesPressesTheButton) {
    mouse(SDL_MOUSEBUTTONDOWN, at("Btn_left"));
    mouse(SDL_MOUSEBUTTONUP, at("Btn_left"));
    frame();
    EXPECT_EQ(got->presses, (std::vector<std::string>{"Btn_left"}));
    // The lift was already pumped in the same frame as the press, yet the pointer still counts as
    // held until the next one.
    EXPECT_TRUE(hw.world().input().pointerHeld) << "held for its frame, for the card touch";
    frame();
    EXPECT_FALSE(hw.world().input().pointerHeld);
}

TEST_F(SdlInputPumpTest, TwoClicksBetweenTwoFramesAreBothPresses) {
    for (const char* name : {"Btn_left", "Btn_right"}) {
        mouse(SDL_MOUSEBUTTONDOWN, at(name));
        mouse(SDL_MOUSEBUTTONUP, at(name));
    }
    // Three frames leave room for the clicks to be handled one per frame, and a spare one would
    // show a press counted twice.
    frame();
    frame();
    frame();
    EXPECT_EQ(got->presses, (std::vector<std::string>{"Btn_left", "Btn_right"}));
}

TEST_F(SdlInputPumpTest, AFingerTapBetweenFramesPressesAndALostLiftLetsTheNextFingerIn) {
    finger(SDL_FINGERDOWN, 1, at("Btn_left"));
    finger(SDL_FINGERUP, 1, at("Btn_left"));
    frame();
    EXPECT_EQ(got->presses, (std::vector<std::string>{"Btn_left"}));

    // A finger down when the window leaves the front: its lift is never seen.
    finger(SDL_FINGERDOWN, 2, at("Btn_left"));
    // This frame takes in finger 2 as the held pointer, so that the focus loss has something to
    // release.
    frame();
    focusLost();
    frame();
    EXPECT_FALSE(hw.world().input().pointerHeld);
    // A new id, as a real next touch would have. Were finger 2 still counted as down, this tap
    // could be taken for a second finger and Btn_right would be missing below.
    finger(SDL_FINGERDOWN, 3, at("Btn_right"));
    finger(SDL_FINGERUP, 3, at("Btn_right"));
    frame();
    EXPECT_EQ(got->presses, (std::vector<std::string>{"Btn_left", "Btn_left", "Btn_right"}));
}

TEST_F(SdlInputPumpTest, TheGamesKeysReachTheEngineOncePerPress) {
    // SDL marks the key events of a held key with a non-zero repeat.
    auto key = [](SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    };
    key(SDLK_7);
    key(SDLK_7, 1);  // held: the same press
    key(SDLK_F1);    // not one of the game's
    key(SDLK_KP_0);
    key(SDLK_KP_ENTER);
    key(SDLK_LEFT);
    key(SDLK_g);
    key(SDLK_s);
    for (SDL_Keycode letter : {SDLK_p, SDLK_t, SDLK_u, SDLK_l})
        key(letter);
    std::vector<engine::Key> seen;
    // The input shows one key per frame. Of the twelve events pushed, the repeat and F1 must drop
    // out, so ten keys need ten frames and the two left over would reveal an extra press.
    for (int i = 0; i < 12; ++i) {
        frame();
        if (hw.world().input().keyPressed != engine::Key::None)
            seen.push_back(hw.world().input().keyPressed);
    }
    // The keypad's 0 and Enter arrive as the same engine keys as those of the main keyboard.
    EXPECT_EQ(seen, (std::vector<engine::Key>{engine::Key::Digit7, engine::Key::Digit0,
                                              engine::Key::Enter, engine::Key::Left, engine::Key::G,
                                              engine::Key::S, engine::Key::P, engine::Key::T,
                                              engine::Key::U, engine::Key::L}));
}

}  // namespace
