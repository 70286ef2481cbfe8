// The headless recorders: what their readers see, and a size that does not grow with the
// length of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessServices.h"

namespace {

TEST(HeadlessRecorders, ALongRunKeepsTheLastClipsInOrderAndCountsThemAll) {
    engine::RecordingAudio audio;
    audio.playOneShot("first");
    audio.playOneShot("second");
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"first", "second"}));

    // A simulation plays dozens of clips a hand for thousands of hands.
    constexpr int Clips = 100000;
    for (int i = 0; i < Clips; ++i)
        audio.playOneShot("clip-" + std::to_string(i));
    const std::vector<std::string> kept = audio.played();
    ASSERT_EQ(kept.size(), engine::RecentRecord<std::string>::capacity());
    EXPECT_EQ(kept.front(), "clip-" + std::to_string(Clips - static_cast<int>(kept.size())));
    EXPECT_EQ(kept.back(), "clip-" + std::to_string(Clips - 1));
    EXPECT_EQ(audio.playedCount(), Clips + 2u);

    engine::RecordingNative native;
    for (int i = 0; i < Clips; ++i)
        native.call("showDilog", {std::to_string(i)});
    ASSERT_EQ(native.calls().size(), engine::RecentRecord<std::string>::capacity());
    EXPECT_EQ(native.calls().back().args, (std::vector<std::string>{std::to_string(Clips - 1)}));
}

}  // namespace
