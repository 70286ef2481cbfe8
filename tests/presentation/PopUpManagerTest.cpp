// The in-game popups: where each kind lies, which controller handler each of its
// buttons answers, and their removal one at a time or all together.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/ArtManifest.h"

namespace {

using presentation_test::TableTest;

const std::map<std::string, std::vector<std::string>> PopupButtons{
    {"popup_ingame/Pop_GoandStop", {"Btn_Go", "Btn_Stop"}},
    {"popup_ingame/Pop_ChongTong", {"Btn_Confirm", "Btn_Go", "Btn_Stop"}},
    {"popup_ingame/Pop_Gupi", {"Btn_GoPi", "Btn_Ten"}},
    {"popup_ingame/Pop_Result", {"Btn_Close"}},
};

class PopupTest : public TableTest {
  protected:
    PopupTest() {
        // The world is given the manifest's address, so the manifest is a member and not a local
        // of this constructor.
        manifest.add("button", {"button.svg", {0.6f, 0.3f}});
        hw.world().setManifest(&manifest);
        auto& camera = hw.world().createObject("Main Camera");
        camera.camera().emplace();
        camera.setPosition({0.5f, 4.5f, 0});
        for (const auto& [path, buttons] : PopupButtons)
            registerPopup(path, buttons);
    }

    /// A stand-in for the artist's popup: a turned root with its buttons below it, the
    /// buttons bound to nothing yet.
    void registerPopup(const std::string& path, std::vector<std::string> buttons) {
        // The lambda runs later, when a popup is drawn, and so holds its own copies of the path
        // and the names; references to the parameters would be dead by then.
        hw.world().registerResource(path, [path, buttons](engine::World& w) {
            // The root takes the part after the last slash: "popup_ingame/Pop_Gupi" becomes
            // "Pop_Gupi", and the drawn popup is then found as "Pop_Gupi(Clone)".
            engine::GameObject& root = w.createObject(path.substr(path.rfind('/') + 1));
            // Turned on purpose: the test of the places expects 0 degrees, which shows that
            // drawing sets the rotation and doesn't keep the artist's.
            root.transform().rotationDeg = 30;
            float x = -0.4f;
            for (const auto& name : buttons) {
                engine::GameObject& button = w.createObject(name);
                button.setParent(&root);
                button.setSprite("button");
                button.setPosition({x, -0.5f, -0.01f});
                // Buttons are 0.6 wide and 0.8 apart, so a gap of 0.2 keeps a press on one from
                // reaching its neighbour.
                x += 0.8f;
            }
            return &root;
        });
    }
    [[nodiscard]] std::size_t tagged() { return hw.world().findWithTag("Player").size(); }

    engine::ArtManifest manifest;
};

TEST_F(PopupTest, EachKindLiesInItsPlaceWithItsButtonsOnTheController) {
    using Bindings = std::map<std::string, std::string>;
    const std::string go = "Recv_Choice_GoGame";
    const std::string stop = "Recv_Choice_StopGame";
    struct Case {
        int sel;
        const char* name;
        engine::Vec3 at;
        Bindings bound;  // button -> handler
    };
    const Case cases[] = {
        {1, "Pop_GoandStop(Clone)", {2.17f, 3.88f, -1.89f}, {{"Btn_Go", go}, {"Btn_Stop", stop}}},
        {2,
         "Pop_ChongTong(Clone)",
         {2.314982f, 5.39f, -1.89f},
         {{"Btn_Confirm", stop}, {"Btn_Go", go}, {"Btn_Stop", stop}}},
        {3, "Pop_Gupi(Clone)", {2.29f, 3.81f, -1.89f}, {{"Btn_GoPi", go}, {"Btn_Ten", stop}}},
        {5, "Pop_Result(Clone)", {0.56f, 5.12f, -1.89f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record keeps entries from earlier rounds; cleared, it must hold exactly one popup
        // entry after this draw.
        hw.record().clear();
        engine::GameObject* popup = popups->draw(static_cast<Popup>(c.sel));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->name(), c.name);
        EXPECT_EQ(popup->tag(), "Player");
        EXPECT_EQ(popup->position(), c.at);
        EXPECT_EQ(popup->transform().rotationDeg, 0.0f);
        EXPECT_EQ(popup->modality(), engine::Modality::Modal) << "nothing behind it is touched";

        Bindings bound;
        for (const engine::GameObject* child : popup->children()) {
            if (const auto& b = child->button()) {
                // The handler is reached by the name of the object that carries the controller,
                // not by a pointer.
                EXPECT_EQ(b->target, "GameObject");
                EXPECT_EQ(b->argument, "");
                bound[child->name()] = b->handler;
            }
        }
        // Compares the whole map, so a missing binding and one too many both fail. Btn_Close of
        // the result popup is left without a handler, hence the empty map for kind 5.
        EXPECT_EQ(bound, c.bound);

        const auto shown = hw.record().ofKind("popup");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].value, c.sel);
        // Several kinds share button names such as Btn_Go, so this popup has to be gone before the
        // next is drawn.
        popups->destroyAll();
        hw.runFrames(1);
    }
}

