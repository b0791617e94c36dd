#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets an environment variable, or with null removes it, for as long as it exists. A change of TZ takes effect at once.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            former = old;
        Set(value);
    }
    ~ScopedVariable() { Set(former ? former->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const char* value)
    {
        value ? setenv(name, value, 1) : unsetenv(name);
        tzset();
    }

    const char* name;
    std::optional<std::string> former;
};
