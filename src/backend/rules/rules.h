// The operations of the game, by topic; api.cpp gives each its address. Most take the Turn of the player whom the
// request names. Those that take the World have no player, or need more than one transaction.
#pragma once

#include "backend/world.h"

namespace Backend::Rules {

// accounts.cpp
InitializeMpo Register(World& world, const Form& form);
InitializeMpo Login(Turn& turn, const Form& form);
UserAssetsMpo UpdateUserInfo(Turn& turn, const Form& form);
MpoBase DeleteAccount(Turn& turn, const Form& form);
void InsertFeedback(Turn& turn, const Form& form);
void InsertReferrer(Turn& turn, const Form& form);
AdInfoesMpo GetAdList(World& world, const Form& form);
// Keeps the play statistics that several requests carry along.
void NoteProgress(Turn& turn, const Form& form);
// Issues one more credential for the account.
Shared<UserMpo> NewIdentity(Turn& turn);

// takeover.cpp
TakeoverMpo RegisterTakeover(World& world, const Form& form);
TakeoverMpo ChangePassword(World& world, const Form& form);
TakeoverMpo LoadTakeover(World& world, const Form& form);

// home.cpp
HomeMpo EnterHome(Turn& turn, const Form& form);
UserAssetsMpo CollectCoin(Turn& turn, const Form& form);
UserAssetsMpo CollectSlotsCoin(Turn& turn, const Form& form);
UserAssetsMpo CollectCoinInDebugMode(Turn& turn, const Form& form);
HomeMpo LevelUp(Turn& turn, const Form& form);
UserAssetsMpo ConfirmPayout(Turn& turn, const Form& form);
NoticeMpo LoadNotice(World& world, const Form& form);
// How far the player is in each achievement. A rule that can advance one takes this first, so that its reply can
// mark the step that it cleared.
using Progress = std::vector<int>;
HomeMpo HomeReply(Turn& turn, const Progress& before);
RecordList<CasinoObjectMpo> ObjectsOf(const Economy& economy, const Account& account);
RecordList<NpcMpo> GuestsOf(const Account& account);

// visits.cpp
VisitCasinoMpo LoadCasinoData(Turn& turn, const Form& form);
VisitSlotMpo Decision(Turn& turn, const Form& form);
VisitResultMpo Result(Turn& turn, const Form& form);
// Lets in the house players who came while the player was away.
void ReceiveHouseVisitors(Turn& turn);

// shop.cpp
ShopMpo LoadShopData(Turn& turn, const Form& form);
ShopMpo Buy(Turn& turn, const Form& form);
RecordList<ShopProductMpo> TicketOffers(Turn& turn);

// rewards.cpp
HomeMpo GetLoginBonus(Turn& turn, const Form& form);
UserAssetsMpo GetRevenueReward(Turn& turn, const Form& form);
UserAssetsMpo GetChipsReward(Turn& turn, const Form& form);
PresentMpo LoadPresentData(Turn& turn, const Form& form);
PresentMpo GetPresent(Turn& turn, const Form& form);
PresentMpo GetAllPresent(Turn& turn, const Form& form);
RouletteMpo LoadRoulette(Turn& turn, const Form& form);
RouletteMpo PlayRoulette(Turn& turn, const Form& form);
UserAssetsMpo ResetRoulette(Turn& turn, const Form& form);
// Absent when today's has been taken.
Shared<LoginBonusMpo> DueLoginBonus(Turn& turn);
// The game spins right after paying. If it never got to, the prize goes into the present box, as far as it has room.
void SettleUnplayedSpins(Turn& turn);

// achievements.cpp
HomeMpo CollectAchievement(Turn& turn, const Form& form);
HomeMpo CollectAllAchievements(Turn& turn, const Form& form);
HomeMpo ResetAchievement(Turn& turn, const Form& form);
HomeMpo ResetAllAchievements(Turn& turn, const Form& form);
Progress ProgressOf(const Account& account);
Shared<AchieveMpo> AchievementsOf(Turn& turn, const Progress& before);

// purchases.cpp
ProductsMpo GetProducts(World& world, const Form& form);
PurchaseProductStatusMpo GetPurchaseStatus(World& world, const Form& form);
ApplyProductStatusMpo ApplyPurchase(Turn& turn, const Form& form);
ApplyProductStatusMpo DebugApplyPurchase(Turn& turn, const Form& form);
PurchaseSubscriptionUserStatusesMpo GetSubscriptions(Turn& turn, const Form& form);

}  // namespace Backend::Rules
