// Visits by taps against the real server, from casino select to the result.
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "app/player.h"
#include "backend/game_server.h"
#include "core/files.h"
#include "core/strings.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "kit/window.h"
#include "server/client/controllers.h"
#include "services/purchase/purchase_shop_dialog.h"
#include "slot/rigging.h"
#include "slot/select/casino_not_enough_dialog.h"
#include "slot/select/casino_select_manager.h"

namespace {

using enum SymbolType;
using Brightmoor::CasinoSelect::CasinoSelectManager;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Every test starts with a registered player who has finished the tutorial and holds 20 tickets,
// no coins and 25 diamonds. Balances are set and checked on the server, and the taps between go
// through the same client code that a player's would.
class Visit : public testing::Test {
protected:
    Visit() {
        User::RegisterUser(*server.Register("Visitor"));
        Arrange(20, 0, 25);
    }

    // Changes the account on the server alone. The client's own copy in User::AssetsData() stays
    // as it was, so tests browse or log in afterwards to bring the new balances to the screen.
    void Arrange(int tickets, const BigInt& coins, int diamonds) {
        server.Arrange(
            [&](Backend::Turn& turn) {
                turn.account.tutorial = Backend::Tutorial::Finished();
                turn.assets.chips = tickets;
                turn.assets.coin = coins;
                turn.assets.free_diamond = diamonds;
            },
            User::PublicId());
    }

    // Puts a real player's casino on offer, and gives that player's id.
    std::string OfferARival() {
        const std::string rival = server.Register("<b>Rival")->public_id;
        const Backend::AccountId owner = server.Inspect(rival).id;
        // The lambda below dereferences offer.casino, so an offer has to exist first, and this
        // visit to the select scene brings one about. The rival shows up only when the caller
        // browses again.
        Browse();
        server.Arrange(
            [&](Backend::Turn& turn) {
                turn.account.offer.owner = owner;
                // The tag in the name has to come out on screen as plain characters, which the
                // test of the result compares letter by letter.
                turn.account.offer.casino->name = "<b>Rival";
            },
            User::PublicId());
        return rival;
    }

    void Browse() {
        SceneTransition::Change("CasinoSelect");
        UntilArrived();
    }
    void UntilArrived() {
        player.Until([] { return SceneTransition::IsChangeComplete; });
    }
    // Expects the casino select scene. The game runs at four times the speed only once its Spin
    // button is there, and leaving has to bring the scale back to 1.
    void Enter() {
        player.WaitAndTap("Enter");
        player.Until("Spin");
        Time::timeScale = 4;
    }
    // Returns when the game is Idle again, so that totalCoin, chip and history can be read with
    // the whole spin counted.
    void SpinOnce() {
        player.WaitAndTap("Spin");
        player.Until([] { return Game().CurrentGameState == SlotGameManager::GameState::Idle; });
    }

    // Asks the server rather than the client's copy, so a check on it proves what was really
    // booked.
    UserAssetsMpo Mine() { return server.Assets(User::PublicId()); }

