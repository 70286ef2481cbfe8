// The desktop's answers to the gallery's native calls: the shown picture saved as a PNG
// in the pictures folder, set as the wallpaper where the desktop has a standard way, and
// every outcome told in a toast. The wallpaper's programs go to a runner that records.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/DesktopNativeSide.h"
#include "bridge/GalleryPictures.h"
#include "bridge/Toast.h"
#include "engine/FullDisk.h"
#include "engine/HeadlessWorld.h"

namespace {

/// Finds the programs it is told of and records what it is asked to start; each ends
/// with the status given for its setting ("picture-uri", ...), 0 when none is.
class RecordingRunner final : public ProgramRunner {
  public:
    // Answers from the installed flag alone and never looks at the disk. A program counts as
    // present even where the test machine lacks it, and the path is always /usr/bin plus the bare
    // name, so the argument lists the tests compare do not depend on the machine's PATH.
    [[nodiscard]] std::optional<std::filesystem::path> find(
        const std::string& program) const override {
        if (!installed)
            return std::nullopt;
        return std::filesystem::path("/usr/bin") / program;
    }
    std::optional<Handle> start(const std::vector<std::string>& argv) override {
        started.push_back(argv);
        // The handle is the index of the argument list just stored, which is how exitStatus finds
        // its way back to it. Clearing started therefore makes older handles useless: at() would
        // throw for one still being asked about, so tests let a job end before they clear.
        return static_cast<Handle>(started.size() - 1);
    }
    std::optional<int> exitStatus(Handle handle) override {
        const auto& argv = started.at(static_cast<std::size_t>(handle));
        // The setting's name is the fourth argument. For {"/usr/bin/gsettings", "set",
        // "org.gnome.desktop.background", "picture-uri-dark", uri}, argv[3] is "picture-uri-dark",
        // and its entry in statusOf decides the result. A shorter list has no setting and ends
        // with 0. The answer is there on the first question, so no program is ever seen as still
        // running.
        const auto it = argv.size() > 3 ? statusOf.find(argv[3]) : statusOf.end();
        return it != statusOf.end() ? it->second : 0;
    }

    bool installed = true;
    std::map<std::string, int> statusOf;
    std::vector<std::vector<std::string>> started;
};

/// Draws nothing and fails every time.
class FailingPictureSaver final : public engine::PictureSaver {
  public:
    [[nodiscard]] std::optional<std::string> drawPng(const std::filesystem::path&, int, int,
                                                     std::string& error) override {
        error = "out of memory";
        return std::nullopt;
    }
};

/// A browser's downloads: records what it is offered, and refuses when told to.
class RecordingDownloads final : public engine::FileOffer {
  public:
    struct Offer {
        std::string name, mimeType, bytes;
    };
    [[nodiscard]] bool offer(const std::string& name, const std::string& mimeType,
                             const std::string& bytes, std::string& error) override {
        // A refused offer fills in error and is not recorded, so offered holds only the downloads
        // that were taken.
        if (refuse) {
            error = "the browser refused";
            return false;
        }
        offered.push_back({name, mimeType, bytes});
        return true;
    }

