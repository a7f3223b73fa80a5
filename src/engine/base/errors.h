#pragma once

#include <stdexcept>

namespace velmora::engine {

/// The call does not fit the state that its object is in.
struct InvalidOperation : std::logic_error {
    using std::logic_error::logic_error;
};

/// The operation is declared, and deliberately has no implementation.
struct NotImplemented : std::logic_error {
    using std::logic_error::logic_error;
    NotImplemented() : std::logic_error("The operation is not implemented.") {}
};

/// An empty `Ref`, or one to a destroyed object, was used.
struct MissingObject : std::logic_error {
    using std::logic_error::logic_error;
};

/// A routine or a wait was cancelled. Unlike other failures it is never logged by the engine.
struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

} // namespace velmora::engine
