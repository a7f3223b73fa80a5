#pragma once

#include <memory>
#include <string>
#include <utility>

namespace velmora {

/// The outcome of an operation that does not throw when the backend fails.
template <class T>
class SuccessResult {
public:
    SuccessResult(std::shared_ptr<T> data, bool success, std::string error = {})
        : _data(std::move(data)), _success(success), _error(std::move(error)) {}

    static SuccessResult Succeeded(std::shared_ptr<T> data) { return {std::move(data), true}; }
    static SuccessResult Failed(std::string error = {}) { return {nullptr, false, std::move(error)}; }

    bool Success() const { return _success; }
    /// May be empty for a failure.
    const std::string& Error() const { return _error; }
    /// May be null for a success.
    const std::shared_ptr<T>& Data() const { return _data; }

private:
    std::shared_ptr<T> _data;
    bool _success;
    std::string _error;
};

} // namespace velmora
