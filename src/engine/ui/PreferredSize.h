#pragma once

class Node;

// A component that knows how large its node would like to be. Layouts ask for the width first, and then for the height
// at the width that the node was given.
class PreferredSize {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;

protected:
    ~PreferredSize() = default;

    // Tells the layouts on the node and around it that the answers have changed.
    static void NotifyPreferredSizeChanged(Node& node);
};
