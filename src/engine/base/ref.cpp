/*
 * Turns a failed handle check into a `MissingObject` exception whose message tells a destroyed
 * object from a reference that was empty.
 */
#include "engine/base/ref.h"

#include "engine/base/errors.h"

namespace velmora::engine {

void ThrowMissingObject(TypeId type, bool destroyed) {
    throw MissingObject((destroyed ? "Use of a destroyed " : "Use of an empty reference to ") + type.Name());
}

} // namespace velmora::engine
