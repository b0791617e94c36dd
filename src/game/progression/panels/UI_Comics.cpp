/*
 * Steps through a comic's pages. InitComics must prepare every page before the first PlayNext,
 * which moves the index from -1 to 0.
 */
#include "game/progression/panels/UI_Comics.h"

#include "engine/scene/Node.h"
#include "game/core/LocalizationManager.h"
#include "game/progression/panels/UI_ComicsStoryboard.h"

REGISTER_COMPONENT(UI_Comics);

void UI_Comics::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(comicBgm, storyBoards, readingPace);
}

void UI_Comics::InitComics()
{
    const auto language = LocalizationManager::Instance().CurrentLanguage();
    // An unknown language, or one without an entry, gets a pace of zeros.
    const ReadingPace* pace = language ? readingPace.Find(std::string(NameOf(*language))) : nullptr;
    for (const Ref<UI_ComicsStoryboard>& page : storyBoards)
        page->InitStory(pace ? *pace : ReadingPace{});
}

bool UI_Comics::PlayNext(bool force)
{
    // A comic without pages also counts as on its last page, so the index below stays in range.
    if (IsOnLastPage())
        return true;
    if (!force && !isCurStoryEnd())
        return false;
    if (curStoryBoardIndex >= 0)
        storyBoards[curStoryBoardIndex]->GetNode().SetActive(false);
    storyBoards[++curStoryBoardIndex]->Play();
    return true;
}

bool UI_Comics::isCurStoryEnd() const
{
    return curStoryBoardIndex < 0 || storyBoards[curStoryBoardIndex]->isEnd();
}
