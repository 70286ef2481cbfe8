// The gallery: one picture for each of the four stages. Every opponent beaten in the
// stage being played uncovers one of the twelve tiles over the picture's frame; a cleared
// stage shows its whole picture, which the player can touch to save it or set it as the
// wallpaper. Pages turn with the next and previous buttons; the back button or the back
// key lead to the main menu.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class Gallery : public engine::Behaviour {
  public:
    static constexpr const char* ObjectName = "Gallery";
    static constexpr int PageCount = 4;
    /// A picture's tiles: 3 columns by 4 rows, one for each opponent of the stage.
    static constexpr int TileCount = 12;
    static constexpr const char* TileTag = "CHARM";
    static constexpr const char* Root = "Group";
    static constexpr const char* FrameObject = "Frame";
    static constexpr const char* LoadingPicture = "Loading";
    static constexpr const char* TouchMessage = "touch_msg";
    static constexpr const char* PageLabel = "Page_Label";
    static constexpr const char* NextButton = "Btn_Next";
    static constexpr const char* PrevButton = "Btn_Prev";
    static constexpr const char* BackButton = "Btn_Back";
    static constexpr const char* SaveButton = "Btn_SavePhoto";
    static constexpr const char* WallpaperButton = "Btn_Wallpaper";
    static constexpr const char* MenuScene = "Scene_MainMenu";

    /// The page to open, 0 to 3; the selection screen's charms set it, and it stays for
    /// the rest of the run.
    static inline int paramPage = 0;
    /// Where the tiles lie, row by row from the top-left.
    static constexpr std::array<engine::Vec3, TileCount> chramPosition = [] {
        constexpr float Xs[] = {-1.23f, -0.03f, 1.17f};
        constexpr float Ys[] = {2.79f, 1.59f, 0.39f, -0.81f};
        std::array<engine::Vec3, TileCount> at{};
        for (int i = 0; i < TileCount; ++i)
            at[static_cast<std::size_t>(i)] = engine::Vec3{Xs[i % 3], Ys[i / 3], -0.7f};
        return at;
    }();

    /// Puts the run-wide page back as a fresh run has it (for tests and tools).
    static void resetRunState();

    /// "Gallery_1" to "Gallery_4" (page 0 to 3).
    [[nodiscard]] static std::string pictureName(int page);
    /// "Gallery_text_1" to "Gallery_text_4".
    [[nodiscard]] static std::string captionName(int page);
    /// The resource of tile `tile` of a page's picture: "G_1_0" to "G_4_11".
    [[nodiscard]] static std::string tileResource(int page, int tile);

    // --- instance state ---
    int nowPage = 0;          ///< the page shown, 0 to 3 (page k shows stage k + 1)
    int currentPlaytime = 0;  ///< the record's stages cleared, read at start
    int currentLevel = 0;     ///< the record's opponents beaten in the stage in play
    int second = 3;           ///< ticks left in this round of the touch message's blink
    int repeatCount = 0;      ///< rounds of the blink shown since the start
    bool bCallBack = false;   ///< the way back has been taken: the back key acts once

    void awake() override;
    void start() override;
    void update() override;

    // --- handlers ---
    void Recv_Next();
    void Recv_Prev();
    void Recv_Back();
    void Recv_Vib();
    /// A touch on the whole picture: a buzz, and the save and wallpaper buttons.
    void Recv_TouchPicture();
    void Save_Gallery();
    void Wallpaper_Gallery();

    /// Lays out one page: its tiles, its frame and whether its picture shows.
    void Check_Lock(int page);
    /// One tick of the touch message's blink.
    void CountDown();

    /// The tiles made for the page shown; none where a tile is not made.
    [[nodiscard]] const std::array<engine::GameObject*, TileCount>& tiles() const {
        return objCharm;
    }

  private:
    void findSceneObjects();
    void readRecord();
    void turnTo(int page);
    void hidePicturesAndCaptions();
    void showPage(int page);
    void destroyTiles();
    void makeTiles(int page);
    void showPictureButtons(bool on);
    void startBlinking();
    void leaveForMenu();

    engine::GameObject* frame = nullptr;
    engine::GameObject* loading = nullptr;
    engine::GameObject* touchMessage = nullptr;
    std::array<engine::GameObject*, PageCount> galleryImages{};
    std::array<engine::GameObject*, PageCount> galleryText{};
    std::array<engine::GameObject*, TileCount> objCharm{};
    engine::TimerId blinkTimer_ = 0;
};
