/*
 * Serves the game over HTTP by joining a Transport, which receives requests and sends answers, to
 * the httplib router, which parses and routes them in memory. A whole request goes through a
 * HeldStream to the router and on to GameService::Answer, and the JSON that comes back is wrapped
 * in an envelope. Failures become envelopes too, so a client learns the outcome from the code and
 * not from the HTTP status. The transport's threads share the router and the service, which
 * therefore exist before the transport and outlive it.
 */
#include "server/GameServer.h"

#include "engine/base/Log.h"

#include "server/Transport.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <httplib.h>

namespace {

constexpr size_t largestHead = 64 * 1024, largestBody = 128 * 1024;
constexpr std::string_view basePath = "/api/";
constexpr const char* jsonType = "application/json;charset=utf-8";

// `data` goes in as it is, so it must already be JSON. Doubled braces are fmt's way to write one:
// code 1 with data [] gives {"code":1,"message":"","data":[]}.
std::string Envelope(int code, std::string_view data)
{
    return fmt::format(R"({{"code":{},"message":"","data":{}}})", code, data);
}

std::string Refused(ErrorCode code)
{
    return Envelope(int(code), "null");
}

// The code of the envelope that answers an HTTP error of the library's: 413 for a body too long, anything else for a
// request that cannot be read.
ErrorCode CodeOfStatus(int status)
{
    return status == 413 ? ErrorCode::DataParseError : ErrorCode::NotFoundError;
}

bool IsLoopback(const std::string& address)
{
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

int64_t SystemClock()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

int LocalUtcOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset includes the daylight saving time in force at this moment, such as 7200 for two
    // hours east.
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

namespace {

// The library reads and routes a request and writes its answer, which the transport has read whole and sends.
class Router : public httplib::Server {
public:
    using httplib::Server::process_request;
};

// A request that has arrived whole, and the answer that the library writes to it.
class HeldStream final : public httplib::Stream {
public:
    // Copies neither the request nor the peers, so they must outlive the stream; the transport's
    // handler uses it up within one call.
    HeldStream(std::string_view request, const Transport::Peer& peer, const Transport::Peer& local)
        : request(request), peer(peer), local(local)
    {
    }

    bool is_readable() const override { return taken < request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t size) override
    {
        // `taken` never passes the end, so the subtraction cannot wrap. With 10 bytes held and 8
        // taken, a read of 4 gets 2 and the next gets 0, which the library takes as the end.
        size = std::min(size, request.size() - taken);
        std::copy_n(request.data() + taken, size, into);
        taken += size;
        return ssize_t(size);
    }
    ssize_t write(const char* from, size_t size) override
    {
        answer.append(from, size);
        return ssize_t(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        // The library copies this address into Request::remote_addr, which decides whether the
        // robot tools are served.
        ip = peer.address;
        port = peer.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = local.address;
        port = local.port;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    std::string_view request;
    size_t taken = 0;
    const Transport::Peer &peer, &local;
};

} // namespace

struct GameServer::Http {
    Router router;
    // Declared after the router and so destroyed before it, as its handlers call the router.
    std::unique_ptr<Transport> transport;
};

GameServer::GameServer(ServerOptions given) : options(std::move(given)), http(std::make_unique<Http>())
{
    service = std::make_unique<GameService>(options.database, options.rules,
                                            options.clock ? options.clock : GameService::Clock(SystemClock),
                                            options.utcOffset.value_or(LocalUtcOffset()));
    // Seeded before the transport exists, so no request can draw from the generator earlier.
    if (options.seed)
        service->Seed(*options.seed);
    Router& router = http->router;
    const int requestsPerConnection = std::max(1, options.requestsPerConnection);
    router.set_keep_alive_max_count(size_t(requestsPerConnection));
    // A connection is closed as soon as its time to wait is over, so it has at least a second.
    const int idleSeconds = std::max(1, options.keepAliveSeconds);
    router.set_keep_alive_timeout(idleSeconds);
    router.set_payload_max_length(largestBody);

    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        response.status = 200;
        // The pattern below guarantees the prefix, so "/api/redeem/use" becomes "redeem/use".
        const std::string_view path = std::string_view(request.path).substr(basePath.size());
        std::string body;
        try {
            const Request values = request.method == "GET"
                                       ? Request::FromQuery({request.params.begin(), request.params.end()})
                                       : Request::FromJson(request.body);
            body = Envelope(1, service->Answer(path, values, options.robotTools && IsLoopback(request.remote_addr)));
        } catch (const Refusal& refusal) {
            body = Refused(refusal.code);
        } catch (const std::out_of_range&) {
            // Must stand before std::exception, its base, or an unknown path would be logged and
            // answered as a DataError.
            body = Refused(ErrorCode::NotFoundError);
        } catch (const std::exception& error) {
            Log::Error("the server failed at {}: {}", path, error.what());
            body = Refused(ErrorCode::DataError);
        }
        response.set_content(body, jsonType);
    };
    const std::string pattern = std::string(basePath) + "(.+)";
    router.Get(pattern, answer).Post(pattern, answer);
    // Unknown paths, bodies that are too long and malformed requests still get the envelope.
    router.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // Read before the next line overwrites the status, from which the code is derived.
        const ErrorCode code = CodeOfStatus(response.status);
        response.status = 200;
        response.set_content(Refused(code), jsonType);
    });

    const Transport::Settings settings{.host = options.host,
                                       .port = options.port,
                                       .certificate = options.certificate,
                                       .privateKey = options.privateKey,
                                       .threads = options.threads,
                                       .requestsPerConnection = requestsPerConnection,
                                       .request = std::chrono::seconds(std::max(1, options.requestSeconds)),
                                       .idle = std::chrono::seconds(idleSeconds),
                                       .largestHead = largestHead,
                                       .largestBody = largestBody};
    http->transport = std::make_unique<Transport>(
        settings,
        [this](std::string_view request, const Transport::Peer& remote, const Transport::Peer& local, bool last) {
            HeldStream stream(request, remote, local);
            bool closed = false;
            // `last` makes the library announce the close to the client. The connection also ends
            // when the library could not answer or reports it closed.
            const bool answered = http->router.process_request(stream, last, closed, {});
            return Transport::Reply{std::move(stream.answer), !answered || closed || last};
        },
        // The same envelope as the library's errors of a request too long or unreadable.
        [](Framing::Kind kind) {
            const std::string body = Refused(CodeOfStatus(kind == Framing::Kind::TooLarge ? 413 : 400));
            // Such a request never reaches the router, so its answer is written by hand;
            // Content-Length counts the bytes of the body.
            return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: "
                               "{}\r\n\r\n{}",
                               jsonType, body.size(), body);
        });
    port = http->transport->Port();
}

GameServer::~GameServer()
{
    // Stopped while the router and the service still live, since requests being answered use both.
    http->transport.reset();
}

std::string GameServer::Url() const
{
    const bool secure = !options.certificate.empty();
    // An IPv6 address needs brackets to keep its colons apart from the one before the port: "::1"
    // becomes "[::1]".
    const std::string host = options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
    return fmt::format("{}://{}:{}/api/", secure ? "https" : "http", host, port);
}
