// The art manifest's entries: a whole picture, a part of one, and the entries it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/ArtManifest.h"

namespace {

// Checks manifest entries by writing small JSON files and loading them with the real loader. Each
// test hands load() only the inside of the "sprites" object and gets back the manifest, or nothing
// and a reason in error. The files live in a folder named after the process, removed after each
// test.
class ArtManifestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("gostop-art-manifest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::optional<engine::ArtManifest> load(const std::string& sprites, std::string& error) {
        const std::filesystem::path file = folder / "manifest.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. Each call overwrites the last manifest.
        std::ofstream(file) << R"({"sprites": {)" << sprites << "}}";
        return engine::ArtManifest::load(file, error);
    }

    std::filesystem::path folder;
};

TEST_F(ArtManifestTest, AnEntryMayShowAPartOfItsPicture) {
    std::string error;
    const auto manifest = load(R"("P": {"file": "p.svg", "size": [3.6, 4.8]},
        "T": {"file": "p.svg", "size": [1.21, 1.21], "view": [479, -1, 242, 242.5]})",
                               error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_NE(manifest->find("P"), nullptr);
    // A missing view is valid and stays empty, which means the whole picture.
    EXPECT_FALSE(manifest->find("P")->view);
    const engine::ArtEntry* tile = manifest->find("T");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->file, "p.svg");
    ASSERT_TRUE(tile->view);
    // The four numbers are x, y, width and height. The corner may be negative and sizes may have
    // fractions; only the size has to be above zero.
    EXPECT_EQ(tile->view->x, 479);
    EXPECT_EQ(tile->view->y, -1);
    EXPECT_EQ(tile->view->width, 242);
    EXPECT_EQ(tile->view->height, 242.5);
}

TEST_F(ArtManifestTest, ABadViewIsRefusedNamingItsKey) {
    // Too few numbers, a zero width, a negative height, a number given as text, an object, and
    // null. A null view is an error too and does not count as a missing one.
    for (const char* view :
         {R"("view": [0, 0, 242])", R"("view": [0, 0, 0, 242])", R"("view": [0, 0, 242, -1])",
          R"("view": [0, "0", 242, 242])", R"("view": {"x": 0})", R"("view": null)"}) {
        std::string error;
        const auto manifest =
            load(std::string(R"("T": {"file": "p.svg", "size": [1, 1], )") + view + "}", error);
        EXPECT_FALSE(manifest) << view;
        EXPECT_NE(error.find("bad view for 'T'"), std::string::npos) << view << ": " << error;
    }
}

}  // namespace
