#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"
#include "game/core/MonoExtension.h"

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

    // Requests to the game server, which end unanswered when the panel is closed.
    template <class T>
    void DoPost(std::string url, JsonMap data, OnAnswer<T> callback, bool showTips = true, bool showLoading = true)
    {
        MonoExtension::Post<T>(*this, std::move(url), std::move(data), std::move(callback), showTips, showLoading);
    }
    template <class T>
    void DoGet(std::string_view url, const JsonMap& data, OnAnswer<T> callback)
    {
        MonoExtension::Get<T>(*this, url, data, std::move(callback));
    }

private:
    void AddClickEffects();

    // Owns the squash listeners, so that they can be renewed without touching the panel's other ones.
    Object clickEffects;
};
