#pragma once

#include "driver/Driver.h"

// A walk through some of the game's screens, from an empty data folder and in one language. The opening comic and the
// tutorial are off until a tour takes their overrides out of `options` and restarts.
class Tour : public Driver {
public:
    using Walk = void (*)(Tour&);

    static bool Register(std::string name, Walk walk);
    static const OrderedMap<std::string, Walk>& All();

    // With no `folder` the screens are only checked.
    Tour(DriverOptions options, std::filesystem::path folder);

    // Checks what shows now, and writes its picture.
    void Show(const std::string& screen);

    std::vector<std::string> faults;

private:
    std::filesystem::path folder;
};

#define TOUR(name)                                                                                                     \
    static void Walk##name(Tour& tour);                                                                                \
    [[maybe_unused]] static const bool isRegistered##name = Tour::Register(#name, Walk##name);                         \
    static void Walk##name(Tour& tour)
