// gostop-tool scenario: reads the document, boots the game scene on the virtual clock with
// its deal stacked, answers each wait of the game with the document's next touch, and
// prints the table, the boards, the save record and the run's events.
#include "tools/ScenarioTool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "engine/HeadlessWorld.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "persistence/DataEntry.h"
#include "persistence/FileManager.h"
#include "presentation/CardInit.h"
#include "presentation/PopUpManager.h"
#include "table/GameManager.h"
#include "tools/EventJson.h"
#include "tools/JsonDocument.h"
#include "tools/RecordJson.h"
#include "tools/ScenarioDocument.h"
#include "tools/ScriptedHand.h"
#include "tools/ToolInput.h"

namespace tools {
namespace {

constexpr const char* Usage =
    "usage: gostop-tool scenario FILE\n"
    "Plays one hand of the game scene headless from the deal in FILE (\"-\" reads standard\n"
    "input): the opponent plays by itself, the player's cards, choices, answers and result\n"
    "button come from the document in order. Prints the table, both boards, the save record\n"
    "and the events of the run as one JSON object.\n"
    "Exit status: 0 the run stopped where the document ends or after its result button,\n"
    "1 the file cannot be read or the game stalled, 2 bad usage or an invalid document.\n";

// These are the numbers the usage text promises. The status of a RunError is returned from
// runScenarioTool unchanged, so code that throws one has to pick from them.
constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int BadInput = 2;

// --- the run's fixed conditions ----------------------------------------------------------

/// The seed of every generator of the run, so that the opponent repeats its choices.
constexpr std::uint64_t RunSeed = 1;
constexpr const char* GameScene = "Scene_Main";

// Objects are found by their exact name, "(Clone)" included. ScriptedHand.cpp keeps its own
// constant with the same text; if the two drift apart, a run can stop at the result while the
// output lacks its "result" part.
constexpr const char* ResultPopup = "Pop_Result(Clone)";
/// The marks and buttons of the result popup, in the order the output lists them.
constexpr std::array<const char*, 9> ResultMarksAndButtons{
    "all_in",   "win",      "lose",         "nagari",     "Btn_more",
    "Btn_exit", "Btn_push", "Btn_push_off", "Btn_confirm"};

// --- the document ------------------------------------------------------------------------

std::string readDocument(const std::string& file) {
    InputRead read = readInput(file, "the scenario");
    if (!read.ok())
        throw RunError{read.status, read.error};
    // The text is a member of a local object, which a plain return would copy; the move hands it
    // over instead.
    return std::move(read.text);
}

// --- the output --------------------------------------------------------------------------

Json cardJson(const Card& c) {
    return Json{{"fileName", c.fileName}, {"number", c.number}, {"values", c.values}};
}

Json cardsJson(const std::vector<Card>& cards) {
    // Started as an array so that an empty hand or pile prints as [] and not as null, which is
    // what a default Json holds.
    Json list = Json::array();
    for (const Card& c : cards)
        list.push_back(cardJson(c));
    return list;
}

Json boardJson(const ScoreBoard& b) {
    Json o;
    o["score"] = b.score;
    o["finalScore"] = b.finalScore;
    o["pandon"] = b.pandon;
    o["money"] = b.money;
    o["goCount"] = b.goCount;
    o["piCount"] = b.piCount;
    o["gwangCount"] = b.gwangCount;
    o["godori"] = b.godori;
    o["chungdan"] = b.chungdan;
    o["hongdan"] = b.hongdan;
    o["chodan"] = b.chodan;
    o["gobak"] = b.gobak;
    o["gwangbak"] = b.gwangbak;
    o["pibak"] = b.pibak;
    o["hundleCount"] = b.hundleCount;
    o["bbuckCount"] = b.bbuckCount;
    o["gupi"] = b.gupi;
    o["mungdda"] = b.mungdda;
    o["tenCount"] = b.tenCount;
    o["fiveCount"] = b.fiveCount;
    return o;
}

// Accepts null so that the result of a lookup can be passed straight in: a missing object counts
// as not shown.
bool shown(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->rendererEnabled();
}

/// The index of the lit indicator of a row, or null when the whole row is dark.
Json litIndex(std::span<engine::GameObject* const> row) {
    // The first lit object decides, so a row that is dark, dark, lit gives 2.
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (shown(row[i]))
            return i;
    }
    return nullptr;
}

// Gives one entry per hand position, up to the shorter of the hand and bombFlag. The other two
// flag rows are read with the same index, so they need a slot for each position visited. If
// several marks are lit at one position, the order of the tests decides: bomb, then safe, then
// enable; with none lit the entry is null.
Json markersJson(const GameManager& gm) {
    Json markers = Json::array();
    for (std::size_t i = 0; i < GameManager::hand.playerCard.size() && i < gm.bombFlag.size();
         ++i) {
        if (shown(gm.bombFlag[i]))
            markers.push_back("bomb");
        else if (shown(gm.safeFlag[i]))
            markers.push_back("safe");
        else if (shown(gm.enableFlag[i]))
            markers.push_back("enable");
        else
            markers.push_back(nullptr);
    }
    return markers;
}

// Rows are kept even when empty, so an index in the output is the row of the grid. Empty cells are
// dropped, however: a row with a card, a gap and a card prints two names, and the gap can't be
// read back from it.
Json gridJson(const FloorGrid& grid) {
    Json rows = Json::array();
    for (int r = 0; r < FloorGrid::Rows; ++r) {
        Json row = Json::array();
        for (int c = 0; c < FloorGrid::StackDepth; ++c) {
            const Card& cell = grid.at(r, c);
            if (cell.isCard())
                row.push_back(cell.fileName);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Climbs to the topmost ancestor and tests the tag of that object alone, so a tag further down the
// tree has no effect. An object without a parent is tested itself. The argument must not be null.
bool insidePopup(const engine::GameObject* o) {
    while (o->parent() != nullptr)
        o = o->parent();
    return o->tag() == PopUpManager::Tag;
}

/// Every text mesh under `root`, by object name (the first of a name wins).
void collectTexts(const engine::GameObject& root, Json& texts) {
    // Goes depth first: a child's own text is taken before the texts below it, and its whole
    // branch before the next sibling. That order settles which of two equal names is kept. The
    // text of `root` itself is not collected.
    for (const engine::GameObject* child : root.children()) {
        if (child->textMesh() && !texts.contains(child->name()))
            texts[child->name()] = child->text();
        collectTexts(*child, texts);
    }
}

// --- the run -----------------------------------------------------------------------------

class ScenarioRun {
  public:
    ScenarioRun(const Scenario& scenario, const content::GameContent& content);

    /// Plays until the document has no answer for what the game waits for, or until its
    /// result button has led to the next scene; returns the output document.
    Json play();

  private:
    /// The table and the hand as they are now.
    Json describeTable(const char* waitingFor);
    /// Adds what is read last: the statics, the save record and the events.
    Json withRunEnd(Json out);

    [[nodiscard]] GameManager& gm();
    [[nodiscard]] engine::World& world() { return hw_.world(); }

    // Held by reference, so the caller's Scenario has to outlive the run.
    const Scenario& scenario_;
    // Must stay declared above hand_: members are built in the order of declaration, and hand_ is
    // constructed from hw_.
    engine::HeadlessWorld hw_;
    ScriptedHand hand_;
};

ScenarioRun::ScenarioRun(const Scenario& scenario, const content::GameContent& content)
    : scenario_(scenario), hand_(hw_, scenario.hand) {
    // A fresh run: statics and generators as at program start, then the document's.
    engine::Random::setRunSeed(RunSeed);
    CardInit::resetRunState();
    GameManager::resetRunState();
    GameManager::whoFirst = scenario.whoFirst;
    GameManager::nagari = scenario.nagari;
    GameManager::pushCount = scenario.pushCount;
    CardInit::stackNextDeal(scenario.deal);

    // Preferences, clock and record are all set before the boot below, so that whatever reads them
    // while the scene starts finds the document's values.
    for (const auto& [key, value] : scenario.prefs)
        hw_.platform().prefs.setInt(key, value);
    hw_.platform().clock.set(ScenarioDate);
    content.install(world());

    // The record the menus would have loaded; without a data directory it stays in memory.
    if (FileManager* files = FileManager::Instance())
        files->userdata = {scenario.record};
    hw_.boot(GameScene);
}

// Turns the reason the scripted hand stopped into the "waitingFor" word of the output. Four of the
// ends leave the game at a wait, where the table can still be read afterwards; after a press of
// the result button it can't, so that description is made earlier.
Json ScenarioRun::play() {
    // Filled by the callback just before the result button is pressed, because the press leads
    // away from the scene being described. For the other ends it stays unset and unused.
    Json ended;
    switch (hand_.play([&] { ended = describeTable(nullptr); })) {
        case ScriptedHand::End::Card:
            return withRunEnd(describeTable("card"));
        case ScriptedHand::End::Choice:
            return withRunEnd(describeTable("choice"));
        case ScriptedHand::End::Answer:
            return withRunEnd(describeTable("answer"));
        case ScriptedHand::End::Result:
            return withRunEnd(describeTable("result"));
        case ScriptedHand::End::Pressed:
            break;
    }
    return withRunEnd(std::move(ended));
}

// Needs the game scene to be loaded, since gm() throws without its controller. `waitingFor` is
// null when the hand is described just before the result press.
Json ScenarioRun::describeTable(const char* waitingFor) {
    GameManager& g = gm();
    Json out;
    // Both conditions count: a win of 1 while turn is still 2 is not reported as ended.
    // ScriptedHand::waitingNow tests the same pair before it looks for the result popup.
    out["ended"] = GameManager::win != 0 && GameManager::turn == 0;
    // A null pointer must not reach the conversion to a JSON string, so it is mapped to JSON null
    // here.
    out["waitingFor"] = waitingFor != nullptr ? Json(waitingFor) : Json(nullptr);
    out["win"] = GameManager::win;
    out["turn"] = GameManager::turn;

    Json player;
    player["hand"] = cardsJson(GameManager::hand.playerCard);
    player["gain"] = cardsJson(GameManager::hand.playerGainCard);
    player["score"] = GameManager::hand.playerScore;
    player["markers"] = markersJson(g);
    player["board"] = boardJson(GameManager::playerScoreBoard);
    out["player"] = std::move(player);
    Json npc;
    npc["hand"] = cardsJson(GameManager::hand.npcCard);
    npc["gain"] = cardsJson(GameManager::hand.npcGainCard);
    npc["score"] = GameManager::hand.npcScore;
    npc["board"] = boardJson(GameManager::npcScoreBoard);
    out["npc"] = std::move(npc);

    out["floor"] = cardsJson(GameManager::hand.floorCard);
    out["grid"] = g.cardInit != nullptr ? gridJson(GameManager::hand.floor) : Json::array();
    out["pile"] = cardsJson(GameManager::hand.pileCard);
    out["bbuck"] =
        Json{{"player", GameManager::hand.playerBbuckNum}, {"npc", GameManager::hand.npcBbuckNum}};
    Json stacked = Json::object();
    for (const auto& [key, card] : GameManager::hand.dicServiceBackup)
        stacked[key] = card.fileName;
    out["stackedBonus"] = std::move(stacked);

    // The parameters are generic because the rows may differ in container type or length; litIndex
    // views each as a span.
    auto indicators = [](const auto& go, const auto& godori, const auto& hongdan,
                         const auto& chungdan, const auto& chodan) {
        Json o;
        o["go"] = litIndex(go);
        o["godori"] = litIndex(godori);
        o["hongdan"] = litIndex(hongdan);
        o["chungdan"] = litIndex(chungdan);
        o["chodan"] = litIndex(chodan);
        return o;
    };
    out["indicators"] =
        Json{{"player", indicators(g.idc_player_go, g.idc_player_godori, g.idc_player_hongdan,
                                   g.idc_player_chungdan, g.idc_player_chodan)},
             {"npc", indicators(g.idc_npc_go, g.idc_npc_godori, g.idc_npc_hongdan,
                                g.idc_npc_chungdan, g.idc_npc_chodan)}};

    Json flags;
    flags["touchOn"] = g.touchOn;
    flags["playerTurnComplete"] = g.playerTurnComplete;
    flags["npcTurnComplete"] = g.npcTurnComplete;
    flags["timeRollComplete"] = g.timeRollComplete;
    flags["itemCheat"] = g.itemCheat;
    flags["chongtongwin"] = GameManager::hand.chongtongwin;
    flags["isGo"] = GameManager::hand.isGo;
    out["flags"] = std::move(flags);
    out["volume"] = static_cast<double>(hw_.platform().audio.volume());

    // Collects scene texts whose names begin with lower-case "text" and leaves out those under a
    // pop-up root. The first object of a name is kept, so a later one with the same name doesn't
    // replace it.
    Json texts = Json::object();
    for (const engine::GameObject* o : world().objects()) {
        if (o->textMesh() && o->name().starts_with("text") && !insidePopup(o) &&
            !texts.contains(o->name()))
            texts[o->name()] = o->text();
    }
    out["texts"] = std::move(texts);

    // The "result" key exists only while the popup does, so a reader has to test for it. Its texts
    // are taken whatever their names are, unlike the scene's texts above.
    if (const engine::GameObject* popup = world().find(ResultPopup)) {
        Json result;
        Json marks = Json::array();
        for (const char* name : ResultMarksAndButtons) {
            if (shown(popup->findChild(name)))
                marks.push_back(name);
        }
        result["shown"] = std::move(marks);
        Json popupTexts = Json::object();
        collectTexts(*popup, popupTexts);
        result["texts"] = std::move(popupTexts);
        out["result"] = std::move(result);
    }
    return out;
}

// Reads its values after the play has stopped. When the result button was pressed, `out` describes
// the table before the press while these values come from after it, so "win" or "turn" at the top
// may differ from the same key in "statics".
Json ScenarioRun::withRunEnd(Json out) {
    Json statics;
    statics["turn"] = GameManager::turn;
    statics["win"] = GameManager::win;
    statics["whoFirst"] = GameManager::whoFirst;
    statics["nagari"] = GameManager::nagari;
    statics["pushCount"] = GameManager::pushCount;
    out["statics"] = std::move(statics);

    const FileManager* files = FileManager::Instance();
    // The constructor put the document's record in as the sole entry, hence the front one; without
    // a manager or any entry the output says null.
    out["record"] = files != nullptr && !files->userdata.empty()
                        ? recordJson(files->userdata.front())
                        : Json(nullptr);

    out["events"] = eventsJson(hw_.record());
    return out;
}

// Looks the controller up at each call instead of keeping a pointer, which a change of scene could
// leave dangling.
GameManager& ScenarioRun::gm() {
    GameManager* g = world().findComponent<GameManager>();
    if (g == nullptr)
        throw RunError{Failed, std::string("the scene ") + GameScene + " has no match controller"};
    return *g;
}

}  // namespace

// Reads and checks the document, loads the content, plays, then prints. The JSON is written only
// after the whole run has succeeded, so a RunError leaves standard output empty and puts one line
// on standard error.
int runScenarioTool(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return Ok;
    }
    if (args.size() != 1) {
        std::fputs(
            "error: scenario wants one FILE, or - for standard input (try gostop-tool "
            "scenario --help)\n",
            stderr);
        return BadInput;
    }
    try {
        JsonRead doc = parseJsonDocument(readDocument(args[0]), "the scenario");
        if (!doc.ok())
            throw RunError{doc.status, doc.error};
        // Checked before the content is loaded, so a bad document is reported without that work.
        // It is declared ahead of `run`, which refers to it, and is therefore destroyed later.
        const Scenario scenario = readScenario(doc.value);

        std::string error;
        const std::optional<content::GameContent> content =
            content::GameContent::load(content::defaultAssetDir(), error);
        if (!content)
            throw RunError{Failed, "the game's content cannot be loaded: " + error};
        ScenarioRun run(scenario, *content);
        const Json out = run.play();
        // An indent of -1 keeps the object on one line. The replace handler swaps invalid UTF-8
        // for a replacement character, where the default handler would throw.
        std::puts(out.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
        return Ok;
    } catch (const RunError& e) {
        // One line, whatever text of the document the message quotes.
        std::string line = e.message;
        std::replace(line.begin(), line.end(), '\n', ' ');
        // Each character is replaced singly, so "\r\n" becomes two spaces.
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::fprintf(stderr, "error: %s\n", line.c_str());
        return e.status;
    }
}

}  // namespace tools
