// A hand of the game scene played from a script: the player's cards, the two-card
// choices, the answers to the questions and the result screen's button, each touched
// through the input path when the game waits for it. The scenario tool and the app tool
// share it, and with it the reading of those keys of their documents.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "presentation/CardInit.h"
#include "tools/JsonDocument.h"
#include "tools/RecordJson.h"

class GameManager;

namespace tools {

/// What ends a run early: the exit status and the text of its `error: ` line.
struct RunError {
    int status;
    std::string message;
};

/// A document that breaks the rules (exit status 2).
[[noreturn]] void badDocument(const std::string& what);

/// A whole-number field out of its range (exit status 2).
[[noreturn]] void badIntegerField(const Json& value, const std::string& where, long long lo,
                                  long long hi);

template <class T>
[[nodiscard]] T integerField(const Json& value, const std::string& where,
                             T lo = std::numeric_limits<T>::min(),
                             T hi = std::numeric_limits<T>::max()) {
    const std::optional<T> n = integerOf<T>(value);
    if (!n || *n < lo || *n > hi)
        badIntegerField(value, where, lo, hi);
    return *n;
}

/// The list under `key` of the document.
[[nodiscard]] const Json& arrayField(const Json& doc, const char* key);

/// The four lists of a deal: they must name the 50 cards once each.
[[nodiscard]] CardInit::StackedDeal readDeal(const Json& deal);

struct PlayerAction {
    enum class Kind { Card, Bomb, Item };
    Kind kind = Kind::Card;
    std::string word;  // the card's name, "bomb", or the item's word
};

struct HandScript {
    std::vector<PlayerAction> player;
    std::vector<int> choices;
    std::vector<std::string> answers;
    std::optional<std::string> result;
};

/// Reads the keys `player`, `choices`, `answers` and `result` of a document.
void readHandKeys(const Json& doc, HandScript& script);

class ScriptedHand {
  public:
    /// Where the script ended: at a wait it has no answer for, or after its result button.
    enum class End { Card, Choice, Answer, Result, Pressed };

    /// `afterFrame` runs after each frame the hand runs.
    ScriptedHand(engine::HeadlessWorld& hw, const HandScript& script,
                 std::function<void()> afterFrame = {});

    /// Plays until the script has no answer for what the game waits for, or until its
    /// result button has led to the next scene; `beforePress` runs just before that
    /// button is pressed, while the hand is still on the table.
    End play(const std::function<void()>& beforePress);

    [[nodiscard]] GameManager& gm();
    [[noreturn]] void stalled(const std::string& what);

  private:
    enum class Wait { Card, Choice, Answer, Result };

    [[nodiscard]] std::optional<Wait> waitingNow();
    /// Runs the game to its next wait for the player; a stall past the limit is an error.
    Wait reachNextWait();
    void touchForCard(const PlayerAction& action, std::size_t index);
    /// An item entry whose button cannot act now: recorded as refused, and pressed as a
    /// player would press the dimmed button, to no effect; the entry uses up no wait.
    void pressRefusedItem(const std::string& word, const std::string& object);
    /// Why the item cannot act now, in a few words.
    [[nodiscard]] std::string refusalOf(const std::string& word);
    /// How many plays the run has recorded so far.
    [[nodiscard]] std::size_t playEvents();
    void touchChoice(int choice);
    void touchAnswer(const std::string& word, std::size_t index);
    End finishAtResult(const std::function<void()>& beforePress);
    void pressResultButton(const engine::GameObject& button);
    void press(const std::string& objectName);

    void step();
    bool runUntil(const std::function<bool()>& done, engine::Seconds maxSeconds);
    [[nodiscard]] engine::World& world() { return hw_.world(); }

    engine::HeadlessWorld& hw_;
    const HandScript& script_;
    std::function<void()> afterFrame_;
    std::size_t nextPlayer_ = 0;
    std::size_t nextChoice_ = 0;
    std::size_t nextAnswer_ = 0;
};

}  // namespace tools
