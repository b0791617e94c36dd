/*
 * Serves HTTP requests over plain or TLS sockets with one thread that watches the sockets and
 * several that compute answers. The watching thread polls, reads bytes into a connection and lets
 * FrameRequest tell when a request is whole; it then queues a job, and a worker returns the reply
 * through a second queue and an eventfd that ends the poll. The two queues and the stopping flag
 * are shared under one lock, while the connections belong to the watching thread alone. Jobs and
 * replies name a connection by its id, never by pointer. On destruction the watching thread ends
 * first, then the workers, and the descriptors close last.
 */
#include "server/Transport.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fmt/core.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;
using Kind = Framing::Kind;
constexpr size_t npos = std::string_view::npos;
// When the server stops, the answers that are being written get this long to leave.
constexpr std::chrono::seconds stoppingGrace{1};
// Once the system refuses a new connection for want of descriptors, the listening socket rests this long.
constexpr std::chrono::milliseconds exhaustedRest{100};

// Ignores case for ASCII letters only and does not depend on the locale, as header names need:
// "content-length" equals "Content-Length".
bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

// The line that begins at `at` without its end (LF or CRLF), and where the next begins; nullopt while it is not whole.
std::optional<std::pair<std::string_view, size_t>> LineAt(std::string_view bytes, size_t at)
{
    const size_t end = bytes.find('\n', at);
    if (end == npos)
        return std::nullopt;
    std::string_view line = bytes.substr(at, end - at);
    // Takes off a single CR, so a line of two CRs before its LF does not count as empty.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return std::pair{line, end + 1};
}

// The text must be a number from its first character to its last: "12a" stops at the a and gives
// nullopt, as do an empty text and a value too large for T. With an unsigned T a sign is refused
// too.
template <class T>
std::optional<T> Digits(std::string_view text, int base)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A chunked body that begins at `at`: its chunks, the last one empty, and the trailer lines up to an empty line.
Framing FrameChunks(std::string_view bytes, size_t at, size_t largestBody)
{
    // The limit covers the body as sent, so size lines, line ends and trailers count towards it
    // beside the data. For "5", "hello", "0" and an empty line, each ended by CRLF, `at` moves on
    // by 3, 8, 10, 13 and 15, and the body takes 15 bytes.
    const size_t bodyBegins = at;
    const auto tooLong = [&](size_t end) { return end - bodyBegins > largestBody; };
    for (;;) {
        const auto sizeLine = LineAt(bytes, at);
        if (!sizeLine)
            return {tooLong(bytes.size()) ? Kind::TooLarge : Kind::Incomplete};
        // What follows a semicolon is a chunk extension and is ignored: "1A;x=1" means 26 bytes.
        const std::string_view digits = Trim(sizeLine->first.substr(0, sizeLine->first.find(';')));
        const auto size = Digits<uint64_t>(digits, 16);
        if (!size)
            return {Kind::Malformed};
        at = sizeLine->second;
        if (*size == 0)
            for (;;) {
                const auto trailer = LineAt(bytes, at);
                if (!trailer)
                    return {tooLong(bytes.size()) ? Kind::TooLarge : Kind::Incomplete};
                at = trailer->second;
                if (tooLong(at))
                    return {Kind::TooLarge};
                if (trailer->first.empty())
                    return {Kind::Complete, at};
            }
        // The size is compared by itself first, so that a huge one cannot wrap the sum round and
        // seem small.
        if (*size > largestBody || tooLong(at + *size))
            return {Kind::TooLarge};
        // This may point past the bytes received so far; LineAt then finds no line end and the
        // request counts as incomplete.
        at += *size;
        const auto end = LineAt(bytes, at);
        if (!end)
            return {tooLong(bytes.size()) ? Kind::TooLarge : Kind::Incomplete};
        // Directly after its data a chunk has a bare line end; other bytes there mean that the
        // stated size was wrong.
        if (!end->first.empty())
            return {Kind::Malformed};
        at = end->second;
    }
}

} // namespace

