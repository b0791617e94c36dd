#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HttpTransfer;
class Object;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // HTTPS, or plain HTTP to this machine.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 15;
    size_t maxAnswerBytes = 8 << 20;
};

enum class HttpFailure { None, Forbidden, Network, TimedOut, TooLarge, Cancelled };

struct HttpResponse {
    // Why no whole answer came; `error` says it in words for the log.
    HttpFailure failure = HttpFailure::None;
    std::string error;
    int status = 0;
    std::string body;

    // An answer came, with a status of the 200s. Redirects are not followed.
    bool IsSuccess() const { return failure == HttpFailure::None && status / 100 == 2; }
};

// A request for a coroutine to poll. Dropping it cancels the request.
class HttpTask {
public:
    bool IsDone() const;
    // Throws until it is done.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;
    explicit HttpTask(std::shared_ptr<HttpTransfer> transfer) : transfer(std::move(transfer)) {}

    std::shared_ptr<HttpTransfer> transfer;
};

// Sends requests without blocking the frame. A request, even a forbidden one, ends only inside Update.
class HttpClient {
public:
    // `done` runs once, unless the owner is destroyed first, which cancels the request.
    static void Send(const Object* owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done);
    [[nodiscard]] static HttpTask Start(const HttpRequest& request);

    // Call once a frame. On the stepped clock it waits in real time for new requests, so that they end in the first
    // Update after they were sent, and in that order; and a request is sent only once the ones before it have ended.
    // One that outlasts the patience is left to time out on that clock.
    static void Update();
    static void SetSteppedPatience(double realSeconds);

    // Percent-encodes a key or value of a query.
    static std::string Escape(std::string_view text);
};
