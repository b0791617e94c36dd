#pragma once

#include <string>
#include <string_view>

enum class RuntimePlatform { Linux, Android, IPhone };

// What the game runs on. The setters let tests stand in for another machine until the run ends.
class Device {
public:
    static RuntimePlatform Platform();
    static bool IsAndroid() { return Platform() == RuntimePlatform::Android; }
    static const std::string& Model();
    static int MemoryMegabytes();
    // Such as "1.2.3".
    static std::string_view ApplicationVersion();

    static void SetPlatform(RuntimePlatform platform);
    static void SetModel(std::string model);
    static void SetMemoryMegabytes(int megabytes);
};
