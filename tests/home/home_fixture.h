// A registered player whose tutorials are over and whose day's bonus is taken, at the title.
#pragma once

#include "engine/scene/scenes.h"
#include "foundation/asset_text.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "home/home_manager.h"
#include "journeys/journey.h"

class Home : public Journey {
protected:
    static constexpr double kHours = 3600;

    explicit Home(Vec2 screen = {720, 1280}, SystemLanguage language = SystemLanguage::English)
        : Journey(Options(screen, language)) {
        // No house player visits.
        BeRegistered([](Backend::Turn& turn) { turn.assets.visitor_datetime = turn.now.AddDays(30); });
    }

    // From the title, or once more.
    void Enter() {
        if (player.Scene() == "Home") {
            SceneTransition::Change("Home");
            UntilScene("Home");
        } else {
            LogIn();
        }
        home = Scenes::Find<HomeManager>();
    }

    // Once everything has landed and been reported.
    void ExpectCounterToMatchServer() {
        player.Wait(4);
        EXPECT_EQ(AssetText::Coin(), server.Assets().coin);
        EXPECT_EQ(player.Text("Header/Coins"), SlotsBasicTool::CoinAbbreviatedNotation(server.Assets().coin));
        EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
    }

    Ref<HomeManager> home;

private:
    static PlayerOptions Options(Vec2 screen, SystemLanguage language) {
        PlayerOptions options;
        options.game.size = screen;
        options.language = language;
        return options;
    }
};
