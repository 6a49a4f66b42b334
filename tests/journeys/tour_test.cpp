// Opens every screen and dialog by taps, in each language and on each shape of screen, and holds them to the rules of
// the look. To see them all: BRIGHTMOOR_SHOTS=folder build/bin/journeys-tests --gtest_filter='*Tour*'
#include <set>

#include "core/strings.h"
#include "engine/ui/canvas.h"
#include "foundation/localization.h"
#include "journeys/journey.h"
#include "services/analytics/play_statistics.h"
#include "slot/rigging.h"

namespace {

using Backend::Turn;
using testing::IsEmpty;

// On the reference screen.
constexpr float kSmallestText = 22, kSmallestTapArea = 88;

// One way to run the tour. The name labels the test case and ends the name of each screenshot; the
// language and size are handed to the player when it is constructed.
struct Device {
    const char* name;
    SystemLanguage language;
    Vec2 size;
};

// Each test runs once per device. Only See checks the look, so a screen that is merely passed
// through with Tap or GoTo goes unchecked.
class Tour : public Journey, public testing::WithParamInterface<Device> {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture.
    Tour() : Journey({.game = {.size = GetParam().size}, .language = GetParam().language}) {}

    void TearDown() override {
        // A logged error fails the test even if every screen looked right, so tests that provoke
        // failures have to set the flag.
        if (!expectsErrors) EXPECT_THAT(player.LoggedErrors(), IsEmpty());
    }

    // Once windows have opened, unless a moment of an effect is wanted.
    void See(const std::string& name, float after = 0.7f) {
        SCOPED_TRACE(name);
        player.Wait(after);
        // The counter rises before it is used and is padded to two digits, so the pictures of one
        // test sort in the order of its stops: the first is Title-01-title-en_phone.
        Review(Format("{0}-{1:00}-{2}-{3}", testName_, ++stops_, name, GetParam().name));
        EXPECT_THAT(Sight::TextsSmallerThan(kSmallestText), IsEmpty());
        for (const Sight::Control& control : Sight::Controls()) {
            EXPECT_FALSE(control.isCutOff) << control.name;
            // The floor's machines stand closer than a finger is wide, and any of them will do.
            if (Split(control.name, "/").back().starts_with("Machine")) continue;
            // Sizes come in screen pixels and are divided by the canvas scale to compare them with
            // the reference screen. At scale 2, a control of 150 by 176 becomes 75 by 88 and fails
            // on its shorter side. The half unit allows for rounding.
            EXPECT_GE(std::min(control.size.x, control.size.y) / Canvas::Scale(), kSmallestTapArea - 0.5f)
                << control.name;
        }
    }

    void Tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls) player.WaitAndTap(control);
    }

    void Open(const char* control, const std::string& name, float after = 0.7f) {
        player.WaitAndTap(control);
        See(name, after);
    }

    // For screens that come up by themselves: it waits for the control first, and only then does
    // See add its own pause.
    void SeeWhen(const char* control, const std::string& name) {
        player.Until(control);
        See(name);
    }

    // The tap gives the field the focus, which decides where the typed text goes.
    void Fill(const char* field, const std::string& text) {
        player.WaitAndTap(field);
        player.Type(text);
    }

    void GoTo(const char* control, const std::string& scene) {
        player.WaitAndTap(control);
        UntilScene(scene);
    }

    // Some weeks into the game.
    static void Prosper(Turn& turn) {
        // The order is that of the Object controls, counted from one: Object3 has the third level,
        // 12.
        turn.account.objectLevels = {12, 9, 12, 7, 11, 5};
        turn.account.guestRanks = {8, 5, 3, 2, 1};
        turn.assets.coin = 128'400;
        turn.assets.free_diamond = 350;
        turn.assets.visitor_datetime = turn.now.AddDays(30);
    }

    bool expectsErrors = false;

private:
    // The running test is called, for example, Title/en_phone. Taking the part before the slash
    // keeps a folder separator out of the file name.
    std::string testName_ = Split(testing::UnitTest::GetInstance()->current_test_info()->name(), "/").front();
    int stops_ = 0;
};

TEST_P(Tour, Title) {
    expectsErrors = true;
    See("title", 1.5f);
    Open("Title/Start", "welcome");
    Open("terms.title", "terms");
    Tap({"Terms/Close", "ConfirmTerms/Close"});

    // Up to here nobody was registered, so the title led to the welcome and the terms. From now on
    // the same button logs in.
    BeRegistered();
    // The reply must take longer than See's pause of 0.7, or the connecting screen would be gone
    // before it is looked at. The error follows once the delay is over.
    player.network.latency = 2;
    FailNext("Home/Login");
    Open("Title/Start", "connecting");
    SeeWhen("Error/ok", "error");
    player.network.latency = 0;

    OfferAnUpdate("A new version is available.", "新しいバージョンがあります。");
    player.Restart();
    Tap({"Title/Start"});
    SeeWhen("update.go", "update");
}