Framing FrameRequest(std::string_view bytes, size_t largestHead, size_t largestBody)
{
    // The head is the request line and the header lines up to the first empty one.
    size_t headEnd = npos;
    // Stops at the first line that is unfinished or ends beyond the limit. In the second case more
    // bytes than largestHead are there, so the test after the loop gives TooLarge instead of
    // Incomplete.
    for (size_t at = 0; headEnd == npos;) {
        const auto line = LineAt(bytes, at);
        if (!line || line->second > largestHead)
            break;
        // A request cannot begin with an empty line here; Transport strips such lines before it
        // calls this.
        if (line->first.empty() && at == 0)
            return {Kind::Malformed};
        if (line->first.empty())
            headEnd = line->second;
        at = line->second;
    }
    if (headEnd == npos)
        return {bytes.size() > largestHead ? Kind::TooLarge : Kind::Incomplete};

    std::optional<uint64_t> length;
    int codings = 0;
    bool chunked = false;
    // Starts after the request line. Taking LineAt's result unchecked is right here, because the
    // loop above has already found every line up to headEnd.
    for (size_t at = LineAt(bytes, 0)->second; at < headEnd;) {
        const auto [line, next] = *LineAt(bytes, at);
        at = next;
        const size_t colon = line.find(':');
        if (colon == npos)
            continue;
        const std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
        if (SameLetters(name, "Content-Length")) {
            const auto given = Digits<uint64_t>(value, 10);
            // A repeated Content-Length is accepted only with the same value: 10 and 10 pass, 10
            // and 12 do not.
            if (!given || (length && *length != *given))
                return {Kind::Malformed};
            length = given;
        } else if (SameLetters(name, "Transfer-Encoding")) {
            // Counts header lines, and the value must be the one word "chunked". A list such as
            // "gzip, chunked" therefore ends as malformed, as do two Transfer-Encoding lines.
            ++codings;
            chunked = SameLetters(value, "chunked");
        }
    }
    if (codings > 1 || (codings == 1 && !chunked))
        return {Kind::Malformed};
    // A chunked body's length is its chunks', whatever a Content-Length says.
    if (chunked)
        return FrameChunks(bytes, headEnd, largestBody);
    // Checked before the sum below, which a huge length could otherwise overflow. A head of 40
    // bytes with a Content-Length of 10 is complete at 50 bytes; without a length the request ends
    // with its head.
    if (length && *length > largestBody)
        return {Kind::TooLarge};
    const size_t size = headEnd + size_t(length.value_or(0));
    return bytes.size() < size ? Framing{Kind::Incomplete} : Framing{Kind::Complete, size};
}

// Holds the sockets, the queues and the threads. Functions that return bool for a connection say
// whether it stays open; on false the caller must Drop it and erase it from the map.
struct Transport::Loop {
    enum class Stage {
        Handshaking,
        // For the first byte of a request.
        Waiting,
        // Some bytes of a request are here, and its time is running.
        Reading,
        // A thread has its request.
        Answering,
        Writing,
        // The answer is out and the connection closes: what the client still sends is read and dropped, so that the
        // system does not reset the connection before the client has read its answer.
        Lingering,
    };
    // Owns its socket and TLS object, but has no destructor that frees them: Drop must run before
    // it is erased.
    struct Connection {
        uint64_t id = 0;
        int socket = -1;
        SSL* tls = nullptr;
        Peer peer;
        Stage stage = Stage::Waiting;
        // What the socket waits for next; a TLS read may wait to write, and a TLS write to read.
        short wants = POLLIN;
        // Not looked at while the stage is Answering, so a slow answer does not cut its connection
        // off.
        Clock::time_point deadline;
        // `in` may hold more than one request; what follows the first stays there until that one
        // is answered.
        std::string in, out;
        size_t sent = 0;
        // Answers given so far, from which Frame tells whether a request is the connection's last.
        int answered = 0;
        bool closeAfter = false;
    };
    // Carries its own copies of the request and the peer, so a worker never touches a Connection.
    struct Job {
        uint64_t connection = 0;
        std::string request;
        Peer peer;
        bool last = true;
    };
    struct Done {
        uint64_t connection = 0;
        Reply reply;
    };
    // With WouldBlock, `wants` has been set to what poll must wait for.
    enum class Io { Done, WouldBlock, Ended };

