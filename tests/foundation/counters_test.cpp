/*
 * Checks the numbers and texts that a player sees: shortened amounts, asset counters, times, the
 * game clock, saved settings and the table of translations. The fixture shows three counters and a
 * button that releases them. New assets go to the user's data, the counters hold them back as a
 * target, and the release lets them count there. Tests that need no running game use the plain
 * helpers directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/player.h"
#include "engine/scene/scenes.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/timer.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "kit/kit.h"

namespace {

using AssetType = AssetText::AssetType;

TEST(Notation, AbbreviatesWithoutRoundingUp) {
    // Digits are cut, not rounded: 999,999 stays at 999.9k. Letters begin with A at 10^15 and go
    // up one for each three zeros, so 10^93 is 26 steps on, past Z, at AA. 10^923 is 100 times
    // 10^921, which is 302 steps on: KQ. From 10^924 the exponent is written out instead.
    const std::pair<BigInt, const char*> cases[] = {{999, "999"},
                                                    {12345, "12,345"},
                                                    {100000, "100.0k"},
                                                    {999999, "999.9k"},
                                                    {-1234567, "-1.2m"},
                                                    {BigInt::Pow(10, 15), "1.0A"},
                                                    {BigInt::Pow(10, 93), "1.0AA"},
                                                    {BigInt::Pow(10, 923), "100.0KQ"},
                                                    {BigInt::Pow(10, 924), "1.0e924"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(SlotsBasicTool::CoinAbbreviatedNotation(amount), text);
    EXPECT_EQ(SlotsBasicTool::GetSlotCoinString("123456789012"), "123,456,789,012");
    // Twelve digits are shown in full. The thirteenth makes the text drop the last three and add
    // k.
    EXPECT_EQ(SlotsBasicTool::GetSlotCoinString("1234567890123"), "1,234,567,890k");
}

class Foundation : public testing::Test {
protected:
    // Each call hands over a new assets object, as a fresh answer would, and does not change the
    // one given before.
    static void Give(int coins, int diamonds = 0, int tickets = 0) {
        const auto assets = Shared<UserAssetsMpo>::New();
        assets->coin = coins;
        assets->free_diamond = diamonds;
        assets->chips = tickets;
        User::SetAssetsData(assets);
    }

    Player player{TestScene([](Node& root) {
        kit::Column({}, kit::Counter(AssetType::Coin, 200), kit::Counter(AssetType::Diamond, 200),
                    kit::Counter(AssetType::Chip, 200),
                    kit::Button("ok", kit::Style::Plain, [] { AssetText::UpdateText(0.5f); }))
            .Fit()
            .BuildIn(kit::Screen(root));
    })};
};

TEST_F(Foundation, CountersWaitToBeReleasedAndThenCountToTheLatestAssets) {
    Give(1000);
    Give(5000);
    Give(3000, 40);
    player.Wait(1);
    // The first assets are shown at once, while the later ones wait for the button however long it
    // takes.
    EXPECT_EQ(player.Text("Coins"), "1,000");
    player.Tap("ok");
    player.Wait(0.2f);
    // Still on the way after 0.2 of 0.5 seconds, and below 3,000: the count does not pass through
    // the 5,000 that was replaced.
    EXPECT_THAT(AssetText::Coin(), testing::AllOf(testing::Gt(1000), testing::Lt(3000)));
    player.Wait(0.5f);
    EXPECT_EQ(player.Text("Coins"), "3,000");
    EXPECT_EQ(player.Text("Diamonds"), "40");
}

TEST_F(Foundation, AssetsThatReturnToWhatIsShownDropTheOlderTarget) {
    // The last amount equals the one on show. If that were taken as no change, the waiting 5,000
    // would be counted to after the tap.
    for (const int coins : {1000, 5000, 1000}) Give(coins);
    player.Tap("ok");
    player.Wait(1);
    EXPECT_EQ(player.Text("Coins"), "1,000");
}

TEST_F(Foundation, TicketsStopAtTheirLimitAndATemporaryDiamondCountIgnoresTheAssets) {
    player.Find("Tickets")->GetInChildren<AssetText>()->countStopMaxNum = 99;
    AssetText::SetTempDiamondValue(7);
    Give(0, 500, 120);
    player.Tap("ok");
    player.Wait(1);
    // 120 tickets were given, but the counter stops at the limit set above.
    EXPECT_EQ(player.Text("Tickets"), "99");
    EXPECT_EQ(player.Text("Diamonds"), "7");

    // Released tickets take the assets in the next frame instead of counting to them.
    Give(0, 500, 5);
    player.Frames(1);
    EXPECT_EQ(player.Text("Tickets"), "99");
    player.Tap("ok");
    player.Frames(1);
    EXPECT_EQ(player.Text("Tickets"), "5");
}

TEST_F(Foundation, TimesAreWrittenInTheirTwoLargestUnits) {
    const std::pair<double, const char*> cases[] = {
        {59, "0m 59s"}, {3600, "1h 0m"}, {90000, "1d 1h"}, {1e12, "99d 23h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SlotsBasicTool::GetTimeDay(seconds), text);
    EXPECT_EQ(TimeToString::GetMinutesString(3599), "59:59");
    // The flag rounds up to whole minutes, so 59:59 becomes a full hour and the text gains its
    // hours.
    EXPECT_EQ(TimeToString::GetMinutesString(3599, true), "01:00:00");
    EXPECT_EQ(TimeToString::GetDifferenceTime(7300), "2h ago");
}

TEST_F(Foundation, TheGameClockCountsTheTimeSpentAway) {
    const DateTime start = DateTime::FromParts({2030, 1, 1});
    Timer::SetNowDateTime(start);
    // 700 seconds are 11 minutes and 40 seconds, enough to pass the ten minutes that the log line
    // below speaks of.
    player.Away(700);
    player.Frames(1);
    EXPECT_NEAR((Timer::NowDateTime() - start).TotalSeconds(), 700, 0.1);
    EXPECT_TRUE(player.Logged("10分経過"));
}

TEST_F(Foundation, TheIdentityAndSettingsSurviveARestart) {
    UserMpo user;
    user.generate_id = "secret";
    user.public_id = "123";
    EXPECT_TRUE(User::RegisterUser(user));
    // Written under the setting's key, past its own setter. The value 2 reads back as off.
    Preferences::SetInt(Data::IsNotificationOn.key, 2);
    Data::SetLanguage(SystemLanguage::Japanese);
    // What is checked below can only come from storage, since the restart begins the game anew.
    player.Restart();
    EXPECT_TRUE(User::IsRegistered());
    EXPECT_FALSE(Data::IsNotificationOn());
    EXPECT_EQ(Localization::MainLanguage(), "Japanese");
}

TEST_F(Foundation, ATutorialTrackThatTheStateLacksIsNotRunning) {
    TutorialStatusManager::TutorialStatus = {7, 2};
    // The state holds two tracks and Shop is not among them. Setting it does not add it, so it
    // still reads as -1.
    TutorialStatusManager::SetTutrialState(TutorialType::Shop, 1);
    EXPECT_TRUE(TutorialStatusManager::IsInTutorial(TutorialType::Normal));
    EXPECT_FALSE(TutorialStatusManager::IsInTutorial(TutorialType::Visit));
    EXPECT_EQ(TutorialStatusManager::GetTutorialState(TutorialType::Shop), -1);
}

std::set<std::string> Places(const std::string& text) {
    std::set<std::string> places;
    // Takes the brace and the one character after it, so "{0}" and "{0:00}" count as the same
    // place. The set ignores order and repeats, which may differ between languages.
    for (size_t at = 0; (at = text.find('{', at)) != text.npos; ++at) places.insert(text.substr(at, 2));
    return places;
}

TEST_F(Foundation, EveryTextIsGivenOnceInBothLanguagesWithTheSamePlaces) {
    std::set<std::string> keys;
    for (const Localization::KeyValue& row : Localization::Data()) {
        SCOPED_TRACE(row.key);
        // Inserting a key a second time gives false, which is how a repeated row shows up.
        EXPECT_TRUE(keys.insert(row.key).second);
        // An assertion and not an expectation, because the next line reads both values.
        ASSERT_THAT(row.values, testing::ElementsAre(testing::Ne(""), testing::Ne("")));
        EXPECT_EQ(Places(row.values[0]), Places(row.values[1]));
    }
    EXPECT_EQ(Localization::GetText("no such key"), "no such key");
    // A missing key gives the key itself as the text, and the error comes out of the next frame.
    EXPECT_ANY_THROW(player.Frames(1));
}

TEST(Notation, ClockTextsGrowHoursOnlyWhenTheyHaveSome) {
    EXPECT_EQ(TimeToString::GetTimeString(3599), "59:59");
    EXPECT_EQ(TimeToString::GetMinutesString(3600), "01:00:00");
    // 3,719.9 seconds are just short of 62 minutes. Rounded up and without the hour, that leaves
    // 02.
    EXPECT_EQ(TimeToString::GetMinutesOnlyString(3719.9, true), "02");
}

TEST_F(Foundation, AnUpdaterReleasesACounterThatTakesNoOtherValueWhileItWaits) {
    Node& node = Scenes::Root().AddChild("Diamonds");
    // Added before the counter, which writes its value into a text.
    node.Add<Text>();
    const auto counter = node.Add<AssetText>(AssetType::Diamond);
    player.Frames(1);
    UserAssetsMpo assets;
    AssetText::OnAssetsUpdated(assets);
    counter->SetIntValue(3);
    assets.free_diamond = 8;
    AssetText::OnAssetsUpdated(assets);
    // A target of 8 is already waiting, so this 99 is ignored and the counter keeps its 3 until
    // the updater releases it.
    counter->ChangeValue(99, 0);
    EXPECT_EQ(counter->IntValue(), 3);
    node.Add<AssetTextUpdater>()->UpdateText(0);
    EXPECT_EQ(counter->BigIntValue(), 8);
}

}  // namespace
