// Whole hands of the real game scene played by the built-in player up to the result
// popup: the money it shows is the money that moves, and the settled record is saved
// before the next hand begins.
#include <string>

#include "content/GameContent.h"
#include "persistence/SaveFile.h"
#include "table/TableFixture.h"

namespace {

class ResultOfWholeHand : public GameTableTest {};

/// "+1,230" or "-70" as a number.
std::int64_t amountOf(std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
}

TEST_F(ResultOfWholeHand, TheAmountShownIsTheMoneyMovedAndItIsSaved) {
    for (std::uint64_t s = 1; s <= 6; ++s) {
        SCOPED_TRACE("seed " + std::to_string(s));
        TearDown();
        seed = s;
        SetUp();
        content::installAutoplay(hw->world());
        FileManager::Instance()->userdata = {makeNewRecord("20260101")};
        boot();
        ASSERT_TRUE(hw->runUntil([] { return GameManager::win != 0; }, 900));
        hw->runFrames(1);  // the result popup acts

        const engine::GameObject* popup = hw->world().find("Pop_Result(Clone)");
        ASSERT_NE(popup, nullptr);
        const DataEntry after = FileManager::Instance()->userdata.front();
        const std::int64_t moved = after.playerMoney - 2000;
        EXPECT_EQ(after.playerMoney + after.npcMoney, 4000) << "money only changes hands";
        if (GameManager::win <= 2 && popup->findChild("Btn_more")->rendererEnabled()) {
            EXPECT_EQ(moved, amountOf(popup->findChild("textGetMoney")->text()));
        } else if (GameManager::win > 2) {
            EXPECT_EQ(moved, 0);
        }
        EXPECT_EQ(after.countWin + after.countLose, GameManager::win <= 2 ? 1 : 0);

        const auto saved = persistence::loadSaveFile(dataDir / persistence::SaveFileName);
        ASSERT_EQ(saved.status, persistence::SaveStatus::Loaded);
        EXPECT_EQ(saved.records.front(), after);

        // The built-in player leads on to the next hand.
        ASSERT_TRUE(hw->runUntil([this] { return events("scene").size() == 2; }, 30));
    }
}

}  // namespace
