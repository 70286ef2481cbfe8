// The ray from the camera, buttons, and the back key through the real input path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"

namespace {

// Stands at the receiving end of the button path. Tests queue input events or call the world's
// press helpers, the world works out which button was meant, and the button's binding sends its
// argument to the named handler of a named object, here Recv_Test. What arrives in presses, in
// order, is the proof that a press got through.
class Receiver : public engine::Behaviour {
  public:
    std::string got;
    std::vector<std::string> presses;  // every press, in order
    void awake() override {
        registerHandler("Recv_Test", [this](const std::string& arg) {
            got = "pressed " + arg;
            presses.push_back(arg);
        });
    }
};

/// Closes the popup it sits on when its button is pressed, as an answer does.
class Closer : public engine::Behaviour {
  public:
    void awake() override {
        // Destroys the popup from inside its own button's handler, while the frame of the press is
        // still running.
        registerHandler("Recv_Close",
                        [this](const std::string&) { world().destroy(gameObject()); });
    }
};

/// What the ray hits under the pointer in each frame that a press went down, seen from a
/// component's update as a card touch is.
class TouchReader : public engine::Behaviour {
  public:
    std::vector<std::string> hits;
    void update() override {
        const engine::InputState& in = world().input();
        // Reads only the frame in which a press begins and is also held. A tap whose release were
        // handled in the same frame would be missed here, and so would a card touch.
        if (!in.pointerHeld || !in.pointerDown)
            return;
        auto hit = world().raycast(in.pointerScreen);
        hits.push_back(hit ? hit->name : "nothing");
    }
};

// Builds a headless world with a camera and cards of one size, 0.62 by 1.0. A card thus reaches
// 0.31 to each side of its centre and 0.5 up and down, which the positions in the tests rely on. A
// smaller z lies nearer to the camera.
class HitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manifest.add("card", {"card.svg", {0.62f, 1.0f}});
        hw.world().setManifest(&manifest);
        auto& cam = hw.world().createObject("Main Camera");
        cam.camera().emplace();
        cam.setPosition({0, 4, 0});
    }
    engine::GameObject& card(const std::string& name, engine::Vec3 at) {
        auto& o = hw.world().createObject(name);
        o.setSprite("card");
        o.setPosition(at);
        return o;
    }
    /// A button bound to the receiver "GameObject", under `parent` when given.
    engine::GameObject& button(const std::string& name, engine::Vec3 at,
                               engine::GameObject* parent = nullptr) {
        auto& o = card(name, at);
        o.setParent(parent);
        // The button's own name is the argument, so the receiver's list reads as the names of the
        // buttons pressed.
        o.button() = engine::ButtonBinding{"GameObject", "Recv_Test", name};
        return o;
    }
    // The object must be called "GameObject", because that is the target written into the buttons'
    // bindings.
    Receiver& receiver() {
        auto& handler = hw.world().createObject("GameObject");
        return handler.addComponent<Receiver>();
    }
    void push(engine::InputEvent::Kind kind, engine::Vec3 at) {
        // Only queues the event; nothing sees it until a frame is run.
        hw.world().inputQueue().push({kind, hw.world().worldToScreen(at)});
    }
    /// A press and its release that both come between two frames.
    void tapBetweenFrames(engine::Vec3 at) {
        push(engine::InputEvent::Kind::PointerDown, at);
        push(engine::InputEvent::Kind::PointerUp, at);
    }
    engine::ArtManifest manifest;
    engine::HeadlessWorld hw;
};

TEST_F(HitTest, RayHitsTheFrontMostColliderAndMissesASwitchedOffOne) {
    card("back", {0, 4, 0});
    auto& front = card("front", {0.2f, 4, -1});
    auto& frontmost = card("frontmost", {0.1f, 4, -2});
    frontmost.setColliderEnabled(false);
    // x = 0.1 lies on all three cards: back spans -0.31 to 0.31, front -0.11 to 0.51, and
    // frontmost -0.21 to 0.41. Depth and the switches alone decide the answer.
    const engine::Vec2 screen = hw.world().worldToScreen({0.1f, 4, 0});

    auto hit = hw.world().raycast(screen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "front");

    // An inactive object is passed over like one with its collider off, so the ray goes on to the
    // card behind.
    front.setActive(false);
    hit = hw.world().raycast(screen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "back");

    EXPECT_FALSE(hw.world().raycast(hw.world().worldToScreen({3, 9, 0}))) << "empty table";
}

