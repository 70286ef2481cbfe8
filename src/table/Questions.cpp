// The questions a hand asks the player, and waiting for their answers: one of two floor
// cards, Go or Stop, the September animal, and four of a month at the deal.
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/PopUpManager.h"
#include "scoring/Settlement.h"
#include "table/GameManager.h"
#include "table/ScoreLinesText.h"

namespace {

/// The Go/Stop question's box of multipliers when a Stop would bring none.
constexpr const char* NoFactorText = "배수 없음";

/// The Go/Stop question's first line: what the score has just done.
std::string goStopHeadline(int score, int goCount) {
    std::string line = std::to_string(score);
    // The first offer comes with reaching seven; every later one with a higher score.
    line.append(goCount <= 0 ? "점이 났습니다!" : "점으로 올랐습니다!");
    return line;
}

/// The two offered cards lie on one modal layer, so that only they take a touch while
/// the choice waits. The layer goes with the routine, however it ends: a choice left
/// open would hold every touch of the table.
class ChoiceLayer {
  public:
    explicit ChoiceLayer(engine::World& world) : world_(&world), id_(makeLayer(world).id()) {}
    ChoiceLayer(const ChoiceLayer&) = delete;
    ChoiceLayer& operator=(const ChoiceLayer&) = delete;
    ~ChoiceLayer() { close(); }

    [[nodiscard]] engine::GameObject* object() const { return world_->findById(id_); }
    void close() {
        if (engine::GameObject* layer = object(); layer != nullptr && !layer->destroyPending())
            world_->destroy(*layer);
    }

  private:
    static engine::GameObject& makeLayer(engine::World& world) {
        engine::GameObject& layer = world.createObject("ChoiceLayer");
        layer.setModality(engine::Modality::Modal);
        return layer;
    }

    engine::World* world_;
    engine::ObjectId id_;
};

}  // namespace

engine::Routine GameManager::chooseCard(Card c1, Card c2) {
    if (popupBack != nullptr)
        popupBack->setRendererEnabled(true);
    ChoiceLayer layer(world());
    auto offer = [this, &layer](const Card& c, const char* name, const char* tag, engine::Vec3 at) {
        engine::GameObject* o = world().instantiate(c.fileName);
        if (o == nullptr)
            o = &world().createObject(name);
        o->setName(name);
        o->setTag(tag);
        o->setParent(layer.object());  // the layer lies at the origin: positions stay
        o->setScale(1.7f);
        o->setPosition(at);
        o->setColliderEnabled(true);
        return o;
    };
    offer(c1, "CHOOSE_1", "select_1", {-0.46f, 4.81f, -1.56f});
    offer(c2, "CHOOSE_2", "select_2", {1.44f, 4.81f, -1.56f});
    world().recordEvent("choice", nlohmann::json::array({c1.fileName, c2.fileName}));
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        if (hand.chooseNum >= 0) {
            layer.close();  // with both cards
            if (popupBack != nullptr)
                popupBack->setRendererEnabled(false);
            returnPressed = true;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine GameManager::askGoStop(int score) {
    show(textStopScore, true);
    show(textScoreBae, true);
    show(textGoCount, true);
    DrawStopScore();
    engine::GameObject* popup =
        popUpManager != nullptr ? popUpManager->draw(Popup::GoStop) : nullptr;
    if (engine::GameObject* headline =
            popup != nullptr ? popup->findChild("textHeadline") : nullptr)
        headline->setText(goStopHeadline(score, playerScoreBoard.goCount));
    // What the score is made of, and what a Stop now would multiply it by, before the
    // player decides: the same multipliers, in the same words, as the result would list.
    if (popup != nullptr) {
        showScoreLines(*popup, scoreLines(playerScoreBoard, hand.playerGainCard));
        const ScoreBoard& board = playerScoreBoard;
        const Settlement settled = settlementOf(board, pushCount, nagari, board.pandon);
        if (engine::GameObject* factors = popup->findChild("textFactors"))
            factors->setText(settled.factors.empty() ? NoFactorText : settled.detailLine());
        if (engine::GameObject* sum = popup->findChild("textStopSum"))
            sum->setText(settled.sumLine(board.pandon));
    }
    co_await chooseGo();
    show(textStopScore, false);
    show(textScoreBae, false);
}

engine::Routine GameManager::chooseGo() {
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        if (hand.isGo >= 0) {
            // The popup and the amounts shown over it go in the same frame.
            if (popUpManager != nullptr)
                popUpManager->destroy();
            show(textGoCount, false);
            show(textStopScore, false);
            show(textScoreBae, false);
            returnPressed = true;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine GameManager::chooseResult() {
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine GameManager::chooseChongTong() {
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        if (hand.isGo == 1 || hand.isGo == 2) {
            RuleSteps answer = rules::answerFourOfAMonth(hand);
            co_await runSteps(answer);
            co_return;
        }
        co_await engine::nextFrame();
    }
}
