// The way back from a full-screen page (help, gallery, statistics) to the main menu: the
// page's root object "Group" goes and its "Loading" picture shows, in a frame that is
// drawn, and the menu loads in the next (a frame that loads a scene is not drawn).
#pragma once

namespace engine {
class Behaviour;
}

/// Leaves for the main menu once: `latch` is set on the first call, so a back key held
/// over several frames, or the button after the key, leaves only once. The page's own
/// component carries the wait of one frame.
void leaveForMenuOnce(engine::Behaviour& page, bool& latch);
