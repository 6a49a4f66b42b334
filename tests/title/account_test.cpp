/*
 * Takes accounts through backup, takeover and deletion by tapping the real dialogs against a test
 * server. The takeover test runs two players in turn on one server, carrying the id and password
 * shown to the first over to the second. The deletion tests follow a wipe into the next start and
 * check that it counts as a new player's, even when the server deleted the account but its reply
 * was lost. What the player chose for the device, language and sound, has to outlast that wipe.
 */
#include "engine/scene/scenes.h"
#include "foundation/sound_manager.h"
#include "journeys/journey.h"
#include "kit/window.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/analytics/analytics.h"
#include "title/backup_dialog.h"
#include "title/delete_account_controller.h"

namespace {

void BuildAccountScene(Node& root) {
    Node& screen = kit::Screen(root);
    BuildBackupDialog(screen);
    BuildDeleteAccount(screen);
}

// Types at the end of what the field holds, without clearing it. The extra frame lets the window
// react, so that buttons can be checked straight away.
void Enter(Player& player, const std::string& field, const std::string& text) {
    player.WaitAndTap(field + "/Field");
    player.Type(text);
    player.Frames(1);
}

// Two devices, one after the other, share one server.
TEST(Takeover, MovesAnAccountToAnotherDevice) {
    // Declared first and so destroyed last, after the server that keeps its database in it.
    const TemporaryFolder folder;
    const SystemClock clock;
    SeededRandom random(1);
    Backend::GameServer server({.database = folder.path + "/game.db"}, clock, random);
    PlayerOptions options = TestScene(BuildAccountScene);
    options.game.server = server.Url();

    std::string id;
    {
        Player player(options);
        User::RegisterUser(*server.Register("Ada"));
        Scenes::Find<BackupDialog>()->Register();
        // Seven characters, one short of the minimum. The emoji typed next completes the eight,
        // and also proves that a password outside ASCII survives until it is asked for as the old
        // one.
        Enter(player, "Register/Password", "1234567");
        EXPECT_TRUE(player.SeesText("at least 8"));
        EXPECT_FALSE(player.CanTap("Send"));
        player.Type("😀");
        EXPECT_FALSE(player.SeesText("1234567"));
        player.WaitAndTap("Send");
        player.Until("Completed/ok");
        id = player.Text("Completed/Id");
        EXPECT_EQ(id, Data::TakeoverId());
        player.Tap("Completed/ok");

        Scenes::Find<BackupDialog>()->Register();
        Enter(player, "Old", "1234567😀");
        Enter(player, "New", "<b>sesame & co");
        player.WaitAndTap("Send");
        player.Until("Completed/ok");
        EXPECT_EQ(player.Text("Completed/Password"), "<b>sesame & co");
        EXPECT_FALSE(player.Logged("sesame") || player.Logged("1234567😀"));
        // Play time that only the server knows, so finding it on the second device proves that it
        // came with the account.
        server.Arrange([](Backend::Turn& turn) { turn.account.playTime = 5000; });
    }

    Player player(options);
    User::RegisterUser(*server.Register("Newcomer"));
    // The wrong password goes first: its failure must leave the device without a takeover id,
    // which the second round checks before it loads with the right one.
    for (const auto& [password, window] :
         {std::pair("wrong-sesame", "Load/Failed/ok"), {"<b>sesame & co", "Loaded/ok"}}) {
        EXPECT_EQ(Data::TakeoverId(), "");
        Scenes::Find<BackupDialog>()->Load();
        Enter(player, "Load/Password", password);
        EXPECT_FALSE(player.CanTap("Send"));
        Enter(player, "Load/Id", id);
        player.WaitAndTap("Send");
        player.WaitAndTap(window);
    }
    player.WaitAndTap("Title/Start");
    player.Until("Home");
    EXPECT_EQ(User::AssetsData()->name, "Ada");
    EXPECT_GE(Data::PlayTime(), 5000);
    EXPECT_FALSE(player.Logged("sesame") || player.Logged(User::GenerateId()));
}

class Account : public Journey {
protected:
    Account() : Journey(TestScene(BuildAccountScene)) { BeRegistered(); }
};

TEST_F(Account, ARefusedRegistrationStoresNothing) {
    // The server already holds a takeover id that this device knows nothing of, which makes it
    // refuse the registration.
    server.Arrange([](Backend::Turn& turn) { turn.account.takeover.id = "TAKEN"; });
    Scenes::Find<BackupDialog>()->Register();
    Enter(player, "Register/Password", "open-sesame");
    player.WaitAndTap("Send");
    player.WaitAndTap("Register/Failed/ok");
    EXPECT_EQ(Data::TakeoverId(), "");
}

TEST_F(Account, DeletionArmsSlowlyAndLeavesAFirstStart) {
    const std::string publicId = User::PublicId();
    Scenes::Find<DeleteAccountController>()->OpenConfirmDialog();
    // Just before the button comes alive; WaitAndTap below then waits out the rest.
    player.Wait(1.9f);
    EXPECT_FALSE(player.CanTap("delete_account.delete"));
    // The first attempt can't reach the server. The flag is up all the same, and the button has to
    // work again once the network is back.
    player.network.isOn = false;
    player.WaitAndTap("delete_account.delete");
    EXPECT_TRUE(DeleteAccountController::ApplyFlag());

    player.network.isOn = true;
    player.WaitAndTap("delete_account.delete");
    // Time in the foreground and then away gives periodic or pausing saves their chance to write.
    // The preferences must stay empty, or the next start would find remains of the deleted player.
    player.Wait(11);
    player.Away(60);
    EXPECT_THAT(CurrentPlatform().preferences.Load(), testing::IsEmpty());
    EXPECT_THROW(server.Inspect(publicId), Backend::Refusal);

    player.WaitAndTap("delete_account.quit");
    player.Until([&] { return player.timesStarted == 2; });
    EXPECT_FALSE(User::IsRegistered());
    EXPECT_TRUE(Data::IsForceShowTermsOfService());
    EXPECT_EQ(Data::PlayTime(), 0);
}

// The player confirms a deletion whose reply is lost, and the next start finds the account gone.
class LostDeletion : public Journey {
protected:
    explicit LostDeletion(PlayerOptions options = {}) : Journey(std::move(options)) {}

