#include "presentation/PopUpManager.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace {

constexpr const char* GoHandler = "Recv_Choice_GoGame";
constexpr const char* StopHandler = "Recv_Choice_StopGame";

struct Answer {
    const char* button;
    const char* handler;
};

struct PopupKind {
    Popup sel;
    const char* resource;
    engine::Vec3 position;
    std::array<Answer, 3> answers;  // unused entries have no button
    /// What Enter presses (the first one shown): only where one answer is plainly the
    /// way on. Go or Stop, and the September animal, are choices a key must name.
    std::array<const char*, 2> enterButtons;
};

// Go, or counting the September animal as double pi, is the go answer; stop, keeping
// it a ten, and confirming someone else's four of a month are the stop answer.
constexpr std::array<PopupKind, 4> PopupKinds{{
    {Popup::GoStop,
     "popup_ingame/Pop_GoandStop",
     {2.17f, 3.88f, -1.89f},
     {{{"Btn_Go", GoHandler}, {"Btn_Stop", StopHandler}, {nullptr, nullptr}}},
     {}},
    {Popup::FourOfAMonth,
     "popup_ingame/Pop_ChongTong",
     {2.314982f, 5.39f, -1.89f},
     {{{"Btn_Confirm", StopHandler}, {"Btn_Go", GoHandler}, {"Btn_Stop", StopHandler}}},
     {"Btn_Confirm"}},
    {Popup::SeptemberAnimal,
     "popup_ingame/Pop_Gupi",
     {2.29f, 3.81f, -1.89f},
     {{{"Btn_GoPi", GoHandler}, {"Btn_Ten", StopHandler}, {nullptr, nullptr}}},
     {}},
    // The next hand, or the way back to the selection screen when the hand ended the match.
    {Popup::Result,
     "popup_ingame/Pop_Result",
     {0.56f, 5.12f, -1.89f},
     {},
     {"Btn_more", "Btn_confirm"}},
}};

const PopupKind* kindOf(Popup sel) {
    for (const PopupKind& kind : PopupKinds) {
        if (kind.sel == sel)
            return &kind;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* PopUpManager::draw(Popup sel) {
    const PopupKind* kind = kindOf(sel);
    if (kind == nullptr)
        return nullptr;
    engine::GameObject* popup = world().instantiate(kind->resource);
    if (popup == nullptr)
        return nullptr;

    // Lay it over the table, upright, tagged for removal. Every one of them waits for an
    // answer, and while it is open nothing behind it takes a touch.
    popup->setPosition(kind->position);
    popup->transform().rotationDeg = 0;
    popup->setTag(Tag);
    popup->setModality(engine::Modality::Modal);
    std::vector<std::string> enterButtons;
    for (const char* name : kind->enterButtons) {
        if (name != nullptr)
            enterButtons.emplace_back(name);
    }
    popup->setEnterButtons(std::move(enterButtons));

    // Point its buttons at the match controller.
    for (const Answer& answer : kind->answers) {
        if (answer.button == nullptr)
            continue;
        if (engine::GameObject* button = popup->findChild(answer.button))
            button->button() = engine::ButtonBinding{HandlerObject, answer.handler, ""};
    }
    world().recordEvent("popup", static_cast<int>(sel));
    return popup;
}

void PopUpManager::destroy() {
    // One already on its way out does not count: a second call removes the next one.
    for (engine::GameObject* object : world().findWithTag(Tag)) {
        if (!object->destroyPending()) {
            world().destroy(*object);
            return;
        }
    }
}

void PopUpManager::destroyAll() {
    for (engine::GameObject* object : world().findWithTag(Tag)) {
        if (!object->destroyPending())
            world().destroy(*object);
    }
}
