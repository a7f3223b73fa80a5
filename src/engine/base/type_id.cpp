/*
 * Produces readable type names, either from the compiler's signature text or by demangling
 * run-time type information.
 */
#include "engine/base/type_id.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora::engine {
namespace {

std::string WithoutNamespaces(std::string name) {
    // The longer prefix goes first: removing "velmora::" before it would leave a stray "engine::".
    // Each is erased wherever it occurs, so template arguments are shortened too.
    for (std::string_view prefix : {"velmora::engine::", "velmora::", "(anonymous namespace)::"})
        for (size_t at; (at = name.find(prefix)) != std::string::npos;)
            name.erase(at, prefix.size());
    return name;
}

} // namespace

std::string TypeId::Name() const {
    const std::string_view signature = *_signature; // "... Of() [T = name]"
    // The 4 skips "T = " itself, and the length below leaves out the closing bracket.
    const size_t begin = signature.find("T = ") + 4;
    return WithoutNamespaces(std::string(signature.substr(begin, signature.size() - 1 - begin)));
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`; it returns null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return WithoutNamespaces(name ? name.get() : type.name());
}

} // namespace velmora::engine