    Settings settings;
    Answer answer;
    Refuse refuse;
    int listening = -1, wake = -1;
    // The address really bound, written before the threads start and unchanged afterwards, so they
    // read it without the lock.
    Peer local;
    SSL_CTX* tls = nullptr;

    // Shared with the threads that answer.
    std::mutex lock;
    std::condition_variable wanted;
    std::deque<Job> jobs;
    std::vector<Done> done;
    // Set by the destructor under the lock; `stopped` below is the watching thread's own note that
    // it has acted on it.
    bool stopping = false;

    // The watching thread's own.
    std::unordered_map<uint64_t, Connection> connections;
    // Raised before use, so ids begin at 1 and 0 is left to mark entries in Watch that are no
    // connection.
    uint64_t lastId = 0;
    bool stopped = false, exhausted = false;
    Clock::time_point acceptAgain{};

    std::vector<std::jthread> workers;
    std::jthread watcher;

    Loop(Settings given, Answer answering, Refuse refusing)
        : settings(std::move(given)), answer(std::move(answering)), refuse(std::move(refusing))
    {
        // A client that goes away while its answer is written must not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        // A constructor that throws gets no destructor call, so what was opened until then is
        // released here.
        try {
            if (!settings.certificate.empty() || !settings.privateKey.empty())
                OpenTls();
            Listen();
            wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            if (wake < 0)
                throw std::runtime_error("cannot make an event");
        } catch (...) {
            Release();
            throw;
        }
        for (int i = 0; i < std::max(1, settings.threads); ++i)
            workers.emplace_back([this] { Work(); });
        watcher = std::jthread([this] { Watch(); });
    }

    ~Loop()
    {
        {
            const std::scoped_lock guard(lock);
            // Changed under the lock: otherwise a worker could have just found it false, miss the
            // notification and sleep on.
            stopping = true;
        }
        wanted.notify_all();
        Wake();
        // Assigning an empty thread joins the old one. It ends only when no connection is left,
        // which needs the workers still finishing answers. They in turn write to `wake`, so
        // Release must follow both joins.
        watcher = {};
        workers.clear();
        Release();
    }

    void Release()
    {
        // Stop may have closed the listening socket already and set it to -1, which is skipped
        // here.
        for (const int descriptor : {listening, wake})
            if (descriptor >= 0)
                close(descriptor);
        listening = wake = -1;
        if (tls)
            SSL_CTX_free(tls);
        tls = nullptr;
    }

    void OpenTls()
    {
        tls = SSL_CTX_new(TLS_server_method());
        if (!tls || SSL_CTX_use_certificate_chain_file(tls, settings.certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tls, settings.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(tls) != 1) {
            // OpenSSL keeps errors in a queue for each thread; emptied here, they cannot be
            // mistaken for those of a later call.
            ERR_clear_error();
            throw std::runtime_error("the certificate and key cannot be used");
        }
        SSL_CTX_set_options(tls, SSL_OP_NO_COMPRESSION);
        // With partial writes SSL_write may return after a part of the answer, which Write adds to
        // `sent`. The other mode lets a repeated write come from a different buffer address.
        SSL_CTX_set_mode(tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    }

    void Listen()
    {
        const std::string service = std::to_string(settings.port);
        addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(settings.host.c_str(), service.c_str(), &hints, &found) == 0) {
            // Tries the addresses in the order given and keeps the first that can be bound and
            // listened on.
            for (const addrinfo* address = found; address && listening < 0; address = address->ai_next) {
                // Must not block, because Accept goes on taking connections until the system has
                // none left.
                const int candidate = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                             address->ai_protocol);
                if (candidate < 0)
                    continue;
                const int on = 1;
                // Lets a restarted server bind its port while connections of the former run still
                // linger in the system.
                setsockopt(candidate, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
                // The system's longest queue of connections that wait to be taken: with a short one, the handshakes of
                // a burst of new connections are dropped, and their clients try again only a second later.
                if (bind(candidate, address->ai_addr, address->ai_addrlen) == 0 && listen(candidate, SOMAXCONN) == 0)
                    listening = candidate;
                else
                    close(candidate);
            }
            freeaddrinfo(found);
        }
        // Asks the system for the bound address, since port 0 in the settings lets it choose one.
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        if (listening < 0 || getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
        local = PeerOf(bound, length);
    }

    void Wake() const
    {
        // Adds to the eventfd's counter. Several wakes before the next read become one, which is
        // enough because Watch takes all finished replies at once.
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
    }

    // A thread that answers.
    void Work()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock guard(lock);
                wanted.wait(guard, [this] { return stopping || !jobs.empty(); });
                // What waits in the queue when the server stops is dropped by the watching thread.
                if (stopping)
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Stays empty when the answer throws a std::exception, and Answered closes the
            // connection for an empty reply.
            Reply reply;
            try {
                // Runs without the lock, so several answers are made at the same time and the
                // callback must bear calls from several threads.
                reply = answer(job.request, job.peer, local, job.last);
            } catch (const std::exception& error) {
                Log::Error("the server could not answer: {}", error.what());
            }
            {
                const std::scoped_lock guard(lock);
                // The reply is queued before the wake; the other way round, the watching thread
                // could find nothing and sleep with the reply waiting.
                done.push_back({job.connection, std::move(reply)});
            }
            Wake();
        }
    }