TEST_P(Tour, Tutorial) {
    Tap({"Title/Start", "terms.agree"});
    std::set<std::string> seen;
    // Registration is tested first, so the server is asked about the player only once there is
    // one. The limit on tries turns a tutorial that is stuck into a failure instead of an endless
    // loop.
    for (int tries = 0; !User::IsRegistered() || server.Inspect().tutorial.normal < 8; ++tries) {
        ASSERT_LT(tries, 600);
        player.Wait(0.3f);
        if (!SceneTransition::IsChangeComplete) continue;
        const std::string machine = Format("Tutorial5/Machine{0}", tries % 18);
        // The order is a priority, since the first control that can be tapped ends the round. The
        // machine comes last, and its number changes with each try until one can be tapped.
        for (const char* control : {"Tutorial1/Backdrop", "Tutorial3/Backdrop", "Tutorial2/Visit", "Tutorial2/Upgrade",
                                    "Tutorial2/LevelUp", "Tutorial2/Enter", "Tutorial2/Backdrop",
                                    "FeverLesson/Panel/ok", "slot.finish", "slot.go_home", "Spin", machine.c_str()}) {
            if (!player.CanTap(control)) continue;
            // The control and what the speakers say together identify a lesson, so a new speech
            // over the same backdrop counts as a new one. The machine's changing name is left out,
            // or the same lesson would be looked at again for each machine.
            std::string lesson = control == machine ? "" : control;
            for (const char* speaker : {"Speech", "Tutorial", "Result/Ribbon"}) {
                for (const Ref<Node>& node : Sight::Nodes(speaker)) lesson += Join(Sight::Texts(&*node), "");
            }
            if (seen.insert(lesson).second) See("lesson");
            // See lets time pass, and the control may have gone in the meantime.
            if (player.CanTap(control)) player.Tap(control);
            break;
        }
    }
    // Guards against a tutorial that finishes while most of its lessons were never looked at.
    EXPECT_GE(seen.size(), 15u);
}

