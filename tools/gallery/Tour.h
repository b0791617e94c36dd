#pragma once

#include "driver/Driver.h"

class Text;

// A walk through some of the game's screens, from an empty data folder and in one language. The opening comic and the
// tutorial are off until a tour takes their overrides out of `options` and restarts.
class Tour : public Driver {
public:
    using Walk = void (*)(Tour&);
    struct Entry {
        Walk walk;
        // It takes long or writes pictures of its own, and runs only when it is named.
        bool onRequest = false;
    };

    static bool Register(std::string name, Entry entry);
    static const OrderedMap<std::string, Entry>& All();

    // With no `folder` the screens are only checked.
    Tour(DriverOptions options, std::filesystem::path folder);

    // Checks what shows now, and writes its picture.
    void Show(const std::string& screen);
    // What a player of the tour's language would type: `english` in the English game, else `chinese`, which is
    // written alike in both scripts.
    static std::string Typed(std::string english, std::string chinese);
    // Whether pictures are written at all.
    bool IsDrawing() const { return !folder.empty(); }
    // Writes a picture other than the screen.
    void Save(const std::string& name, const Bitmap& picture) const;
    // A line of text on the screen's canvas, outlined to read over anything, for the pictures that a tour composes.
    // It is placed in canvas units from the middle of the screen.
    static Ref<Text> Caption(std::string_view name, Vec2 size, int textSize);

    std::vector<std::string> faults;

private:
    std::filesystem::path folder;
};

#define REGISTER_TOUR(name, onRequest)                                                                                 \
    static void Walk##name(Tour& tour);                                                                                \
    [[maybe_unused]] static const bool isRegistered##name = Tour::Register(#name, {Walk##name, onRequest});            \
    static void Walk##name(Tour& tour)
#define TOUR(name) REGISTER_TOUR(name, false)
#define TOUR_ON_REQUEST(name) REGISTER_TOUR(name, true)
