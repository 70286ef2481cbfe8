/*
 * Shows one page of the book at a time, and currentPage_ alone decides which. The next and
 * previous handlers step it and then call showCurrentPage, which brings the page objects and both
 * buttons into line with it. Both ways back end in leaveForMenu.
 */
#include "screens/Help.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/BackToMenu.h"

namespace {

/// A page button at the end of the book is drawn grey and half faded and takes no touch.
constexpr engine::Color Lit{};
constexpr engine::Color Dimmed{0.55f, 0.55f, 0.55f, 0.7f};

std::string pageName(int page) {
    std::string name = "Page_";
    name.append(std::to_string(page + 1));
    return name;
}

void setUsable(engine::GameObject* button, bool usable) {
    if (button == nullptr)
        return;
    button->setTint(usable ? Lit : Dimmed);
    button->setColliderEnabled(usable);
}

}  // namespace

void Help::awake() {
    registerHandler("Recv_Next", [this](const std::string&) { Recv_Next(); });
    registerHandler("Recv_Prev", [this](const std::string&) { Recv_Prev(); });
    registerHandler("Recv_Back", [this](const std::string&) { Recv_Back(); });
}

void Help::start() {
    currentPage_ = 0;
    showCurrentPage();
}

void Help::update() {
    // This can hold true over several frames, so leaving relies on bCallBack to happen once.
    if (world().input().backHeld)
        leaveForMenu();
}

void Help::Recv_Next() {
    // The last of five pages has index 4: a call at 3 moves on, one at 4 does nothing.
    if (currentPage_ > PageCount - 2)
        return;
    ++currentPage_;
    showCurrentPage();
}

void Help::Recv_Prev() {
    if (currentPage_ <= 0)
        return;
    --currentPage_;
    showCurrentPage();
}

void Help::Recv_Back() {
    leaveForMenu();
}

void Help::showCurrentPage() {
    engine::World& w = world();
    for (int page = 0; page < PageCount; ++page) {
        // A page missing from the scene is passed over.
        if (engine::GameObject* o = w.find(pageName(page)))
            o->setActive(page == currentPage_);
    }
    setUsable(w.find(PrevButton), currentPage_ > 0);
    setUsable(w.find(NextButton), currentPage_ < PageCount - 1);
}

void Help::leaveForMenu() {
    leaveForMenuOnce(*this, bCallBack);
}
