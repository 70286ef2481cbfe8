// Short makers of the events the rule steps yield, so that a step reads like the rule.
#pragma once

#include "match/RuleEvent.h"

namespace rules {

// The other makers build on this one. Fields they leave alone keep the RuleEvent defaults, so an
// event made without a side reads as the player's.
[[nodiscard]] inline RuleEvent event(RuleEventKind kind, Side side = Side::Player) {
    RuleEvent e;
    e.kind = kind;
    e.side = side;
    return e;
}

[[nodiscard]] inline RuleEvent cardEvent(RuleEventKind kind, Side side, const Card& card) {
    RuleEvent e = event(kind, side);
    e.card = card;
    return e;
}

[[nodiscard]] inline RuleEvent countEvent(RuleEventKind kind, Side side, int count) {
    RuleEvent e = event(kind, side);
    e.count = count;
    return e;
}

[[nodiscard]] inline RuleEvent soundAsked(Sound sound) {
    RuleEvent e = event(RuleEventKind::SoundAsked);
    e.sound = sound;
    return e;
}

// The side stays Player whoever caused the banner, so it does not tell who acted.
[[nodiscard]] inline RuleEvent bannerShown(DrawType banner, int count = 0) {
    RuleEvent e = event(RuleEventKind::BannerShown);
    e.banner = banner;
    e.count = count;
    return e;
}

// Here too the side stays Player; `from` tells the hands apart, as playHandCard passes the side's
// number.
[[nodiscard]] inline RuleEvent laid(const Card& card, FloorCell cell, int from) {
    RuleEvent e = event(RuleEventKind::Laid);
    e.card = card;
    e.cell = cell;
    e.from = from;
    return e;
}

}  // namespace rules
