/*
 * Puts itself in front of its siblings, starts at zero and plays a walking animation, while later
 * progress comes in through SetProgress.
 */
#include "game/ui/panels/UI_LoadScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/ui/effects/GIFPlay.h"

REGISTER_COMPONENT(UI_LoadScene);

void UI_LoadScene::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(loadDesText, loadProgressFill, gif);
}

void UI_LoadScene::OnView()
{
    UIBase::OnView();
    GetNode().SetAsLastSibling();
    SetProgress(0);
    gif->SetGifFileName("GIF/War/player_walk", false);
    gif->Play();
}

void UI_LoadScene::SetProgress(float progress)
{
    // The text and the bar share this limit, so a finished load still reads 99.
    progress = std::clamp(progress, 0.0f, 0.99f);
    loadDesText->SetText(fmt::format("{}{} % ", Word("加载中"), int(progress * 100)));
    loadProgressFill->SetFill(progress);
}
