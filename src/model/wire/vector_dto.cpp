/*
 * Gives the vector components their one-letter wire names in small letters.
 */
#include "model/wire/vector_dto.h"

#include "engine/serial/fields.h"

namespace velmora {

void Vector2Dto::Describe(engine::Fields& f) {
    f("x", X)("y", Y);
}

void Vector3Dto::Describe(engine::Fields& f) {
    f("x", X)("y", Y)("z", Z);
}

} // namespace velmora
