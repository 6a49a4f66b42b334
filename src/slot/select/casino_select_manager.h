// The root of the "CasinoSelect" scene: another player's casino, which the player may enter, pay to have replaced, or
// leave. How often its guests look happy is the only hint at how well its machines pay.
#pragma once

#include <array>

#include "foundation/handoff/casino_select_handoff.h"
#include "foundation/tutorial/overlays.h"
#include "server/records/records.h"
#include "town/floor/casino_manager.h"
#include "town/guests/npc_move.h"

class CoinNotEnoughDialog;

namespace Brightmoor::CasinoSelect {

class CasinoSelectNPCManager : public Component {
public:
    struct Seat {
        int machine, guestTemplate;
    };

    // Seats a guest for good at each of those machines.
    std::vector<Seat> CreateEverPlaySlotNPC(const std::vector<int>& indexList,
                                            const std::vector<Ref<Node>>& slotTransformList);

    std::vector<Ref<NPC::NPCMove>> _npc;
    Ref<Node> _createTransform;
    std::vector<Ref<NPC::NPCMove>> _npcs;
    // How far below its machine a guest sits.
    float _shiftDistance = 0.2f;
};

class CasinoSelectManager : public Component, public CasinoSelectHandoff {
public:
    void Start() override { StartUp().Forget(); }

    // Loads the casino and shows it.
    Task<> Initialize();
    void SettingCasinoSelectUI(const Shared<VisitCasinoMpo>& mpo);
    void InitializeTutrialParent();
    Task<> PlayTutrial(int step);

    void StartEnterCasino();
    Task<> EnterCasino();
    void MoveCasino();
    static void ChangeBackScene();

    static int GetPositiveEmotionPercentage(int settingValue);

    // The next load asks, and pays, for another casino.
    static inline bool& reload = Static(false);

    Ref<Image> _npcIcon;
    Ref<Text> _levelText, _nameText, _profitText, _opponentHaveCoinText, _haveCoinText, _moveText, _moveValueText;
    Ref<Dialog> _coinNotEnoughDialog;
    Ref<CoinNotEnoughDialog> _coinNotEnough;
    Ref<CasinoManager> _casinoManager;
    Ref<CasinoSelectNPCManager> _casinoSelectNPCManager;
    // The change button's usual look, and its look when it is off.
    std::array<const Sprite*, 2> _moveButtonSprite{};
    std::array<Color, 2> _moveButtonColor;
    // Of the player's coins.
    Color negative, normal;
    // Swallows taps until the tutorial begins.
    Ref<Node> transparentFilter;
    Ref<Tutorial1> tutorial_1;
    Ref<Tutorial2> tutorial_2;
    Ref<Image> enter_button, change_button;
    Ref<Text> settingValueText;

private:
    Task<> StartUp();
    void SeatGuests(int settingValue);

    // The casino last shown, for the way back from the shop.
    static inline auto& _keptVisitCasinoMpo = Static<Shared<VisitCasinoMpo>>();

    Shared<VisitCasinoMpo> _visitCasinoMpo;
    Ref<Node> enter_button_rect_parent, change_button_rect_parent;
    // The player can pay for another casino.
    bool _moveable = false;
};

void BuildCasinoSelectScene(Node& root);

}  // namespace Brightmoor::CasinoSelect
