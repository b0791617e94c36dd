#pragma once

#include <unistd.h>
#include <utility>

// Owns an open file descriptor, or the -1 of a call that failed to give one.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }
    // Answers false when the system reports a late write error.
    bool Close() { return number < 0 || close(std::exchange(number, -1)) == 0; }

private:
    int number;
};
