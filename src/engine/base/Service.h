#pragma once

#include <functional>
#include <vector>

// The span of one run of the game. Services are made on first use within it and end with it, latest first, so a
// process can run many games one after another and none sees what an earlier one left. One exists at a time.
class ServiceScope {
public:
    ServiceScope();
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

private:
    template <class T>
    friend T& Service();

    static ServiceScope& Current();

    std::vector<std::function<void()>> endings;
};

// The one T of this run. Main thread only.
template <class T>
T& Service()
{
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        ServiceScope& scope = ServiceScope::Current();
        instance = new T();
        scope.endings.push_back([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}
