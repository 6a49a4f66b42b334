/*
 * Plays whole visits to the shop through the screen and compares the outcome with the server's own
 * records. A test arranges the account before the game starts, walks from home to the shop, taps
 * cards by product number and then reads the header and the server's assets. Replies are altered
 * by Tamper or made to fail by FailNext before the request that they concern is sent. The tutorial
 * has a fixture of its own, which runs at two screen sizes.
 */
#include "core/strings.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "journeys/journey.h"
#include "journeys/tamper.h"
#include "shop/shop_manager.h"
#include "town/guests/npc_move.h"

namespace {

using Backend::Turn;

class InTheShop : public Journey {
protected:
    using Journey::Journey;

    void Enter(const Backend::World::Rule& arrange = {}) {
        StartAtHome(arrange);
        GoToShop();
    }

    void GoToShop() {
        player.WaitAndTap("Footer/Shop");
        UntilScene("Shop");
    }

    // The card must be reachable on the open tab, so callers change tabs first. The last wait lets
    // the effect after the purchase land, because the header changes at that moment and not at the
    // tap on ok.
    void Buy(int product) {
        player.WaitAndTap(Format("Product{0}/Card", product));
        player.WaitAndTap("Buy/Confirm");
        player.WaitAndTap("PurchaseComplete/ok");
        player.Wait(3);
    }

    void ExpectHeaderToMatchServer() {
        const UserAssetsMpo assets = server.Assets();
        EXPECT_EQ(player.Text("Header/Coins"), SlotsBasicTool::CoinAbbreviatedNotation(assets.coin));
        EXPECT_EQ(player.Text("Header/Diamonds"), ToText(assets.diamond()));
        EXPECT_EQ(player.Text("Header/Tickets"), ToText(assets.chips));
        // The server's figure is multiplied by 60 to give an hour's: a revenue_total of 100 must
        // read 6,000/h.
        EXPECT_EQ(player.Text("Header/Revenue"),
                  SlotsBasicTool::CoinAbbreviatedNotation(assets.revenue_total * 60) + "/h");
        EXPECT_EQ(User::AssetsData()->insurance_datetime, assets.insurance_datetime);
    }
};

class ShopTutorial : public InTheShop, public testing::WithParamInterface<Vec2> {
protected:
    ShopTutorial() : InTheShop({.game = {.size = GetParam()}}) {}

    // It is the only thing that a tap can move, and the arrow's tip is at it.
    void TapPointedAt(const std::string& name) {
        player.Until([&] { return player.Sees("Tutorial2/Arrow") && player.CanTap("Tutorial2/" + name); }, name);
        EXPECT_THAT(Sight::Controls(), testing::SizeIs(2)) << name;
        const Ref<Node> target = player.Find("Tutorial2/" + name), arrow = player.Find("Tutorial2/Arrow");
        // A negative inset grows the rectangle by 24 units on each side, so a target of 200 by 100
        // accepts the tip within 248 by 148. Both shapes are turned into screen positions before
        // they are compared, because each is given in its own node's coordinates.
        const Rect near = target->LocalRect().Inset(Insets::All(-24));
        EXPECT_TRUE(LocalToScreen(*target).Bounds(near).Contains(LocalToScreen(*arrow).Point({0, 54}).XY())) << name;
        Review("shop_tutorial_" + name);
        player.Tap("Tutorial2/" + name);
    }

    void Read(const std::string& key) {
        player.UntilText(Localization::GetText(key));
        player.Until("Tutorial1/Backdrop");
        Review("shop_tutorial_" + key);
        player.Tap("Tutorial1/Backdrop");
    }

    void BuyThePig() {
        for (const char* control : {"Card", "Confirm", "ok"}) TapPointedAt(control);
        Read("tr1_33");
    }

