#pragma once

#include "engine/scene/Component.h"
#include "game/progression/panels/UI_Comics.h"
#include "game/progression/panels/UI_ComicsItem.h"
#include "game/units/Sequence.h"

// One page of a comic, which reveals its pictures on a timeline in scaled time.
class UI_ComicsStoryboard : public Component {
public:
    struct ComicsItemSequence {
        void Fields(FieldList& fields) { FIELDS(name, fireTime, comiscItem); }

        std::string name = "Comic Item Event";
        float fireTime = 0;
        Ref<UI_ComicsItem> comiscItem;
    };

    void Fields(FieldList& fields) override;

    // Reads its pictures' words at `pace`.
    void InitStory(const ReadingPace& pace);
    void Play() { storyboardSequence.PlaySequence(); }
    bool isEnd() const { return storyboardSequence.isEnd(); }

    std::vector<ComicsItemSequence> playSequenceList;
    // The page lasts this long, or until its last picture, or until the words of every picture could be read.
    float StoryboardShowTime = 1;

private:
    void Update() override;

    Sequence storyboardSequence;
};
