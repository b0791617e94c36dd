/*
 * Keeps the player's place in the sign-in and whether today's is done.
 */
#pragma once

#include "game/data/SaveJsonData.h"

// The seven-day sign-in.
class SigninData : public SaveRecord<SigninData> {
public:
    static constexpr std::string_view fileName = "SigninData.json";
    static constexpr int dayCount = 7;

    // Both ends are valid: 0 before the first day, 7 once the last is reached.
    void Validate() const override { RequireWithin(signinDay, 0, dayCount, "signinDay"); }

    int signDay_total = 0, signinDay = 0;
    // Today.
    bool finishSignin = false;

private:
    void RecordFields(FieldList& fields) override { FIELDS(signDay_total, signinDay, finishSignin); }
};
