#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

// What panels are made of; a panel's source file includes the ones that it uses.
class Button;
class Image;
class RawImage;
class ScrollView;
class Slider;
class Text;

// A screen or a popup. UIMgr makes it from the template "Prefabs/UI/<class name>", and opens, finds and closes it.
class UIBase : public Component {
public:
    // The class's name, which is also its cache key, its template and its page in analytics.
    const std::string& Identity() const { return TypeName(); }

    // Writes again the texts that code builds, after a change of language. It also reaches hidden panels.
    virtual void RefreshUI() {}
    // Each time it is opened, also when it shows already. An override calls this to become visible.
    virtual void OnView();
    virtual void OnDisView();
    virtual void CloseSelf(bool destroy) { Close(destroy); }

    void Close(bool destroy);
    // Squashes the button that was just pressed.
    void ButtonClickEffect();

private:
    void AddClickEffects();

    // Owns the squash listeners, so that they can be renewed without touching the panel's other ones.
    Object clickEffects;
};
