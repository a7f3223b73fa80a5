#pragma once

#include <cstdint>
#include <string>

namespace velmora::StringNumberFormatterHelper {

/// A count as short text: 999, 1.5K, 1,235K, 12.3M, 123M. A negative one is written in full.
std::string KiloFormat(float value);
/// Drops the remainder where the other rounds: 1,999 is 1K.
std::string KiloFormat(int32_t value);

} // namespace velmora::StringNumberFormatterHelper
