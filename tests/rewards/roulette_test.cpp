/*
 * Spins the free and the paid wheel and breaks the piggy bank, checking that the windows, the
 * header and the server agree on what was won. The Prizes fixture builds the dialogs with one
 * shared prize window and can steer the server's next draw, while ChosenSpin steers the client's
 * choice of spin. A test arranges the server's assets first, then initializes the roulette, then
 * rigs the draw and spins.
 */
#include "foundation/localization.h"
#include "platform/stand_ins/stand_in_store.h"
#include "rewards/logged_in_scene.h"
#include "rewards/piggybank_dialog.h"
#include "rewards/roulette_dialog.h"
#include "server/client/loading.h"

namespace {

using testing::ElementsAre, testing::SizeIs;

// Decides which of the three spins is played, and leaves the other draws to chance.
class ChosenSpin final : public RandomSource {
public:
    explicit ChosenSpin(int spin) : spin_(spin) {}
    // Only a draw with exactly the bounds 1 and 4 gets the chosen spin; Range(0, 12), for one,
    // goes to rest_.
    int Range(int min, int max) override { return min == 1 && max == 4 ? spin_ : rest_.Range(min, max); }
    float Range(float min, float max) override { return rest_.Range(min, max); }

private:
    int spin_;
    // Seeded from spin_, which is declared first and so is already set; the same spin repeats the
    // same other draws.
    SeededRandom rest_{static_cast<std::uint64_t>(spin_)};
};

class Prizes : public LoggedInScene {
protected:
    Prizes()
        : LoggedInScene([this](Node& canvas) {
              const auto getItem = BuildGetItemDialog(canvas);
              roulette = BuildRouletteDialog(canvas, getItem);
              roulette->SwitchRouletteUIAction = [this](int wheel) { told.push_back(wheel); };
              piggy = BuildPiggybankDialog(canvas, getItem);
          }) {}

    // Changes the server's state and then gives the client the result, so that both start from the
    // same assets.
    void Arrange(const Backend::World::Rule& change) {
        server.Arrange(change);
        User::SetAssetsData(Share(server.Assets()));
    }

    // Runs the server's random source on until its next draw from that wheel is that slot.
    void Rig(const RecordList<RouletteDataMpo>& wheel, int slot) {
        // Has to list the weights in the wheel's order, since the slot that is drawn is an index
        // into them.
        std::vector<int> weights;
        for (const auto& prize : wheel) weights.push_back(prize->weight);
        server.Arrange([&](Backend::Turn& turn) {
            // The cast to a reference throws if the server runs on another kind of source, so a
            // test cannot go on unrigged.
            auto& random = dynamic_cast<SeededRandom&>(turn.random);
            // A copy of the generator's state from just ahead of each draw. Once a draw gives the
            // slot, putting that state back makes the next draw with these weights repeat it. A
            // slot that the weights can never yield would keep the loop running forever.
            SeededRandom before = random;
            while (turn.DrawWeighted(weights) != slot) before = random;
            random = before;
        });
    }

    void SpinAndWaitForThePrize(bool isPaid) {
        player.WaitAndTap(isPaid ? "Paid/Spin" : "Free/Spin");
        // A paid spin goes through the store first, which asks for confirmation.
        if (isPaid) player.WaitAndTap("Confirm");
        player.Wait(5.5f);
        player.Until("GetItem/ok");
    }

    Ref<RouletteContent> LabelUnderThePointer() {
        const Vec3 pointer = player.Find("roulette_pointer")->Position();
        for (const Ref<Node>& label : Sight::Nodes("Carrier/Label")) {
            const Vec3 text = label->Child(0).Position();
            // Labels on opposite sides of the wheel can share the pointer's x, so the text must
            // also lie higher than its label's own node. That leaves the one at the top.
            if (std::abs(text.x - pointer.x) < 1 && text.y > label->Position().y) return label->Get<RouletteContent>();
        }
        return nullptr;
    }

