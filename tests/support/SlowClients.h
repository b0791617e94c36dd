#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Clients on loopback that take a server's connections and keep them as long as the server lets them: each sends the
// first bytes of what it means to send, if any, and then one more byte at each beat, never finishing. They end by
// themselves after `longest`, or with the object.
class SlowClients {
public:
    enum class Kind {
        // Connects and says nothing.
        Silent,
        // Never ends its head.
        TricklingHead,
        // Ends its head and never its body.
        TricklingBody,
        // Sends a chunked body, never its last chunk.
        TricklingChunks,
        // Begins a TLS handshake and never ends its first message.
        TricklingHandshake,
    };

    SlowClients(int port, Kind kind, int count, std::chrono::milliseconds beat = std::chrono::milliseconds(100),
                std::chrono::seconds longest = std::chrono::seconds(60));
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    static const char* Name(Kind kind);
    // How many the server has not closed yet.
    int Open() const;
    // For each that the server has closed: how long it had been connected.
    std::vector<std::chrono::duration<double>> Closed() const;

private:
    struct Client {
        int socket = -1;
        std::chrono::steady_clock::time_point connected;
        std::optional<std::chrono::steady_clock::time_point> closed;
        size_t sent = 0;
    };
    void Trickle(std::stop_token stop, std::chrono::milliseconds beat, std::chrono::seconds longest);

    std::string rest;
    bool endless = false;
    mutable std::mutex lock;
    std::vector<Client> clients;
    std::jthread trickling;
};
