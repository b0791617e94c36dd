#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

// Components with which a template has a node look after itself.

// A bar whose `slider` takes a share of the width of `bg`.
class UI_Midbar : public Component {
public:
    void Fields(FieldList& fields) override;

    Ref<Node> bg, slider;
    float value = 0;
    // It shows what is left instead.
    bool revert = false;

private:
    void Update() override;
};

// Stays above its siblings.
class AlwaysTop : public Component {
    void Update() override;
};

// Moves some nodes clear of a phone's notch, and scales others with the canvas's width.
class UIAdaptation : public Component {
public:
    void Fields(FieldList& fields) override;

    std::vector<Ref<Node>> ui_bangMask, ui_transAndScale;

private:
    void OnStart() override;
};

// Gives `render` another size in low-quality mode.
class LowQualityAdapt : public Component {
public:
    void Fields(FieldList& fields) override;

    Ref<Node> render;
    Vec2 size{0};

private:
    void OnCreate() override;
};

// Writes the game's version and platform in its node's text.
class UI_VersionPlatform : public Component {
    void OnStart() override;
};

// Colours each letter of its node's text from top to bottom, whatever the text's own colours are.
class TextVerticalGradientTwoColor : public MeshEffect {
public:
    void Fields(FieldList& fields) override;
    void ModifyMesh(UiMesh& mesh) override;

    Color colorTop{1, 0, 0}, colorBottom{0, 1, 0};
};

// A marker with no behaviour.
class rawm : public Component {};