    void BuyTheInsurance() {
        TapPointedAt("Insurance");
        Read("tr1_35");
        for (const char* control : {"Card", "Confirm", "ok"}) TapPointedAt(control);
        Read("tr1_37");
        player.Until("Front/Roulette");
        player.Wait(2);
    }
};

TEST_P(ShopTutorial, GivesThePigAndTheInsuranceForNothing) {
    Enter([](Turn& turn) { turn.account.tutorial.shop = 1; });
    const UserAssetsMpo before = server.Assets();
    BuyThePig();
    BuyTheInsurance();
    EXPECT_EQ(server.Inspect().tutorial.shop, 3);
    EXPECT_EQ(server.Assets().coin, before.coin);
    EXPECT_EQ(server.Assets().diamond(), before.diamond());
    EXPECT_EQ(player.Text("Header/Insurance"), "2d 23h");
    EXPECT_EQ(player.Text("Product13/Price"), "70");
    ExpectHeaderToMatchServer();
}

TEST_P(ShopTutorial, GoesOnAfterARestartInTheMiddle) {
    Enter([](Turn& turn) { turn.account.tutorial.shop = 1; });
    BuyThePig();
    player.Restart();
    LogIn();
    GoToShop();
    // The second half begins at the Insurance tab with no pig steps before it, so the progress
    // must have outlasted the restart.
    BuyTheInsurance();
    EXPECT_EQ(server.Inspect().tutorial.shop, 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopTutorial, testing::Values(Vec2{1080, 2400}, Vec2{720, 1280}));

TEST_F(InTheShop, OutsideItsScriptTheTutorialGivesNeitherGiftTwice) {
    StartAtHome([](Turn& turn) { turn.account.tutorial.shop = 1; });
    // Opening on the packs tab keeps the script from taking hold although the account is at step
    // 1, so tabs and cards can be tapped freely.
    Brightmoor::Shop::ShopManager::ChangeDisplayDefaultTab(ShopHandoff::kPackTab);
    SceneTransition::Change("Shop");
    UntilScene("Shop");
    player.Tap("Tabs/Insurance");
    Buy(13);
    Buy(13);
    EXPECT_EQ(player.Text("Header/Insurance"), "2d 23h");
    player.Tap("Tabs/Guests");
    EXPECT_EQ(player.Text("Product1/Price"), "0");
    Buy(1);
    EXPECT_EQ(player.Text("Product1/Price"), "15,000");
}

TEST_F(InTheShop, EveryKindOfProductIsBoughtAndTheHeaderFollows) {
    Enter([](Turn& turn) {
        turn.assets.coin = BigInt::Pow(10, 12);
        turn.assets.free_diamond = 500;
        turn.account.guestRanks = {6, 1, 2, 4, 7};
    });
    // The dog's last rank costs more than 32 bits hold.
    for (const auto& [tab, product] : {std::pair("Guests", 5), {"Insurance", 12}, {"Packs", 21}, {"Packs", 33}}) {
        SCOPED_TRACE(product);
        player.WaitAndTap(Format("Tabs/{0}", tab));
        player.Wait(0.5f);
        Review(Format("shop_{0}", tab));
        Buy(product);
        ExpectHeaderToMatchServer();
    }
    EXPECT_EQ(server.Assets().diamond(), 500 - 30 - 20 - 100);
    EXPECT_EQ(player.audio.TimesHeard("buy_insuranse"), 1);

    player.Tap("Tabs/Guests");
    EXPECT_TRUE(player.Sees("Product5/SoldOut"));
    EXPECT_FALSE(player.CanTap("Product5/Card"));
    EXPECT_FALSE(player.Sees("AllGuests"));
}

TEST_F(InTheShop, AmountsBeyondThirtyTwoBitsAreShownAndBoughtAtFullSize) {
    StartAtHome([](Turn& turn) { turn.assets.free_diamond = 100; });
    // The reply is altered after the client reaches home and before it loads the shop's data. The
    // server keeps its own products, so the purchase of 21 at the end is compared with what the
    // server really gave.
    Tamper<ShopMpo>(player, "LoadShopData", [](ShopMpo& reply) {
        const auto product = [&](int id) { return reply.products.Find([id](auto& each) { return each.id == id; }); };
        // Kept in 32 bits, 5,000,000,000 would wrap to 705,032,704, and the card would show the
        // wrong amount.
        product(21)->item_data = "2_1_5000000000";
        // Its low 32 bits are a price that the player could pay.
        product(22)->price = BigInt::Pow(2, 32) + 1;
        product(23)->item_data = "1_0_10";
    });
    GoToShop();
    player.Tap("Tabs/Packs");
    EXPECT_THAT(player.Text("Product21"),
                testing::HasSubstr("×" + SlotsBasicTool::CoinAbbreviatedNotation(BigInt::Parse("5000000000"))));
    EXPECT_FALSE(player.Sees("Product23")) << "diamonds have no card";
    player.WaitAndTap("Product22/Card");
    player.WaitAndTap("DiamondShortage/Close");
    Buy(21);
    ExpectHeaderToMatchServer();
    EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
}

TEST_F(InTheShop, APurchaseThatTheServerGrantedEndsAsOneWhateverItsBannerHolds) {
    Enter([](Turn& turn) { turn.assets.coin = 1'000'000; });
    Tamper<ShopMpo>(player, "Shop/Buy", [](ShopMpo& reply) {
        // The reply also carries achievements, and one is now marked as new, with a reward to
        // announce. Trouble in showing it must not be taken for a failed purchase, because the
        // coins are already spent on the server.
        AchieveDataMpo& first = *reply.achieve->datas[0];
        first.is_new = true;
        first.reward = "5_1_1";
    });
    Buy(1);
    EXPECT_FALSE(player.Logged("購入失敗"));
    EXPECT_LT(server.Assets().coin, 1'000'000);
    ExpectHeaderToMatchServer();
}

TEST_F(InTheShop, ARoulettePrizeMakesTheCardsThatItPaysForAffordable) {
    Enter([](Turn& turn) { turn.assets.free_diamond = 0; });
    // The ten diamonds come from this reply and not from the server's records, so the test stops
    // at the confirm button, which the client enables by its own figures.
    Tamper<RouletteMpo>(player, "Roulette/Play", [](RouletteMpo& reply) { reply.assets->free_diamond = 10; });
    for (const char* control :
         {"Front/Roulette", "Free/Spin", "GetItem/ok", "Roulette/Close", "Tabs/Packs", "Product31/Card"}) {
        player.WaitAndTap(control);
    }
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("Buy/Confirm"));
}

TEST_F(InTheShop, InsuranceShowsInTheHeaderOnlyWhenItsEffectHasLanded) {
    Enter([](Turn& turn) { turn.assets.free_diamond = 10; });
    player.Tap("Tabs/Insurance");
    player.WaitAndTap("Product11/Card");
    player.WaitAndTap("Buy/Confirm");
    player.WaitAndTap("PurchaseComplete/ok");
    player.Wait(0.6f);
    Review("shop_insurance_effect");
    EXPECT_EQ(player.Text("Header/Insurance"), "0m");
    player.Wait(2);
    // Six hours less the seconds since the purchase; 0.6 seconds after ok the header still showed
    // nothing gained.
    EXPECT_EQ(player.Text("Header/Insurance"), "5h 59m");
}

TEST_F(InTheShop, AFailedPurchaseChangesNothingAndLeadsToTheTitle) {
    Enter([](Turn& turn) { turn.assets.coin = 5000; });
    FailNext("Shop/Buy");
    player.Tap("Product1/Card");
    player.WaitAndTap("Buy/Confirm");
    player.UntilText(Split(Localization::GetText("52"), "\n").front());
    player.Wait(1);
    EXPECT_TRUE(player.Logged("購入失敗"));
    EXPECT_FALSE(player.Sees("PurchaseComplete/Panel"));
    EXPECT_EQ(player.Text("Header/Coins"), "5,000");
    player.Tap(Sight::Controls().at(0).name);
    UntilScene("Title");
}

TEST_F(InTheShop, AShortageOfDiamondsLeadsToTheDiamondShopWhichMakesTheCardAffordable) {
    Enter([](Turn& turn) { turn.assets.free_diamond = 9; });
    player.Tap("Tabs/Packs");
    player.WaitAndTap("Product31/Card");
    player.Until("ToDiamonds");
    Review("shop_short_of_diamonds");
    player.Tap("ToDiamonds");
    player.Wait(1);
    Review("shop_diamonds");
    player.Tap(Sight::Controls().at(0).name);
    player.WaitAndTap("Confirm");
    // The first request came with entering the shop; the second shows that the bought diamonds
    // made the shop load its data again.
    player.Until([&] { return TimesRequested("Shop/LoadShopData") == 2; });
    player.Wait(3);
    // Dialogs may still lie over the card, and their number is not fixed, so the last control in
    // the list is tapped until the card can be reached.
    while (!player.CanTap("Product31/Card")) {
        player.Tap(Sight::Controls().back().name);
        player.Wait(1);
    }
    Buy(31);
    ExpectHeaderToMatchServer();
}

TEST_F(InTheShop, ABoughtGuestBringsMoreOfThemToTown) {
    // Guests arrive over time, so they are counted after 20 seconds. The count searches the
    // current scene, so the first one must be taken before leaving home.
    const auto guestsAtHome = [&] {
        player.Wait(20);
        return Scenes::Root().GetAllInChildren<Brightmoor::NPC::NPCMove>().size();
    };
    StartAtHome([](Turn& turn) {
        turn.assets.coin = 1'000'000;
        turn.account.guestRanks[0] = 3;
    });
    const size_t before = guestsAtHome();
    GoToShop();
    Buy(1);
    player.Tap("Footer/Back");
    UntilScene("Home");
    EXPECT_GT(guestsAtHome(), before);
}

TEST_F(InTheShop, EveryWayThroughTheShortageDialogsLeadsBack) {
    const auto take = [&](std::initializer_list<const char*> controls, const std::string& scene) {
        for (const char* control : controls) player.WaitAndTap(control);
        UntilScene(scene);
    };
    StartAtHome([](Turn& turn) { turn.assets.coin = 0; });
    take({"Footer/Upgrade", "Object1/LevelUp", "CoinNotEnough/ToShop"}, "Shop");
    EXPECT_TRUE(player.CanTap("Product21/Card"));
    // Each Back undoes one step of the trip, so from the casinos it leads to the shop, on the
    // guests tab that was left, and from there home.
    take({"Tabs/Guests", "Product1/Card", "ToSlots"}, "CasinoSelect");
    take({"Enter"}, "Slot");
    take({"Back"}, "CasinoSelect");
    take({"Back"}, "Shop");
    EXPECT_TRUE(player.CanTap("Product1/Card"));
    take({"Back"}, "Home");

    take({"Footer/Upgrade", "Object1/LevelUp", "CoinNotEnough/ToSlots"}, "CasinoSelect");
    take({"Change", "ToShop"}, "Shop");
    take({"Back"}, "CasinoSelect");
    take({"Back"}, "Home");

    // A trip that ends at home by another way leaves no way back behind.
    take({"Footer/Shop", "Product1/Card", "ToSlots"}, "CasinoSelect");
    take({"Enter"}, "Slot");
    player.Tap("Spin");
    player.Wait(20);
    // After a spin, Back opens the result, and its button goes straight home. The shop that began
    // this trip must be forgotten by then, or Back from the casinos would lead there instead of
    // home.
    take({"Back", "slot.go_home"}, "Home");
    take({"Footer/Visit"}, "CasinoSelect");
    take({"Back"}, "Home");
}

TEST_F(InTheShop, AShortageOfCoinsOffersThePacksAndOnlyWithTicketsTheSlots) {
    Enter([](Turn& turn) { turn.assets.coin = 1999, turn.assets.chips = 4; });
    player.Tap("Product1/Card");
    player.Until("ToPacks");
    Review("shop_short_of_coins");
    EXPECT_FALSE(player.CanTap("ToSlots"));
    player.Tap("ToPacks");
    player.Until("Product21/Card");
    player.Tap("Footer/Back");
    UntilScene("Home");
}

}  // namespace
