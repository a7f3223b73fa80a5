#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/serial/json.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora::engine {

class Object;

enum class JsonForm {
    /// Exchanged with others. Unknown keys are ignored; a missing key, or null for a plain member, keeps the default;
    /// absent values are written as null.
    Wire,
    /// Local files: like `Wire`, but an absent value is written as an empty one ("", [] or a new record).
    File,
    /// Our own assets. An unknown key or a missing required one is an error, and a `shared_ptr` may be an asset's key.
    Authored,
};

struct ReadContext {
    JsonForm Form = JsonForm::Wire;
    /// The scene object from which references are looked up.
    Object* Scope = nullptr;
};

/// While cloning: each original object's copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// How a type is read and written. Specialise it with `Read(json, value, context)`, and as needed
/// `Write(value, form)`, `Remap(value, clones)` and `static constexpr bool Required`.
template <class T>
struct Codec;

/// A type lists its fields once, and that list reads it, writes it and clones it. The list must not depend on values.
///
///     void Describe(engine::Fields& f) { f("type", SlotType)("center", Center); }
///
/// Fields may be numbers, `bool`, `std::string`, enumerations (by name or number, flags as "A, B"), `Json`, vectors
/// ([x, y], or one number for all), colours ("#RRGGBB" or ["#RRGGBB", alpha]), other described types, `Ref`s to scene
/// objects, and `optional`, `shared_ptr`, `vector` or `map<string, …>` of these. A type's `OnLoaded()`, if it has one,
/// runs after it was read.
class Fields {
public:
    struct Operations {
        void (*Read)(const Json& json, void* value, const ReadContext& context);
        Json (*Write)(const void* value, JsonForm form);
        void (*Copy)(const void* from, void* to);
        void (*Remap)(void* value, const CloneMap& clones);
    };

    /// A `Ref` listed this way is required in authored data; everything else is optional.
    template <class T>
    Fields& operator()(const char* key, T& value) {
        return Add(
            key, &value, Erased<T>::Table, requires { requires Codec<T>::Required; });
    }
    template <class T>
    Fields& Optional(const char* key, T& value) {
        return Add(key, &value, Erased<T>::Table, false);
    }
    template <class T>
    Fields& Required(const char* key, T& value) {
        return Add(key, &value, Erased<T>::Table, true);
    }

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    void Read(const Json& json, const ReadContext& context) const;
    Json Write(JsonForm form) const;
    /// `original` lists another object of the same type.
    void CopyFrom(const Fields& original) const;
    void Remap(const CloneMap& clones) const;

private:
    struct Field {
        const char* Key;
        void* Value;
        const Operations* Type;
        bool IsRequired;
    };

    template <class T>
    struct Erased {
        static void Read(const Json& json, void* value, const ReadContext& context) {
            Codec<T>::Read(json, *static_cast<T*>(value), context);
        }
        static Json Write(const void* value, JsonForm form) { return WriteValue(*static_cast<const T*>(value), form); }
        static void Copy(const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
        static void Remap(void* value, const CloneMap& clones) { RemapValue(*static_cast<T*>(value), clones); }
        static constexpr Operations Table{Read, Write, Copy, Remap};
    };

    template <class T>
    friend struct Codec;

    template <class T>
    static Json WriteValue(const T& value, JsonForm form) {
        if constexpr (requires { Codec<T>::Write(value, form); })
            return Codec<T>::Write(value, form);
        else
            throw JsonError("this type is only read");
    }

    template <class T>
    static void RemapValue(T& value, const CloneMap& clones) {
        if constexpr (requires { Codec<T>::Remap(value, clones); })
            Codec<T>::Remap(value, clones);
    }

    Fields& Add(const char* key, void* value, const Operations& type, bool required);

    std::vector<Field> _fields;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <class T>
Json ToJson(const T& value, JsonForm form = JsonForm::Wire) {
    return Codec<T>::Write(value, form);
}

template <class T>
T FromJson(const Json& json, JsonForm form = JsonForm::Wire) {
    T value{};
    Codec<T>::Read(json, value, {form});
    return value;
}

template <class T>
std::string WriteJson(const T& value, JsonForm form = JsonForm::Wire) {
    return ToJson(value, form).Write();
}

/// A blank text reads like `null`: into an `optional` or a `shared_ptr`, as no record.
template <class T>
T ReadJson(std::string_view text, JsonForm form = JsonForm::Wire) {
    return FromJson<T>(text.find_first_not_of(" \t\r\n") == text.npos ? Json() : Json::Parse(text), form);
}

/// The packed asset with this key, loaded once and shared. See assets.h.
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& key);

namespace detail {

int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries);
void ReadFloats(const Json& json, float* values, size_t least, size_t most);
/// Calls `read` for each item or member, adding its place to the path of an error.
void ReadItems(const Json& json, const std::function<void(const Json&)>& read);
void ReadMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read);

