// The upgrade dialog: a row for the building and one for each other object. The building is capped by the server's
// highest level, and every other object by the building's level. The object with id n is at place n - 1 and has type n.
#pragma once

#include "engine/animation/particles.h"
#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "town/floor/casino_manager.h"

class AchieveButton;
class CoinNotEnoughDialog;
class HomeManager;

namespace Brightmoor {
class CoinRewardDialog;
}

namespace Brightmoor::CasinoReinforce {

// What the two kinds of row share.
class CasinoReinforceRow : public Component {
public:
    // The effects are the row's own: an object's row has particles, and the building's an image.
    using Event = std::function<void(Shared<CasinoObjectMpo> mpo, Ref<ParticleSystem> particle, Ref<Image> image)>;

    Ref<Image> _icon;
    Ref<Text> _levelText, _nameText, _safeNum, _revenueNum, _levelup_priceText, _reinforceText;
    Ref<Node> _frameSafe, _frameRevenue, framePrice, _maxLevelIcon;
    Ref<Button> _reinforceButton;

protected:
    void Fill(const Sprite* icon, Shared<CasinoObjectMpo> mpo, bool isAtTop, const Sprite* buttonSprite,
              Color textColor);

    Shared<CasinoObjectMpo> _mpo;
};

class CasinoReinforceInterior : public CasinoReinforceRow {
public:
    void Initialize(const Sprite* icon, Shared<CasinoObjectMpo> mpo, int maxlevel, const Sprite* reinforceButtonSprite,
                    Color reinforceTextColor);
    void ReinforceInterior() { ReinforceInteriorEvent(_mpo, nullptr, effectIicon); }

    Event ReinforceInteriorEvent;
    Ref<Image> effectIicon;
};

class CasinoReinforceContent : public CasinoReinforceRow {
public:
    // `maxlevel` is the building's level, and `casinoMaxLevel` the highest there is.
    void Initialize(const Sprite* icon, Shared<CasinoObjectMpo> mpo, int casinoMaxLevel, int maxlevel,
                    const Sprite* reinforceButtonSprite, Color reinforceTextColor);
    void Reinforce() { ReinforceEvent(_mpo, particle, nullptr); }

    Event ReinforceEvent;
    Ref<Node> _underLine;
    Ref<ParticleSystem> particle;
};

class CasinoReinforceDialog : public Component {
public:
    // Fills the rows and opens the window.
    void Initialize(const Shared<HomeMpo>& home);
    void InitializeCasino(const Shared<CasinoObjectMpo>& mpo, int max_object_level);
    void CloseDialog();
    bool IsOpened() const { return _dialog->IsOpened(); }
    void ToShopScene();

    // A tap on a row's button.
    Task<> CheckReinforceable(Shared<CasinoObjectMpo> mpo, Ref<ParticleSystem> particle, Ref<Image> image);
    Task<> Reinforce(int objectId);
    Task<> UpdateCasino(Shared<HomeMpo> home);
    Task<> FireEffect(Shared<CasinoObjectMpo> mpo, Ref<ParticleSystem> particle, Ref<Image> image);

    Ref<Dialog> _dialog, _levelLimitDialog;
    // Switched off while an object transforms.
    Ref<Canvas> _reinforceCanvas;
    Ref<CasinoReinforceInterior> _interiorObj;
    // The template of the other rows.
    Ref<CasinoReinforceContent> _contentObj;
    // For an upgrade that can be bought, and for one that cannot.
    std::array<const Sprite*, 2> _reinforceButtonSprite{};
    std::array<Color, 2> _reinforceTextColor;
    Ref<Animator> effectAnime;

    Ref<HomeManager> _homeManager;
    Ref<CasinoManager> _casinoManager;
    Ref<CoinRewardDialog> _rewardDialog;
    Ref<CoinNotEnoughDialog> _coinNotEnoughtDialog;
    Ref<AchieveButton> _achieveButton;

    // Both concern the first tutorial only.
    bool FailReinforce = false;
    Action TapReinforceInTutorialAction;

private:
    Task<> Upgrade(int objectId);
    Task<> Transform(Shared<HomeMpo> home, int objectId);

    std::vector<Ref<CasinoReinforceContent>> _casinoContentList;
    // The building's level.
    int maxLevel = 0;
};

// With its own windows and effects; the home scene fills in the rest.
Ref<CasinoReinforceDialog> BuildCasinoReinforceDialog(Node& root);

}  // namespace Brightmoor::CasinoReinforce
