#pragma once

namespace velmora::sandbox {

/// What the server of the module's requests owes it at one moment.
struct ServerLoad {
    /// Requests that it has received and not yet answered, held ones included.
    int Answering = 0;
    /// Endless streams that it keeps open. The module counts each as a transfer, though no answer is awaited on it.
    int Streams = 0;
};

} // namespace velmora::sandbox
