#pragma once

class SigninHelper {
public:
    // Today's reward is waiting.
    static bool CanSignin() { return false; }
};
