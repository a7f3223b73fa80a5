#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

/// A text is not JSON, or a value does not fit the member that reads it. The message never quotes the value.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& reason, const std::string& path = {});

    /// The same error as seen from one level further out; `step` is a key or "[index]".
    JsonError Within(const std::string& step) const;

private:
    std::runtime_error _reason, _path;
};

/// A JSON value. Objects keep the order of their members, and numbers their digits, so nothing is lost in between.
///
///     engine::Json message = engine::Json::MakeObject({{"event", "Share"}, {"data", nullptr}});
///     message.Write();                      // {"event":"Share","data":null}
///     message["event"].AsText();
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(Kind::Number, std::to_string(value)) {}
    /// Written with the fewest digits that read back exactly. Throws for infinity and not-a-number.
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json MakeArray(std::vector<Json> items);
    static Json MakeArray();
    static Json MakeObject(std::initializer_list<Member> members);
    static Json MakeObject();
    /// Throws `JsonError` for a malformed text, or one nested more than 64 deep.
    static Json Parse(std::string_view text);

    /// Compact, and valid whatever bytes the texts hold.
    std::string Write() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Each throws `JsonError` for a value of another kind or out of range. A text that spells a number or a
    // boolean reads as one, and a number or a boolean reads as its text.
    bool AsBool() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no object or has no such member. Of two members with one key, the later counts.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member, or a null value when there is none.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member, or adds it at the end.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Json(Kind kind, std::string text);
    void Expect(Kind kind, const char* name) const;

    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string Key;
    Json Value;
};

} // namespace velmora::engine