TEST_F(PopupTest, TheButtonsAnswerTheController) {
    struct Case {
        int sel;
        const char* button;
        int isGo;
    };
    const Case cases[] = {{1, "Btn_Go", 1},
                          {1, "Btn_Stop", 2},
                          {2, "Btn_Confirm", 2},
                          {3, "Btn_GoPi", 1},
                          {3, "Btn_Ten", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Neither -1 nor turn 4 is an expected result, so a press that changes nothing can't pass.
        // Go must set isGo to 1 and stop to 2.
        gm->hand.isGo = -1;
        GameManager::turn = 4;
        ASSERT_NE(popups->draw(static_cast<Popup>(c.sel)), nullptr);
        ASSERT_TRUE(hw.press(c.button));
        EXPECT_EQ(gm->hand.isGo, c.isGo);
        EXPECT_EQ(GameManager::turn, 2) << "the turn goes back to the player's input";
        popups->destroy();
        hw.runFrames(1);
    }
}

TEST_F(PopupTest, AButtonThePopupLacksIsSkipped) {
    // The opponent's four of a month: only the confirm button.
    registerPopup("popup_ingame/Pop_ChongTong", {"Btn_Confirm"});
    engine::GameObject* popup = popups->draw(Popup::FourOfAMonth);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->children().size(), 1u);
    ASSERT_TRUE(popup->children()[0]->button());
    EXPECT_EQ(popup->children()[0]->button()->handler, "Recv_Choice_StopGame");
}

TEST_F(PopupTest, KindsTheGameDoesNotDrawCreateNothing) {
    const std::size_t before = hw.world().objects().size();
    // 4 lies between the kinds that are drawn, 1 to 3 and 5; 0, 6 and -1 lie outside them. None
    // may leave an object or a record entry behind.
    for (int sel : {0, 4, 6, -1})
        EXPECT_EQ(popups->draw(static_cast<Popup>(sel)), nullptr) << sel;
    EXPECT_EQ(hw.world().objects().size(), before);
    EXPECT_TRUE(hw.record().ofKind("popup").empty());
}

TEST_F(PopupTest, AMissingResourceCreatesNothing) {
    // A world of its own, because the fixture's world has the popups registered already. Here draw
    // gets no object for its path and has to return null without recording a popup.
    engine::HeadlessWorld bare;
    engine::GameObject& controller = bare.world().createObject("GameObject");
    auto& manager = controller.addComponent<PopUpManager>();
    EXPECT_EQ(manager.draw(Popup::GoStop), nullptr);
    EXPECT_TRUE(bare.world().findWithTag("Player").empty());
    EXPECT_TRUE(bare.record().ofKind("popup").empty());
}

TEST_F(PopupTest, DestroyTakesOnePopupAtATimeAndThenNothing) {
    // A bystander without the "Player" tag, which has to outlive all the calls to destroy below.
    hw.world().createObject("Background").setTag("Untagged");
    ASSERT_NE(popups->draw(Popup::GoStop), nullptr);
    ASSERT_NE(popups->draw(Popup::SeptemberAnimal), nullptr);
    popups->destroy();
    popups->destroy();  // the same frame: the second takes the other popup
    hw.runFrames(1);
    EXPECT_EQ(tagged(), 0u);

    ASSERT_NE(popups->draw(Popup::GoStop), nullptr);
    popups->destroy();
    hw.runFrames(1);
    // Counted after the popup and its buttons are gone, so the next call to destroy must leave the
    // number unchanged.
    const std::size_t left = hw.world().objects().size();
    popups->destroy();  // the popup is gone already
    hw.runFrames(1);
    EXPECT_EQ(hw.world().objects().size(), left);
    EXPECT_NE(hw.world().find("Background"), nullptr);
}

TEST_F(PopupTest, DestroyAllClearsEveryObjectTaggedPlayerLeftFromTheLastHand) {
    ASSERT_NE(popups->draw(Popup::FourOfAMonth), nullptr);
    for (int k = 1; k <= 4; ++k)  // the four cards of a four-of-a-month notice
        hw.world().createObject("7-" + std::to_string(k) + "_CHO").setTag("Player");
    hw.world().createObject("Show_Stop_backdrop");
    // One popup root and four cards. The popup's three buttons don't carry the tag themselves;
    // they go because their parent goes.
    EXPECT_EQ(tagged(), 5u);

    popups->destroyAll();
    hw.runFrames(1);
    EXPECT_EQ(tagged(), 0u);
    EXPECT_EQ(hw.world().find("Btn_Confirm"), nullptr) << "with the popup's buttons";
    // Removal goes by tag alone: the backdrop has none and stays, and so does the controller's own
    // object.
    EXPECT_NE(hw.world().find("Show_Stop_backdrop"), nullptr);
    EXPECT_NE(hw.world().find("GameObject"), nullptr);

    popups->destroyAll();  // nothing left to remove
    hw.runFrames(1);
    EXPECT_EQ(tagged(), 0u);
}

}  // namespace
