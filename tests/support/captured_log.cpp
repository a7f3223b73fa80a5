/*
 * Files errors in a second list besides the list of all lines. Claiming one therefore leaves it
 * visible to `Contains`, while the destructor reports those that remain.
 */
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velmora {

CapturedLog::~CapturedLog() {
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void CapturedLog::Add(bool isError, const std::string& line) {
    if (std::getenv("VELMORA_TEST_LOG"))
        std::fprintf(stderr, "%s\n", line.c_str());
    if (Watch)
        Watch(line);
    _lines.push_back(line);
    if (isError)
        _errors.push_back(line);
}

bool CapturedLog::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](auto& line) { return line.find(text) != line.npos; });
}

int CapturedLog::TakeErrors(std::string_view text) {
    // An empty text is found in every line, so the default argument claims all the errors.
    return static_cast<int>(std::erase_if(_errors, [&](auto& line) { return line.find(text) != line.npos; }));
}

} // namespace velmora