    // The watching thread.
    void Watch()
    {
        std::vector<pollfd> watched;
        std::vector<uint64_t> ids;
        for (;;) {
            Clock::time_point now = Clock::now();
            std::vector<Done> finished;
            bool stop = false;
            {
                const std::scoped_lock guard(lock);
                // Takes the whole list in one swap, so the workers are not held up while the
                // replies are written.
                finished.swap(done);
                stop = stopping;
            }
            // Comes before the replies are handled, so that those finished by now are sent with
            // the connection closing after them.
            if (stop && !stopped)
                Stop(now);
            for (Done& answered : finished)
                Answered(answered.connection, std::move(answered.reply), now);
            Clock::time_point next = Clock::time_point::max();
            for (auto at = connections.begin(); at != connections.end();) {
                Connection& connection = at->second;
                // Overdue connections go before the poll, and the nearest deadline among the rest
                // sets how long it may sleep.
                if (connection.stage != Stage::Answering && connection.deadline <= now) {
                    Drop(connection);
                    at = connections.erase(at);
                    continue;
                }
                if (connection.stage != Stage::Answering)
                    next = std::min(next, connection.deadline);
                ++at;
            }
            if (stopped && connections.empty())
                return;

            // `watched` and `ids` run in parallel: index 0 is the eventfd, and id 0 at a later
            // index is the listening socket.
            watched.assign(1, pollfd{.fd = wake, .events = POLLIN});
            ids.assign(1, 0);
            if (listening >= 0) {
                // While it rests, the listening socket is left out of the poll. A connection still
                // queued there would otherwise make every poll return at once.
                if (now >= acceptAgain) {
                    watched.push_back({.fd = listening, .events = POLLIN});
                    ids.push_back(0);
                } else {
                    next = std::min(next, acceptAgain);
                }
            }
            for (const auto& [id, connection] : connections)
                if (connection.stage != Stage::Answering) {
                    watched.push_back({.fd = connection.socket, .events = connection.wants});
                    ids.push_back(id);
                }
            // Rounded up, because rounding down would spin until the deadline: 0.4 ms left becomes
            // 1 ms, not 0. Without any deadline the poll waits for an event alone, given by -1.
            const int timeout =
                next == Clock::time_point::max()
                    ? -1
                    : int(std::chrono::ceil<std::chrono::milliseconds>(std::max(next - now, Clock::duration(0)))
                              .count());
            // A signal only interrupts the wait; the entries' revents were set to zero above, and
            // the loop goes round again.
            if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
                throw std::runtime_error("cannot watch the connections");

            now = Clock::now();
            if (watched[0].revents) {
                // Reading sets the counter back to zero; left as it is, it would end every
                // following poll at once.
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t got = read(wake, &count, sizeof count);
            }
            for (size_t i = 1; i < watched.size(); ++i) {
                if (!watched[i].revents)
                    continue;
                if (ids[i] == 0) {
                    Accept(now);
                    continue;
                }
                // Looked up anew by id, since Accept may have added connections in this round, and
                // a map that grows can invalidate iterators.
                const auto found = connections.find(ids[i]);
                if (found != connections.end() && !Serve(found->second, now)) {
                    Drop(found->second);
                    connections.erase(found);
                }
            }
        }
    }

