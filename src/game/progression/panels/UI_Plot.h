#pragma once

#include "game/ui/UIBase.h"

// Plays a dialogue: each speaker slides in, and the line types itself. A tap, or a few seconds, bring the next one.
class UI_Plot : public UIBase {
public:
    // How a speaker enters from one side.
    struct Entrance {
        void Fields(FieldList& fields) { FIELDS(from, to, frame); }

        Vec2 from{}, to{};
        // Where the text lies, seen from the speaker.
        Vec2 frame{};
    };

    void Fields(FieldList& fields) override;
    void Init(int plotIndex);

    Ref<Node> plot_go, desFrame_go;
    Ref<Image> icon_img;
    Ref<Text> des_txt;
    // Shows while a tap would advance.
    Ref<Node> next_go;
    // By a line's iconPos.
    std::vector<Entrance> entrances;
    float showTime = 5;

private:
    void Update() override;
    void Refresh();
    void SetCanSkip(bool can);
    void Advance();
    void EndPlot();

    int CurPlotIndex = 0;
    std::vector<std::string> desList;
    size_t desIndex = 0;
    bool canSkip = false;
};
