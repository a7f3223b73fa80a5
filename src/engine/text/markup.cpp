/*
 * Turns tagged UTF-8 text into code points with one style each, and such text back into a plain
 * string. The reader eats its input from the front, on each turn either a tag or the text up to
 * the next "<". Tags change the bold depth and the stack of colours, and `Append` stamps that
 * state on the code points it adds. `CodePoints` and `Styles` must grow together, since both are
 * read with one index.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

#include <utility>

namespace velmora::engine {
namespace {

/// Keeps the search for a tag's end short, so that a text full of "<" is still read in linear time.
constexpr size_t LongestTag = 128;
constexpr std::string_view LiteralEnd = "</literal>";

std::optional<Color> ParseColor(std::string_view text) {
    // The blue is lighter than the pure one, which cannot be read on a dark panel.
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"}, {"grey", "#808080"}, {"blue", "#007DFF"}};
    for (const auto& [name, value] : names)
        if (text == name)
            return Color::Parse(value);
    return Color::Parse(text);
}

/// The value of `key=value` or `key="value"` among the blank-separated words of a tag; empty when it is not there.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    while (!tag.empty()) {
        std::string_view word = tag.substr(0, tag.find(' '));
        tag.remove_prefix(std::min(tag.size(), word.size() + 1));
        // The equals sign must follow the key at once, so `color` does not match `colors=1`. In
        // the tag `sprite name="A" color=grey`, the key `color` passes over two words and gives
        // `grey`.
        if (!word.starts_with(key) || !word.substr(key.size()).starts_with('='))
            continue;
        word.remove_prefix(key.size() + 1);
        const bool quoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
        return quoted ? word.substr(1, word.size() - 2) : word;
    }
    return {};
}

class MarkupReader {
public:
    explicit MarkupReader(std::string_view markup) : _rest(markup) {}

    StyledText Read() && {
        while (!_rest.empty()) {
            // A "<" that opens no known tag is read as text. The search starts at 1 to step over
            // it, so each turn takes at least one character and the loop ends.
            if (_rest.front() != '<' || !ReadTag())
                ReadText(_rest.find('<', 1));
        }
        return std::move(_result);
    }

private:
    void ReadText(size_t length) {
        const std::string_view text = _rest.substr(0, length);
        _rest.remove_prefix(text.size());
        Append(DecodeUtf8(text));
    }

    void Append(std::u32string_view text) {
        _result.CodePoints += text;
        _result.Styles.resize(_result.CodePoints.size(), {_boldDepth > 0, _colors.back()});
    }

    bool ReadTag() {
        // Another "<" before the first ">" means that this one opens no tag: in `a < b <br>` the
        // first stays text and the break still works.
        const size_t end = _rest.substr(0, LongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>')
            return false;
        const std::string_view tag = _rest.substr(1, end - 1);
        // Nothing is consumed before the tag is accepted, so a refused one is still whole for
        // `ReadText`.
        if (tag != "literal" && !Apply(tag))
            return false;
        _rest.remove_prefix(end + 1);
        if (tag == "literal") {
            // Without a closing tag the search gives `npos`, and all the rest is literal.
            ReadText(_rest.find(LiteralEnd));
            _rest.remove_prefix(std::min(_rest.size(), LiteralEnd.size()));
        }
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (tag == "br") {
            Append(U"\n");
        } else if (tag == "/color") {
            // The bottom entry must stay, because `Append` reads `back()`; a stray closing tag
            // changes nothing.
            if (_colors.size() > 1)
                _colors.pop_back();
        } else if (tag.starts_with("color=")) {
            const auto color = ParseColor(Attribute(tag, "color"));
            if (!color)
                return false;
            _colors.push_back(color);
        } else {
            return AppendSprite(tag);
        }
        return true;
    }

    bool AppendSprite(std::string_view tag) {
        const std::string_view name = Attribute(tag, tag.starts_with("sprite ") ? "name" : "sprite");
        if (!tag.starts_with("sprite") || name.empty())
            return false;
        _result.CodePoints += StyledText::SpritePlaceholder;
        // The index is taken before the name is added, so the first sprite gets 0. A name used
        // twice is stored twice.
        _result.Styles.push_back(
            {.Tint = ParseColor(Attribute(tag, "color")), .Sprite = static_cast<int>(_result.Sprites.size())});
        _result.Sprites.emplace_back(name);
        return true;
    }

    std::string_view _rest;
    StyledText _result;
    int _boldDepth = 0;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

} // namespace

// `a<b` becomes `a<literal><</literal>b`, which reads back as `a<b`.
std::string Literal(std::string_view text) {
    // One span around the whole text could be closed from inside it; a span around each "<" cannot.
    std::string result;
    for (const char c : text) {
        if (c == '<')
            result.append("<literal><").append(LiteralEnd);
        else
            result += c;
    }
    return result;
}

StyledText StyledText::FromMarkup(std::string_view markup) {
    return MarkupReader(markup).Read();
}

StyledText StyledText::FromPlain(std::string_view text) {
    StyledText result{DecodeUtf8(text)};
    result.Styles.resize(result.CodePoints.size());
    return result;
}

std::string StyledText::Plain() const {
    std::u32string visible;
    // The style decides, not the character, so a U+FFFC that stood in the text itself is kept.
    for (size_t i = 0; i < CodePoints.size(); ++i)
        if (Styles[i].Sprite < 0)
            visible += CodePoints[i];
    return EncodeUtf8(visible);
}

} // namespace velmora::engine