TEST_P(Tour, NewDay) {
    BeRegistered([](Turn& turn) {
        turn.assets.login_bonus_count = 2;
        // BeRegistered marks the tutorials as finished before it applies this change, so zero here
        // brings back the lesson that precedes the report below.
        turn.account.tutorial.visit = 0;
    });
    player.Away(24 * 3600);
    server.Arrange([](Turn& turn) {
        // With no coins and no insurance, the first visitor's 123,456 leaves the player in debt,
        // which the last stops before the restart show.
        turn.assets.coin = 0;
        turn.assets.insurance_datetime = {};
        turn.ReceiveVisitor("Maximilian Longname", 123'456, 5, turn.now.AddHours(-5));
        turn.ReceiveVisitor("ぶた太郎", 0, 5, turn.now.AddHours(-2));
    });
    Data::LastInfoId.Set(0);
    LogIn();
    SeeWhen("Notices/close", "notices");
    Open("Notice", "notice");
    Open("Notices/close", "login_bonus", 2);
    Open("login_bonus.double", "video", 2);
    Open("HouseAd/Claim", "login_prize", 1.2f);
    Tap({"LoginBonusResult/ok"});
    SeeWhen("Free/Spin", "roulette");
    Tap({"Free/Spin"});
    SeeWhen("GetItem/ok", "prize");
    Tap({"GetItem/ok"});
    SeeWhen("Paid/Spin", "premium_roulette");
    Tap({"Roulette/Close"});
    // Two steps of the lesson share a backdrop, so its name stands here twice.
    for (const char* backdrop : {"Tutorial1/Backdrop", "Tutorial2/Backdrop", "Tutorial2/Backdrop"}) {
        SeeWhen(backdrop, "report_lesson");
        Tap({backdrop});
    }
    SeeWhen("Report/ok", "report");
    Open("Report/ok", "debt");
    Open("Debt/Close", "in_debt");

    // The same path again, now insured for another day: closing the report leads to the covered
    // message instead of the debt.
    server.Arrange([](Turn& turn) {
        turn.assets.insurance_datetime = turn.now.AddDays(1);
        turn.ReceiveVisitor("Bob", 4200, 5, turn.now);
    });
    player.Restart();
    LogIn();
    SeeWhen("Report/ok", "insured_report");
    Open("Report/ok", "covered");
}

TEST_P(Tour, Home) {
    BeRegistered(Prosper);
    server.Arrange([](Turn& turn) { turn.assets.aggregate_coin = 9300; });
    LogIn();
    See("home", 12);
    Open("Balloon", "collecting", 0.3f);
    Open("CoinReward", "coin_offer");
    Tap({"CoinOffer/Close"});
    Open("TicketReward", "ticket_offer");
    Tap({"TicketOffer/Close"});
    Open("Header/Diamonds", "diamond_shop");
    Open("Popular/Buy", "store");
    Open("Sheet/Confirm", "diamonds_bought");
    Tap({"DiamondShop/Close"});
    Open("Footer/Upgrade", "upgrades");
    // Object3 stands at 12, level with Object1, and is refused a further level. Once Object1 has
    // moved ahead, as further down, Object4 can follow it.
    Open("Object3/LevelUp", "level_limit");
    Tap({"LevelLimit/ok"});

    // This changes the server's records only. The game has to restart and log in before its
    // screens show the new levels.
    server.Arrange([](Turn& turn) {
        turn.assets.coin = BigInt::Pow(10, 15);
        turn.account.objectLevels = {49, 49, 49, 49, 49, 49};
    });
    player.Restart();
    LogIn();
    Tap({"Footer/Upgrade"});
    Open("Object1/LevelUp", "level_up");
    player.Wait(1);
    // The statue may follow the building to the top, and the next entry places the coin offer for it.
    Tap({"Object4/LevelUp"});
    player.Wait(1);
    Tap({"Upgrades/Close"});
    player.Restart();
    LogIn();
    See("grandest_home", 8);

    // One ticket is too few for a visit and no coins are too few for an upgrade, so both buttons
    // lead to their shortage dialogs.
    server.Arrange([](Turn& turn) {
        turn.assets.coin = 0;
        turn.assets.chips = 1;
    });
    player.Restart();
    LogIn();
    Open("Footer/Visit", "short_of_tickets");
    Tap({"TicketsShort/Close", "Footer/Upgrade"});
    Open("Object2/LevelUp", "short_of_coins");
}

TEST_P(Tour, MyPage) {
    StartAtHome(Prosper);
    Tap({"Footer/MyPage"});
    Open("my_page.profile", "profile");
    Open("Profile/Icon", "icons");
    Tap({"IconPicker/cancel"});
    Open("profile.guests", "guests");
    Tap({"OwnedGuests/Close"});
    Open("my_page.achievements", "achievements");
    Open("Achievement/receive", "achievement_received", 0.4f);
    // The picture above was taken in the middle of the effect; this lets it run out before the
    // next tap.
    player.Wait(2);
    Open("Tabs/present.title", "presents");
    Open("Present/receive", "present");
    Open("PresentCheck/receive", "present_received");
    Tap({"PresentReceived/ok"});
    Open("receive_all", "all_presents");
    Tap({"AllPresentsCheck/receive"});
    player.Wait(1);
    Open("PresentReceived/ok", "no_presents");
}

TEST_P(Tour, Settings) {
    // The refused load further down logs an error.
    expectsErrors = true;
    StartAtHome();
    Open("Footer/Settings", "settings");
    Open("contact.title", "contact");
    Open("Category", "categories");
    Tap({"Option3", "Contact/Close", "settings.register"});
    Fill("Register/Password/Field", "sesame");
    See("transfer");
    // The field still has the focus after the picture, so this continues the password begun above.
    player.Type("12");
    Open("Send", "transfer_ready");
    Tap({"Completed/ok", "Settings/Close", "Footer/Settings"});
    Open("settings.change_password", "change_password");
    Tap({"ChangePassword/Close"});
    Open("settings.load", "load");
    Fill("Load/Id/Field", "NOBODY");
    Fill("Load/Password/Field", "wrong-sesame");
    Open("Send", "load_refused");
    Tap({"Load/Failed/ok"});
    // Deleting comes last because every other stop needs the account.
    Open("settings.delete", "delete");
    Open("delete_account.delete", "deleted");
}

TEST_P(Tour, Shop) {
    StartAtHome([](Turn& turn) {
        Prosper(turn);
        // Has to follow Prosper, which sets 350. With 40, Product13 is out of reach and the
        // shortage dialog opens.
        turn.assets.free_diamond = 40;
        turn.assets.bank_volume = turn.assets.bank_need;
    });
    GoTo("Footer/Shop", "Shop");
    See("guests");
    Open("Product2/Card", "short_of_coins");
    Tap({"ShopNotEnough/Close"});
    Open("Tabs/Insurance", "insurance");
    Open("Product13/Card", "short_of_diamonds");
    Tap({"DiamondShortage/Close"});
    Open("Product11/Card", "buy_insurance");
    Open("Buy/Confirm", "insured");
    Open("PurchaseComplete/ok", "insurance_effect");
    Open("Tabs/Packs", "packs", 2);
    Open("Product31/Card", "buy_tickets");
    Tap({"Buy/Close"});
    Open("Piggy", "piggy_bank");
    Open("piggy.about", "piggy_help");
    Tap({"Help/Close", "Piggybank/Buy"});
    Open("Sheet/Confirm", "piggy_broken", 1.8f);
}

TEST_P(Tour, ShopTutorial) {
    StartAtHome([](Turn& turn) {
        turn.account.tutorial.shop = 1;
        turn.account.guestRanks[1] = 2;
    });
    GoTo("Footer/Shop", "Shop");
    // The lesson goes through two purchases, first a guest and then an insurance, which use the
    // same card, confirm and ok controls. The list must keep the order in which they are offered.
    for (const char* control :
         {"Tutorial2/Card", "Tutorial2/Confirm", "Tutorial2/ok", "Tutorial1/Backdrop", "Tutorial2/Insurance",
          "Tutorial1/Backdrop", "Tutorial2/Card", "Tutorial2/Confirm", "Tutorial2/ok", "Tutorial1/Backdrop"}) {
        SeeWhen(control, "lesson");
        Tap({control});
    }
}

TEST_P(Tour, Visit) {
    using enum SymbolType;
    expectsErrors = true;
    StartAtHome([](Turn& turn) {
        Prosper(turn);
        // Few enough for the automatic spins at the end to use up, after the three rigged ones.
        turn.assets.chips = 5;
    });
    PlayTimeMeasurer::time = PlayTimeMeasurer::OnePlayTime = 600;
    Open("Footer/Visit", "taxi", 0.6f);
    SeeWhen("Enter", "casino");
    Rig(High);
    GoTo("Enter", "Slot");
    See("machine");
    Open("slot.paytable", "paytable");
    Open("slot.tab_fever", "fever_paytable");
    Tap({"Paytable/Close"});
    Open("Bet", "bet");
    while (player.Text("Bet") != "BET×1") Tap({"Bet"});

    // Lets the previous spin finish before rigging the next, then returns as soon as the wanted
    // moment begins, so that See can catch an effect while it is running.
    const auto spinUntil = [&](SymbolType winner, const std::function<bool()>& happens) {
        player.Until([] { return Game().CurrentGameState == SlotGameManager::GameState::Idle; });
        Rig(winner);
        Tap({"Spin"});
        player.Until(happens);
    };
    spinUntil(High, [] { return Game().isMoveLaneEffect; });
    See("win", 0.5f);
    spinUntil(Show, [&] { return player.CanTap("slot.skip"); });
    See("show", 5);
    spinUntil(Special, [&] { return player.Sees("FeverEntry/Banner"); });
    See("fever_entry", 0.5f);
    See("fever", 2);
    Rig(std::nullopt);
    // Holding the button, rather than tapping it, starts the automatic spins.
    player.Hold("Spin", 1.1f);
    player.Until([] { return Game().isMoveLaneEffect; });
    See("auto_spin", 0.5f);
    player.Until([&] { return player.CanTap("slot.buy_more"); }, "the last ticket", 300);
    See("out_of_tickets");
    Open("slot.buy_more", "more_tickets");
    // Only the first attempt to send the result fails. That shows the screen with the retry
    // button, and the retry then reaches the server.
    FailNext("Visit/Result");
    Tap({"BuyChips/Close"});
    Open("slot.finish", "not_sent", 2);
    Open("slot.retry", "result", 4);
    Tap({"slot.go_home"});
    SeeWhen("review.love_it", "review");
    // Each language takes a different answer, so both replies are seen without playing the visit
    // twice per device.
    Open(GetParam().language == SystemLanguage::English ? "review.love_it" : "review.not_really", "answer");
}

constexpr Device kDevices[] = {
    {"en_phone", SystemLanguage::English, {720, 1280}},   {"ja_phone", SystemLanguage::Japanese, {720, 1280}},
    {"en_tall", SystemLanguage::English, {1080, 2400}},   {"ja_tall", SystemLanguage::Japanese, {1080, 2400}},
    {"en_tablet", SystemLanguage::English, {1536, 2048}}, {"ja_tablet", SystemLanguage::Japanese, {1536, 2048}},
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Devices, Tour, testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
