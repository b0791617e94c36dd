#pragma once

// How far the missions of the current epoch have come.
class MainMissionUtils {
public:
    static bool IsAllComplete() { return false; }
    // From 0 to 1.
    static float GetTotalProgress() { return 0; }
};
