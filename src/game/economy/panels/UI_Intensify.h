#pragma once

#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

class IntensifyItem;

// The Research view of the main screen, with its three tabs. It runs the research list itself; RevolutionPage and
// UI_History run the other two pages.
class UI_Intensify : public UIBase {
public:
    enum class IntensifyTab { Intensify, Revolution, Industry };

    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;

    void SwitchTab(IntensifyTab tab);
    void OnIntensifyButtonDown() { SwitchTab(IntensifyTab::Intensify); }
    void OnRevolutionButtonDown();
    void OnIndustryButtonDown();
    void CheckPoint();

    // Lists the first rows that are not bought.
    void InitIntensify();
    // Buys the listed rows in order, up to the first that is too dear. Touches are blocked meanwhile.
    void OneClickEnhancement();
    void NotifyClickAble();

    TemplatePath IntensifyPrefab;
    Ref<Node> IntensifyPanel, RevolutionPanel, IndustryPanel, IntensifyContent, noneHolder;
    Ref<Button> BarIntensify, BarRevolution, BarIndustry, BtnEnhancement;
    Ref<Node> RedPoint_Intensify, RedPoint_Revolution, RedPoint_Industry;
    // The pause between two purchases of a one-click research.
    float intensifyCloseTime = 0.5f;
    // A one-click research is running.
    bool inAnim = false;

private:
    void OnCreate() override;
    void OnPowerChange(const std::string& power);
    void RefreshPrices();
    std::vector<Ref<IntensifyItem>> Rows() const;
    Routine BuyListedRows();
};
