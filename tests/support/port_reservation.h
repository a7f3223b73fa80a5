#pragma once

namespace velmora::test {

/// Keeps a loopback port bound without listening: connections to it are refused, and no other test is given it as a
/// free one. A server that sets `SO_REUSEADDR`, as the backend does, can still listen on it meanwhile.
class PortReservation {
public:
    /// With 0, a free port is chosen.
    explicit PortReservation(int port = 0);
    PortReservation(const PortReservation&) = delete;
    PortReservation& operator=(const PortReservation&) = delete;
    ~PortReservation();

    int Port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

} // namespace velmora::test
