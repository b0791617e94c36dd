#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A game server in a process of its own, on a free port of loopback, which can be stopped or killed.
class ServerProcess {
public:
    // Runs `executable --listen 127.0.0.1:0 --data DATA` and the arguments given, and waits until it serves.
    ServerProcess(const std::filesystem::path& executable, const std::filesystem::path& data,
                  const std::vector<std::string>& arguments = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Ends it at once.
    void Kill();
    // Asks it to stop with SIGTERM and waits for it up to `patience`: how long it took and whether it ended well, or
    // nullopt if it had not ended by then, when it is killed.
    struct Ended {
        std::chrono::duration<double> after;
        bool succeeded = false;
    };
    std::optional<Ended> Terminate(std::chrono::seconds patience);

    int port = 0;

private:
    pid_t pid = 0;
    FILE* output = nullptr;
};
