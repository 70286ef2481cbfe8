/*
 * Reads a JSON text in two passes. The first drives Limits, a handler that builds nothing and only
 * counts depth, keys and values, so a refused document never becomes a tree. The second pass
 * builds the value and runs only when the first found nothing wrong. The two quoting helpers below
 * turn a text or value into a short piece for an error line.
 */
#include "tools/JsonDocument.h"

#include <vector>

namespace tools {
namespace {

// Stored in JsonRead::status, which the save tool returns unchanged as its exit status.
constexpr int Refused = 2;

/// Walks the document as the parser reads it and stops at the first thing it refuses,
/// so that a document a million levels deep or with a million keys costs no more than
/// reading it once.
class Limits final : public nlohmann::json_sax<Json> {
  public:
    // Keeps a reference to the name, so the caller's string must outlive this object.
    explicit Limits(const std::string& what) : what_(what) {}

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    // The parser reports a key only inside an open object, so keys_ is not empty here. A repeated
    // key counts each time: 257 copies of one name are refused although the built object would
    // hold a single entry.
    bool key(string_t&) override {
        if (++keys_.back() <= MaxJsonKeys)
            return true;
        return refuse(what_ + " has an object of more than " + std::to_string(MaxJsonKeys) +
                      " keys");
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // 406 is a number the parser cannot hold, such as 1e400.
        if (e.id == 406)
            return refuse(what_ + " holds a number out of range at byte " +
                          std::to_string(position));
        return refuse(what_ + " is not valid JSON: " + shortMessage(e.what()));
    }

    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    // Scalars, objects and lists count as one value each; keys do not. `[1, {"a": 2}]` counts
    // four: the list, 1, the object and 2.
    bool value() {
        if (++values_ <= MaxJsonValues)
            return true;
        return refuse(what_ + " holds more than " + std::to_string(MaxJsonValues) + " values");
    }
    bool open() {
        if (!value())
            return false;
        // Tested before the push, so 64 levels may be open at once and the 65th is refused.
        if (keys_.size() == MaxJsonDepth)
            return refuse(what_ + " is nested deeper than " + std::to_string(MaxJsonDepth) +
                          " levels");
        // A list gets an entry too, which stays 0. That keeps the size of keys_ equal to the depth
        // and gives close() something to pop for either kind.
        keys_.push_back(0);
        return true;
    }
    bool close() {
        keys_.pop_back();
        return true;
    }
    // Returning false makes the parser stop. The first reason is the one kept.
    bool refuse(std::string why) {
        if (error_.empty())
            error_ = std::move(why);
        return false;
    }
    /// The parser's message quotes the last token it read, which may be the whole of a
    /// long text; the line keeps its start.
    static std::string shortMessage(std::string_view message) {
        constexpr std::size_t Longest = 160;
        std::string line = message.size() <= Longest
                               ? std::string(message)
                               : std::string(message.substr(0, Longest)) + "...";
        // Line breaks and other control bytes become spaces, so the message stays on one line.
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        return line;
    }

    const std::string& what_;
    std::vector<std::size_t> keys_;  // keys of each open object or list so far
    std::size_t values_ = 0;
    std::string error_;
};

}  // namespace

JsonRead parseJsonDocument(const std::string& text, const std::string& what) {
    JsonRead read;
    Limits limits(what);
    // Empty text is refused here as well, since it is a syntax error to the parser.
    if (!Json::sax_parse(text, &limits) || !limits.error().empty()) {
        read.status = Refused;
        read.error = limits.error().empty() ? what + " is not valid JSON" : limits.error();
        return read;
    }
    // Without exceptions a failed parse gives a discarded value, which the next test turns into a
    // refusal instead of a throw.
    read.value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (read.value.is_discarded()) {
        read.status = Refused;
        read.error = what + " is not valid JSON";
    }
    return read;
}

// Control bytes are replaced one for one, so the length test below still compares like with like.
std::string shortText(std::string_view text, std::size_t longest) {
    std::string line;
    for (const char c : text.substr(0, longest))
        line.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
    if (text.size() > longest) {
        // A cut through a character of several bytes drops its first pieces.
        std::size_t lead = line.size();
        // Steps back over UTF-8 continuation bytes to just after the last lead byte. With
        // `longest` 40 and a three-byte character starting at the 39th byte, only two of its bytes
        // were copied; lead ends at 39, 2 is less than 3, and the line shrinks to 38 bytes. A
        // character that ends exactly at the cut is kept.
        while (lead > 0 && (static_cast<unsigned char>(line[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto first = static_cast<unsigned char>(line[lead - 1]);
            const std::size_t length = first >= 0xF0   ? 4
                                       : first >= 0xE0 ? 3
                                       : first >= 0xC0 ? 2
                                                       : 1;
            if (line.size() - (lead - 1) < length)
                line.resize(lead - 1);
        }
        line += "...";
    }
    return line;
}

std::string shortJson(const Json& value) {
    if (value.is_array())
        return value.empty() ? "an empty list"
                             : "a list of " + std::to_string(value.size()) +
                                   (value.size() == 1 ? " item" : " items");
    if (value.is_object())
        return value.empty() ? "an empty object"
                             : "an object of " + std::to_string(value.size()) +
                                   (value.size() == 1 ? " key" : " keys");
    if (value.is_string())
        return '"' + shortText(value.get_ref<const std::string&>()) + '"';
    // Lists, objects and strings have returned by now, so this prints scalars such as numbers,
    // true and null.
    return shortText(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace tools
