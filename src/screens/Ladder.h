// The ladder of opponents between hands: once the current opponent has gone bankrupt,
// the next one takes the seat (or the next stage begins after the twelfth).
#pragma once

#include "persistence/DataEntry.h"

/// Brings the next opponent when the record's opponent has no money left; a record whose
/// opponent still plays is left as it is. True when it changed the record.
bool bringNextOpponent(DataEntry& record);