TEST_F(HitTest, ScaleWidensTheTouchArea) {
    auto& big = card("big", {0, 4, 0});
    // At scale 1 the card ends at 0.31, short of 0.5. At 1.7 it reaches 0.31 * 1.7 = 0.527, just
    // past the point.
    const engine::Vec2 edge = hw.world().worldToScreen({0.5f, 4, 0});
    EXPECT_FALSE(hw.world().raycast(edge));
    big.setScale(1.7f);
    EXPECT_TRUE(hw.world().raycast(edge));
}

TEST_F(HitTest, LetterboxedWindowMapsTheSameWorldPoint) {
    card("c", {1, 6, 0});
    // The 9:16 view is 1080 * 9 / 16 = 607.5 pixels wide, which leaves a bar of 656.25 on each
    // side. The press at x = 10 further down is well inside the left one.
    hw.world().setScreenSize(1920, 1080);  // a wide window: bars left and right
    const engine::Rect vp = hw.world().viewport();
    EXPECT_NEAR(vp.height, 1080, 1e-3);
    EXPECT_NEAR(vp.width, 1080 * 9.0 / 16.0, 1e-3);
    auto hit = hw.world().raycast(hw.world().worldToScreen({1, 6, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "c");
    EXPECT_FALSE(hw.world().raycast({10, 540})) << "a press on the black bar hits nothing";
}

TEST_F(HitTest, PressDeliversAButtonMessageToItsTarget) {
    auto& handler = hw.world().createObject("GameObject");
    auto& receiver = handler.addComponent<Receiver>();
    auto& button = card("Btn_go", {0, 2, -3});
    // The three parts are the target object's name, the handler's name and the argument handed to
    // it.
    button.button() = engine::ButtonBinding{"GameObject", "Recv_Test", "go"};
    ASSERT_TRUE(hw.press("Btn_go"));
    EXPECT_EQ(receiver.got, "pressed go");
}

TEST_F(HitTest, ATapBetweenTwoFramesIsAPressHeldForOneFrame) {
    Receiver& got = receiver();
    button("Btn_a", {-1, 4, -1});
    auto& reader = hw.world().createObject("reader").addComponent<TouchReader>();
    tapBetweenFrames({-1, 4, 0});
    hw.runFrames(1);
    // A reference to the world's live state, so the checks after the next runFrames see the new
    // frame without asking again.
    const engine::InputState& in = hw.world().input();
    EXPECT_TRUE(in.pointerDown);
    EXPECT_TRUE(in.pointerHeld) << "a card touch reads the press as held in its frame";
    EXPECT_EQ(got.presses, (std::vector<std::string>{"Btn_a"}));
    EXPECT_EQ(reader.hits, (std::vector<std::string>{"Btn_a"}));

    hw.runFrames(1);
    EXPECT_FALSE(in.pointerDown);
    EXPECT_FALSE(in.pointerHeld);
    EXPECT_TRUE(in.pointerUp) << "the release comes in the next frame";
    EXPECT_EQ(got.presses.size(), 1u);
}

TEST_F(HitTest, TwoTapsOfOneFrameAreTwoPressesAFrameApart) {
    Receiver& got = receiver();
    button("Btn_a", {-1, 4, -1});
    button("Btn_b", {1, 4, -1});
    auto& reader = hw.world().createObject("reader").addComponent<TouchReader>();
    // The back key's events stand around the two taps, so the queue must keep its order across
    // kinds of input: the first frame takes only the back key, and each tap then gets a frame.
    push(engine::InputEvent::Kind::BackDown, {});
    tapBetweenFrames({-1, 4, 0});
    tapBetweenFrames({1, 4, 0});
    push(engine::InputEvent::Kind::BackUp, {});
    hw.runFrames(1);
    EXPECT_TRUE(hw.world().input().backPressed);
    EXPECT_TRUE(got.presses.empty()) << "one press a frame: the taps wait their turn";
    hw.runFrames(1);
    EXPECT_EQ(got.presses, (std::vector<std::string>{"Btn_a"}));
    hw.runFrames(1);
    EXPECT_EQ(got.presses, (std::vector<std::string>{"Btn_a", "Btn_b"}));
    // Lets the last release and the back key's own release through, which the two held checks
    // below depend on.
    hw.runFrames(2);
    EXPECT_EQ(got.presses.size(), 2u);
    EXPECT_EQ(reader.hits, (std::vector<std::string>{"Btn_a", "Btn_b"}));
    EXPECT_FALSE(hw.world().input().pointerHeld);
    EXPECT_FALSE(hw.world().input().backHeld);
}

TEST_F(HitTest, AModalPopupTakesEveryTouch) {
    Receiver& got = receiver();
    card("table card", {0, 3, 0});
    button("Btn_behind", {1.5f, 5, -1});
    auto& popup = hw.world().createObject("popup");
    popup.setPosition({0, 5, -2});
    popup.setModality(engine::Modality::Modal);
    button("Btn_answer", {-1, 0, 0}, &popup);

    EXPECT_FALSE(hw.world().raycast(hw.world().worldToScreen({0, 3, 0})))
        << "the card behind the popup is out of reach";
    // A true result does not mean that the message arrived. Whether the modal held the press back
    // shows only in presses.
    ASSERT_TRUE(hw.press("Btn_behind"));
    EXPECT_TRUE(got.presses.empty()) << "and so is a button behind it";
    ASSERT_TRUE(hw.press("Btn_answer"));
    EXPECT_EQ(got.presses, (std::vector<std::string>{"Btn_answer"}));

    // A question over the question: only the top one answers.
    auto& top = hw.world().createObject("top");
    top.setPosition({0, 7, -3});
    top.setModality(engine::Modality::Modal);
    button("Btn_top", {0, 0, 0}, &top);
    ASSERT_TRUE(hw.press("Btn_answer"));
    ASSERT_TRUE(hw.press("Btn_top"));
    EXPECT_EQ(got.presses, (std::vector<std::string>{"Btn_answer", "Btn_top"}));

    // Switching the top popup off gives the touches back to the one below it, with no need to
    // destroy it.
    top.setActive(false);
    ASSERT_TRUE(hw.press("Btn_answer"));
    hw.world().destroy(popup);
    // The destroyed popup keeps the touches until a frame has ended, so one has to pass before the
    // button behind can answer.
    hw.runFrames(1);
    ASSERT_TRUE(hw.press("Btn_behind"));
    EXPECT_EQ(got.presses,
              (std::vector<std::string>{"Btn_answer", "Btn_top", "Btn_answer", "Btn_behind"}));
    auto hit = hw.world().raycast(hw.world().worldToScreen({0, 3, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "table card");
}

TEST_F(HitTest, ThePressThatClosesAPopupDoesNotReachWhatLiesAroundIt) {
    card("table card", {0, 4, 0});
    // At z -3 it lies in front of the button at -1 and belongs to no popup. While the modal is
    // open the ray must pass it by and still reach the button.
    card("banner", {0, 4, -3});  // a picture in front, as a notice laid over a popup
    auto& popup = hw.world().createObject("popup");
    popup.setModality(engine::Modality::Modal);
    popup.addComponent<Closer>();
    auto& answer = card("Btn_close", {0, 4, -1});
    answer.setParent(&popup);
    answer.button() = engine::ButtonBinding{"popup", "Recv_Close", ""};
    auto& reader = hw.world().createObject("reader").addComponent<TouchReader>();

    ASSERT_TRUE(hw.press("Btn_close"));
    EXPECT_EQ(hw.world().find("popup"), nullptr);
    // The handler has destroyed the popup by the time the frame is over, yet the reader still saw
    // the button. Had the popup let go at once, the same press could have reached the banner.
    EXPECT_EQ(reader.hits, (std::vector<std::string>{"Btn_close"}))
        << "the popup holds the touches until its frame ends";
    // With the popup gone the ordinary order by depth holds again, so the banner at -3 wins over
    // the table card at 0.
    hw.pressAt(hw.world().worldToScreen({0, 4, 0}));
    EXPECT_EQ(reader.hits, (std::vector<std::string>{"Btn_close", "banner"}));
}

TEST_F(HitTest, BackKeyIsPressedForOneFrameOnly) {
    hw.world().inputQueue().push({engine::InputEvent::Kind::BackDown, {}});
    hw.runFrames(1);
    EXPECT_TRUE(hw.world().input().backPressed);
    EXPECT_TRUE(hw.world().input().backHeld);
    // No release was queued, so the key stays held while backPressed, which marks only the first
    // frame, goes out.
    hw.runFrames(1);
    EXPECT_FALSE(hw.world().input().backPressed);
    EXPECT_TRUE(hw.world().input().backHeld);
}

TEST_F(HitTest, EnterPressesTheTopModalsMainButtonEvenWhileTheGamePauses) {
    Receiver& r = receiver();
    auto& question = hw.world().createObject("Question");
    question.setModality(engine::Modality::Pausing);
    button("Btn_Yes", {-1, 4, 0}, &question);
    button("Btn_No", {1, 4, 0}, &question);
    engine::GameObject& behind = button("Btn_Behind", {0, 2, 0});

    hw.pressKey(engine::Key::Enter);
    EXPECT_TRUE(r.presses.empty()) << "a popup that names no main button takes no Enter";

    // Names are tried in order and those not found are skipped. "Btn_Missing" does not exist, so
    // Enter falls to "Btn_No".
    question.setEnterButtons({"Btn_Missing", "Btn_No"});
    hw.pressKey(engine::Key::Enter);
    EXPECT_EQ(r.presses, (std::vector<std::string>{"Btn_No"})) << "the first one there";

    // A key's press is a touch: the modal keeps what lies behind it out.
    EXPECT_TRUE(hw.world().pressObject(behind));
    hw.runFrames(2);
    EXPECT_EQ(r.presses, (std::vector<std::string>{"Btn_No"}));
}

TEST_F(HitTest, ArrowsSelectAPopupsButtonsFromItsMainOneAndTheBackKeyCancels) {
    Receiver& r = receiver();
    auto& question = hw.world().createObject("Question");
    question.setModality(engine::Modality::Pausing);
    button("Btn_Yes", {-1, 4, 0}, &question);
    button("Btn_No", {1, 4, 0}, &question);
    // Placed between the two answers, where a step from one to the other could land on it if
    // hidden buttons counted.
    engine::GameObject& hidden = button("Btn_Hidden", {0, 4.6f, 0}, &question);
    hidden.setRendererEnabled(false);  // not shown: no key reaches it
    question.setEnterButtons({"Btn_No"});
    // Looks the selection up anew on each call; an id that leads to no object reads as "none".
    auto selected = [&] {
        const engine::GameObject* o = hw.world().findById(hw.world().selectedButton());
        return o != nullptr ? o->name() : std::string("none");
    };

    // The first arrow, either way, lands on the main answer; then they move and stop
    // at the ends. What is selected is what is lit.
    hw.pressKey(engine::Key::Left);
    // The first arrow only brings up the selection, at the main answer. The second moves from x =
    // 1 to x = -1, and the third finds nothing further left and stays, without wrapping round.
    EXPECT_EQ(selected(), "Btn_No");
    hw.pressKey(engine::Key::Left);
    EXPECT_EQ(selected(), "Btn_Yes");
    hw.pressKey(engine::Key::Left);
    EXPECT_EQ(selected(), "Btn_Yes");
    EXPECT_EQ(hw.world().highlightedButton(), hw.world().selectedButton());
    hw.pressKey(engine::Key::Enter);
    hw.runFrames(2);
    EXPECT_EQ(r.presses, (std::vector<std::string>{"Btn_Yes"})) << "Enter takes the selected";

    // A move of the mouse takes the selection away; Enter is the main answer again.
    hw.world().inputQueue().push(
        {engine::InputEvent::Kind::PointerMove, hw.world().worldToScreen({1, 4, 0})});
    // The pointer is now over "Btn_No", so the light follows the mouse while the keyboard's
    // selection is empty.
    hw.runFrames(1);
    EXPECT_EQ(selected(), "none");
    EXPECT_EQ(hw.world().findById(hw.world().highlightedButton())->name(), "Btn_No")
        << "the button under the mouse is lit";
    hw.pressKey(engine::Key::Enter);
    hw.runFrames(2);
    EXPECT_EQ(r.presses, (std::vector<std::string>{"Btn_Yes", "Btn_No"}));

    // The back key presses nothing until the popup names its cancelling button.
    hw.pressBack();
    hw.runFrames(2);
    EXPECT_EQ(r.presses.size(), 2u);
    // From here on the back key stands for pressing this button, and its message arrives like any
    // other press.
    question.setBackButton("Btn_No");
    hw.pressBack();
    hw.runFrames(2);
    EXPECT_EQ(r.presses, (std::vector<std::string>{"Btn_Yes", "Btn_No", "Btn_No"}));
}

TEST_F(HitTest, TheMouseLightsOnlyAButtonItCouldPress) {
    button("Btn_Free", {1, 4, 0});
    card("picture", {-1, 4, 0});
    // Moves the mouse and runs one frame, because the lit button is worked out as the frame takes
    // in the move. Gives its name, or "none".
    auto litAt = [&](engine::Vec3 at) {
        hw.world().inputQueue().push(
            {engine::InputEvent::Kind::PointerMove, hw.world().worldToScreen(at)});
        hw.runFrames(1);
        const engine::GameObject* o = hw.world().findById(hw.world().highlightedButton());
        return o != nullptr ? o->name() : std::string("none");
    };
    EXPECT_EQ(litAt({1, 4, 0}), "Btn_Free");
    EXPECT_EQ(litAt({-1, 4, 0}), "none") << "a picture without a button";
    // Lets an object without a button binding light up. The next point is 0.1 higher, still within
    // the card's half height of 0.5.
    hw.world().find("picture")->setLightsUp(true);
    EXPECT_EQ(litAt({-1, 4.1f, 0}), "picture") << "one its screen answers by name";
    auto& popup = hw.world().createObject("popup");
    // The popup has no picture and no button; being modal is enough to keep the light off what
    // lies behind it.
    popup.setModality(engine::Modality::Modal);
    EXPECT_EQ(litAt({1, 4, 0}), "none") << "behind an open popup";
    hw.world().destroy(popup);
    hw.runFrames(1);
    EXPECT_EQ(litAt({1, 4, 0}), "Btn_Free");
    // Lit or not, a still world needs no frame: looking does not change the picture.
    hw.runFrames(2);
    // No wake time means that the world has nothing planned and may rest until new input comes.
    EXPECT_EQ(hw.world().nextWakeTime(), std::nullopt);
}

TEST_F(HitTest, AnObjectPressedForAKeyLeavesTheMouseWhereItWas) {
    Receiver& r = receiver();
    engine::GameObject& target = button("Btn_Target", {1, 4, 0});
    const engine::Vec2 mouse{10, 20};
    hw.world().inputQueue().push({engine::InputEvent::Kind::PointerMove, mouse});
    hw.runFrames(1);
    // The press is made at the target's place and not at the mouse's, so the pointer moves for it
    // and must be put back.
    ASSERT_TRUE(hw.world().pressObject(target));
    hw.runFrames(1);
    EXPECT_EQ(r.presses, (std::vector<std::string>{"Btn_Target"}));
    // The frame of the release; after it the pointer must be back at the mouse's place with
    // nothing held.
    hw.runFrames(1);
    EXPECT_EQ(hw.world().input().pointerScreen, mouse);
    EXPECT_FALSE(hw.world().input().pointerHeld);

    target.setRendererEnabled(false);
    EXPECT_FALSE(hw.world().pressObject(target)) << "what is not shown is not pressed";
}

TEST_F(HitTest, TwoKeysOfOneFrameAreTwoPressesAFrameApart) {
    hw.world().inputQueue().push({engine::InputEvent::Kind::KeyDown, {}, engine::Key::G});
    hw.world().inputQueue().push({engine::InputEvent::Kind::KeyDown, {}, engine::Key::Digit0});
    hw.runFrames(1);
    // keyPressed holds a single key, so the second one has to wait for its own frame or it would
    // overwrite G unseen.
    EXPECT_EQ(hw.world().input().keyPressed, engine::Key::G);
    hw.runFrames(1);
    EXPECT_EQ(hw.world().input().keyPressed, engine::Key::Digit0);
    hw.runFrames(1);
    EXPECT_EQ(hw.world().input().keyPressed, engine::Key::None);
}

}  // namespace
