#pragma once

#include "engine/base/Enumeration.h"
#include "game/ui/UIBase.h"

#include <functional>

ENUMERATION(NetworkType, (CLOSE, 0), (RETRY, 1));

// Asks whether to try the server again. It leaves closing itself to whoever opened it.
class UI_Network : public UIBase {
public:
    static void Show(std::function<void(NetworkType)> network);

    void Fields(FieldList& fields) override;

    Ref<Button> btnClose, btnRetry;
    std::function<void(NetworkType)> retryCbk;

private:
    void OnCreate() override;
    void Answer(NetworkType choice);
};
