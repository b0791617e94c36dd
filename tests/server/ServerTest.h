#pragma once

#include "engine/base/JsonMap.h"
#include "engine/base/Service.h"
#include "server/GameServer.h"
#include "support/Certificate.h"
#include "support/OlderServerFile.h"
#include "support/TempFolder.h"

#include <atomic>
#include <functional>
#include <gmock/gmock.h>
#include <httplib.h>

// A server on a free loopback port with its database in a fresh folder and a clock that the test turns. The day of
// its players is UTC.
class ServerTest : public testing::Test {
protected:
    // Friday 2027-01-01 12:00 UTC, the day before the world boss opens.
    static constexpr int64_t friday = 1798804800, hour = 3600, day = 24 * hour;

    static ServerRules ShippedRules()
    {
        const ServiceScope scope;
        return ServerRules::Load();
    }

    GameServer& Open()
    {
        server.reset();
        ServerOptions options{.database = folder.Path() / "server.db",
                              .certificate = certificate,
                              .privateKey = privateKey,
                              .robotTools = robotTools,
                              .rules = rules,
                              .clock = [this] { return now.load(); },
                              .utcOffset = 0,
                              .seed = seed,
                              .threads = threads,
                              .requestsPerConnection = requestsPerConnection,
                              .keepAliveSeconds = keepAliveSeconds,
                              .requestSeconds = requestSeconds};
        server.emplace(std::move(options));
        return *server;
    }

    httplib::Client Client() const
    {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_tcp_nodelay(true);
        return client;
    }

    // Makes the server speak HTTPS, with a certificate of its own, from the next Open() on.
    void UseCertificate()
    {
        Certificate made;
        ASSERT_TRUE(MakeCertificate(folder.Path(), made));
        certificate = made.certificate;
        privateKey = made.key;
    }

    // The whole envelope.
    Value Call(std::string_view path, const std::string& body)
    {
        auto answer = Client().Post("/api/" + std::string(path), body, "application/json;charset=utf-8");
        EXPECT_TRUE(answer) << path;
        if (!answer)
            return {};
        EXPECT_EQ(answer->status, 200) << path;
        return Value::ParseJson(answer->body);
    }
    int Code(std::string_view path, const JsonMap& body) { return CodeOf(Call(path, ToJson(body))); }
    // The answer's whole text, as the game reads it; empty when none came.
    std::string Text(std::string_view path, const JsonMap& body)
    {
        const auto answer = Client().Post("/api/" + std::string(path), ToJson(body), "application/json");
        return answer ? answer->body : std::string();
    }
    // Sends a claim's request, then three times again: each repeat must get the first answer, which it gives back.
    static std::string AnsweredAlikeWhenRepeated(const std::function<std::string()>& send)
    {
        const std::string first = send();
        for (int repeat = 0; repeat < 3; ++repeat)
            EXPECT_EQ(send(), first);
        return first;
    }
    static int CodeOf(const Value& envelope)
    {
        const Value* code = envelope.Find("code");
        return code ? std::stoi(code->text) : -1;
    }
    // The data of a success.
    template <class T>
    T Data(std::string_view path, const JsonMap& body)
    {
        const Value envelope = Call(path, ToJson(body));
        EXPECT_EQ(CodeOf(envelope), 1) << path << " " << ToJson(body);
        T data{};
        if (const Value* found = envelope.Find("data"); found && CodeOf(envelope) == 1) {
            ReadContext context{.strict = false};
            FieldTraits<T>::Read(data, *found, context);
        }
        return data;
    }

    ServerRules rules = ShippedRules();
    bool robotTools = false;
    int threads = 8, requestsPerConnection = 1, keepAliveSeconds = 5, requestSeconds = 5;
    std::optional<uint32_t> seed;
    std::filesystem::path certificate, privateKey;
    std::atomic<int64_t> now = friday;
    TempFolder folder;
    std::optional<GameServer> server;
};