    // From the open confirmation to the terms window of the first start that follows.
    void DeleteAndStartAgain() {
        // The server deletes the account, but the client sees an error and returns to the title
        // with its old data. The first Start then fails because the account is gone, and that
        // error wipes the device. The second Start is a new player's and reaches the terms.
        LoseNextReply("Home/RequestDeleteAccount");
        player.WaitAndTap("delete_account.delete");
        player.WaitAndTap("Error/ok");
        UntilScene("Title");
        player.Tap("Title/Start");
        player.WaitAndTap("Error/ok");
        player.WaitAndTap("Title/Start");
        player.Until("terms.agree");
    }
};

TEST_F(LostDeletion, StillEndsInAFirstStart) {
    StartAtHome();
    // Leaves traces of a long-standing player in memory, which the wipe has to clear as well as
    // the saved data.
    PlayTimeMeasurer::time = 5000;
    FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, 18);
    Scenes::Find<DeleteAccountController>()->OpenConfirmDialog();
    DeleteAndStartAgain();
    player.Wait(11);
    // Above 0, since time is being counted again, but below a minute: the 5000 from before must
    // not be written back.
    EXPECT_THAT(Data::PlayTime(), testing::AllOf(testing::Gt(0), testing::Lt(60)));
    EXPECT_THAT(Data::AnalyticsData(), testing::StartsWith("1_0_"));

    // The run goes on as the first of a new player.
    auto& analytics = StandIn<StandInAnalytics>();
    // Drops what was recorded up to here, so that the checks below see only the new player's run.
    analytics.events.clear();
    analytics.properties.clear();
    player.Tap("terms.agree");
    UntilScene("Home");
    EXPECT_THAT(analytics.EventNames(),
                testing::AllOf(testing::Contains("login"), testing::Not(testing::Contains("start_in24h"))));
    // The app has started before on this device, yet this must not be counted as a second start.
    EXPECT_FALSE(analytics.properties.contains("second_boot_time_m"));
}

class OnAJapaneseDevice : public LostDeletion {
protected:
    // English, chosen in the test, differs from the device's language, so falling back to the
    // default would show.
    OnAJapaneseDevice() : LostDeletion({.language = SystemLanguage::Japanese}) {}
};

// What the player chose on this device holds on after the wipe, on screen, in the sound and in the settings alike.
TEST_F(OnAJapaneseDevice, TheWipeAfterALostDeletionKeepsTheLanguageAndSoundInUse) {
    StartAtHome();
    player.WaitAndTap("Footer/Settings");
    player.WaitAndTap("settings.english");
    player.WaitAndTap("Music");
    player.WaitAndTap("settings.delete");
    DeleteAndStartAgain();
    EXPECT_TRUE(player.SeesText("Agree and Start"));
    EXPECT_EQ(Data::Language(), SystemLanguage::English);
    EXPECT_TRUE(SoundManager::Mute::Bgm());
    EXPECT_EQ(player.audio.Music(), "");
    // As the settings' toggle does.
    SoundManager::Mute::SetBgm(false);
    // Music returns on unmuting, so the silence above came from the kept setting and not from a
    // missing track.
    EXPECT_NE(player.audio.Music(), "");

    // The notice exists in both languages, and the English one has to appear: the kept choice also
    // decides which text is picked after the wipe.
    OfferAnUpdate("Something new!", "新しくなりました");
    player.Tap("terms.agree");
    player.UntilText("Something new!");
}

}  // namespace
