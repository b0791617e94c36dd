#pragma once

#include <functional>
#include <future>
#include <httplib.h>
#include <string>
#include <vector>

// The answers of a server that the game cannot read: markup, a success without the data that it promises, and no
// answer at all until `released` is ready, which the test makes so however it ends.
struct UnreadableAnswer {
    std::string name;
    std::function<void(httplib::Response&)> answer;
};

inline std::vector<UnreadableAnswer> UnreadableAnswers(std::shared_future<void> released)
{
    return {
        {"garbage", [](httplib::Response& response) { response.body = "<html>busy</html>"; }},
        {"success without data", [](httplib::Response& response) { response.body = R"({"code":1})"; }},
        {"silence", [released](httplib::Response&) { released.wait(); }},
    };
}
