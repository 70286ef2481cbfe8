// The window's size and place kept between runs: what window.txt may hold, when a kept
// position still lies where a player can reach the window, and the file's round trip.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/FullDisk.h"
#include "platform/sdl/WindowPlace.h"

namespace {

using platform::WindowPlace;

/// A place as window.txt holds it, or "none": two places are equal when their texts are.
std::string text(const std::optional<WindowPlace>& place) {
    return place ? platform::formatWindowPlace(*place) : "none";
}

TEST(WindowPlaceTest, ReadsTheSizeAndKeepsThePositionOnlyWhenWhole) {
    struct Case {
        const char* text;
        std::optional<WindowPlace> expected;
    };
    const Case cases[] = {
        {"width 540\nheight 960\nx 312\ny 40\n", WindowPlace{540, 960, SDL_Point{312, 40}}},
        // A second screen to the left or above has negative points.
        {"width 600\nheight 800\nx -1500\ny -20\n", WindowPlace{600, 800, SDL_Point{-1500, -20}}},
        {"y 40\nx 312\nheight 960\nwidth 540", WindowPlace{540, 960, SDL_Point{312, 40}}},
        {"width 540\nheight 960\nx 312\n", WindowPlace{540, 960, std::nullopt}},
        {"width 540\nheight 960\nx 312\ny forty\n", WindowPlace{540, 960, std::nullopt}},
        {"width 540\nheight 960\nscale 2\n", WindowPlace{540, 960, std::nullopt}},
        {"width 16\nheight 16384\n", WindowPlace{16, 16384, std::nullopt}},
        {"width 15\nheight 960\n", std::nullopt},
        {"width 540\nheight 16385\n", std::nullopt},
        {"width 540\n", std::nullopt},
        {"width 540px\nheight 960\n", std::nullopt},
        {"width 540 960\nheight 960\n", std::nullopt},
        {"width 99999999999999\nheight 960\n", std::nullopt},
        {"", std::nullopt},
        {"\x01\x02garbage", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text(platform::parseWindowPlace(c.text)), text(c.expected));
    }
}

TEST(WindowPlaceTest, AKeptPlacePartlyOffItsDisplayIsMovedBackOnAndAGoneOneForgotten) {
    // A laptop screen with a larger one to its right, both without their panels.
    const std::vector<SDL_Rect> displays = {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
    struct Case {
        const char* what;
        SDL_Rect window;
        std::optional<SDL_Point> expected;
    };
    const Case cases[] = {
        {"wholly on the laptop: stays", {100, 40, 540, 600}, SDL_Point{100, 40}},
        {"wholly on the big screen: stays", {2000, 300, 540, 700}, SDL_Point{2000, 300}},
        {"kept for a narrower window, now 1280 wide", {400, 40, 1280, 720}, SDL_Point{86, 40}},
        {"past the laptop's foot", {100, 500, 540, 600}, SDL_Point{100, 168}},
        {"past the left edge", {-476, 40, 540, 600}, SDL_Point{0, 40}},
        {"the title bar above the top", {100, -30, 540, 600}, SDL_Point{100, 0}},
        {"mostly on the big screen: onto it", {1200, 40, 540, 600}, SDL_Point{1366, 40}},
        {"mostly on the laptop: onto it", {1000, 40, 540, 600}, SDL_Point{826, 40}},
        {"past the big screen's right end", {3223, 40, 540, 600}, SDL_Point{2746, 40}},
        {"taller than the laptop: its top on it", {100, 40, 540, 960}, SDL_Point{100, 0}},
        {"below the laptop, left of the big screen", {100, 900, 540, 600}, std::nullopt},
        {"the screen it was on is gone", {5000, 5000, 540, 600}, std::nullopt},
        {"one point short of the laptop", {-540, 40, 540, 600}, std::nullopt},
        // Far out along an int: the window's far end must not wrap round onto a screen.
        {"near INT_MAX", {INT_MAX - 100, 40, 540, 600}, std::nullopt},
        {"at INT_MAX, as large as an int", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, std::nullopt},
        {"near INT_MIN", {INT_MIN + 10, 40, 540, 600}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SDL_Point> at = platform::placeOnDisplays(c.window, displays);
        ASSERT_EQ(at.has_value(), c.expected.has_value());
        if (at) {
            EXPECT_EQ(at->x, c.expected->x);
            EXPECT_EQ(at->y, c.expected->y);
        }
    }
    EXPECT_FALSE(platform::placeOnDisplays({0, 0, 540, 960}, {}).has_value());
}

TEST(WindowPlaceTest, WhatIsWrittenReadsBackAndReplacesTheOldFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        std::string("gostop-window-").append(std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "window.txt";

    EXPECT_FALSE(platform::readWindowPlace(file).has_value());  // none yet
    std::string error;
    const WindowPlace first{720, 1280, SDL_Point{-300, 25}};
    ASSERT_TRUE(platform::writeWindowPlace(file, first, error)) << error;
    EXPECT_EQ(text(platform::readWindowPlace(file)), text(first));

    const WindowPlace sizeOnly{540, 960, std::nullopt};
    ASSERT_TRUE(platform::writeWindowPlace(file, sizeOnly, error)) << error;
    EXPECT_EQ(text(platform::readWindowPlace(file)), text(sizeOnly));
    EXPECT_FALSE(std::filesystem::exists(dir / "window.txt.partial"));

    // A folder where the file should be: the write fails with the reason.
    const std::filesystem::path blocked = dir / "blocked";
    std::filesystem::create_directories(blocked / "x");
    EXPECT_FALSE(platform::writeWindowPlace(blocked, first, error));
    EXPECT_NE(error.find("blocked"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

/// A folder of its own for one test, removed afterwards.
class WindowFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              std::string("gostop-window-file-").append(std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "window.txt";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
    std::filesystem::path file;
};

TEST_F(WindowFileTest, WhatIsNoFileOfTheGamesIsNotReadAndHoldsNothingUp) {
    // A pipe would hold the start forever, a device would be read without end.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(platform::readWindowPlace(file).has_value());
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_FALSE(platform::readWindowPlace(file).has_value());
    std::filesystem::remove(file);

    // A good place followed by more than such a file ever holds.
    std::ofstream(file) << "width 540\nheight 960\n" << std::string(1 << 20, '\n');
    EXPECT_FALSE(platform::readWindowPlace(file).has_value());
}

TEST_F(WindowFileTest, AWriteGoesToNoOtherFileAndLeavesNothingBehind) {
    // A link at the old fixed name of the half-written file, and one at the file's own
    // name: neither target is written.
    const std::filesystem::path outside = dir / "outside";
    std::ofstream(outside) << "keep me";
    std::filesystem::create_symlink(outside, dir / "window.txt.partial");
    std::filesystem::create_symlink(outside, file);

    std::string error;
    const WindowPlace place{720, 1280, SDL_Point{10, 20}};
    ASSERT_TRUE(platform::writeWindowPlace(file, place, error)) << error;
    EXPECT_EQ(contents(outside), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the link is replaced, not followed";
    EXPECT_EQ(text(platform::readWindowPlace(file)), text(place));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "window.txt.partial"))
        << "what an older run left half written is removed";
    EXPECT_EQ(contents(outside), "keep me");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_TRUE(entry.path() == file || entry.path() == outside) << entry.path();
}

TEST_F(WindowFileTest, AWriteThatFailsKeepsTheOldPlace) {
    std::string error;
    const WindowPlace kept{600, 900, SDL_Point{5, 6}};
    ASSERT_TRUE(platform::writeWindowPlace(file, kept, error)) << error;
    const std::string before = contents(file);

    // A disk that takes no more bytes: the write fails, the file is as it was.
    bool written = true;
    {
        const FullDisk full;
        written = platform::writeWindowPlace(file, WindowPlace{1080, 1920, SDL_Point{1, 2}}, error);
    }

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents(file), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path(), file) << "no temporary file is left";
}

}  // namespace