    Ref<RouletteDialog> roulette;
    Ref<PiggybankDialog> piggy;
    // The values that the roulette passed to SwitchRouletteUIAction, in order.
    std::vector<int> told;
};

class EveryPrize : public Prizes, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(EveryPrize, StopsUnderThePointer) {
    const auto [isPaid, spin] = GetParam();
    const auto& wheel = isPaid ? server.GetEconomy().roulette.paid : server.GetEconomy().roulette.free;
    Random::SetSource(std::make_shared<ChosenSpin>(spin));
    for (int slot = 0; slot < 12; ++slot) {
        // Leaves one wheel to play in each round: a used free spin makes way for the paid wheel,
        // and for the free wheel the paid one counts as bought.
        Arrange([paid = isPaid](Backend::Turn& turn) {
            turn.assets.free_roulette_play = paid ? 1 : 0;
            turn.assets.paid_roulette_buy = paid ? 0 : 1;
        });
        Await(roulette->Initialize());
        // Comes right before the spin, because any other draw by the server in between would move
        // the generator past the rigged one.
        Rig(wheel, slot);
        SpinAndWaitForThePrize(isPaid);

        const Ref<RouletteContent> label = LabelUnderThePointer();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Id, wheel[slot]->id);
        EXPECT_EQ(label->_getNumText->text, player.Find("GetItem/Amount")->Get<Text>()->text);
        EXPECT_THAT(Sight::Nodes("Carrier/Label"), SizeIs(12));
        player.Tap("GetItem/ok");
        ExpectHeaderShowsTheServersAssets();
    }
}
// Two wheels times three spins make six runs of twelve slots, 72 spins in all.
INSTANTIATE_TEST_SUITE_P(BothWheels, EveryPrize, testing::Combine(testing::Bool(), testing::Values(1, 2, 3)));

TEST_F(Prizes, TheFreeWheelHoldsBackItsPrizeThenGivesWayToThePaidOneWhichClosesWhenSpent) {
    Await(roulette->Initialize());
    Rig(server.GetEconomy().roulette.free, 9);
    // Kept from before the spin, to show that the header does not give the prize away while the
    // prize window is still open.
    const std::string diamonds = player.Text("Header/Diamonds");
    player.WaitAndTap("Free/Spin");
    player.Wait(2);
    EXPECT_THAT(Sight::Controls(), testing::IsEmpty());
    EXPECT_FALSE(UserInfoHeader::AllowInsuaranceChange);
    player.Until("GetItem/ok");
    EXPECT_EQ(player.Text("Header/Diamonds"), diamonds);
    player.Wait(0.5f);
    player.Tap("GetItem/ok");
    ExpectHeaderShowsTheServersAssets();

    player.Until("Paid/Spin");
    EXPECT_FALSE(player.Sees("Free"));
    EXPECT_EQ(player.audio.TimesHeard("change_roullete"), 1);
    // The cancelled purchase must leave the paid wheel ready for another tap and must not reach
    // Roulette/Play, which sees just the free spin and the bought one.
    Application::Service<StandInStore>().nextFailure = PurchaseFailureReason::UserCancelled;
    player.Tap("Paid/Spin");
    SpinAndWaitForThePrize(true);
    player.Tap("GetItem/ok");
    player.UntilGone("Roulette");
    EXPECT_THAT(told, ElementsAre(RouletteDialog::kPaidWheel, RouletteDialog::kNoWheel));
    EXPECT_THAT(player.network.RequestsTo("Roulette/Play"), SizeIs(2));
    EXPECT_TRUE(UserInfoHeader::AllowInsuaranceChange);
}

TEST_F(Prizes, AfterAnySpinThatLeavesOneThePlayerCanSpinAgainOrLeave) {
    std::string won;
    // Captures won by reference, so each turn of the loop below changes the item in the next
    // reply. The raised limit leaves a free spin after each one.
    Tamper<RouletteMpo>(player, "Play", [&](RouletteMpo& reply) {
        reply.assets->free_roulette_limit = 9;
        reply.get_item->item = won;
    });
    Await(roulette->Initialize());
    for (const char* item : {"5_1_1", "2_1_9", "4_0_0", "1_0_3", "nonsense"}) {
        won = item;
        // Puts the server's own count back as well, so that it accepts another free spin.
        server.Arrange([](Backend::Turn& turn) { turn.assets.free_roulette_play = 0; });
        player.WaitAndTap("Free/Spin");
        // Of these items, only this one is expected to open a prize window; after the others the
        // wheel has to come back by itself.
        if (won == "1_0_3") player.WaitAndTap("GetItem/ok");
        player.Until("Free/Spin");
        EXPECT_TRUE(player.CanTap("Roulette/Close"));
        EXPECT_TRUE(UserInfoHeader::AllowInsuaranceChange);
    }
}

