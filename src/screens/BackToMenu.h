// The way back from a full-screen page (help, gallery, statistics) to the main menu: the
// page's root object "Group" goes, its "Loading" picture shows, and the menu loads.
#pragma once

namespace engine {
class World;
}

/// Leaves for the main menu once: `latch` is set on the first call, so a back key held
/// over several frames, or the button after the key, leaves only once.
void leaveForMenuOnce(engine::World& world, bool& latch);
