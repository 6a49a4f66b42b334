// The casino floor: the six objects, and in the home scene the coins that the player collects from them.
//
// The safe's coins are shared out over the machines. A tap on one takes its share at once and credits it when the coin
// lands; the server hears of it in a batch, once a second. The cashier and the balloon ask the server for everything.
// Whatever the order, no coin may count twice:
//
// - Asking for everything empties the machines and the batch, whose coins the reply includes.
// - A landing coin is credited only to the assets that it was taken from. Newer ones came from the server, and the
//   batch's reply will bring them up to date.
// - The reply to the last batch is taken up only when it disagrees with the local count.
//
// casino_manager.cpp builds the floor, and casino_coins.cpp collects.
#pragma once

#include "foundation/handoff/casino_handoff.h"
#include "server/records/home_records.h"
#include "town/floor/floor_objects.h"
#include "town/town_plan.h"

class CasinoManager : public Component, public CasinoHandoff {
public:
    // The tap id of the cashier; those below it are the machines'.
    static constexpr int CASHIERNO = TownPlan::kMachines;
    // Values of IsTransformType, beside the indices of Interiors.
    static constexpr int kTransformNothing = -1, kTransformSlots = 5;

    // Replaces whatever stood on the floor.
    void Initialize(const RecordList<CasinoObjectMpo>& objects);
    const std::vector<Ref<SlotObject>>& SlotList() const { return slotList; }

    // An object type's index in Interiors; -1 for the machines and for an unknown type.
    static int GetInteriorIndexRemoveSlot(int objectId);
    Task<> StartTransformInterior(int interiorId);
    // Completes with the first machine.
    Task<> StartTransformSlots();
    void SlotAnimationEnd() { _slotAnimationEnd = true; }

    // Shares the stored coins out.
    void InitializeSlots();
    // Every frame.
    void CollectUpdate();
    void CheckAddTapSlot(int id);
    void CollectAllCoins();
    // Asks the server for all the stored coins and takes up its reply. Joins a request that is under way.
    Task<> CollectStoredCoins();
    // Completes when the server knows of every coin that has been taken, so that they can be spent or the scene left.
    Task<> ReportCollectedCoins();
    // Spreads newly earned coins over the machines.
    void AddSlotCoin(BigInt value);
    // Lights one machine for each eighteenth of the safe that is filled.
    void CheckStrageCoinOverSetSlotNum();
    // Lights the machines of a rebuilt floor as the old ones were.
    void RestoreSlotAnimation();
    // Lights every machine, and ends when each has been tapped.
    void TutorialInitialize();

    void OnAttached() override { IsSlotTapActive = true; }

    std::vector<Ref<SlotObject>> slotList;
    // Building, safe, statue, plant and fountain.
    std::array<Ref<InteriorObject>, 5> Interiors;
    // The object that Initialize leaves hidden for its transformation.
    int IsTransformType = kTransformNothing;

    // By tap id.
    std::vector<Ref<Node>> _coinParticles;
    Ref<Node> _toCoinMovePosition;
    Ref<Animator> _coinAddAnimation;
    // The floor's buttons, and their parents outside and during the tap tutorial.
    Ref<Node> _slotTapParentTransform, _beforeChangeParent, _changeParentInTutorial;
    // Off during the tap tutorial, where it would leave nothing to tap.
    Ref<Node> cashierButton;

    // The collection stands still, apart from the tap tutorial.
    bool IsTutorial = false;
    Action TutorialEndAction;
    // Each machine's share of the stored coins.
    std::array<BigInt, TownPlan::kMachines> _collectSlotCoinNum;

private:
    Node& CreateObject(const std::string& path, bool isFirst);

    void Split(const BigInt& coins);
    void SetGlow(int machine, bool glows);
    void EmptyMachines();
    Task<> PostCollectCoin();
    Task<> MoveCoinAnimation(int id);
    void ActGetCoinDirectionStart(int id);
    void ActGetCoinDirectingEnd(int id, const Shared<UserAssetsMpo>& takenFrom);
    void SlotTapCountUpdate();
    Task<> SendBatch();
    Task<> CheckChangeTapActiveState();
    Task<> SendTutorialEnd();

    std::vector<Ref<Node>> _casinoObjLists;
    bool _slotAnimationEnd = false;

    bool _slotCoinInitialized = false;
    std::array<bool, TownPlan::kMachines> _activeGetableSlotFlg{};
    // Taken from a machine and still in the air.
    std::array<BigInt, TownPlan::kMachines> _addCoinNum;
    // The batch: taken from the machines and not yet reported.
    BigInt _collectCoinNumAll;
    float _sendSlotTapNumTimeCount = 0, _checkSpanCount = 0;
    int flights_ = 0, batchesUnderWay_ = 0;
    Task<> collectingAll_;
    int _tapNuminTutorial = 0;
    bool copySlotTapFlg = true;
};
