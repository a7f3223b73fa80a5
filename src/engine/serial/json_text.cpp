// The text form of `Json`: the only file that pays for compiling the JSON library.
#include "engine/serial/json.h"

#include <nlohmann/json.hpp>

namespace velmora::engine {

/// Receives the parser's events; the method names are the library's.
class JsonBuilder {
public:
    // Set by Add when no container is open, so it is complete after the outermost one closes.
    Json Root;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_unsigned(uint64_t value) { return Add(value); }
    // The parsed double is ignored and the digits are kept, so 0.10 is written back as 0.10.
    // Integers too large for 64 bits arrive here as well.
    bool number_float(double, std::string digits) {
        // The parser hands over the digits with the decimal point of the C locale.
        if (const size_t point = digits.find_first_not_of("0123456789+-eE"); point != std::string::npos)
            digits[point] = '.';
        return Add(Json(Json::Kind::Number, std::move(digits)));
    }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::MakeObject()); }
    bool start_array(size_t) { return Open(Json::MakeArray()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        // The null holds the place until the value's own event, when Add overwrites it.
        _open.back().Members().push_back({std::move(key), nullptr});
        return true;
    }
    // The library's own message quotes the input, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) {
        // Throwing is what reports the failure, because Parse does not look at the result of
        // sax_parse.
        throw JsonError("malformed JSON at byte " + std::to_string(position));
    }

private:
    static constexpr size_t MaxDepth = 64;

    // Puts a finished value where it belongs: at the root, at the end of the open array, or into
    // the member that key() has just added to the open object.
    bool Add(Json value) {
        if (_open.empty())
            Root = std::move(value);
        else if (_open.back().IsArray())
            _open.back().Items().push_back(std::move(value));
        else
            _open.back().Members().back().Value = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // Up to 64 containers may be open and the 65th throws. This also bounds how deep Append
        // recurses when a parsed value is written.
        if (_open.size() == MaxDepth)
            throw JsonError("JSON nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container has to leave the stack before Add runs, since Add places the value into
        // whatever is then on top: its parent.
        Json closed = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(closed));
    }

    // The containers not yet closed, outermost first. Each joins its parent in Close.
    std::vector<Json> _open;
};

namespace {

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character; the library's default would
    // throw instead. Other non-ASCII text is left unescaped.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Append(std::string& out, const Json& json) {
    // std::exchange hands out the empty string for the first element and a comma from then on, so
    // [1,2] gets no comma at either end.
    const char* separator = "";
    if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.Items())
            Append(out += std::exchange(separator, ","), item);
        out += ']';
    } else if (json.IsObject()) {
        out += '{';
        for (const auto& [key, value] : json.Members())
            Append(out += std::exchange(separator, ",") + Quoted(key) + ':', value);
        out += '}';
    } else {
        // Numbers and booleans are already stored in their JSON spelling. Null is handled apart
        // because AsText throws for it.
        out += json.IsNull() ? "null" : json.IsText() ? Quoted(json.AsText()) : json.AsText();
    }
}

} // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The parser wants exactly one value, so anything but white space after it is an error.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.Root);
}

std::string Json::Write() const {
    std::string out;
    Append(out, *this);
    return out;
}

} // namespace velmora::engine
