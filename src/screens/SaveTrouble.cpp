#include "screens/SaveTrouble.h"

#include "bridge/Toast.h"
#include "engine/World.h"
#include "screens/SelectUser.h"

void showSaveTrouble(engine::World& world, bool failing) {
    // The table's foot holds the player's hand, which the message must not hide; its top
    // holds only the backs of the opponent's.
    const Toast::Place place =
        world.sceneName() == SelectUser::GameScene ? Toast::Place::Top : Toast::Place::Low;
    if (failing)
        Toast::show(world, SaveFailedText, SaveFailedShowFor, place);
    else
        Toast::show(world, SaveWorksAgainText, Toast::ShowFor, place);
}