TEST_F(Prizes, ASpinWhoseRequestFailsIsNotUsedUp) {
    Await(roulette->Initialize());
    player.Until("Free/Spin");
    // Cut off only once the wheel is ready, so that the request for the spin is the one that
    // fails.
    player.network.isOn = false;
    player.Tap("Free/Spin");
    player.UntilText(Localization::GetText("52"));
    EXPECT_FALSE(Loading::IsOpen());
    EXPECT_TRUE(UserInfoHeader::AllowInsuaranceChange);
    EXPECT_TRUE(roulette->_freeSpinButton->interactable && player.Sees("Roulette/Close"));
    EXPECT_EQ(server.Assets().free_roulette_play, 0);
}

TEST_F(Prizes, ADeveloperCanHaveTheDaysSpinsBack) {
    Arrange([](Backend::Turn& turn) { turn.account.isDeveloper = true, turn.assets.free_roulette_play = 1; });
    RouletteDialog::ResetRoulette();
    EXPECT_EQ(server.Assets().free_roulette_play, 0);
}

TEST_F(Prizes, AWheelThatCannotBeBuiltStaysClosedAndABuiltOneReopensWithoutARequest) {
    std::string first = "1_0_1";
    // Reads first by reference, so assigning it later changes what the next LoadData reply holds.
    Tamper<RouletteMpo>(player, "LoadData", [&](RouletteMpo& reply) { reply.items[0]->item = first; });
    Await(roulette->Initialize());
    EXPECT_FALSE(player.Sees("Roulette")) << "a fourth diamond prize has no slot";
    first = "2_1_100";
    EXPECT_THAT([&] { Await(roulette->Initialize()); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("ルーレット初期化失敗")));

    first = "3_1_1";
    for (int opening = 0; opening < 2; ++opening) {
        Await(roulette->Initialize());
        player.WaitAndTap("Roulette/Close");
        // Twelve again on the second opening: the labels are neither lost nor added a second time.
        EXPECT_THAT(Sight::Nodes("Carrier/Label"), SizeIs(12));
        player.UntilGone("Roulette");
    }
    // The two openings that failed and the first that worked made one request each, and the
    // reopening made none: 1 + 1 + 1 = 3.
    EXPECT_THAT(player.network.RequestsTo("LoadData"), SizeIs(3));
}

TEST_F(Prizes, ThePiggyBankBreaksOnceBoughtAndItsTicketsCountWhenTheyLand) {
    Arrange([](Backend::Turn& turn) { turn.assets.bank_volume = turn.assets.bank_limit; });
    int opened = 0;
    piggy->AfterOpenPiggyAction = [&] { ++opened; };
    piggy->StartInitialize();
    player.WaitAndTap("piggy.about");
    player.WaitAndTap("Help/Close");
    EXPECT_EQ(player.Text("Saved"), ToText(server.Assets().bank_limit));
    EXPECT_TRUE(player.SeesText("FULL!"));

    const int tickets = server.Assets().chips;
    // Makes the first purchase fail, so Buy has to work a second time; only that one leads to
    // Confirm.
    Application::Service<StandInStore>().nextFailure = PurchaseFailureReason::UserCancelled;
    player.WaitAndTap("Piggybank/Buy");
    player.WaitAndTap("Piggybank/Buy");
    player.WaitAndTap("Confirm");
    // The callback must have run exactly once by the time the bank is open, and until the prize is
    // taken the window cannot be closed.
    player.Until([&] { return opened == 1; });
    EXPECT_FALSE(player.CanTap("Piggybank/Close"));
    player.WaitAndTap("GetItem/ok");
    player.Wait(0.8f);
    EXPECT_EQ(server.Assets().chips, tickets + server.Assets().bank_limit);
    player.UntilGone("Piggybank");
    ExpectHeaderShowsTheServersAssets();
}

}  // namespace
