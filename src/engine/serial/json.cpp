/*
 * Keeps a JSON value as a kind plus one payload: text for a boolean, number or string, a list for
 * an array, and key-value pairs for an object. Numbers stay as digits until a reader asks for a
 * type, so the conversion and its range check happen in the As methods, not when the value is
 * made. The integer readers go through ReadInteger and fall back on AsDouble; ReadDigits does the
 * parsing for all numeric readers. A mismatch throws JsonError, to which callers can add the path
 * with Within.
 */
#include "engine/serial/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora::engine {
namespace {

// std::to_chars without a precision gives the shortest digits that read back as the same T, so a
// float must not be widened to double first: 0.1f would then gain digits.
template <class T>
std::string ShortestDigits(T value) {
    if (!std::isfinite(value))
        throw JsonError("a number that is not finite cannot be written");
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

template <class T>
std::errc ReadDigits(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "12px" stops at "p" and counts as invalid, and so does an
    // empty text.
    return stop == end ? error : std::errc::invalid_argument;
}

template <class T>
T ReadInteger(const Json& json) {
    T value{};
    // Reading the digits directly keeps integers above 2^53 exact; a double would round them.
    if ((json.IsNumber() || json.IsText()) && ReadDigits(json.AsText(), value) == std::errc())
        return value;
    // Writers with only one number type spell whole numbers "3.0" or "1e3".
    const double real = json.AsDouble();
    // Above 2^53 a double can no longer tell neighbouring whole numbers apart, so the fallback
    // refuses them. The last test turns away "-5" for an unsigned T.
    if (real != std::trunc(real) || std::abs(real) > 0x1p53 ||
        real < static_cast<double>(std::numeric_limits<T>::min()))
        throw JsonError("expected a whole number within range");
    return static_cast<T>(real);
}

} // namespace

// The parts are kept as runtime_error because copying one cannot throw, which matters while an
// exception is in flight.
JsonError::JsonError(const std::string& reason, const std::string& path)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason), _reason(reason), _path(path) {}

// Builds on the bare reason, so the path is not repeated in the message. Step "a" gives "a.b" for
// path "b", "a[2]" for "[2]" and "a" for an empty path.
JsonError JsonError::Within(const std::string& step) const {
    const std::string path = _path.what();
    return JsonError(_reason.what(), step + (path.empty() || path[0] == '[' ? "" : ".") + path);
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}
Json::Json(float value) : Json(Kind::Number, ShortestDigits(value)) {}
Json::Json(double value) : Json(Kind::Number, ShortestDigits(value)) {}
Json::Json(std::string text) : Json(Kind::Text, std::move(text)) {}
Json::Json(std::string_view text) : Json(Kind::Text, std::string(text)) {}
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion.
Json::Json(const char* text) : Json(Kind::Text, text) {}
Json::Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is a finished value before anything is swapped, so assigning a value from inside
// its own tree works; the old contents go away with `other`.
Json& Json::operator=(Json other) noexcept {
    std::swap(_kind, other._kind);
    _text.swap(other._text);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::MakeArray(std::vector<Json> items) {
    Json array = MakeArray();
    array._items = std::move(items);
    return array;
}

Json Json::MakeArray() {
    return {Kind::Array, {}};
}

Json Json::MakeObject(std::initializer_list<Member> members) {
    Json object = MakeObject();
    object._members = members;
    return object;
}

Json Json::MakeObject() {
    return {Kind::Object, {}};
}

void Json::Expect(Kind kind, const char* name) const {
    if (_kind != kind)
        throw JsonError(std::string("expected ") + name);
}

bool Json::AsBool() const {
    // Looks at the text rather than the kind, so the string "true" passes while the number 1
    // throws.
    if (_text != "true" && _text != "false")
        throw JsonError("expected true or false");
    return _text == "true";
}

int64_t Json::AsInt64() const {
    return ReadInteger<int64_t>(*this);
}

uint64_t Json::AsUInt64() const {
    return ReadInteger<uint64_t>(*this);
}

float Json::AsFloat() const {
    const double wide = AsDouble();
    // Read from the digits again: going through a double would round twice.
    float value = 0;
    if (ReadDigits(_text, value) == std::errc())
        return value;
    // The double was fine but the float was not: 1e39 is too large and throws, while 1e-50 is
    // merely too small and becomes 0.
    if (std::abs(wide) > 1)
        throw JsonError("the number is out of range");
    return static_cast<float>(wide);
}

double Json::AsDouble() const {
    double value = 0;
    // from_chars also accepts "inf" and "nan", which a string value may spell, hence the test for
    // finite.
    if (ReadDigits(_text, value) != std::errc() || !std::isfinite(value))
        throw JsonError(IsNumber() ? "the number is out of range" : "expected a number");
    return value;
}

const std::string& Json::AsText() const {
    if (!IsNumber() && !IsBool())
        Expect(Kind::Text, "a text");
    return _text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array, "a list");
    return _items;
}

std::vector<Json>& Json::Items() {
    Expect(Kind::Array, "a list");
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object, "an object");
    return _members;
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object, "an object");
    return _members;
}

const Json* Json::Find(std::string_view key) const {
    // Searches from the back so that the last of several equal keys wins. Other kinds have no
    // members and yield null. The pointer holds until the member list changes.
    const auto member = std::find_if(_members.rbegin(), _members.rend(), [&](auto& m) { return m.Key == key; });
    return member == _members.rend() ? nullptr : &member->Value;
}

Json* Json::Find(std::string_view key) {
    // as_const selects the const overload; without it this method would call itself.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for each missing member, so lookups can be chained through absent
    // keys.
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (Json* present = Find(key))
        return *present = std::move(value);
    // Members() throws when this is not an object, so Set does not turn a null into one.
    return Members().emplace_back(Member{std::string(key), std::move(value)}).Value;
}

void Json::Erase(std::string_view key) {
    // Removes each duplicate too; otherwise an earlier member would show up again in Find.
    std::erase_if(_members, [&](const Member& member) { return member.Key == key; });
}

bool Json::operator==(const Json& other) const {
    // Compares spelling and order: the numbers 1 and 1.0 differ, and so do objects with the same
    // members in another order.
    return _kind == other._kind && _text == other._text && _items == other._items &&
           std::equal(_members.begin(), _members.end(), other._members.begin(), other._members.end(),
                      [](const Member& a, const Member& b) { return a.Key == b.Key && a.Value == b.Value; });
}

} // namespace velmora::engine
