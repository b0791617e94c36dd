#include "game/progression/panels/UI_ComicsStoryboard.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(UI_ComicsStoryboard);

void UI_ComicsStoryboard::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(playSequenceList, StoryboardShowTime);
}

void UI_ComicsStoryboard::InitStory()
{
    storyboardSequence.totalTime = StoryboardShowTime;
    for (const ComicsItemSequence& entry : playSequenceList) {
        entry.comiscItem->GetNode().SetActive(false);
        storyboardSequence.AddEvent(entry.fireTime, [item = entry.comiscItem] { item->Play(); });
        storyboardSequence.totalTime = std::max(storyboardSequence.totalTime, entry.fireTime);
    }
}

void UI_ComicsStoryboard::Update()
{
    storyboardSequence.Tick(Time::Delta());
}
