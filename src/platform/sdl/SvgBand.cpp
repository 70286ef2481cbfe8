#include "platform/sdl/SvgBand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/DecimalText.h"

namespace platform {
namespace {

/// Where an attribute's value sits in the document.
struct AttributeValue {
    std::size_t begin = 0;  // first character of the value
    std::size_t end = 0;    // the closing quote
};

/// The root start tag, from "<svg" to its '>'.
std::optional<std::pair<std::size_t, std::size_t>> rootTag(std::string_view svg) {
    std::size_t open = svg.find("<svg");
    while (open != std::string_view::npos) {
        const char after = open + 4 < svg.size() ? svg[open + 4] : '\0';
        if (after == ' ' || after == '\t' || after == '\n' || after == '\r' || after == '>')
            break;
        open = svg.find("<svg", open + 4);
    }
    if (open == std::string_view::npos)
        return std::nullopt;
    char quote = '\0';
    for (std::size_t i = open; i < svg.size(); ++i) {
        const char c = svg[i];
        if (quote != '\0') {
            if (c == quote)
                quote = '\0';
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return std::pair{open, i};
        }
    }
    return std::nullopt;
}

/// The value of `name` in the tag [from, to): exactly that attribute, not one ending
/// in it ("height" is not "stroke-height").
std::optional<AttributeValue> attribute(std::string_view svg, std::size_t from, std::size_t to,
                                        std::string_view name) {
    std::size_t at = from;
    while ((at = svg.find(name, at)) != std::string_view::npos && at < to) {
        const char before = svg[at - 1];
        std::size_t i = at + name.size();
        at = i;
        if (before != ' ' && before != '\t' && before != '\n' && before != '\r')
            continue;
        while (i < to && (svg[i] == ' ' || svg[i] == '\t'))
            ++i;
        if (i >= to || svg[i] != '=')
            continue;
        ++i;
        while (i < to && (svg[i] == ' ' || svg[i] == '\t'))
            ++i;
        if (i >= to || (svg[i] != '"' && svg[i] != '\''))
            return std::nullopt;
        const std::size_t close = svg.find(svg[i], i + 1);
        if (close == std::string_view::npos || close > to)
            return std::nullopt;
        return AttributeValue{i + 1, close};
    }
    return std::nullopt;
}

/// Numbers separated by spaces or commas, all of the text.
std::optional<std::vector<double>> numbers(std::string_view text) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n') {
            ++i;
            continue;
        }
        double v = 0;
        auto [ptr, ec] = engine::fromChars(text.data() + i, text.data() + text.size(), v);
        if (ec != std::errc() || !std::isfinite(v))
            return std::nullopt;
        out.push_back(v);
        i = static_cast<std::size_t>(ptr - text.data());
    }
    return out;
}

/// A length in user units: a number, or a number of pixels.
std::optional<double> length(std::string_view text) {
    if (text.ends_with("px"))
        text.remove_suffix(2);
    auto n = numbers(text);
    if (!n || n->size() != 1 || (*n)[0] <= 0)
        return std::nullopt;
    return (*n)[0];
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

}  // namespace

std::optional<SvgSize> svgSize(std::string_view svg) {
    auto tag = rootTag(svg);
    if (!tag)
        return std::nullopt;
    auto w = attribute(svg, tag->first, tag->second, "width");
    auto h = attribute(svg, tag->first, tag->second, "height");
    if (!w || !h)
        return std::nullopt;
    auto width = length(svg.substr(w->begin, w->end - w->begin));
    auto height = length(svg.substr(h->begin, h->end - h->begin));
    if (!width || !height)
        return std::nullopt;
    return SvgSize{*width, *height};
}

