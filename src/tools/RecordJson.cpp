#include "tools/RecordJson.h"

namespace tools {

Json recordJson(const DataEntry& record) {
    Json object = Json::object();
    object["level"] = record.level;
    object["npcMoney"] = record.npcMoney;
    object["playerMoney"] = record.playerMoney;
    object["pandon"] = record.pandon;
    object["countRollback"] = record.countRollback;
    object["countSeePile"] = record.countSeePile;
    object["playTime"] = record.playTime;
    object["countWin"] = record.countWin;
    object["countLose"] = record.countLose;
    object["countDraw"] = record.countDraw;
    object["DateValue"] = record.DateValue ? Json(*record.DateValue) : Json(nullptr);
    return object;
}

}  // namespace tools
