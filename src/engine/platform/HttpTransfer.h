#pragma once

// The part of HttpClient that speaks to libcurl. Nothing else includes it.

#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

// The connections that the transfers share.
class HttpSession {
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Sends and receives what can be without waiting, and ends the transfers that are through.
    void Progress();
    // Sleeps until there is something to do, or a moment has passed.
    void WaitBriefly();

private:
    friend class HttpTransfer;
    CURLM* multi = nullptr;
};

// One request on its way. Once done it no longer needs the session.
class HttpTransfer {
public:
    HttpTransfer(HttpSession& session, const HttpRequest& request);
    ~HttpTransfer() { Release(); }
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const { return !easy; }
    const HttpResponse& Response() const { return response; }
    // Does nothing to one that is done.
    void Fail(HttpFailure failure, std::string error);

    // Its end has been made known to the game.
    bool published = false;

private:
    friend class HttpSession;

    void SetAddress(const std::string& url);
    void SetContent(const HttpRequest& request);
    void Finish(CURLcode result);
    void Release();
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer);

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    size_t maxAnswerBytes;
    HttpResponse response;
};
