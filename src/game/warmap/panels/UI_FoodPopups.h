#pragma once

#include "game/warmap/panels/WarPopup.h"

class RawImage;
class Text;
class UI_Food;

// Harvests a ripe carrot for minutes of income, after an advert. A giant may add minutes by luck.
class UI_FoodPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    // An empty key means the avatar's area. `curIndex` is the carrot's place on the farm, or -1.
    void Refresh(const std::string& transStr, bool inFarm, int curIndex);
    // The chance of a lucky harvest.
    double GetProb() const;

    Ref<Button> confirm_btn;
    Ref<Text> sign_txt, gainCoin_txt;
    bool InFarm = false;
    std::string FoodTransStr;
    int curIndex_Farm = -1;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnConfirmButtonDown();
    void OnClosed();
    // The advert has been watched: the carrot is taken and its income flies to the main screen.
    void Harvest(bool lucky);
};

// Tells that a giant's help made the harvest larger.
class UI_LuckyPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    // In seconds: the extra income, and all of it.
    void Refresh(int additionAwardTime, int totalAwardTime, const std::string& giantId);

    Ref<Text> sign_txt;
    Ref<RawImage> headicon_img;

protected:
    void OnCreate() override;
};

// Grows a carrot at once for diamonds, fewer the nearer it is to ripe. A giant may make it free.
class UI_FoodPourPopups : public WarPopup {
public:
    void Fields(FieldList& fields) override;
    void Refresh(bool inCutdown, Ref<UI_Food> food, const std::string& foodTrans, bool inFarm);
    // From 30 at the start of a growth down to 1 near its end.
    int GetNeedDiamond() const;
    // The chance of watering for free.
    double GetFreeProb() const;

    Ref<Button> pour_btn;
    Ref<Text> title_txt, sign_txt, needDiamond_txt;
    Ref<UI_Food> food;
    std::string foodTrans;
    bool inCutdown = false, InFarm = false;
    int needDimaond = 30;

protected:
    void OnCreate() override;
    bool ShadesMain() const override { return false; }

private:
    void Update() override;
    void OnPourButtonDown();
};
