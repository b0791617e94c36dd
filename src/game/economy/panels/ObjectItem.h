#pragma once

#include "engine/render/Sprite.h"
#include "game/core/BigNumber.h"
#include "game/ui/UIBase.h"

class GIFPlay;
class UI_Object;
struct ObjectCap;

// An industry's row. Its one button unlocks it, buys levels, takes a milestone or evolves it. A clone keeps the look,
// but is bound to no industry and does nothing.
class ObjectItem : public Component {
public:
    // ObjectItem.cpp: its look in each state.

    void Fields(FieldList& fields) override;
    // Binds it to the industry at this index of the configured list.
    void SetupCap(int index);
    void initView();
    // Gives it the locked look.
    void ReStore();

    // ObjectItemActions.cpp: what the button does.

    void Upgrade();
    void GetThrough();
    void GetRevolution();
    void PlaySound() const;

    // ObjectItemAnimation.cpp: its moving picture.

    void PlayGif(const std::string& GifFile, bool unloadLast);
    // Starts it again, after a battle has freed the pictures.
    void ForcePlayGif();
    const std::string& ShownGif() const { return GifFileName; }

    Ref<Text> IndustryName, NameUnlockText, unlockSign_txt, LevelText, PowerPer, PowerNeed, UpgradeText, TipText;
    Ref<Slider> progress;
    Ref<Button> btnUpgrade;

private:
    using Handler = void (ObjectItem::*)();

    void ShowLocked();
    void ShowUnlockable();
    void ShowRunning();
    void ShowRunningParts(bool running);
    void ShowProgress(int level);
    void OfferPurchase(const std::string& label, bool showsPrice, bool isAffordable);
    void OfferFreeStep(const std::string& label, Handler step);
    void SetButton(bool isFree, bool interactable, Handler action);

    void BeginUnlock();
    void ShowLevelGained(bool tookBonus);
    UI_Object& List() const;

    // A picture of this industry, such as "epoch_2/5".
    std::string FileOf(int epoch, std::string_view variant = {}) const;
    void RefreshAnimation();
    void ShowGif(const std::string& file, const std::string& release);
    void OnGifPassEnd();

    Ref<GIFPlay> Gif;
    Ref<RawImage> StaticFrame;
    Ref<Image> LockCover;
    Ref<Node> EffectPoint;
    Color lockTextColor, unlockTextColor;
    Sprite buyFace, freeFace;
    std::vector<std::string> sounds;
    // The punch of the level's text.
    float scaleMax = 2, maxTime = 0.1f, resetTime = 0.1f;

    const ObjectCap* industry = nullptr;
    // What the button buys, and for how much.
    int levelUp = 0;
    BigNumber levelUpPower;
    bool offersFreeStep = false;

    // The animation that it should show, and the one last started, which may be the variant.
    std::string GifFileName, _lastGif;
    // The pass after which the variant plays; 1 until that is drawn.
    int change2s = 1, gifPlayCount = 0;
    bool inRevolutionAnimation = false;
};
