#include "support/counters.h"

#include <cstdlib>
#include <new>

extern "C" {
/// Counted by the trampolines of gl_trampolines.s, which OpenGL's one thread calls.
int64_t velmora_bench_gl_calls = 0;
}

namespace {

thread_local int64_t allocations = 0;

} // namespace

int64_t velmora::bench::AllocationCount() {
    return allocations;
}

int64_t velmora::bench::GlCallCount() {
    return velmora_bench_gl_calls;
}

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
