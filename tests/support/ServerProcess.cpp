#include "support/ServerProcess.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ServerProcess::ServerProcess(const std::filesystem::path& executable, const std::filesystem::path& data,
                             const std::vector<std::string>& arguments)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe for the server's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = {executable.string(), "--listen", "127.0.0.1:0", "--data", data.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output = fdopen(out[0], "r");
    if (spawned != 0) {
        pid = 0;
        throw std::runtime_error("the server cannot be started");
    }
    // "Serving http://127.0.0.1:PORT/api/"
    char line[256] = {};
    if (std::fgets(line, sizeof line, output)) {
        const std::string text(line);
        const size_t colon = text.rfind(':');
        port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
    }
}

ServerProcess::~ServerProcess()
{
    Kill();
    if (output)
        std::fclose(output);
}

void ServerProcess::Kill()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
}

std::optional<ServerProcess::Ended> ServerProcess::Terminate(std::chrono::seconds patience)
{
    if (pid <= 0)
        return std::nullopt;
    const auto began = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    while (std::chrono::steady_clock::now() - began < patience) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            return Ended{std::chrono::steady_clock::now() - began, WIFEXITED(status) && WEXITSTATUS(status) == 0};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return std::nullopt;
}
