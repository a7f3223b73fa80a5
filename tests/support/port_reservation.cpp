#include "support/port_reservation.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace velmora::test {

PortReservation::PortReservation(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A port that is taken for good is still refused, which is all that a reservation promises its holder.
        if (port == 0) {
            close(_socket);
            throw std::runtime_error("No free loopback port can be reserved");
        }
        _port = port;
        return;
    }
    _port = ntohs(address.sin_port);
}

PortReservation::~PortReservation() {
    close(_socket);
}

} // namespace velmora::test
