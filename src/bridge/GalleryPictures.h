// The desktop's answers to the gallery's picture calls: the shown picture saved as a PNG
// in the user's pictures folder, and that file set as the desktop's wallpaper where the
// desktop has a standard way to do it. In a web browser the picture is a download, and
// the wallpaper, which a page cannot set, is said to be the player's to set. Each outcome
// is told in a toast on the screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bridge/ProgramRunner.h"
#include "engine/Behaviour.h"

namespace engine {
class World;
}

/// The user's pictures folder: $XDG_PICTURES_DIR, else the PICTURES entry of
/// user-dirs.dirs in the configuration folder, else ~/Pictures.
[[nodiscard]] std::filesystem::path picturesFolder();

/// A path as the person reads it: the home folder written "~".
[[nodiscard]] std::string shownPath(const std::filesystem::path& file);

/// Saves the gallery picture of a page (1 to 4) as a PNG; the file, or none when it
/// could not be saved (said in a toast and the log).
std::optional<std::filesystem::path> saveGalleryPicture(engine::World& world, int page);

/// Offers the gallery picture of a page (1 to 4) as a download, where the run hands its
/// files to the person that way (`Services::downloads`): true when it was offered; every
/// outcome is said in a toast and the log.
bool offerGalleryPicture(engine::World& world, int page);

/// The programs that set `file` as the wallpaper on the desktop named as in
/// $XDG_CURRENT_DESKTOP, with `gsettings` as the program's file; the first one is the
/// one that counts. Empty when the desktop has no standard way.
[[nodiscard]] std::vector<std::vector<std::string>> wallpaperCommands(
    const std::string& desktop, const std::filesystem::path& gsettings,
    const std::filesystem::path& file);

/// Sets a saved picture as the wallpaper when the desktop allows, and says how it went.
void setGalleryWallpaper(engine::World& world, ProgramRunner& runner,
                         const std::filesystem::path& file);

/// Waits, a few times a second, for the wallpaper programs to end, then says how they
/// did. It lives across screens until it is done.
class WallpaperJob : public engine::Behaviour {
  public:
    static constexpr const char* ObjectName = "WallpaperJob";
    /// Longer than this and the job stops waiting and says it did not work.
    static constexpr engine::Seconds GiveUpAfter = 10;

    WallpaperJob(ProgramRunner& runner, std::vector<ProgramRunner::Handle> programs,
                 std::filesystem::path file);
    void start() override;

  private:
    void poll();
    void finish(bool changed);

    ProgramRunner& runner_;
    std::vector<ProgramRunner::Handle> programs_;
    std::vector<bool> ended_;
    bool firstWorked_ = false;
    std::filesystem::path file_;
    engine::Seconds startedAt_ = 0;
    engine::TimerId timer_ = 0;
};
