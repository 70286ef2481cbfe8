// The points that made a score, written into a popup's score-line slots: pairs of texts
// named "textScoreLine0", "textScorePoints0", ... laid out in the popup as two columns of
// rows, the label left-aligned and its points right-aligned.
#pragma once

#include <vector>

#include "scoring/ScoreLines.h"

namespace engine {
class GameObject;
}

/// Writes `lines` into `popup`'s slots, the first half in the left column and the rest in
/// the right, the rows used centred in the box. The slots left over are emptied. Returns
/// how many lines found a slot.
int showScoreLines(engine::GameObject& popup, const std::vector<ScoreLine>& lines);
