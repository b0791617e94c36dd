#pragma once

#include "game/ui/UIBase.h"

#include <functional>
#include <optional>
#include <string>

class InputField;

// The name that a player goes by in the arena and at the world boss. The two modes share it.
class UI_Name : public UIBase {
public:
    // Hears the name, or "" when the player gave up.
    using Callback = std::function<void(const std::string&)>;

    // With a name saved for either mode it answers `ctx` at once and shows nothing; otherwise it asks.
    static void OpenName(Callback ctx);
    // Asks even when a name is saved, for a mode whose server refused the saved one.
    static void AskName(Callback ctx);
    static void CloseName();
    // Lets the player confirm again after the server refused the name.
    static void ResetButtonState();
    // The name as the server would keep it; or none, once the player is told why the server would refuse it, which
    // for an empty name is the word `emptyWord`.
    static std::optional<std::string> Vetted(std::string_view typed, std::string_view emptyWord);

    void Fields(FieldList& fields) override;
    void ConfirmName();

    Ref<InputField> tvName;
    Ref<Button> btnConfirm, btnClose;
    Callback confirmCbk;

private:
    void OnCreate() override;
    void Cancel();
};
