/*
 * Carries one HTTP request through libcurl's multi interface, so that the game's thread need not
 * block on it. The constructor checks the address and headers, fills an easy handle and hands it
 * to the session; the session's Progress then moves bytes and calls Finish when libcurl reports an
 * end. Finish or Fail settles the response and lets go of the handle, and a null handle is what
 * IsDone goes by. A transfer that is not done still uses the session's multi handle, so the
 * session must outlive it.
 */
#include "engine/platform/HttpTransfer.h"

#include <arpa/inet.h>
#include <stdexcept>
#include <strings.h>

namespace {

// Copies one part of a parsed address and frees libcurl's own string. A part that is absent comes
// back as an empty string.
std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

// libcurl answers "localhost" itself, so no name server can send it elsewhere.
bool IsLoopback(const std::string& host)
{
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl gives an IPv6 host with its brackets.
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

bool IsOneLine(std::string_view text)
{
    // The length of 3 is needed, since the literal would otherwise end at its NUL. A NUL is
    // refused as well because c_str() hands libcurl only what stands before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

HttpSession::HttpSession()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init()))
        throw std::runtime_error("the HTTP client could not start");
}

HttpSession::~HttpSession()
{
    // The multi handle has to go before the library's global state does.
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

// Finish removes the easy handle from the multi handle, after which `message` may no longer be
// read. Its result is therefore passed by value, and the loop asks for a fresh message each time.
void HttpSession::Progress()
{
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            reinterpret_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

void HttpSession::WaitBriefly()
{
    constexpr int milliseconds = 20;
    curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
}

HttpTransfer::HttpTransfer(HttpSession& session, const HttpRequest& request)
    : multi(session.multi), easy(curl_easy_init()), maxAnswerBytes(request.maxAnswerBytes)
{
    if (!easy)
        throw std::bad_alloc();
    // Progress gets from libcurl's handle back to this object through this pointer, and Receive
    // through the one given as WRITEDATA. Both need the object to stay at its address, which is
    // why it cannot be copied.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not hold up the frame until a name server answers.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A refused request does not throw to the caller: it becomes a transfer that is done from the
    // start, with the failure Forbidden. Nothing has been sent by then, since the handle joins the
    // session only below.
    try {
        SetAddress(request.url);
        SetContent(request);
    } catch (const std::invalid_argument& error) {
        Fail(HttpFailure::Forbidden, error.what());
        return;
    }
    if (const CURLMcode result = curl_multi_add_handle(multi, easy))
        Fail(HttpFailure::Network, curl_multi_strerror(result));
}

void HttpTransfer::SetAddress(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // With no flags set, libcurl guesses no scheme, so an address without one is malformed.
    if (!IsOneLine(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        throw std::invalid_argument("the address is malformed");
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    const bool loopback = IsLoopback(UrlPart(parsed.get(), CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && loopback))
        throw std::invalid_argument("the address must be HTTPS, or HTTP to this machine");
    // The address is written back from its parsed form, so that what is requested is what was
    // checked.
    curl_easy_setopt(easy, CURLOPT_URL, UrlPart(parsed.get(), CURLUPART_URL).c_str());
    // An empty proxy also overrides one named in the environment, which would otherwise be asked
    // to reach its own loopback.
    if (loopback)
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

void HttpTransfer::SetContent(const HttpRequest& request)
{
    // Without this a large body waits for the server's leave.
    headers = curl_slist_append(headers, "Expect:");
    // If a later header is refused, those already appended hang on `headers`, and Release frees
    // them.
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        if (!IsOneLine(line))
            throw std::invalid_argument("a header holds a line break");
        headers = curl_slist_append(headers, line.c_str());
    }
    // libcurl keeps the pointer and not a copy, so the list has to live as long as the handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpMethod::Post) {
        // The size must be set before the body is copied. Otherwise libcurl would measure it with
        // strlen and cut it at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

// Taking fewer bytes than were offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
// which Finish reads as TooLarge. An answer of exactly maxAnswerBytes still passes.
size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* transfer)
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.response.body.size() + count > self.maxAnswerBytes)
        return 0;
    self.response.body.append(bytes, count);
    return count;
}

void HttpTransfer::Finish(CURLcode result)
{
    if (result == CURLE_WRITE_ERROR)
        return Fail(HttpFailure::TooLarge, "the answer is too large");
    if (result != CURLE_OK)
        return Fail(HttpFailure::Network, curl_easy_strerror(result));
    // The status has to be read before Release frees the handle. A 404 also ends here, with its
    // body and without a failure.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    Release();
}

// The first outcome stands. The response is replaced as a whole, so a partly received body is
// dropped.
void HttpTransfer::Fail(HttpFailure failure, std::string error)
{
    if (IsDone())
        return;
    Release();
    response = {.failure = failure, .error = std::move(error)};
}

// May run again, as it does in the destructor after a normal end: the null handle makes the second
// call return at once. The header list goes last because the handle refers to it.
void HttpTransfer::Release()
{
    if (!easy)
        return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(headers);
}
