#pragma once

#include <iosfwd>

namespace velmora::sandbox {

class HeadlessPhone;

/// Answers each line of `commands`, a JSON command, with one JSON line, until the input ends. README.md lists them.
void Drive(HeadlessPhone& phone, std::istream& commands, std::ostream& answers);

} // namespace velmora::sandbox
