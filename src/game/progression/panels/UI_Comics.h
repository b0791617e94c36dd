#pragma once

#include "engine/scene/Component.h"

class UI_ComicsStoryboard;

// How long the words of a comic take to read in one language: a floor for any caption, and a time per character.
struct ReadingPace {
    void Fields(FieldList& fields) { FIELDS(floor, perCharacter); }

    float floor = 0, perCharacter = 0;
};

// The root of a comic's template: its pages, of which one shows at a time, and its music.
class UI_Comics : public Component {
public:
    void Fields(FieldList& fields) override;

    void InitComics();
    // Turns the page, unless the last one is on. False when the current page is still playing and it is not forced.
    bool PlayNext(bool force);
    bool isEnd() const { return IsOnLastPage() && isCurStoryEnd(); }
    // True before the first page.
    bool isCurStoryEnd() const;

    std::string comicBgm;
    // By the member name of the language: each page stays until the words that it shows could be read.
    OrderedMap<std::string, ReadingPace> readingPace;
    std::vector<Ref<UI_ComicsStoryboard>> storyBoards;
    int curStoryBoardIndex = -1;

private:
    bool IsOnLastPage() const { return curStoryBoardIndex >= std::ssize(storyBoards) - 1; }
};
