// What a second copy of the game tells a player on a desktop before it goes away: a small
// message box, since the first copy's window is the one to play in.
#pragma once

namespace platform {

/// Shows the message box and waits for it to be closed; does nothing without a display
/// (or on SDL's offscreen and dummy drivers, where no one would see it). Needs no SDL
/// start.
void showAlreadyRunning();

}  // namespace platform