    void Stop(Clock::time_point now)
    {
        stopped = true;
        if (listening >= 0)
            close(listening);
        listening = -1;
        // Swapped out under the lock, so no worker can take one of these jobs any more.
        std::deque<Job> dropped;
        {
            const std::scoped_lock guard(lock);
            dropped.swap(jobs);
        }
        // No answer will come for these, so they go back to Waiting, and the loop below closes
        // them with the other idle ones.
        for (const Job& job : dropped)
            if (const auto found = connections.find(job.connection); found != connections.end())
                found->second.stage = Stage::Waiting;
        for (auto at = connections.begin(); at != connections.end();) {
            Connection& connection = at->second;
            if (connection.stage == Stage::Answering || connection.stage == Stage::Writing ||
                connection.stage == Stage::Lingering) {
                connection.closeAfter = true;
                // Shortens the time left but never extends it. For a connection still being
                // answered, StartWriting sets a new deadline once its reply is there.
                connection.deadline = std::min(connection.deadline, now + stoppingGrace);
                ++at;
            } else {
                Drop(connection);
                at = connections.erase(at);
            }
        }
    }

    void Accept(Clock::time_point now)
    {
        for (;;) {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int socket =
                accept4(listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // The next connection in the queue may be fine, so a signal or a client that gave
                // up does not end the loop.
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Warns once for a run of refusals; the next connection that is taken clears
                    // the flag.
                    if (!exhausted)
                        Log::Warning("the server takes no more connections for now: {}", std::strerror(errno));
                    exhausted = true;
                    acceptAgain = now + exhaustedRest;
                }
                return;
            }
            exhausted = false;
            const int on = 1;
            // Sends small pieces at once, where the system might otherwise hold them back until
            // earlier ones are acknowledged.
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Connection connection{.id = ++lastId, .socket = socket, .peer = PeerOf(address, length)};
            if (tls) {
                connection.tls = SSL_new(tls);
                if (!connection.tls || SSL_set_fd(connection.tls, socket) != 1) {
                    Drop(connection);
                    continue;
                }
                SSL_set_accept_state(connection.tls);
                connection.stage = Stage::Handshaking;
                // A TLS client has the request time for its handshake; the idle time starts only
                // after it.
                connection.deadline = now + settings.request;
            } else {
                connection.deadline = now + settings.idle;
            }
            connections.emplace(connection.id, std::move(connection));
        }
    }

    static Peer PeerOf(const sockaddr_storage& address, socklen_t length)
    {
        char host[NI_MAXHOST] = {}, service[NI_MAXSERV] = {};
        // Numeric forms only: a name lookup could block the watching thread and with it every
        // connection.
        if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                        NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return {};
        return {host, std::atoi(service)};
    }

    // Goes on with what a connection does once its socket is ready; false when it is to be closed.
    bool Serve(Connection& connection, Clock::time_point now)
    {
        switch (connection.stage) {
        case Stage::Handshaking: return Handshake(connection, now);
        case Stage::Waiting:
        case Stage::Reading: return Read(connection, now);
        case Stage::Writing: return Write(connection, now);
        case Stage::Lingering: return Linger(connection);
        case Stage::Answering: return true;
        }
        return false;
    }

    bool Handshake(Connection& connection, Clock::time_point now)
    {
        // SSL_get_error also looks at the thread's error queue, so an error left by another
        // connection would make this one seem broken.
        ERR_clear_error();
        const int result = SSL_accept(connection.tls);
        if (result != 1)
            return Wants(connection, result) == Io::WouldBlock;
        connection.stage = Stage::Waiting;
        connection.wants = POLLIN;
        connection.deadline = now + settings.idle;
        // The client's first request may have come with the end of its handshake.
        return Read(connection, now);
    }

    // After a TLS call that did not succeed: what it waits for, or that the connection ended.
    static Io Wants(Connection& connection, int result)
    {
        switch (SSL_get_error(connection.tls, result)) {
        case SSL_ERROR_WANT_READ: connection.wants = POLLIN; return Io::WouldBlock;
        case SSL_ERROR_WANT_WRITE: connection.wants = POLLOUT; return Io::WouldBlock;
        default: ERR_clear_error(); return Io::Ended;
        }
    }

    // Appends one buffer of up to 16 KiB at most, and gives Ended both when the client has closed
    // and when the read fails.
    static Io Receive(Connection& connection, std::string& into)
    {
        char buffer[16 * 1024];
        if (connection.tls) {
            ERR_clear_error();
            const int got = SSL_read(connection.tls, buffer, sizeof buffer);
            if (got <= 0)
                return Wants(connection, got);
            into.append(buffer, size_t(got));
            return Io::Done;
        }
        for (;;) {
            const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
            if (got > 0) {
                into.append(buffer, size_t(got));
                return Io::Done;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                connection.wants = POLLIN;
                return Io::WouldBlock;
            }
            return Io::Ended;
        }
    }

    bool Read(Connection& connection, Clock::time_point now)
    {
        // Reads until nothing more is there or a request is whole. On WouldBlock the connection
        // stays open, on Ended it closes.
        for (;;) {
            const Io io = Receive(connection, connection.in);
            if (io != Io::Done)
                return io == Io::WouldBlock;
            // After a refusal the answer is already in `out` and is written right away; a request
            // handed to a worker leaves nothing to write yet.
            if (!connection.in.empty() && Frame(connection, now))
                return connection.stage != Stage::Writing || Write(connection, now);
        }
    }

    // Hands a request that has arrived whole to a thread, or refuses it; true when the connection reads no more.
    bool Frame(Connection& connection, Clock::time_point now)
    {
        if (connection.stage == Stage::Waiting) {
            // Empty lines before a request are not part of it.
            connection.in.erase(0, connection.in.find_first_not_of("\r\n"));
            // With nothing but line ends, the search above gives npos and the erase empties the
            // buffer. The connection goes on waiting under its old deadline, so empty lines do not
            // buy it time.
            if (connection.in.empty())
                return false;
            connection.stage = Stage::Reading;
            // Set once, at the first byte. Further bytes do not renew it, so a client that sends
            // slowly still has to finish in time.
            connection.deadline = now + settings.request;
        }
        const Framing framing = FrameRequest(connection.in, settings.largestHead, settings.largestBody);
        if (framing.kind == Kind::Incomplete)
            return false;
        if (framing.kind != Kind::Complete) {
            // Where the next request would begin is unknown after such a one, so the connection
            // closes after the answer.
            StartWriting(connection, refuse(framing.kind), true, now);
            return true;
        }
        // With requestsPerConnection at 3, the third request finds `answered` at 2, and 2 + 1 >= 3
        // makes it the last.
        Job job{.connection = connection.id,
                .request = connection.in.substr(0, framing.size),
                .peer = connection.peer,
                .last = connection.answered + 1 >= settings.requestsPerConnection};
        connection.in.erase(0, framing.size);
        // From here the socket is not polled; further bytes wait in the system until the answer is
        // written.
        connection.stage = Stage::Answering;
        {
            const std::scoped_lock guard(lock);
            jobs.push_back(std::move(job));
        }
        wanted.notify_one();
        return true;
    }

    void Answered(uint64_t id, Reply reply, Clock::time_point now)
    {
        const auto found = connections.find(id);
        if (found == connections.end())
            return;
        Connection& connection = found->second;
        ++connection.answered;
        if (reply.bytes.empty()) {
            Drop(connection);
            connections.erase(found);
            return;
        }
        // Once the server is stopping, the connection closes even if the reply would keep it open.
        StartWriting(connection, std::move(reply.bytes), reply.close || stopped, now);
        // Tries at once instead of waiting for a poll; an answer that fits the socket's buffer is
        // gone in this call.
        if (!Write(connection, now)) {
            Drop(connection);
            connections.erase(found);
        }
    }

    void StartWriting(Connection& connection, std::string bytes, bool closeAfter, Clock::time_point now)
    {
        connection.out = std::move(bytes);
        connection.sent = 0;
        // Only ever turned on, so a close that Stop has asked for is not undone by a reply.
        connection.closeAfter = connection.closeAfter || closeAfter;
        connection.stage = Stage::Writing;
        connection.wants = POLLOUT;
        // Covers the whole answer and is not renewed as parts of it leave.
        connection.deadline = now + (stopped ? std::chrono::milliseconds(stoppingGrace) : settings.request);
    }

    bool Write(Connection& connection, Clock::time_point now)
    {
        while (connection.sent < connection.out.size()) {
            const char* from = connection.out.data() + connection.sent;
            const size_t size = connection.out.size() - connection.sent;
            if (connection.tls) {
                ERR_clear_error();
                // SSL_write takes its size as an int, so one call gets at most 1 << 30 bytes and
                // the loop sends the rest.
                const int put = SSL_write(connection.tls, from, int(std::min<size_t>(size, 1 << 30)));
                if (put <= 0)
                    return Wants(connection, put) == Io::WouldBlock;
                connection.sent += size_t(put);
                continue;
            }
            const ssize_t put = send(connection.socket, from, size, MSG_NOSIGNAL);
            if (put >= 0) {
                connection.sent += size_t(put);
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                connection.wants = POLLOUT;
                // True although bytes remain: `sent` keeps the place, and Serve calls Write again
                // once the socket takes more.
                return true;
            } else if (errno != EINTR) {
                return false;
            }
        }
        // Frees the answer's memory, which the connection does not need while it waits.
        connection.out = {};
        if (connection.closeAfter) {
            // The TLS closing message has to go out before the socket's sending side is shut. The
            // receiving side stays open for Linger, which still runs under the answer's deadline.
            if (connection.tls)
                SSL_shutdown(connection.tls);
            shutdown(connection.socket, SHUT_WR);
            connection.stage = Stage::Lingering;
            connection.wants = POLLIN;
            return Linger(connection);
        }
        connection.stage = Stage::Waiting;
        connection.wants = POLLIN;
        connection.deadline = now + settings.idle;
        // A request may have come while this one was answered, or lie decrypted already.
        if (!connection.in.empty() && Frame(connection, now))
            return connection.stage != Stage::Writing || Write(connection, now);
        // Bytes that OpenSSL has already taken from the socket do not make it readable, so poll
        // would not report them and the request would lie there until the deadline.
        if (connection.tls && SSL_pending(connection.tls) > 0)
            return Read(connection, now);
        return true;
    }

    // Drops what the client sends after its answer, up to a bound for each wake; false once it has closed.
    static bool Linger(Connection& connection)
    {
        char buffer[16 * 1024];
        // At most 16 reads of 16 KiB, 256 KiB in all, for each wake, so a client that keeps
        // sending cannot hold the watching thread. The bytes are dropped undeciphered, even under
        // TLS.
        for (int round = 0; round < 16; ++round) {
            const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (got <= 0)
                return false;
        }
        return true;
    }

    // Frees what the connection owns but leaves its entry in the map, which the caller erases.
    // SSL_free does not close a socket given by SSL_set_fd, so that is done separately.
    static void Drop(Connection& connection)
    {
        if (connection.tls)
            SSL_free(connection.tls);
        if (connection.socket >= 0)
            close(connection.socket);
        connection.tls = nullptr;
        connection.socket = -1;
    }
};

Transport::Transport(Settings settings, Answer answer, Refuse refuse)
    : loop(std::make_unique<Loop>(std::move(settings), std::move(answer), std::move(refuse)))
{
}

// Defined here, where Loop is complete, because the unique_ptr must be able to delete it.
Transport::~Transport() = default;

// Gives the port really bound, also when the settings asked for 0.
int Transport::Port() const
{
    return loop->local.port;
}
