// The score lines a popup shows, read back from its slots as a player reads them: down
// the left column, then down the right, each as "label points".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"

inline std::vector<std::string> scoreLinesShown(const engine::GameObject& popup) {
    std::vector<std::string> lines;
    for (int i = 0;; ++i) {
        const engine::GameObject* label =
            popup.findChild(std::string("textScoreLine").append(std::to_string(i)));
        const engine::GameObject* points =
            popup.findChild(std::string("textScorePoints").append(std::to_string(i)));
        if (label == nullptr || points == nullptr)
            return lines;
        if (!label->text().empty()) {
            lines.push_back(label->text() + " " + points->text());
        } else {
            EXPECT_EQ(points->text(), "") << "points without a label in slot " << i;
        }
    }
}
