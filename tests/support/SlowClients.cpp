#include "support/SlowClients.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Script {
    // Sent at once, and then a byte at each beat: `rest`, and over again when it is `endless`.
    std::string first, rest;
    bool endless = true;
};

Script ScriptOf(SlowClients::Kind kind)
{
    const std::string line = "POST /api/activity/aliveActivity HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    switch (kind) {
    case SlowClients::Kind::Silent: return {"", "", false};
    case SlowClients::Kind::TricklingHead: return {line + "X-Slow: ", "a"};
    case SlowClients::Kind::TricklingBody: return {line + "Content-Length: 100000\r\n\r\n{", " "};
    case SlowClients::Kind::TricklingChunks: return {line + "Transfer-Encoding: chunked\r\n\r\n", "1\r\n \r\n"};
    // A TLS record of a handshake message, 512 bytes long, of which the first come.
    case SlowClients::Kind::TricklingHandshake:
        return {std::string("\x16\x03\x01\x02\x00\x01", 6), std::string(1, '\0')};
    }
    return {};
}

} // namespace

SlowClients::SlowClients(int port, Kind kind, int count, std::chrono::milliseconds beat, std::chrono::seconds longest)
{
    const Script script = ScriptOf(kind);
    rest = script.rest;
    endless = script.endless;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < count; ++i) {
        Client& client = clients.emplace_back();
        client.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(client.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (client.socket < 0 || ::connect(client.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address))
            throw std::runtime_error("a slow client cannot connect");
        client.connected = Clock::now();
        if (!script.first.empty() && ::send(client.socket, script.first.data(), script.first.size(), MSG_NOSIGNAL) !=
                                         ssize_t(script.first.size()))
            throw std::runtime_error("a slow client cannot send");
    }
    trickling = std::jthread([this, beat, longest](std::stop_token stop) { Trickle(stop, beat, longest); });
}

SlowClients::~SlowClients()
{
    trickling = {};
    for (const Client& client : clients)
        if (client.socket >= 0)
            ::close(client.socket);
}

const char* SlowClients::Name(Kind kind)
{
    switch (kind) {
    case Kind::Silent: return "silent";
    case Kind::TricklingHead: return "trickling its head";
    case Kind::TricklingBody: return "trickling its body";
    case Kind::TricklingChunks: return "trickling chunks";
    case Kind::TricklingHandshake: return "trickling its handshake";
    }
    return "";
}

int SlowClients::Open() const
{
    const std::scoped_lock guard(lock);
    return int(std::ranges::count_if(clients, [](const Client& client) { return !client.closed; }));
}

std::vector<std::chrono::duration<double>> SlowClients::Closed() const
{
    const std::scoped_lock guard(lock);
    std::vector<std::chrono::duration<double>> closed;
    for (const Client& client : clients)
        if (client.closed)
            closed.push_back(*client.closed - client.connected);
    return closed;
}

void SlowClients::Trickle(std::stop_token stop, std::chrono::milliseconds beat, std::chrono::seconds longest)
{
    const auto end = Clock::now() + longest;
    auto nextBeat = Clock::now() + beat;
    std::vector<pollfd> watched;
    while (!stop.stop_requested() && Clock::now() < end) {
        watched.clear();
        {
            const std::scoped_lock guard(lock);
            for (const Client& client : clients)
                watched.push_back({.fd = client.closed ? -1 : client.socket, .events = POLLIN});
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextBeat - Clock::now());
        ::poll(watched.data(), watched.size(), int(std::max<int64_t>(0, wait.count())));
        const bool beating = Clock::now() >= nextBeat;
        if (beating)
            nextBeat += beat;
        const std::scoped_lock guard(lock);
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            if (client.closed)
                continue;
            bool ended = false;
            if (watched[i].revents) {
                // Whatever the server answers, the connection ends with it.
                char buffer[4096];
                const ssize_t got = ::recv(client.socket, buffer, sizeof buffer, MSG_DONTWAIT);
                ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            }
            if (!ended && beating && !rest.empty() && (endless || client.sent < rest.size())) {
                const char byte = rest[client.sent++ % rest.size()];
                ended = ::send(client.socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN &&
                        errno != EWOULDBLOCK;
            }
            if (ended)
                client.closed = Clock::now();
        }
    }
}
