#pragma once

#include "engine/base/object.h"
#include "engine/base/type_id.h"

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Hands values over by their type and a tag, as from the code that loads a scene to that scene's root. Usable from
/// any thread.
class IDataBucket : public virtual engine::Object {
public:
    /// Replaces what is stored for this type and tag.
    template <class T>
    void Put(T value, const std::string& tag = {}) {
        Entry entry;
        if constexpr (std::is_convertible_v<T, std::shared_ptr<engine::Object>>)
            entry.AsObject = value;
        entry.Value = std::move(value);
        Store(KeyOf<T>(tag), std::move(entry));
    }

    /// Removes the value and answers it.
    template <class T>
    std::optional<T> TryTake(const std::string& tag = {}) {
        std::any value = Take(KeyOf<T>(tag));
        return value.has_value() ? std::optional<T>(std::any_cast<T>(std::move(value))) : std::nullopt;
    }

    /// A value that was put as a `shared_ptr<T>`, or as one to an `Object` that is a `T`, whatever its tag. It stays in
    /// the bucket.
    template <class T>
    std::shared_ptr<T> TryTakeAnyOf() const {
        for (const Entry& entry : Entries()) {
            if (const auto* exact = std::any_cast<std::shared_ptr<T>>(&entry.Value); exact && *exact)
                return *exact;
            if (auto derived = std::dynamic_pointer_cast<T>(entry.AsObject))
                return derived;
        }
        return nullptr;
    }

protected:
    struct Entry {
        std::any Value;
        std::shared_ptr<engine::Object> AsObject;
    };

private:
    template <class T>
    static std::string KeyOf(const std::string& tag) {
        return engine::TypeId::Of<T>().Name() + "_" + tag;
    }

    virtual void Store(const std::string& key, Entry entry) = 0;
    virtual std::any Take(const std::string& key) = 0;
    virtual std::vector<Entry> Entries() const = 0;
};

class DataBucket final : public IDataBucket {
private:
    void Store(const std::string& key, Entry entry) override;
    std::any Take(const std::string& key) override;
    std::vector<Entry> Entries() const override;

    std::map<std::string, Entry> _storage;
    mutable std::mutex _syncObject;
};

} // namespace velmora
