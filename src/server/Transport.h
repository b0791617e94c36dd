#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// How far the bytes that a connection has sent make up its next HTTP/1.1 request.
struct Framing {
    enum class Kind {
        Incomplete,
        Complete,
        // Its head or body is longer than allowed.
        TooLarge,
        // Its length cannot be told: a Content-Length that is no number or disagrees with another, a transfer coding
        // other than chunked, or a chunk that is not one.
        Malformed,
    } kind = Kind::Incomplete;
    // Of a complete request, how many of the bytes it takes: its head, and the body that its Content-Length or its
    // chunks give. What follows belongs to the next request.
    size_t size = 0;
};

// The head ends at its first empty line and may be `largestHead` bytes long; the body, as sent (chunks included), may
// be `largestBody` bytes long.
Framing FrameRequest(std::string_view bytes, size_t largestHead, size_t largestBody);

// Takes the connections of one address and reads each request whole before a thread answers it: a thread is taken
// only by a request that has fully arrived, never by a connection that waits, reads or writes. One thread watches
// every connection, does the TLS handshakes and the reading and writing, and cuts off whatever overstays its time:
// - a handshake must end, and a request must arrive whole from its first byte, within `request`;
// - a connection may wait `idle` for its next request (its first, or one after an answer that kept it open);
// - an answer must be taken by the client within `request`.
class Transport {
public:
    struct Settings {
        std::string host;
        // 0 takes a free one.
        int port = 0;
        // Both, for HTTPS.
        std::filesystem::path certificate, privateKey;
        // The threads that answer.
        int threads = 8;
        int requestsPerConnection = 1;
        std::chrono::milliseconds request{5000}, idle{5000};
        size_t largestHead = 64 * 1024, largestBody = 128 * 1024;
    };
    struct Peer {
        std::string address;
        int port = 0;
    };
    struct Reply {
        // The answer as it goes out, status line and head included. An empty one closes the connection.
        std::string bytes;
        bool close = true;
    };
    // Answers a whole request, on one of the threads: from `remote` to the listening address `local`. `last` when the
    // connection may carry no further one.
    using Answer = std::function<Reply(std::string_view request, const Peer& remote, const Peer& local, bool last)>;
    // What answers a request that is too large or malformed; the connection closes after it.
    using Refuse = std::function<std::string(Framing::Kind kind)>;

    // Listens and starts to answer. Throws std::runtime_error when it cannot listen or the certificate and key cannot
    // be used.
    Transport(Settings settings, Answer answer, Refuse refuse);
    // Closes the listening socket and every connection that waits or reads at once, finishes the answers being made
    // and gives their clients a second to take them.
    ~Transport();

    int Port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> loop;
};
