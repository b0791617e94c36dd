#include "game/progression/panels/UI_ComicsStoryboard.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/LocalizationHelper.h"
#include "game/ui/LocalizationtText.h"

REGISTER_COMPONENT(UI_ComicsStoryboard);

void UI_ComicsStoryboard::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(playSequenceList, StoryboardShowTime);
}

namespace {

// The time that the words on a picture take to read once it has faded in; none without words.
float ReadingSeconds(const UI_ComicsItem& item, const ReadingPace& pace)
{
    size_t characters = 0;
    for (const Ref<LocalizationtText>& words : item.GetNode().GetAllInChildren<LocalizationtText>())
        if (!words->Key().empty())
            for (const char32_t code : DecodeUtf8(LocalizationHelper::GetWord(words->Key())))
                characters += code != U' ' && code != U'\n' ? 1 : 0;
    if (characters == 0)
        return 0;
    return item.fadeOutTime + pace.floor + pace.perCharacter * float(characters);
}

} // namespace

void UI_ComicsStoryboard::InitStory(const ReadingPace& pace)
{
    storyboardSequence.totalTime = StoryboardShowTime;
    for (const ComicsItemSequence& entry : playSequenceList) {
        entry.comiscItem->GetNode().SetActive(false);
        storyboardSequence.AddEvent(entry.fireTime, [item = entry.comiscItem] { item->Play(); });
        // A page that ended by its set time alone would take its last words away before they were read, and a
        // slower script takes longer.
        storyboardSequence.totalTime = std::max(
            {storyboardSequence.totalTime, entry.fireTime, entry.fireTime + ReadingSeconds(*entry.comiscItem, pace)});
    }
}

void UI_ComicsStoryboard::Update()
{
    storyboardSequence.Tick(Time::Delta());
}
