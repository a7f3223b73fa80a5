#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Collects log lines. An error or exception that no `TakeErrors` has claimed fails the test when this goes.
/// With VELMORA_TEST_LOG set, the lines are also printed.
class CapturedLog {
public:
    CapturedLog() = default;
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    void Add(bool isError, const std::string& line);
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    /// The errors and exceptions that nothing has claimed yet.
    const std::vector<std::string>& Errors() const { return _errors; }
    /// Drops the lines kept so far, but not the errors, so that a long run keeps only what it has not looked at.
    void ForgetLines() { _lines.clear(); }
    /// Claims the errors so far that contain `text`, and answers how many there were.
    int TakeErrors(std::string_view text = {});

    /// Called with each line as it is logged, in the module's own call: what it looks at is as it was then.
    std::function<void(const std::string&)> Watch;

private:
    std::vector<std::string> _lines, _errors;
};

} // namespace velmora
