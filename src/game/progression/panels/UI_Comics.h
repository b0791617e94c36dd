#pragma once

#include "engine/scene/Component.h"

class UI_ComicsStoryboard;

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
    std::vector<Ref<UI_ComicsStoryboard>> storyBoards;
    int curStoryBoardIndex = -1;

private:
    bool IsOnLastPage() const { return curStoryBoardIndex >= std::ssize(storyBoards) - 1; }
};
