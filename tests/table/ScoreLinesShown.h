// The score lines a popup shows, read back from its slots as a player reads them: down
// the left column, then down the right, each as "label points". A line alone spans the
// box: its points stand in the right column.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"

inline std::vector<std::string> scoreLinesShown(const engine::GameObject& popup) {
    std::vector<const engine::GameObject*> labels, points;
    for (int i = 0;; ++i) {
        const engine::GameObject* label =
            popup.findChild(std::string("textScoreLine").append(std::to_string(i)));
        const engine::GameObject* pts =
            popup.findChild(std::string("textScorePoints").append(std::to_string(i)));
        if (label == nullptr || pts == nullptr)
            break;
        labels.push_back(label);
        points.push_back(pts);
    }
    const std::size_t rows = labels.size() / 2;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]->text().empty())
            continue;
        std::string p = points[i]->text();
        if (p.empty() && i < rows && labels[i + rows]->text().empty())
            p = points[i + rows]->text();
        lines.push_back(labels[i]->text() + " " + p);
    }
    return lines;
}
