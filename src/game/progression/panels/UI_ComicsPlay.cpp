/*
 * Runs a comic from its first page to the start of the game. SetComic clones and starts it, Update
 * turns each page that has ended, and taps may turn one sooner. After the last page FadeEnd
 * darkens the screen, and onEnd closes the panel and saves.
 */
#include "game/progression/panels/UI_ComicsPlay.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AssetsManager.h"
#include "game/core/SoundMgr.h"
#include "game/core/TimerManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/progression/panels/UI_Comics.h"

REGISTER_COMPONENT(UI_ComicsPlay);

void UI_ComicsPlay::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(clickMask, bgmVolume, endFadeTime, ClickSkip, canSkipTime);
}

void UI_ComicsPlay::OnCreate()
{
    clickMask->onClick.Add(this, [this] {
        if (ClickSkip && skip_timer >= canSkipTime)
            PlayNext(true);
    });
}

void UI_ComicsPlay::SetComic(std::string_view comicName)
{
    Node& copy = AssetsManager::Instance().ApplyComic(comicName)->GetNode().Clone(&GetNode());
    // Index 0 puts the comic behind the panel's other children.
    copy.SetSiblingIndex(0);
    comicData = copy.Get<UI_Comics>();
    comicData->InitComics();
    PlayNext(false);
    SoundMgr::Instance().PlayBGM(comicData->comicBgm, bgmVolume, true);
}

void UI_ComicsPlay::Update()
{
    // Update may run before SetComic has supplied a comic.
    if (fadeEnd || !comicData)
        return;
    if (ClickSkip)
        skip_timer += Time::Delta();
    if (comicData->isCurStoryEnd())
        PlayNext(false);
}

void UI_ComicsPlay::PlayNext(bool force)
{
    if (!comicData->isEnd()) {
        // On the last page even a forced call turns nothing, so the fade waits until that page has
        // ended.
        comicData->PlayNext(force);
        skip_timer = 0;
    } else if (!fadeEnd) {
        FadeEnd();
    }
}

void UI_ComicsPlay::FadeEnd()
{
    constexpr float silence = 0.5f;
    // Set before the fade starts, so that neither a tap nor Update can begin a second one.
    fadeEnd = true;
    Tween::Fade(clickMask->GetNode().Get<Image>(), 1, endFadeTime).OnComplete(this, [this] { onEnd(); });
    SoundMgr::Instance().BGMFade(bgmVolume, 0, endFadeTime);
    // The timer belongs to GameManager because this panel closes first: with a fade of 1 s, it
    // closes at 1 s and the music starts at 1.5 s.
    TimerManager::Instance().ApplyTimer(&GameManager::Instance(), endFadeTime + silence, GameManager::PlayMainMusic,
                                        true);
}

void UI_ComicsPlay::onEnd()
{
    for (const char* image : {"GIF/comic_2", "GIF/comic_5"})
        AssetsManager::Instance().UnloadGIF(image);
    Close(true);
    GameManager::Instance().StartPower();
    PlayerData::Get().isFirstStart = true;
    GameManager::Save();
}
