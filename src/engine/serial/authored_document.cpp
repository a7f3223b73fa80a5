/*
 * Reads an authored document and resolves its reuse recursively. Expansion walks the parsed tree;
 * where it meets a reference, it fetches the theme entry or the other document, expands that too,
 * and merges the object's own members over the result. Both sides are therefore expanded before
 * they are merged, and merging itself never looks up a reference.
 */
#include "engine/base/global.h"
#include "engine/serial/assets.h"

#include <algorithm>
#include <deque>

namespace velmora::engine {
namespace {

// Counts nested reuses, not the nesting of the JSON: sixteen may lie inside one another, and the
// seventeenth is reported as a cycle.
constexpr int MaxReuseDepth = 16;

Json ParseFile(const std::string& key) {
    const std::span<const uint8_t> bytes = AssetFile(key + ".json");
    return Json::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

struct Theme {
    Json Entries = ParseFile("config/theme");
};

/// The descendant of `root` nearest to it with this name, and the list that holds it.
std::pair<std::vector<Json>*, Json*> FindNamed(Json& root, std::string_view name) {
    // Breadth first, so a shallower match wins over a deeper one, and on the same level the
    // earlier one wins. The name of `root` itself is not tested.
    for (std::deque<Json*> pending{&root}; !pending.empty(); pending.pop_front()) {
        Json* children = pending.front()->Find("children");
        if (!children)
            continue;
        for (Json& child : children->Items()) {
            if (child["name"].IsText() && child["name"].AsText() == name)
                return {&children->Items(), &child};
            pending.push_back(&child);
        }
    }
    throw JsonError("there is no such descendant");
}

void Merge(Json& base, const Json& changes);

void MergeIntoDescendant(Json& root, std::string_view path, const Json& changes) {
    const size_t slash = path.find('/');
    // For "Panel/Title" this finds Panel below `root`, and the recursion then finds Title below
    // Panel. Without a slash, `npos` makes the whole path the name.
    const auto [siblings, descendant] = FindNamed(root, path.substr(0, slash));
    if (slash != path.npos)
        MergeIntoDescendant(*descendant, path.substr(slash + 1), changes);
    else if (changes.IsNull())
        siblings->erase(siblings->begin() + (descendant - siblings->data()));
    else
        Merge(*descendant, changes);
}

void Merge(Json& base, const Json& changes) {
    // Members apply in their order, so a "set" reaches children added by a "children" member
    // before it, but not by one after it.
    detail::ReadMembers(changes, [&](const std::string& key, const Json& change) {
        Json* present = base.Find(key);
        if (key == "set")
            detail::ReadMembers(change, [&](auto& path, const Json& inner) { MergeIntoDescendant(base, path, inner); });
        else if (change.IsNull())
            base.Erase(key);
        else if (present && key == "children")
            present->Items().insert(present->Items().end(), change.Items().begin(), change.Items().end());
        else if (present && present->IsObject() && change.IsObject())
            Merge(*present, change);
        else
            base.Set(key, change);
    });
}

Json Expand(const Json& json, int depth);

Json ExpandReused(const std::string& name, int depth) {
    if (depth == MaxReuseDepth)
        throw JsonError(name + " uses itself");
    if (name.starts_with('$')) {
        const Json* entry = Global<Theme>().Entries.Find(name.substr(1));
        if (!entry)
            throw JsonError("the theme has no " + name);
        return Expand(*entry, depth + 1);
    }
    try {
        return Expand(ParseFile(name), depth + 1);
    } catch (const JsonError& error) {
        throw JsonError("in " + name + ": " + error.what());
    }
}

Json Expand(const Json& json, int depth) {
    if (json.IsText() && json.AsText().starts_with('$'))
        return json.AsText().starts_with("$$") ? Json(json.AsText().substr(1)) : ExpandReused(json.AsText(), depth);
    if (json.IsArray()) {
        Json list = Json::MakeArray();
        detail::ReadItems(json, [&](const Json& item) { list.Items().push_back(Expand(item, depth)); });
        return list;
    }
    if (!json.IsObject())
        return json;

    // Collected apart from the base, so that "use" works at any position among the members.
    // Without "use", a "set" or a null stays here as an ordinary member, and takes effect if an
    // outer object is merged over its base.
    Json own = Json::MakeObject();
    std::optional<Json> base;
    detail::ReadMembers(json, [&](const std::string& key, const Json& value) {
        if (key == "use")
            base = ExpandReused(value.AsText(), depth);
        else
            own.Members().push_back({key, Expand(value, depth)});
    });
    if (!base)
        return own;
    Merge(*base, own);
    return std::move(*base);
}

} // namespace

Json AuthoredDocument(const std::string& key) {
    return Expand(ParseFile(key), 0);
}

} // namespace velmora::engine
