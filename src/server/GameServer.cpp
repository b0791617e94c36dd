#include "server/GameServer.h"

#include "engine/base/Log.h"

#include <chrono>
#include <ctime>
#include <httplib.h>
#include <sys/socket.h>
#include <thread>

namespace {

constexpr size_t largestBody = 128 * 1024;
constexpr std::string_view basePath = "/api/";

std::string Envelope(int code, std::string_view data)
{
    return fmt::format(R"({{"code":{},"message":"","data":{}}})", code, data);
}

std::string Refused(ErrorCode code)
{
    return Envelope(int(code), "null");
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
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

struct GameServer::Http {
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
    // The socket that takes new connections.
    socket_t listening = INVALID_SOCKET;
};

GameServer::GameServer(ServerOptions given) : options(std::move(given)), http(std::make_unique<Http>())
{
    service = std::make_unique<GameService>(options.database, options.rules,
                                            options.clock ? options.clock : GameService::Clock(SystemClock),
                                            options.utcOffset.value_or(LocalUtcOffset()));
    if (options.seed)
        service->Seed(*options.seed);
    const bool secure = !options.certificate.empty() || !options.privateKey.empty();
    if (secure) {
        auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
        if (!server->is_valid())
            throw std::runtime_error("the certificate and key cannot be used");
        http->server = std::move(server);
    } else {
        http->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *http->server;
    const int threads = std::max(1, options.threads);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    server.set_keep_alive_max_count(size_t(std::max(1, options.requestsPerConnection)));
    server.set_keep_alive_timeout(std::max(0, options.keepAliveSeconds));
    server.set_payload_max_length(largestBody);
    server.set_read_timeout(10);
    server.set_tcp_nodelay(true);
    server.set_socket_options([http = http.get()](socket_t socket) {
        httplib::default_socket_options(socket);
        http->listening = socket;
    });

    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        response.status = 200;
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
            body = Refused(ErrorCode::NotFoundError);
        } catch (const std::exception& error) {
            Log::Error("the server failed at {}: {}", path, error.what());
            body = Refused(ErrorCode::DataError);
        }
        response.set_content(body, "application/json;charset=utf-8");
    };
    const std::string pattern = std::string(basePath) + "(.+)";
    server.Get(pattern, answer).Post(pattern, answer);
    // Unknown paths, bodies that are too long and malformed requests still get the envelope.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        const ErrorCode code = response.status == 413 ? ErrorCode::DataParseError : ErrorCode::NotFoundError;
        response.status = 200;
        response.set_content(Refused(code), "application/json;charset=utf-8");
    });

    port = options.port == 0                                 ? server.bind_to_any_port(options.host)
           : server.bind_to_port(options.host, options.port) ? options.port
                                                             : -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    // The library queues five connections that wait to be taken: the handshakes of more that come at once are dropped,
    // and their clients try again only a second later. So the socket listens again with the system's longest queue.
    if (http->listening != INVALID_SOCKET)
        ::listen(http->listening, SOMAXCONN);
    http->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

GameServer::~GameServer()
{
    http->server->stop();
    http->thread = {};
}

std::string GameServer::Url() const
{
    const bool secure = !options.certificate.empty();
    const std::string host = options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
    return fmt::format("{}://{}:{}/api/", secure ? "https" : "http", host, port);
}
