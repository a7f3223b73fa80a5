#pragma once

#include <cstdint>

namespace velmora::bench {

/// The calls of `operator new` on this thread so far.
int64_t AllocationCount();
/// The calls so far of the OpenGL functions that the renderer uses, from any code.
int64_t GlCallCount();

} // namespace velmora::bench
