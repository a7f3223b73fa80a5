#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace velmora::engine {

/// Identifies a type, also one that is only declared.
class TypeId {
public:
    template <class T>
    static TypeId Of() {
        static const char* const signature = __PRETTY_FUNCTION__;
        return TypeId(&signature);
    }

    /// The name as the code spells it, without the project's namespaces.
    std::string Name() const;
    auto operator<=>(const TypeId&) const = default;

private:
    explicit TypeId(const char* const* signature) : _signature(signature) {}

    const char* const* _signature;
};

/// The readable name of a run-time type: `TypeName(typeid(*this))`.
std::string TypeName(const std::type_info& type);

} // namespace velmora::engine
