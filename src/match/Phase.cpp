/*
 * Maps a phase kind to a string literal spelled like its enumerator, so callers own nothing and
 * need not free it.
 */
#include "match/Phase.h"

const char* phaseName(PhaseKind kind) {
    switch (kind) {
        case PhaseKind::Deal:
            return "Deal";
        case PhaseKind::FourOfAMonth:
            return "FourOfAMonth";
        case PhaseKind::PlayCard:
            return "PlayCard";
        case PhaseKind::FloorChoice:
            return "FloorChoice";
        case PhaseKind::SeptemberAnimal:
            return "SeptemberAnimal";
        case PhaseKind::GoStop:
            return "GoStop";
        case PhaseKind::Over:
            return "Over";
    }
    // Reached only when kind holds no listed enumerator, such as a cast integer; the result is
    // still printable.
    return "?";
}