    // Must stay above server, whose initializer calls it. The two dialogs built into the test
    // scene are the ones that TicketDialog opens without entering a casino.
    Player player{TestScene([](Node& root) {
        Node& screen = kit::Screen(root);
        Brightmoor::BuildCasinoNotEnoughDialog(screen);
        BuildPurchaseShopDialog(screen);
    })};
    Backend::GameServer& server = player.Server();
};

TEST_F(Visit, WhatTheResultShowsIsThePlayersGainAndTheOwnersLoss) {
    // Six tickets and no coins: the coins held at the end are then the whole gain, and the tickets
    // run out soon enough for a purchase in mid-game.
    Arrange(6, 0, 25);
    const std::string rival = OfferARival();
    const BigInt ownerBefore = server.Assets(rival).coin;
    Browse();
    EXPECT_EQ(player.Text("Owner/Row/Name"), "<b>Rival");

    Rig(Show);
    Enter();
    // After this hold the game spins on by itself: nothing taps Spin again, yet the later waits
    // see the fever come and the chips run out.
    player.Hold("Spin", 1.1f);
    Rig(Special);
    player.Until([] { return Game().isFever; });
    Rig(Insurance);
    player.Until([&] { return player.CanTap("slot.buy_more"); }, "the chips to run out", 300);
    // Set before the purchase, so that the spins paid with the bought chips win with Low.
    Rig(Low);
    player.Tap("slot.buy_more");
    player.WaitAndTap("slot.trade");
    player.WaitAndTap("slot.finish");
    player.Until("slot.go_home");
    player.Wait(1);

    const BigInt won = Mine().coin;
    EXPECT_GT(won, 0);
    EXPECT_EQ(player.Text("Won"), SlotsBasicTool::GetSlotCoinString(won));
    EXPECT_EQ(player.Text("Player/Column/Coins"), SlotsBasicTool::CoinAbbreviatedNotation(won));
    // What one side gains the other loses: the owner's balance on the server falls by exactly the
    // coins that the visitor received.
    EXPECT_EQ(ownerBefore - server.Assets(rival).coin, won);
    EXPECT_EQ(player.Text("Owner/Column/Coins"), SlotsBasicTool::CoinAbbreviatedNotation(ownerBefore - won));
    EXPECT_EQ(Mine().chips, 0);
    // The one trade took 10 of the 25 diamonds and gave 10 chips.
    EXPECT_EQ(Mine().diamond(), 15);

    ASSERT_THAT(player.network.RequestsTo("Visit/Result"), SizeIs(1));
    // The 6 tickets and 10 bought chips make use_chips 16. Each paid for one spin, and fever spins
    // cost none, so play_count is 16 plus fever_max: with a fever_max of 10 it would be 26. The
    // ampersands at both ends keep a longer key or number from matching, such as add_fever=10.
    EXPECT_THAT(
        player.network.RequestsTo("Visit/Result")[0].body,
        HasSubstr(Format(
            "&voltage=0&fever=0&use_chips=16&play_count={0}&buy_count=1&get_insurance=20&add_voltage=0&add_fever=1&",
            16 + Game().history.fever_max)));
    EXPECT_THAT(player.LoggedErrors(), IsEmpty());
}

TEST_F(Visit, AReportWhoseReplyIsLostIsSentAgainAndPaysOnce) {
    Browse();
    Rig(High);
    Enter();
    SpinOnce();
    const BigInt won = Game().totalCoin;

    // The request still reaches the server, which books the visit, and only the answer is replaced
    // by an error. The client can't tell this from a report that never arrived.
    player.network.intercept = [&](const HttpRequest& request) {
        player.network.Send(request);
        return HttpResponse{.error = "timed out"};
    };
    player.Tap("Back");
    player.Until("slot.retry");
    player.network.intercept = nullptr;
    // A retry without a network has to fail back to the same window, from which the next one can
    // succeed.
    player.network.isOn = false;
    player.Tap("slot.retry");
    player.network.isOn = true;
    player.WaitAndTap("slot.retry");
    player.Until("slot.go_home");

    // Three attempts leave two requests: the one whose reply was lost and the last one, as the
    // attempt made offline never went out. The second is answered without paying again, so one
    // spin's ticket is gone from 20 and the coins are there once.
    EXPECT_THAT(player.network.RequestsTo("Visit/Result"), SizeIs(2));
    EXPECT_EQ(Mine().coin, won);
    EXPECT_EQ(Mine().chips, 19);
}

TEST_F(Visit, ARefusedReportShowsNoResult) {
    Browse();
    Rig(Low);
    Enter();
    SpinOnce();
    // Raises the total on the client only, far beyond what the spin can have won, so that the
    // server refuses the report.
    Game().totalCoin *= 1'000'000;
    player.Tap("Back");
    player.Wait(2);
    EXPECT_TRUE(player.Logged("error = "));
    EXPECT_FALSE(player.CanTap("slot.go_home"));
    // A refusal would come again for the same report, so unlike a lost reply it offers no retry.
    EXPECT_FALSE(player.CanTap("slot.retry"));
    EXPECT_EQ(Mine().coin, 0);
}

TEST_F(Visit, DiamondsBoughtDuringAGameAreCountedLessTheChipsBought) {
    // Ten diamonds pay for exactly one trade. The second trade finds none left and leads to the
    // diamond shop instead.
    Arrange(20, 0, 10);
    Browse();
    Enter();
    player.Tap("Chips");
    player.WaitAndTap("slot.trade");
    player.WaitAndTap("Chips");
    player.WaitAndTap("slot.trade");
    player.WaitAndTap("Popular/Buy");
    player.Wait(1);
    player.Tap("Confirm");
    // The server still counts the 10 diamonds already traded, because trades reach it only with
    // the report at the end. Its balance passes 10 as soon as the purchase is booked.
    player.Until([&] { return User::AssetsData()->diamond() > 10; });
    player.Wait(1);
    // The game takes its own unreported trade off the server's figure. If the pack held 50, the
    // server would say 60 and the window 50.
    EXPECT_EQ(player.Text("Held"), ToText(Mine().diamond() - 10));
    EXPECT_EQ(Game().chip, 30);
}

TEST_F(Visit, ChipsBoughtOnTopOfTheMostThatCanBeHeldStayAtTheMost) {
    // One more chip would overflow an int, so adding the 10 bought chips has to stop at 2147483647
    // rather than wrap to a negative number.
    constexpr int kMost = std::numeric_limits<int>::max();
    Arrange(kMost, 0, 25);
    Browse();
    Enter();
    EXPECT_EQ(Game().chip, kMost);
    player.Tap("Chips");
    player.WaitAndTap("slot.trade");
    player.Wait(1);
    EXPECT_EQ(Game().chip, kMost);
    SpinOnce();
    EXPECT_EQ(Game().chip, kMost - Game().BET());
    // Use is counted by the spin itself. A difference between chips before and after would be
    // wrong here, since the bought chips vanished into the limit.
    EXPECT_EQ(Game().history.use_chips, Game().BET());
}

// The animal that a portrait shows, as its picture's source names it.
std::string AnimalIn(const std::string& portrait) {
    // A missing picture makes value() throw, which fails the test instead of passing for a
    // portrait without an animal.
    const std::string source = ReadFile(Format("{0}/ui/common/{1}.svg", BRIGHTMOOR_PICTURES, portrait)).value();
    for (const char* animal : {"bear", "bunny", "dog", "elephant", "pig"}) {
        // The closing quote belongs to the search, so an id that merely begins with an animal's
        // name doesn't count.
        if (source.find(Format("href=\"#{0}\"", animal)) != std::string::npos) return animal;
    }
    // No entry in AnimalsIn has this name, so an unrecognized portrait can't agree with any house
    // player.
    return "nobody";
}

// The animals that a name calls to mind, in either language.
std::set<std::string> AnimalsIn(const std::string& name) {
    const std::pair<const char*, std::vector<const char*>> words[] = {
        {"bear", {"Bear", "くま", "クマ"}},
        {"bunny", {"Bunny", "Rabbit", "うさ", "ウサ"}},
        {"dog", {"Dog", "Pup", "Hound", "いぬ", "イヌ", "わん", "ワン"}},
        {"elephant", {"Elephant", "Tusk", "Jumbo", "ぞう", "ゾウ"}},
        {"pig", {"Pig", "Hog", "ぶた", "ブタ"}},
    };
    std::set<std::string> animals;
    for (const auto& [animal, marks] : words) {
        // Marks match anywhere in the name, with case respected. A name with both Pup and Hog
        // gives dog and pig, and so fails against a portrait of one animal.
        if (std::ranges::any_of(marks, [&](const char* mark) { return name.find(mark) != std::string::npos; }))
            animals.insert(animal);
    }
    return animals;
}

TEST_F(Visit, EveryHousePlayersNameIsTheAnimalOfItsPortraitInBothLanguages) {
    // Each change of casino costs coins.
    Arrange(20, BigInt::Pow(10, 12), 25);
    const std::vector<Backend::Bilingual>& names = server.GetEconomy().house.names;
    std::set<std::string> met;
    for (int casino = 0; met.size() < names.size(); ++casino) {
        // Which house player comes next isn't known beforehand and some come repeatedly, so the
        // loop runs until all were met, and this bound ends it if one never appears.
        ASSERT_LT(casino, 300) << "met " << met.size() << " of the house players";
        // Without this the select scene would keep the casino already on offer.
        CasinoSelectManager::reload = true;
        Browse();
        const std::string name = player.Text("Owner/Row/Name");
        // The screen shows the English name, which serves as the key to the pair; the Japanese one
        // is then checked against the same portrait.
        const auto house = std::ranges::find(names, name, &Backend::Bilingual::en);
        ASSERT_NE(house, names.end()) << name;
        const auto portrait = Scenes::Find<CasinoSelectManager>()->_npcIcon->sprite;
        const std::set<std::string> animal{AnimalIn(portrait->name)};
        EXPECT_EQ(AnimalsIn(house->en), animal) << house->en << " as " << portrait->name;
        EXPECT_EQ(AnimalsIn(house->jp), animal) << house->jp << " as " << portrait->name;
        met.insert(name);
    }
}

TEST_F(Visit, LeavingBeforeTheFirstSpinReportsNothing) {
    Browse();
    const std::string owner = player.Text("Owner/Row/Name");
    Enter();
    player.Tap("Back");
    player.Until("Enter");
    EXPECT_EQ(player.Text("Owner/Row/Name"), owner);
    EXPECT_EQ(Time::timeScale, 1);
    // Entering alone costs nothing: tickets are taken by spins.
    EXPECT_EQ(Mine().chips, 20);
    EXPECT_THAT(player.network.RequestsTo("Visit/Result"), IsEmpty());
}

TEST_F(Visit, AnotherCasinoCostsItsPriceAndWithoutItTheShopIsOffered) {
    Browse();
    // The label carries a sign and thousands separators, so "-1,000" becomes 1000.
    const BigInt price = BigInt::Parse(ReplaceAll(player.Text("Price"), ",", "")).Abs();
    // Exactly one price in coins: the first change succeeds and leaves 0, and the second leads to
    // the shop.
    Arrange(20, price, 0);
    Browse();
    const auto guests = Scenes::Find<Brightmoor::CasinoSelect::CasinoSelectNPCManager>()->_npcs;
    EXPECT_THAT(guests, SizeIs(testing::AllOf(testing::Ge(5), testing::Le(10))));

    player.Tap("Change");
    UntilArrived();
    EXPECT_EQ(player.Text("Row/Coins"), "0");
    EXPECT_FALSE(CasinoSelectManager::reload);
    const std::string owner = player.Text("Owner/Row/Name");

    player.Tap("Change");
    player.WaitAndTap("ToShop");
    UntilArrived();
    Arrange(20, -5, 0);
    // The account changes while the player is in the shop. On return the same casino must still be
    // on offer, but with the new balance, negative as it is, and a higher price for the raised
    // rank.
    server.Arrange([](Backend::Turn& turn) { turn.account.guestRanks[0] = 8; }, User::PublicId());
    player.WaitAndTap("Back");
    player.Until("Enter");
    EXPECT_EQ(player.Text("Owner/Row/Name"), owner);
    EXPECT_EQ(player.Text("Row/Coins"), "-5");
    EXPECT_GT(BigInt::Parse(ReplaceAll(player.Text("Price"), ",", "")).Abs(), price);
    EXPECT_FALSE(CasinoSelectManager::FromCasinoSelect);
}

TEST_F(Visit, NothingElseCanBeChosenWhileEntering) {
    Browse();
    player.network.latency = 2;
    player.Tap("Enter");
    // Half of the two seconds' latency has passed, so the reply is still on its way.
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("Change") || player.CanTap("Back"));
    player.Until("Spin");
}

