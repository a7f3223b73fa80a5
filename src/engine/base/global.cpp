#include "engine/base/global.h"

#include <vector>

namespace velmora::engine::detail {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void RegisterGlobal(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void DestroyGlobals() {
    // A destructor may bring a global back.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

} // namespace velmora::engine::detail