template <class T>
T Narrow(auto value) {
    if (!std::in_range<T>(value))
        throw JsonError("the number is out of range");
    return static_cast<T>(value);
}

} // namespace detail

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        if (json.IsNull())
            return;
        if constexpr (std::same_as<T, std::string>)
            value = json.AsText();
        else if constexpr (std::same_as<T, bool>)
            value = json.AsBool();
        else if constexpr (std::same_as<T, float>)
            value = json.AsFloat();
        else if constexpr (std::same_as<T, double>)
            value = json.AsDouble();
        else if constexpr (std::is_signed_v<T>)
            value = detail::Narrow<T>(json.AsInt64());
        else
            value = detail::Narrow<T>(json.AsUInt64());
    }
    static Json Write(const T& value, JsonForm) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        if (!json.IsNull())
            value = T(detail::Narrow<std::underlying_type_t<T>>(detail::ReadEnum(json, EnumEntries<T>())));
    }
    static Json Write(T value, JsonForm) { return static_cast<int64_t>(value); }
};

template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, const ReadContext&) { value = json; }
    static Json Write(const Json& value, JsonForm) { return value; }
};

/// A `Vector3` may leave out z, which keeps its default.
template <int Size>
struct Codec<glm::vec<Size, float>> {
    static void Read(const Json& json, glm::vec<Size, float>& value, const ReadContext&) {
        detail::ReadFloats(json, &value.x, Size == 3 ? 2 : Size, Size); // NOLINT(bugprone-branch-clone): a template
    }
};

template <>
struct Codec<Color> {
    static void Read(const Json& json, Color& value, const ReadContext&);
};

/// [x, y, width, height]
template <>
struct Codec<Rect> {
    static void Read(const Json& json, Rect& value, const ReadContext&);
};

template <Described T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        if (json.IsNull())
            return;
        Fields::Of(value).Read(json, context);
        if constexpr (requires { value.OnLoaded(); })
            value.OnLoaded();
    }
    static Json Write(const T& value, JsonForm form) { return Fields::Of(const_cast<T&>(value)).Write(form); }
    static void Remap(T& value, const CloneMap& clones) { Fields::Of(value).Remap(clones); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const ReadContext& context) {
        value.reset();
        if (!json.IsNull())
            Codec<T>::Read(json, *(value = T{}), context);
    }
    static Json Write(const std::optional<T>& value, JsonForm form) {
        return value || form == JsonForm::File ? Fields::WriteValue(value ? *value : T{}, form) : Json();
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value)
            Fields::RemapValue(*value, clones);
    }
};

/// Clones share the record with their original.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;
    static constexpr bool IsRecord = std::is_default_constructible_v<Record> && requires { sizeof(Codec<Record>); };

    static void Read(const Json& json, std::shared_ptr<T>& value, const ReadContext& context) {
        if (json.IsNull()) {
            value = nullptr;
        } else if (json.IsText() && context.Form == JsonForm::Authored) {
            value = LoadAsset<Record>(json.AsText());
        } else if constexpr (IsRecord) {
            auto record = std::make_shared<Record>();
            Codec<Record>::Read(json, *record, context);
            value = std::move(record);
        } else {
            throw JsonError("expected an asset's key");
        }
    }
    static Json Write(const std::shared_ptr<T>& value, JsonForm form)
        requires IsRecord
    {
        if (value)
            return Fields::WriteValue<Record>(*value, form);
        return form == JsonForm::File ? Fields::WriteValue(Record{}, form) : Json();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, const ReadContext& context) {
        values.clear();
        detail::ReadItems(json, [&](const Json& item) {
            T value{};
            Codec<T>::Read(item, value, context);
            values.push_back(std::move(value));
        });
    }
    static Json Write(const std::vector<T>& values, JsonForm form) {
        Json list = Json::MakeArray();
        for (const T& value : values)
            list.Items().push_back(Fields::WriteValue(value, form));
        return list;
    }
    static void Remap(std::vector<T>& values, const CloneMap& clones) {
        if constexpr (!std::same_as<T, bool>)
            for (T& value : values)
                Fields::RemapValue(value, clones);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(const Json& json, std::map<std::string, T>& values, const ReadContext& context) {
        values.clear();
        detail::ReadMembers(json, [&](auto& key, const Json& item) { Codec<T>::Read(item, values[key], context); });
    }
    static Json Write(const std::map<std::string, T>& values, JsonForm form) {
        Json object = Json::MakeObject();
        for (const auto& [key, value] : values)
            object.Members().push_back({key, Fields::WriteValue(value, form)});
        return object;
    }
    static void Remap(std::map<std::string, T>& values, const CloneMap& clones) {
        for (auto& [key, value] : values)
            Fields::RemapValue(value, clones);
    }
};

} // namespace velmora::engine

#include "engine/serial/assets.h"
