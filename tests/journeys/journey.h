// The whole game against its built-in server, from the title on:
//
//     TEST_F(Journey, Upgrades) {
//         StartAtHome([](Backend::Turn& turn) { turn.assets.coin = 5000; });
//         player.WaitAndTap("Footer/Upgrade");
//     }
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/player.h"
#include "backend/game_server.h"
#include "engine/application.h"
#include "foundation/data.h"
#include "foundation/scene_transition.h"
#include "server/records/header_records.h"

class Journey : public testing::Test {
protected:
    explicit Journey(PlayerOptions options = {}) : player(std::move(options)) {}

    // Makes this device's player one who has registered, finished the tutorials, taken today's bonus and read the
    // notices, so that nothing pops up at home. `arrange` may then change any of it.
    void BeRegistered(const Backend::World::Rule& arrange = {}) {
        User::RegisterUser(*server.Register("Ada"));
        Data::IsForceShowTermsOfService.Set(false);
        Data::LastInfoId.Set(server.GetEconomy().notices[0]->id);
        server.Arrange([&](Backend::Turn& turn) {
            turn.account.tutorial = Backend::Tutorial::Finished();
            turn.assets.login_bonus_datetime = turn.now;
            if (arrange) arrange(turn);
        });
    }

    // Every reply from now on asks this version to update, with this prompt in each language.
    void OfferAnUpdate(const std::string& textEn, const std::string& textJp = {}, bool force = false) {
        RecordList<VersionMpo> versions;
        VersionMpo& version = versions.Add();
        version.max_ver = "99.0";
        version.force = force;
        version.text_jp = textJp;
        version.text_en = textEn;
        server.SetVersions(versions);
    }

    // From the title, until that scene is on and uncovered.
    void LogIn(const std::string& scene = "Home") {
        player.WaitAndTap("Title/Start");
        UntilScene(scene);
    }

    void StartAtHome(const Backend::World::Rule& arrange = {}) {
        BeRegistered(arrange);
        LogIn();
    }

    void UntilScene(const std::string& scene) {
        player.Until([&] { return player.Scene() == scene && SceneTransition::IsChangeComplete; },
                     "the scene " + scene);
    }

    // The next request to that operation ("Home/LevelUp") never reaches the server, and gets this instead.
    void FailNext(const std::string& operation, const HttpResponse& response = {.error = "connection refused"}) {
        InterceptNext(operation, [response](const HttpRequest&) { return response; });
    }

    // The server carries out the next request to that operation, but its reply never arrives.
    void LoseNextReply(const std::string& operation) {
        InterceptNext(operation, [this](const HttpRequest& request) {
            player.network.Send(request);
            return HttpResponse{.error = "connection reset"};
        });
    }

    // Plays on until the flow is done, and gives its result or throws its failure.
    template <class T>
    T Finish(const Task<T>& task) {
        player.Until([&] { return task.IsDone(); }, "the end of a flow");
        return task.Result();
    }

    // No text on screen may overflow. With BRIGHTMOOR_SHOTS set to a folder, the screen is also saved there.
    void Review(const std::string& name) {
        EXPECT_THAT(player.OverflowingTexts(), testing::IsEmpty()) << name;
        if (const char* folder = std::getenv("BRIGHTMOOR_SHOTS")) player.Shot(Format("{0}/{1}.png", folder, name));
    }

    int TimesRequested(std::string_view operation) const {
        return static_cast<int>(player.network.RequestsTo(operation).size());
    }

    // Those of platform/stand_ins/stand_ins.h. Each start of the game has new ones.
    template <class T>
    static T& StandIn() {
        return Application::Service<T>();
    }

    Player player;
    Backend::GameServer& server = player.Server();

private:
    void InterceptNext(const std::string& operation, const std::function<HttpResponse(const HttpRequest&)>& answer) {
        player.network.intercept = [=, isUsed = false](const HttpRequest& request) mutable {
            const bool isIt = request.url.ends_with(operation) && !std::exchange(isUsed, true);
            return isIt ? std::optional(answer(request)) : std::nullopt;
        };
    }
};