    bool refuse = false;
    std::vector<Offer> offered;
};

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, so a picture
// that was never written shows up as a failed comparison and not as an exception.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
  public:
    // Copies the old value into a string before changing anything, because the pointer from getenv
    // may no longer be valid after setenv. A value of nullopt removes the variable, which is not
    // the same as setting it to empty text. Nested instances for one name must end in reverse
    // order, as locals do, so that each puts back what the one around it had set.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    // A variable that did not exist before leaves old_ empty, so it is unset again and not left
    // behind as an empty one.
    ~ScopedEnv() { set(old_); }
    // A copy would restore the variable a second time, at the end of its own life, and could undo
    // a value set in between.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

/// The pictures folder of this test process: the pictures are really written.
std::filesystem::path picturesDir() {
    // The process id in the name keeps two test programs running side by side from deleting each
    // other's pictures in TearDown.
    return std::filesystem::temp_directory_path() /
           std::string("gostop-pictures-").append(std::to_string(::getpid()));
}

// Joins a headless world to the real DesktopNativeSide, with RecordingRunner in place of real
// programs. Tests go in through desktop.call, let the job finish with settle(), then look at the
// files in folder, the toast, the log and the runner's record. The environment is fixed while the
// members are built, before SetUp runs, and a test that needs other values puts its own ScopedEnv
// on top.
class GalleryPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = picturesDir();
        // The size is in world units. The tests expect it as 800x1200 pixels, which is 200 pixels
        // a unit: 4 * 200 by 6 * 200.
        manifest.add("stage_picture", {"/art/stage.svg", {4.0f, 6.0f}});
        hw.world().setManifest(&manifest);
        hw.world().services().native = &desktop;
        desktop.setProgramRunner(&runner);
        for (int page = 1; page <= 4; ++page) {
            auto& o = hw.world().createObject("Gallery_" + std::to_string(page));
            o.setSprite("stage_picture");
            // Of the four pages only page 2 is drawn, which makes it the shown one. That is why
            // movePhoto, which is given no page, must write gostop-stage-2.png.
            o.setRendererEnabled(page == 2);
        }
    }

    // A test that never wrote a picture has no folder; remove_all takes a missing path without an
    // error.
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// Lets the wallpaper's programs end and the job say so.
    void settle() { hw.runFor(0.5); }
    std::string toast() { return Toast::showingText(hw.world()); }

    // Declared before the world: a wallpaper job may still hold the runner as it goes.
    RecordingRunner runner;
    std::filesystem::path folder;
    ScopedEnv pictures{"XDG_PICTURES_DIR", picturesDir().string()};
    // Unset so that the desktop the tests happen to run under cannot choose the wallpaper
    // commands. Tests that need a desktop name it themselves.
    ScopedEnv desktopName{"XDG_CURRENT_DESKTOP", std::nullopt};
    engine::ArtManifest manifest;
    engine::HeadlessWorld hw;
    DesktopNativeSide desktop;
};

// The two calls pick their page differently: movePhoto takes the page whose renderer is on, here
// 2, while setWallpaper goes by its argument and so saves page 3 although that page is hidden.
TEST_F(GalleryPictureTest, SavingTakesTheShownPageAndTheWallpaperItsOwn) {
    desktop.call("movePhoto", {});
    desktop.call("setWallpaper", {"3"});
    const auto& saves = hw.platform().pictures.saves();
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].svg, "/art/stage.svg");
    EXPECT_EQ(saves[0].width, 800);
    EXPECT_EQ(saves[0].height, 1200);
    // The headless saver gives back a line of text in place of PNG bytes, naming the source and
    // the pixel size. Comparing the file with it shows that the drawn bytes reached the disk
    // unchanged.
    EXPECT_EQ(contents(folder / "gostop-stage-2.png"), "picture /art/stage.svg 800x1200");
    EXPECT_EQ(contents(folder / "gostop-stage-3.png"), "picture /art/stage.svg 800x1200");
    EXPECT_NE(hw.logLines().back().find("gostop-stage-3.png"), std::string::npos)
        << "it says where";
}

TEST_F(GalleryPictureTest, OnlyTheFourPagesCanBeAskedFor) {
    // 0 and 5 lie just outside the range 1 to 4. "12" and "2 " begin with a valid digit, so a
    // reader that stops after the first character would let them through, and "../x" must not find
    // its way into a file name.
    for (const char* page : {"0", "5", "12", "../x", "", "2 "})
        desktop.call("setWallpaper", {page});
    // A call with no argument must be turned away before the argument is read.
    desktop.call("setWallpaper", {});
    EXPECT_TRUE(hw.platform().pictures.saves().empty());
    EXPECT_TRUE(runner.started.empty());
}

TEST_F(GalleryPictureTest, ASavedPictureIsToldOnTheScreenForAWhile) {
    desktop.call("movePhoto", {});
    const std::string file = (folder / "gostop-stage-2.png").string();
    EXPECT_EQ(toast(), "그림을 저장했어요\n" + file);
    // Stops 0.2 seconds short of the toast's time; the 0.4 seconds that follow end 0.2 seconds
    // past it. The margins keep the check clear of the exact frame in which the toast goes.
    hw.runFor(Toast::ShowFor - 0.2);
    EXPECT_NE(Toast::showing(hw.world()), nullptr);
    hw.runFor(0.4);
    EXPECT_EQ(Toast::showing(hw.world()), nullptr) << "gone after its time";

    // Two in a row: the newer one takes the place of the older.
    desktop.call("movePhoto", {});
    desktop.call("movePhoto", {});
    // Counted straight after the two calls, with no frame in between, so the older toast must
    // already be out of the world's list when the newer one is made.
    int toasts = 0;
    for (const engine::GameObject* o : hw.world().objects())
        toasts += o->name() == Toast::ObjectName ? 1 : 0;
    EXPECT_EQ(toasts, 1);
}