TEST_F(Visit, TooFewTicketsKeepThePlayerOutside) {
    // One ticket short of the 5 at which the dialog for missing tickets closes.
    Arrange(4, 0, 0);
    Browse();
    player.Tap("Enter");
    player.Wait(1);
    EXPECT_THAT(player.network.RequestsTo("Visit/Decision"), IsEmpty());

    // The server tops the tickets up during the tutorial, and nothing else can be tapped under its spotlight, so a
    // reply that says otherwise is reported.
    for (const int step : {3, 7}) {
        server.Arrange([&](Backend::Turn& turn) { turn.account.tutorial.normal = step; }, User::PublicId());
        Browse();
        player.Until("Tutorial2/Enter");
        // Browsing brought the topped-up tickets, so the client's copy is emptied by hand just
        // before the tap.
        User::AssetsData()->chips = 0;
        player.Tap("Tutorial2/Enter");
        player.WaitAndTap("Error/ok");
        EXPECT_EQ(TutorialStatusManager::GetTutorialState(TutorialType::Normal), step);
    }
    EXPECT_THAT(player.network.RequestsTo("Visit/Decision"), IsEmpty());
}

class TicketDialog : public Visit {
protected:
    // Logs in directly and hands the reply to the dialog, staying in the test scene. The login has
    // to be done before Result() is read, and the assets are set before Initialize, so that the
    // dialog finds the single ticket.
    void Open(int diamonds) {
        Arrange(1, 0, diamonds);
        const auto login = HomeController(Url::Main()).Login(User::GenerateId(), AppVersion(), 0, "", 0);
        player.Until([&] { return login.IsDone(); });
        HomeHandoff::HomeData = login.Result();
        User::SetAssetsData(HomeHandoff::HomeData->assets);
        Scenes::Find<Brightmoor::CasinoNotEnoughDialog>()->Initialize(HomeHandoff::HomeData);
        player.Until("slot.trade");
    }
};

TEST_F(TicketDialog, LeadsThroughTheDiamondShopToTheTradeAndOnToACasino) {
    Open(0);
    EXPECT_EQ(player.Text("Held"), "1");
    // Without diamonds this tap opens the diamond shop. The same button trades once the purchase
    // has arrived, and then leads on to the casinos.
    player.Tap("slot.trade");
    player.WaitAndTap("Popular/Buy");
    player.Wait(1);
    player.Tap("Confirm");
    player.Until([&] { return User::AssetsData()->diamond() > 0; });
    player.WaitAndTap("Close");
    player.WaitAndTap("slot.trade");
    player.Until("Enter");
    EXPECT_GE(Mine().chips, 5);
}

TEST_F(TicketDialog, ClosesByItselfWhenTheTicketsHaveRecovered) {
    Open(0);
    // Only the client's copy changes, with no tap and no request, so the dialog has to notice it
    // while open. It then closes without leading anywhere.
    User::AssetsData()->chips = 5;
    player.UntilGone("slot.trade");
    EXPECT_EQ(player.Scene(), "Test");
}

}  // namespace
