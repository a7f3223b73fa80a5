/*
 * Keeps the same pairs in two forms: `_list` is what gets authored and written back, `_dict` is
 * what lookups and iteration use. `_indexByKey` joins them by telling which list element belongs
 * to a key. Construction derives the two keyed members from the list, and `Set`, `Remove` and
 * `Clear` then change all three together. The codec at the end reads and writes the list alone.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/serial/fields.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace velmora {

/// A dictionary that is authored as a list, [{"Key": "pageSize", "Value": "20"}], and iterates in that order, then in
/// the order of adding. An authored pair whose key is missing or repeated stays in the list and is otherwise ignored.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    // One authored element. The key is optional so that a pair without one can still be held and
    // written back.
    struct KeyValuePair {
        std::optional<TKey> Key;
        TValue Value{};

        void Describe(engine::Fields& f) { f("Key", Key)("Value", Value); }
    };

    /// Reported, and not enforced.
    bool IsReadOnly = false;

    SerializableDictionary() = default;
    explicit SerializableDictionary(std::vector<KeyValuePair> list) : _list(std::move(list)) {
        for (size_t index = 0; index < _list.size(); ++index) {
            // The key is tested before it is dereferenced, and `emplace` refuses a key that is
            // already known, so the first pair wins. The keys "a", none, "a" give `_indexByKey`
            // {"a": 0}, one entry in `_dict`, three in `_list`, and a collision.
            if (const auto& [key, value] = _list[index]; key && _indexByKey.emplace(*key, index).second)
                _dict[*key] = value;
            else
                _keyCollision = true;
        }
    }

    /// Throws `std::out_of_range` for a missing key.
    const TValue& operator[](const TKey& key) const {
        if (const TValue* value = TryGetValue(key))
            return *value;
        throw std::out_of_range("The key is not in the dictionary.");
    }
    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const { return _dict.Find(key); }
    bool ContainsKey(const TKey& key) const { return _dict.contains(key); }
    // The key is tested first because `operator[]` throws for a missing one.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }
    size_t Count() const { return _dict.size(); }
    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    /// Replaces the key's pair in place, or appends one.
    void Set(const TKey& key, const TValue& value) {
        // `_list.size()` is the position that `push_back` fills next, so the index is right before
        // the element exists. For a known key `emplace` changes nothing and answers the old
        // position.
        const auto [index, added] = _indexByKey.emplace(key, _list.size());
        if (added)
            _list.push_back({key, value});
        // The value is stored twice, and both copies must be written, or lookups and the authored
        // form would differ.
        _dict[key] = _list[index->second].Value = value;
    }
    /// Throws `std::invalid_argument` for a key that is there.
    void Add(const TKey& key, const TValue& value) {
        if (ContainsKey(key))
            throw std::invalid_argument("The key is already in the dictionary.");
        Set(key, value);
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    // Takes the key by value: a reference into a stored pair would dangle after the first erase.
    bool Remove(TKey key) {
        if (!_dict.erase(key))
            return false;
        // A key in `_dict` is also in `_indexByKey`, so the extracted node is not empty here.
        const size_t removed = _indexByKey.extract(key).mapped();
        _list.erase(_list.begin() + removed);
        // Erasing moves the later elements down by one, so their positions must follow; the
        // comparison counts as 1 or 0. With a, b, c at 0, 1, 2, removing b takes c to 1 and leaves
        // a at 0.
        for (auto& [other, index] : _indexByKey)
            index -= index > removed;
        return true;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() {
        _dict.clear();
        _list.clear();
        _indexByKey.clear();
    }

    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (!array.data())
            throw std::invalid_argument("The array cannot be null.");
        // Tested before the cast below, which would turn a negative index into a huge unsigned
        // number.
        if (arrayIndex < 0)
            throw std::out_of_range("The starting array index cannot be negative.");
        // Three pairs copied from index 2 need an array of at least five elements.
        if (array.size() < Count() + static_cast<size_t>(arrayIndex))
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }

    /// The authored form.
    const std::vector<KeyValuePair>& List() const { return _list; }
    // Also true if an authored pair merely had no key.
    bool HasKeyCollision() const { return _keyCollision; }

private:
    // Collects one half of each pair, chosen by the member pointer, in iteration order.
    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        for (const Pair& pair : _dict)
            column.push_back(pair.*member);
        return column;
    }

    std::vector<KeyValuePair> _list;
    // Holds the same keys as `_dict`, each with its position in `_list`; ignored pairs have no
    // entry.
    std::map<TKey, size_t> _indexByKey;
    engine::OrderedMap<TKey, TValue> _dict;
    bool _keyCollision = false;
};

template <class TKey, class TValue>
struct engine::Codec<SerializableDictionary<TKey, TValue>> {
    using Dictionary = SerializableDictionary<TKey, TValue>;
    using List = std::vector<typename Dictionary::KeyValuePair>;

    static void Read(const Json& json, Dictionary& dictionary, const ReadContext& context) {
        List list;
        Codec<List>::Read(json, list, context);
        // Assigned only after the whole list was read, so a read that throws leaves the dictionary
        // as it was.
        dictionary = Dictionary(std::move(list));
    }
    // Writes the list and not `_dict`, so that ignored pairs survive loading and saving.
    static Json Write(const Dictionary& dictionary, JsonForm form) { return ToJson(dictionary.List(), form); }
};

} // namespace velmora
