/*
 * Keeps the list of requests under way and hands out their answers during Update. Send and Start
 * both go through HttpState::Add, the first with a callback and an owner, the second with a task
 * that shares the transfer. Update cancels what nobody wants, moves the session on, sets the ended
 * requests aside, and only then publishes them and runs their callbacks.
 */
#include "engine/platform/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpTransfer.h"

#include <algorithm>
#include <chrono>

namespace {

struct Pending {
    std::shared_ptr<HttpTransfer> transfer;
    double deadline = 0;
    // Empty for a request that a task holds.
    std::function<void(const HttpResponse&)> done;
    Ref<const Object> owner;
    bool waitedFor = false;

    // The list holds one reference itself, so a count of 1 means that the task is gone.
    bool IsWanted() const { return done ? owner.IsAlive() : transfer.use_count() > 1; }
};

struct HttpState {
    std::unique_ptr<HttpSession> session;
    std::vector<Pending> pending;
    double patience = 5;

    // A task may outlive the run, and must not reach into the session then.
    ~HttpState()
    {
        for (const Pending& request : pending)
            request.transfer->Fail(HttpFailure::Cancelled, "the game ended");
    }

    Pending& Add(const HttpRequest& request)
    {
        if (!session)
            session = std::make_unique<HttpSession>();
        // On the stepped clock a server meets the requests one at a time, in the order they were sent, whatever its
        // threads.
        if (Clock::IsStepped())
            WaitForNewRequests();
        // The reference lasts only until the next request is added, as the vector may move its
        // elements.
        return pending.emplace_back(Pending{.transfer = std::make_shared<HttpTransfer>(*session, request),
                                            .deadline = Clock::Seconds() + request.timeoutSeconds});
    }

    void WaitForNewRequests()
    {
        // One end for all of them: if the first request uses up the 5 seconds, the next gets no
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
        for (Pending& request : pending) {
            while (!request.waitedFor && !request.transfer->IsDone() && std::chrono::steady_clock::now() < end) {
                session->WaitBriefly();
                session->Progress();
            }
            request.waitedFor = true;
        }
    }
};

} // namespace

bool HttpTask::IsDone() const
{
    // Asks for published and not for the transfer's own state, so that an answer turns up only in
    // Update.
    return transfer->published;
}

const HttpResponse& HttpTask::Response() const
{
    if (!IsDone())
        throw std::logic_error("a request's answer was read before it came");
    return transfer->Response();
}

void HttpClient::Send(const Object* owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done)
{
    Pending& pending = Service<HttpState>().Add(request);
    pending.owner = owner;
    // An empty callback would mark the request as held by a task, and Update would cancel it as
    // unwanted.
    pending.done = done ? std::move(done) : [](const HttpResponse&) {};
}

HttpTask HttpClient::Start(const HttpRequest& request)
{
    return HttpTask(Service<HttpState>().Add(request).transfer);
}

void HttpClient::Update()
{
    HttpState& state = Service<HttpState>();
    if (state.pending.empty())
        return;
    for (const Pending& request : state.pending)
        if (!request.IsWanted())
            request.transfer->Fail(HttpFailure::Cancelled, "nobody waits for the answer");
    state.session->Progress();
    if (Clock::IsStepped())
        state.WaitForNewRequests();

    // Callbacks may send more, so the list is settled before any of them runs.
    std::vector<Pending> ended;
    // The list is emptied first and takes back the unfinished requests, so it is not being walked
    // while it grows.
    for (Pending& request : std::exchange(state.pending, {})) {
        if (Clock::Seconds() >= request.deadline)
            request.transfer->Fail(HttpFailure::TimedOut, "the server did not answer in time");
        (request.transfer->IsDone() ? ended : state.pending).push_back(std::move(request));
    }
    for (const Pending& request : ended) {
        request.transfer->published = true;
        // Asked again, because a callback run just before may have destroyed the owner.
        if (request.owner.IsAlive())
            Guarded("request", [&] { request.done(request.transfer->Response()); });
    }
}

void HttpClient::SetSteppedPatience(double realSeconds)
{
    Service<HttpState>().patience = realSeconds;
}

std::string HttpClient::Escape(std::string_view text)
{
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Goes byte by byte: a blank becomes %20, and the two bytes C3 A9 of an accented letter become
    // %C3%A9. A slash is escaped too, so this suits one part of an address, not a whole one.
    for (const char letter : text) {
        if (unreserved.find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}
