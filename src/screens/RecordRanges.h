// The save record's fields brought into the ranges the game gives them. A save file may
// hold any value a field can (an old version, a hand-edited file, a damaged one that still
// reads), and the screens index the twelve opponents, the four stages and the items with
// them: each screen that reads the record first brings it into range here.
#pragma once

#include "persistence/DataEntry.h"

/// Brings every field that the game reads into its range, logging each repair: the rung
/// to 0..12 (12: all twelve beaten), the stage, both sides' money, the items and the
/// tally to zero or more, a stake below one to the stake of the rung. Values in range are
/// left as they are, so calling it again changes nothing. Returns whether it changed any.
bool bringRecordIntoRange(DataEntry& record);
