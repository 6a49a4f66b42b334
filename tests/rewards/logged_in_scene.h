/*
 * Sets up a game in which a registered player has finished the tutorial and stands at a home
 * screen made of the header and whatever the callback builds. SetUp registers the player and calls
 * Enter, which logs in, passes the reply on through HomeHandoff, builds the canvas and waits for
 * ads and purchases to be ready. Tests may call Enter again to log in afresh.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/player.h"
#include "backend/game_server.h"
#include "engine/application.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/slots_basic_tool.h"
#include "items/user_info_header.h"
#include "journeys/tamper.h"
#include "kit/kit.h"
#include "server/client/controllers.h"
#include "services/ads/ad_presenter.h"
#include "services/purchase/purchase_manager.h"

// A player past the tutorial, logged in to the real server, before a status bar and whatever windows the test builds.
class LoggedInScene : public testing::Test {
protected:
    // Only stores the callback, which first runs in SetUp, so a derived constructor may capture
    // this before its own members exist.
    explicit LoggedInScene(std::function<void(Node& canvas)> build) : build_(std::move(build)) {}

    void SetUp() override {
        User::RegisterUser(*server.Register("Poppy"));
        server.Arrange([](Backend::Turn& turn) { turn.account.tutorial = Backend::Tutorial::Finished(); });
        Enter();
    }

    void TearDown() override { EXPECT_THAT(player.OverflowingTexts(), testing::IsEmpty()); }

    // As on every entry to the home scene.
    void Enter() {
        player.Find("UI")->DestroyChildren();
        const auto home = Await(HomeController(Url::Main()).Login(User::GenerateId(), AppVersion(), 0, "", 0));
        HomeHandoff::HomeData = home;
        BuildUserInfoHeader(*player.Find("UI"));
        build_(*player.Find("UI"));
        player.Frames(1);
        User::SetAssetsData(home->assets);
        Await(AdPresenter::InitializeAd());
        Await(PurchaseManager::Initialize({}, {}));
        player.Until(PurchaseManager::IsInitialized);
    }

    template <class T>
    T Await(const Task<T>& task) {
        // Lets the game run until the task is done, so that Result is taken from a finished one.
        player.Until([&] { return task.IsDone(); });
        return task.Result();
    }

    void ExpectHeaderShowsTheServersAssets() {
        player.Wait(0.7f);
        const UserAssetsMpo assets = server.Assets();
        EXPECT_EQ(player.Text("Header/Coins"), SlotsBasicTool::CoinAbbreviatedNotation(assets.coin));
        EXPECT_EQ(player.Text("Header/Diamonds"), ToText(assets.diamond()));
        EXPECT_EQ(AssetText::Chips(), assets.chips);
    }

    Player player{TestScene([](Node& root) { kit::Screen(root); })};
    // Refers into player, so player has to be declared, and thus built, before it.
    Backend::GameServer& server = player.Server();

private:
    std::function<void(Node&)> build_;
};
