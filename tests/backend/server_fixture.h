/*
 * Runs a game server inside the test process for each test and reaches it in two ways: TestClient
 * goes over HTTP as a player would, while Arrange, Assets and Inspect go straight to the server's
 * own accounts. ExpectRefused joins the two, sending a request and then comparing the stored
 * account.
 */
#pragma once

#include <gmock/gmock.h>

#include "backend/game_server.h"
#include "backend/test_client.h"
#include "core/temporary_folder.h"
#include "server/records/wire.h"

// A server on a manual clock, and one player who has just registered.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() { player.Register("Ada"); }

    TestClient NewPlayer(const std::string& name) {
        TestClient client(server.Url());
        client.Register(name);
        return client;
    }
    void SkipTutorials(const TestClient& who) {
        server.Arrange([](Backend::Turn& turn) { turn.account.tutorial = Backend::Tutorial::Finished(); },
                       who.publicId);
    }
    void Arrange(const Backend::World::Rule& change) { server.Arrange(change, player.publicId); }
    UserAssetsMpo Assets() { return server.Assets(player.publicId); }

    // Also checks that the account is byte for byte what it was.
    void ExpectRefused(const std::string& operation, const TestClient::Fields& fields = {}) {
        SCOPED_TRACE(operation + " " + testing::PrintToString(fields));
        const std::string before = Stored();
        EXPECT_TRUE(player.IsRefused(operation, fields));
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print the raw record bytes.
        EXPECT_TRUE(Stored() == before);
    }

    // Construction runs downwards and destruction upwards: the server needs the folder, clock and
    // random source, and the player needs the server's address.
    TemporaryFolder folder;
    ManualClock clock{DateTime::FromParts({2027, 1, 10, 9})};
    SeededRandom random{7};
    Backend::GameServer server{{.database = folder.path + "/game.db"}, clock, random};
    TestClient player{server.Url()};

private:
    std::string Stored() {
        MessagePack::Writer writer;
        writer.Write(server.Inspect(player.publicId));
        return writer.bytes;
    }
};
