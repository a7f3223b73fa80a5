/*
 * Carries out what a type's field list describes. Each entry pairs a key with a pointer to the
 * member and a table of functions for its type, so one plain loop can read, write, copy or remap
 * any described object. The helpers below do the parts of the codecs that need no template. An
 * error gathers its path on the way out, as each level adds its own key or index.
 */
#include "engine/serial/fields.h"

#include <algorithm>

namespace velmora::engine {

// Only the pointers are kept, so the key and the described object must outlive the list.
Fields& Fields::Add(const char* key, void* value, const Operations& type, bool required) {
    _fields.push_back({key, value, &type, required});
    return *this;
}

void Fields::Read(const Json& json, const ReadContext& context) const {
    const bool strict = context.Form == JsonForm::Authored;
    detail::ReadMembers(json, [&](const std::string& key, const Json& value) {
        // Fields are set in the document's order, not the list's, and those it does not mention
        // are left untouched.
        const auto field = std::find_if(_fields.begin(), _fields.end(), [&](const Field& f) { return key == f.Key; });
        if (field != _fields.end()) {
            field->Type->Read(value, field->Value, context);
        } else if (strict) {
            std::string known;
            for (const Field& other : _fields)
                known += std::string(" ") + other.Key;
            throw JsonError("unknown key; known are:" + known);
        }
    });
    // Checked once the members are read; an explicit null counts as unset.
    if (strict)
        for (const Field& field : _fields)
            if (field.IsRequired && json[field.Key].IsNull())
                throw JsonError("must be set", field.Key);
}

Json Fields::Write(JsonForm form) const {
    Json object = Json::MakeObject();
    for (const Field& field : _fields) {
        try {
            object.Members().push_back({field.Key, field.Type->Write(field.Value, form)});
        } catch (const JsonError& error) {
            throw error.Within(field.Key);
        }
    }
    return object;
}

// Pairs the fields by position, so both lists must have the same order and types: behind the void
// pointers a mismatch would go unnoticed. `at` throws if the original's list is shorter.
void Fields::CopyFrom(const Fields& original) const {
    for (size_t i = 0; i < _fields.size(); ++i)
        _fields[i].Type->Copy(original._fields.at(i).Value, _fields[i].Value);
}

void Fields::Remap(const CloneMap& clones) const {
    for (const Field& field : _fields)
        field.Type->Remap(field.Value, clones);
}

int64_t detail::ReadEnum(const Json& json, std::span<const EnumEntry> entries) {
    // A number is taken as it is, without looking for it among the entries.
    if (!json.IsText())
        return json.AsInt64();
    int64_t value = 0;
    std::string_view names = json.AsText();
    do {
        // For "A, B" the first round takes "A" and drops three characters; the second takes "B"
        // and leaves nothing. The loop runs at least once, so an empty text is looked up as a name
        // too.
        const std::string_view name = names.substr(0, names.find(", "));
        names.remove_prefix(std::min(names.size(), name.size() + 2));
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.Name == name; });
        if (entry == entries.end()) {
            std::string known;
            for (const EnumEntry& other : entries)
                known.append(" ").append(other.Name);
            throw JsonError("expected one of:" + known);
        }
        value |= entry->Value;
    } while (!names.empty());
    return value;
}

// `values` must have room for `most` numbers. A list shorter than that, but not below `least`,
// leaves the rest unchanged: [1, 2] for a `Vector3` sets only x and y.
void detail::ReadFloats(const Json& json, float* values, size_t least, size_t most) {
    if (json.IsNumber()) {
        std::fill_n(values, most, json.AsFloat());
        return;
    }
    if (json.Items().size() < least || json.Items().size() > most)
        throw JsonError("expected " + std::to_string(most) + " numbers");
    for (const Json& item : json.Items())
        *values++ = item.AsFloat();
}

void detail::ReadItems(const Json& json, const std::function<void(const Json&)>& read) {
    // Null counts as an empty list, so `read` is not called.
    if (json.IsNull())
        return;
    const std::vector<Json>& items = json.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            read(items[i]);
        } catch (const JsonError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
}

void detail::ReadMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
    if (json.IsNull())
        return;
    for (const auto& [key, value] : json.Members()) {
        try {
            read(key, value);
        } catch (const JsonError& error) {
            throw error.Within(key);
        }
    }
}

void Codec<Color>::Read(const Json& json, Color& value, const ReadContext&) {
    const bool withAlpha = json.IsArray() && json.Items().size() == 2;
    const Json& text = withAlpha ? json.Items()[0] : json;
    // An array of any other length is not a text, so it ends in the error below.
    const std::optional<Color> color = text.IsText() ? Color::Parse(text.AsText()) : std::nullopt;
    if (!color)
        throw JsonError(R"(expected a colour: "#RRGGBB", "#RRGGBBAA" or ["#RRGGBB", alpha])");
    value = withAlpha ? color->WithAlpha(json.Items()[1].AsFloat()) : *color;
}

void Codec<Rect>::Read(const Json& json, Rect& value, const ReadContext&) {
    float numbers[4];
    // A list must have exactly four numbers, but a single number fills them all: 5 gives {5, 5, 5,
    // 5}.
    detail::ReadFloats(json, numbers, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace velmora::engine
