#include "support/counters.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0, glCalls = 0;

} // namespace

int64_t velmora::bench::AllocationCount() {
    return allocations;
}

int64_t velmora::bench::GlCallCount() {
    return glCalls;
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

extern "C" {

void __real_glGetIntegerv(GLenum name, GLint* value);
void __wrap_glGetIntegerv(GLenum name, GLint* value) {
    ++glCalls;
    __real_glGetIntegerv(name, value);
}

void __real_glBindFramebuffer(GLenum target, GLuint framebuffer);
void __wrap_glBindFramebuffer(GLenum target, GLuint framebuffer) {
    ++glCalls;
    __real_glBindFramebuffer(target, framebuffer);
}
}