TEST_F(GalleryPictureTest, TheWallpaperGoesThroughTheDesktopsOwnSettings) {
    // Lies over the fixture's own setting for this test, to give the folder a name with a blank in
    // it. The blank must arrive as %20 in the URI, because the setting takes a URI and not a plain
    // path.
    const ScopedEnv spaced{"XDG_PICTURES_DIR",
                           (std::filesystem::temp_directory_path() / "gostop pictures").string()};
    const std::string uri =
        "file://" + (std::filesystem::temp_directory_path() / "gostop%20pictures").string() +
        "/gostop-stage-3.png";
    using Argv = std::vector<std::string>;
    const Argv gnomeLight = {"/usr/bin/gsettings", "set", "org.gnome.desktop.background",
                             "picture-uri", uri};
    const Argv gnomeDark = {"/usr/bin/gsettings", "set", "org.gnome.desktop.background",
                            "picture-uri-dark", uri};
    const Argv cinnamon = {"/usr/bin/gsettings", "set", "org.cinnamon.desktop.background",
                           "picture-uri", uri};
    struct Case {
        const char* desktop;
        std::vector<Argv> commands;
    };
    // The variable may hold several names parted by colons, and one known name is enough:
    // "Budgie:GNOME" gets the GNOME commands through its second part. Cinnamon has a schema of its
    // own and a single command. KDE has none here, so the picture is saved and the player is asked
    // to set it by hand.
    const Case cases[] = {
        {"ubuntu:GNOME", {gnomeLight, gnomeDark}},
        {"Unity", {gnomeLight, gnomeDark}},
        {"Budgie:GNOME", {gnomeLight, gnomeDark}},
        {"X-Cinnamon", {cinnamon}},
        {"KDE", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        const ScopedEnv named{"XDG_CURRENT_DESKTOP", std::string(c.desktop)};
        runner.started.clear();
        desktop.call("setWallpaper", {"3"});
        // Must come before the toast is read, and before the next round clears the record that the
        // job's handles point into.
        settle();
        // The order counts as well: the light picture is set before the dark one.
        EXPECT_EQ(runner.started, c.commands);
        const std::string told = toast();
        // The first text asks the player to change the wallpaper by hand, the second says that it
        // was changed. In both cases the toast must also name the saved file.
        const char* expected = c.commands.empty() ? "직접 바꿔 주세요" : "배경화면을 바꿨어요";
        EXPECT_NE(told.find(expected), std::string::npos) << told;
        EXPECT_NE(told.find("gostop-stage-3.png"), std::string::npos) << "says where: " << told;
    }
}

TEST_F(GalleryPictureTest, AWallpaperThatCannotBeSetSaysWhereThePictureIs) {
    const ScopedEnv named{"XDG_CURRENT_DESKTOP", std::string("GNOME")};
    struct Case {
        const char* what;
        bool installed;
        std::map<std::string, int> statusOf;
        bool changed;
        std::size_t started;
    };
    // Only the result of "picture-uri" decides success. If it ends with 1, the dark setting is
    // still tried, so two programs are started, but no change is claimed. If only
    // "picture-uri-dark" ends with 1, the wallpaper did change and the toast says so. With no
    // gsettings nothing is started at all.
    const Case cases[] = {
        {"no gsettings on PATH", false, {}, false, 0},
        {"the setting is refused", true, {{"picture-uri", 1}}, false, 2},
        {"an older desktop without a dark picture", true, {{"picture-uri-dark", 1}}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One runner serves all the cases, so its answers and its record are set anew each time.
        runner.installed = c.installed;
        runner.statusOf = c.statusOf;
        runner.started.clear();
        desktop.call("setWallpaper", {"1"});
        settle();
        EXPECT_EQ(runner.started.size(), c.started);
        const std::string told = toast();
        EXPECT_EQ(told.find("배경화면을 바꿨어요") != std::string::npos, c.changed) << told;
        EXPECT_NE(told.find((folder / "gostop-stage-1.png").string()), std::string::npos) << told;
    }
}

TEST_F(GalleryPictureTest, APictureThatCannotBeSavedIsToldAndNothingElseHappens) {
    FailingPictureSaver failing;
    const std::filesystem::path blocker = std::filesystem::temp_directory_path() / "gostop-file";
    // A plain file where a folder is needed: "Pictures" below it cannot be created, whatever
    // rights the user has.
    std::ofstream(blocker) << "not a folder";
    struct Case {
        const char* what;
        engine::PictureSaver* saver;
        std::optional<std::string> folder;
        const char* toast;
    };
    // Three stages at which saving can fail, each with its own message: drawing the picture,
    // making the folder, and a run with no picture saver, given as a null pointer. A case without
    // a folder keeps the fixture's.
    const Case cases[] = {
        {"the picture cannot be drawn", &failing, std::nullopt, "그림을 저장하지 못했어요"},
        {"the folder cannot be made", &hw.platform().pictures, (blocker / "Pictures").string(),
         "사진 폴더를 만들 수 없어요"},
        {"the run draws no pictures", nullptr, std::nullopt, "여기서는 그림을 저장할 수 없어요"},
    };
    // GNOME would normally start gsettings, so an empty record at the end really comes from the
    // missing picture and not from an unknown desktop.
    const ScopedEnv named{"XDG_CURRENT_DESKTOP", std::string("GNOME")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ScopedEnv cannot be copied or moved, so it is built in place, and only when the case
        // names a folder. It ends with the loop's round, which restores the variable before the
        // next case.
        std::optional<ScopedEnv> elsewhere;
        if (c.folder)
            elsewhere.emplace("XDG_PICTURES_DIR", c.folder);
        hw.world().services().pictures = c.saver;
        const std::size_t logged = hw.logLines().size();
        desktop.call("movePhoto", {});
        desktop.call("setWallpaper", {"2"});
        settle();
        EXPECT_NE(toast().find(c.toast), std::string::npos) << toast();
        EXPECT_GT(hw.logLines().size(), logged) << "and a line in the log";
        EXPECT_TRUE(runner.started.empty()) << "no wallpaper without a picture";
    }
    // Lies beside the fixture's folder and not in it, so TearDown would not remove it.
    std::filesystem::remove(blocker);
}

// A web page has no pictures folder and no wallpaper: the shown picture is the player's
// download, and the wallpaper button says plainly that the page cannot, never that it did.
TEST_F(GalleryPictureTest, InABrowserThePictureIsADownloadAndTheWallpaperIsThePlayers) {
    // Once the world has a downloads service, the picture goes there and no file is written. The
    // desktop is still named GNOME, to show that the service also rules out the wallpaper
    // commands.
    RecordingDownloads downloads;
    hw.world().services().downloads = &downloads;
    const ScopedEnv named{"XDG_CURRENT_DESKTOP", std::string("GNOME")};

    desktop.call("movePhoto", {});
    ASSERT_EQ(downloads.offered.size(), 1u);
    EXPECT_EQ(downloads.offered[0].name, "gostop-stage-2.png");
    EXPECT_EQ(downloads.offered[0].mimeType, "image/png");
    EXPECT_EQ(downloads.offered[0].bytes, "picture /art/stage.svg 800x1200");
    EXPECT_EQ(toast(), "그림을 내려받았어요\ngostop-stage-2.png");
    EXPECT_FALSE(std::filesystem::exists(folder)) << "no file in a folder nobody sees";

    desktop.call("setWallpaper", {"2"});
    settle();
    EXPECT_EQ(toast(), BrowserWallpaperText);
    EXPECT_TRUE(runner.started.empty());
    // Still one: the wallpaper button gives its text without offering the picture again.
    EXPECT_EQ(downloads.offered.size(), 1u);

    // A download the browser does not start is said to have failed.
    downloads.refuse = true;
    desktop.call("movePhoto", {});
    EXPECT_EQ(toast(), "그림을 내려받지 못했어요");
    // The toast stays general, while the reason given by the service goes to the log.
    EXPECT_NE(hw.logLines().back().find("the browser refused"), std::string::npos);
}

TEST_F(GalleryPictureTest, ThePicturesFolderIsTheOneTheUserNamed) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "gostop-home";
    std::filesystem::create_directories(home / ".config");
    const ScopedEnv homeVar{"HOME", home.string()};
    const ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
    struct Case {
        std::optional<std::string> environment;
        std::optional<std::string> userDirs;  // the file's text; none: no file
        std::filesystem::path expected;
    };
    // Shows the order of choice. The environment wins even when the user's file names another
    // folder. Without it the file's XDG_PICTURES_DIR counts, with comment lines skipped and $HOME
    // filled in. When that key or the whole file is missing, the result is Pictures in the home
    // folder.
    const Case cases[] = {
        {"/srv/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/srv/pics"},
        {std::nullopt, "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home / "Bilder"},
        {std::nullopt, "XDG_PICTURES_DIR=\"/data/사진\"\n", "/data/사진"},
        {std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", home / "Pictures"},
        {std::nullopt, std::nullopt, home / "Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        const ScopedEnv named{"XDG_PICTURES_DIR", c.environment};
        // Otherwise a case without a file would read the one left by the case before it.
        std::filesystem::remove(home / ".config" / "user-dirs.dirs");
        if (c.userDirs)
            std::ofstream(home / ".config" / "user-dirs.dirs") << *c.userDirs;
        EXPECT_EQ(picturesFolder(), c.expected);
    }
    std::filesystem::remove_all(home);
}

TEST_F(GalleryPictureTest, ASavedPictureIsReplacedWholeAndNeverThroughALink) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "gostop-stage-2.png";
    const std::filesystem::path elsewhere = folder / "someone-elses.txt";

    // A link at the picture's name: the file it leads to is left as it is.
    std::filesystem::remove(file);
    std::ofstream(elsewhere) << "not the game's";
    // Writing to the picture's name in the ordinary way would follow this link and overwrite the
    // other file. The save must put a new file at the name itself.
    std::filesystem::create_symlink(elsewhere, file);
    desktop.call("movePhoto", {});
    EXPECT_EQ(contents(elsewhere), "not the game's");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(contents(file), "picture /art/stage.svg 800x1200");

    // A second save on a full disk: the first picture stays whole, and it is said.
    {
        // Lets this process write only 4 bytes of any file, fewer than the 31 the picture takes,
        // so the save breaks off part way. The inner block lifts the limit before the checks.
        const FullDisk full;
        desktop.call("movePhoto", {});
    }
    EXPECT_EQ(contents(file), "picture /art/stage.svg 800x1200");
    EXPECT_NE(toast().find("그림을 저장하지 못했어요"), std::string::npos) << toast();
    // Only the picture and the other file may remain: a failed save has to clear away its
    // unfinished one.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(entry.path() == file || entry.path() == elsewhere)
            << "left behind: " << entry.path();
    std::filesystem::remove_all(folder);
}

TEST_F(GalleryPictureTest, AUserDirsFileThatIsNoFileIsPassedOver) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() /
        std::string("gostop-home-").append(std::to_string(::getpid()));
    // Clears what an earlier, interrupted run with the same process id may have left, since mkfifo
    // fails when the name is taken.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / ".config");
    const ScopedEnv homeVar{"HOME", home.string()};
    const ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
    const ScopedEnv named{"XDG_PICTURES_DIR", std::nullopt};
    const std::filesystem::path userDirs = home / ".config" / "user-dirs.dirs";

    // A pipe would hold 저장 forever; a device would be read without end.
    ASSERT_EQ(::mkfifo(userDirs.c_str(), 0600), 0);
    EXPECT_EQ(picturesFolder(), home / "Pictures");
    std::filesystem::remove(userDirs);
    std::filesystem::create_symlink("/dev/zero", userDirs);
    EXPECT_EQ(picturesFolder(), home / "Pictures");
    // Removes the link, not the device. Left in place, it would send the text written next to
    // /dev/zero.
    std::filesystem::remove(userDirs);
    // Longer than any such file: not read at all.
    std::ofstream(userDirs) << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n" << std::string(1 << 20, '#');
    // The file's first line alone would lead to Bilder. Getting Pictures shows that the file was
    // turned away for its size, a little over 1 MiB, and not read up to some limit.
    EXPECT_EQ(picturesFolder(), home / "Pictures");
    std::filesystem::remove_all(home);
}

}  // namespace
