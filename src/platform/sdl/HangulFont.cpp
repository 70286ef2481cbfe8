#include "platform/sdl/HangulFont.h"

#include <memory>

#ifdef __EMSCRIPTEN__

namespace platform {

// A web page has no fonts of the machine to look through: the build packs the Nanum
// faces into the page's files, here.
std::optional<FontFiles> findHangulFont(std::string& problem) {
    const FontFiles packed{"/fonts/NanumSquareRoundR.ttf", "/fonts/NanumSquareRoundB.ttf", true};
    std::error_code error;
    if (!std::filesystem::exists(packed.regular, error)) {
        problem = "the page holds no Hangul font";
        return std::nullopt;
    }
    return packed;
}

}  // namespace platform

#else

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

// Families tried first, in order; fontconfig falls back to any font of lang "ko".
constexpr const char* PreferredFamilies[] = {"NanumSquareRound", "NanumGothic", "NanumBarunGothic"};

// Letters every Korean text of the game uses: "점" and "냥" of scores and money.
constexpr FcChar32 HangulProbe[] = {0xC810, 0xB0E5, 0xAC00};

struct FcDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcLangSet* l) const { FcLangSetDestroy(l); }
};
using ConfigPtr = std::unique_ptr<FcConfig, FcDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter>;
using LangSetPtr = std::unique_ptr<FcLangSet, FcDeleter>;

/// The file of the best Hangul match for that weight; none when the match lacks Hangul
/// (unless `anyFont`, when any scalable font will do).
std::optional<std::filesystem::path> match(FcConfig* config, int weight, bool anyFont = false) {
    PatternPtr pattern(FcPatternCreate());
    LangSetPtr langs(FcLangSetCreate());
    if (!pattern || !langs)
        return std::nullopt;
    for (const char* family : PreferredFamilies)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSetAdd(langs.get(), reinterpret_cast<const FcChar8*>("ko"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs.get());
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr found(FcFontMatch(config, pattern.get(), &result));
    if (!found || result != FcResultMatch)
        return std::nullopt;
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &chars) != FcResultMatch)
        return std::nullopt;
    // fontconfig always answers with some font; it must really have the letters.
    for (FcChar32 c : HangulProbe) {
        if (!anyFont && !FcCharSetHasChar(chars, c))
            return std::nullopt;
    }
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace

std::optional<FontFiles> findHangulFont(std::string& problem) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) {
        problem = "fontconfig could not load its configuration; install fontconfig";
        return std::nullopt;
    }
    auto regular = match(config.get(), FC_WEIGHT_REGULAR);
    if (!regular) {
        problem = "no Hangul font found; install fonts-nanum";
        if (auto other = match(config.get(), FC_WEIGHT_REGULAR, true))
            return FontFiles{*other, *other, false};
        return std::nullopt;
    }
    auto bold = match(config.get(), FC_WEIGHT_BOLD);
    return FontFiles{*regular, bold ? *bold : *regular, true};
}

}  // namespace platform

#endif