std::optional<std::string> svgView(std::string_view svg, double x, double y, double width,
                                   double height) {
    auto size = svgSize(svg);
    auto tag = rootTag(svg);
    if (!size || !tag || !(width > 0) || !(height > 0) || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    if (attribute(svg, tag->first, tag->second, "preserveAspectRatio"))
        return std::nullopt;
    const auto vb = attribute(svg, tag->first, tag->second, "viewBox");
    if (vb) {
        // The rectangle is in view box units; a view box stretched against the root's
        // size would draw the cut rectangle stretched too.
        auto v = numbers(svg.substr(vb->begin, vb->end - vb->begin));
        if (!v || v->size() != 4 || (*v)[2] <= 0 || (*v)[3] <= 0)
            return std::nullopt;
        if (std::abs((*v)[2] / (*v)[3] - size->width / size->height) > 1e-6 * ((*v)[2] / (*v)[3]))
            return std::nullopt;
    }
    // The three attributes are replaced from the last to the first, so that the places
    // of the earlier ones hold.
    struct Change {
        std::size_t begin;
        std::size_t end;
        std::string text;
    };
    std::vector<Change> changes;
    const auto w = attribute(svg, tag->first, tag->second, "width");
    const auto h = attribute(svg, tag->first, tag->second, "height");
    changes.push_back({w->begin, w->end, number(width)});
    changes.push_back({h->begin, h->end, number(height)});
    const std::string viewBox =
        number(x) + " " + number(y) + " " + number(width) + " " + number(height);
    if (vb)
        changes.push_back({vb->begin, vb->end, viewBox});
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.begin > b.begin; });
    std::string out(svg);
    for (const Change& c : changes)
        out.replace(c.begin, c.end - c.begin, c.text);
    if (!vb)
        out.insert(tag->first + 4, " viewBox=\"" + viewBox + "\"");
    return out;
}

std::optional<std::string> svgBand(std::string_view svg, double pixelsPerUnit, int y0, int y1) {
    auto size = svgSize(svg);
    auto tag = rootTag(svg);
    if (!size || !tag || pixelsPerUnit <= 0 || y0 < 0 || y1 <= y0)
        return std::nullopt;
    if (attribute(svg, tag->first, tag->second, "preserveAspectRatio"))
        return std::nullopt;
    const auto h = attribute(svg, tag->first, tag->second, "height");
    const auto vb = attribute(svg, tag->first, tag->second, "viewBox");

    // The viewBox maps onto width x height; without one the units are the same.
    double vx = 0;
    double vy = 0;
    double vw = size->width;
    double vh = size->height;
    if (vb) {
        auto v = numbers(svg.substr(vb->begin, vb->end - vb->begin));
        if (!v || v->size() != 4 || (*v)[2] <= 0 || (*v)[3] <= 0)
            return std::nullopt;
        vx = (*v)[0];
        vy = (*v)[1];
        vw = (*v)[2];
        vh = (*v)[3];
        // A stretched viewBox would be centred, not scaled: not cut.
        if (std::abs(vw / vh - size->width / size->height) > 1e-6 * (vw / vh))
            return std::nullopt;
    }
    const double unitsPerRow = 1 / pixelsPerUnit;  // of width and height
    const double viewPerUnit = vh / size->height;
    const double bandHeight = (y1 - y0) * unitsPerRow;
    const std::string viewBox = number(vx) + " " + number(vy + y0 * unitsPerRow * viewPerUnit) +
                                " " + number(vw) + " " + number(bandHeight * viewPerUnit);

    // Replace the later attribute first, so that the earlier one's place holds.
    std::string out(svg);
    const std::string heightText = number(bandHeight);
    if (vb && vb->begin > h->begin) {
        out.replace(vb->begin, vb->end - vb->begin, viewBox);
        out.replace(h->begin, h->end - h->begin, heightText);
    } else if (vb) {
        out.replace(h->begin, h->end - h->begin, heightText);
        out.replace(vb->begin, vb->end - vb->begin, viewBox);
    } else {
        out.replace(h->begin, h->end - h->begin, heightText);
        out.insert(tag->first + 4, " viewBox=\"" + viewBox + "\"");
    }
    return out;
}

}  // namespace platform
