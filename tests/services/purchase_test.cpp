#include <limits>

#include "journeys/journey.h"
#include "kit/kit.h"
#include "platform/stand_ins/stand_ins.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "server/client/url.h"
#include "services/purchase/purchase_controller.h"
#include "services/purchase/purchase_shop_dialog.h"

namespace {

constexpr int kStart = 30, kBargain = 300;

class DiamondShop : public Journey {
protected:
    DiamondShop() : Journey(TestScene(Build)) {
        BeRegistered();
        // Gives the client the server's numbers, so that screen and server start from the same 30
        // diamonds.
        User::SetAssetsData(Share(server.Assets()));
    }

    // Static because it is handed to the base constructor, before this fixture exists.
    static void Build(Node& root) {
        Node& screen = kit::Screen(root);
        kit::Counter(AssetText::AssetType::Diamond, 200).At(0, 600).BuildIn(screen);
        BuildPurchaseShopDialog(screen);
    }

    static StandInStore& Store() { return StandIn<StandInStore>(); }
    static void Open() { PurchaseShopDialog::Instance->Open(); }
    void Pay() {
        player.WaitAndTap("Bargain/Buy");
        player.UntilText("No money is charged");
        player.Wait(0.3f);
        player.Tap("Sheet/Confirm");
    }
    void DismissFailure() {
        player.WaitAndTap("Failed/ok");
        EXPECT_FALSE(Loading::IsOpen());
    }
    // The sum proves a single grant: after a second one the server would hold 630. An empty
    // pending list shows that the store was told the purchase is complete.
    void ExpectGrantedOnce() {
        player.Until("Purchased");
        player.UntilGone("Purchased");
        EXPECT_EQ(server.Assets().diamond(), kStart + kBargain);
        EXPECT_EQ(player.Text("Diamonds"), ToText(kStart + kBargain));
        EXPECT_EQ(Store().PendingCount(), 0);
        EXPECT_FALSE(Loading::IsOpen());
        // TransactionID is a field of the receipt, which must not end up in the log.
        EXPECT_FALSE(player.Logged("TransactionID") || player.Logged("SI."));
    }
};

TEST_F(DiamondShop, SellsAPackAndReportsTheSale) {
    std::string hooks;
    PurchaseShopDialog::Instance->PurchaseEndAction = [&] { hooks += "end "; };
    PurchaseShopDialog::Instance->BuyAfterAction = [&] { hooks += "after "; };
    PurchaseShopDialog::Instance->SetCloseCompleteEvent([&] { hooks += "closed"; });
    Open();
    player.Until("Bargain/Buy");
    EXPECT_EQ(player.Text("Pack[0]"), "50 50 diamonds $0.99");
    EXPECT_THAT(player.OverflowingTexts(), testing::IsEmpty());
    Pay();
    ExpectGrantedOnce();
    EXPECT_EQ(StandIn<StandInAttribution>().events.at(0).revenue, 2.99);

    // Closes and reopens twice to show that the close event fires only the first time, that the
    // list is not filled again and that the products are not requested anew.
    for (int i = 0; i < 2; ++i) {
        player.WaitAndTap("DiamondShop/Close");
        player.Wait(0.5f);
        Open();
    }
    EXPECT_EQ(hooks, "end after closed");
    EXPECT_EQ(Sight::Nodes("Pack").size(), 3);
    EXPECT_EQ(TimesRequested("GetProducts"), 1);
}

TEST_F(DiamondShop, GrantsOnceWhenTheServersReplyIsLost) {
    Open();
    // The server applies the purchase but the game never hears of it, so the payment stays pending
    // after the failure.
    LoseNextReply("ApplyPurchaseProduct");
    Pay();
    DismissFailure();
    // This tap brings up no payment sheet: the pending purchase is sent again, and the server
    // recognizes it instead of adding another 300.
    player.WaitAndTap("Bargain/Buy");
    ExpectGrantedOnce();
}

// Whether the server had applied the receipt when the game ended.
class DiamondShopEnded : public DiamondShop, public testing::WithParamInterface<bool> {};

TEST_P(DiamondShopEnded, GrantsOnceWhenTheGameEndsBetweenPaymentAndConfirmation) {
    Open();
    // A lost reply means that the server has already granted the diamonds, a failed request that
    // it has not.
    GetParam() ? LoseNextReply("ApplyPurchaseProduct") : FailNext("ApplyPurchaseProduct");
    Pay();
    player.Restart();
    // The first parameter leaves 330 on the server and the other still 30, yet both must end at
    // 330 below.
    EXPECT_EQ(server.Assets().diamond(), GetParam() ? kStart + kBargain : kStart);

    Open();
    player.WaitAndTap("Bargain/Buy");
    ExpectGrantedOnce();
}

INSTANTIATE_TEST_SUITE_P(ServerHadApplied, DiamondShopEnded, testing::Bool());

TEST_F(DiamondShop, NoLaterFailureThrowsAPaymentAway) {
    Open();
    // The request itself succeeds with status 200, but its empty result does not confirm the
    // purchase.
    FailNext("ApplyPurchaseProduct", {200, MessagePack::Serialize(ApplyProductStatusMpo())});
    Pay();
    DismissFailure();
    // The paid purchase must outlast each of these store failures, or the player would lose what
    // was paid for.
    for (const int reason : {0, 2, 3, 4, 5, 7, 99}) {
        Store().nextFailure = static_cast<PurchaseFailureReason>(reason);
        player.WaitAndTap("Bargain/Buy");
        DismissFailure();
        EXPECT_EQ(Store().PendingCount(), 1) << reason;
    }
    // This reason says that the store already holds such a payment, so here the purchase is
    // completed rather than failed.
    Store().nextFailure = PurchaseFailureReason::DuplicateTransaction;
    player.WaitAndTap("Bargain/Buy");
    ExpectGrantedOnce();
}

TEST_F(DiamondShop, ARequestAnsweredAfterThePurchaseKeepsItsAssets) {
    // An hour away gives the safe coins to collect.
    player.Away(3600);
    Open();
    player.network.latency = 2;
    Pay();
    // Collecting starts only once the slow purchase request is under way, and without latency it
    // overtakes the reply.
    player.Until([&] { return TimesRequested("ApplyPurchaseProduct") == 1; });
    player.network.latency = 0;
    const Shared<UserAssetsMpo> collected = Finish(HomeController(Url::Main()).CollectCoin(User::GenerateId()));
    User::SetAssetsData(collected);
    ExpectGrantedOnce();
    EXPECT_GT(server.Assets().coin, 0);
    // Both replies carry assets. The late one must not put back the old coins, nor may the
    // diamonds be lost.
    EXPECT_EQ(User::AssetsData()->coin, server.Assets().coin);
}

TEST_F(DiamondShop, GrantsNothingWhenCancelledOrWithoutAReceipt) {
    Open();
    player.WaitAndTap("Bargain/Buy");
    player.Wait(0.3f);
    player.Tap("Sheet/Cancel");
    DismissFailure();
    Store().deliversWithoutReceipt = true;
    Pay();
    DismissFailure();
    // Neither a cancelled payment nor one without a receipt may reach the server.
    EXPECT_EQ(TimesRequested("ApplyPurchaseProduct"), 0);
}

TEST_F(DiamondShop, StaysClosedUntilTheStoreHasStarted) {
    // Waits for the loading display to close by itself, so every kind of failed start, even one
    // that never answers, has to end.
    const auto expectClosed = [&] {
        Open();
        player.Until([] { return !Loading::IsOpen(); });
        EXPECT_FALSE(PurchaseShopDialog::Instance->dialog->IsOpened());
    };
    FailNext("GetProducts");
    expectClosed();
    Store().failsToStart = true;
    expectClosed();
    Store().neverStarts = true;
    expectClosed();

    // Both switches are still on from the steps above, and either would spoil the start that is
    // meant to work.
    Store().failsToStart = Store().neverStarts = false;
    PurchaseManager::Initialize(nullptr, nullptr).Forget();
    Open();
    player.Until("Bargain/Buy");
    // One request for each of the three failed openings and one for the last start, which Open
    // joins instead of starting another.
    EXPECT_EQ(TimesRequested("GetProducts"), 4);
    EXPECT_FALSE(Store().isSimulated);
}

TEST_F(DiamondShop, OffersOnlyWhatBothTheServerAndTheStoreKnow) {
    ProductsMpo list;
    for (const char* id : {"", "unheard_of", "diamonds_pouch", "diamonds_pouch"}) {
        ProductMpo& product = list.ProductInfoes.Add();
        // The count already includes the row just added, so the ids run from 1 to 4.
        product.id = list.ProductInfoes.Count();
        product.product_id = id;
        product.category = ProductCategory::Diamond;
    }
    FailNext("GetProducts", {200, MessagePack::Serialize(list)});
    Finish(PurchaseManager::Initialize(nullptr, nullptr));
    // Initialize may finish before the store is ready, so readiness is awaited separately.
    player.Until(PurchaseManager::IsInitialized);
    const auto offered = PurchaseManager::GetProductInfos(ProductCategory::Diamond);
    ASSERT_EQ(offered.size(), 1);
    // The empty and the unknown name are left out, and of the two equal rows the first, with id 3,
    // is kept.
    EXPECT_EQ(offered[0]->productDto->id, 3);
}

TEST_F(DiamondShop, AProductIdWithoutAnIndexStillSellsButGoesUnreported) {
    ProductsMpo list;
    ProductMpo& product = list.ProductInfoes.Add();
    // The sale must go through even with the lowest int as id; only the report to attribution is
    // skipped.
    product.id = std::numeric_limits<int>::min();
    product.product_id = "diamonds_starter";
    product.category = ProductCategory::Diamond;
    FailNext("GetProducts", {200, MessagePack::Serialize(list)});
    Finish(PurchaseManager::Initialize(nullptr, nullptr));
    player.Until(PurchaseManager::IsInitialized);
    Shared<ProductInfo> sold;
    // Bypasses the dialog, so the test works the payment sheet itself.
    PurchaseManager::Purchasing(
        PurchaseManager::GetProductInfos(ProductCategory::Diamond).at(0), [&](auto info) { sold = info; }, nullptr);
    player.Until("Sheet/Confirm");
    player.Wait(0.3f);
    player.Tap("Sheet/Confirm");
    // The callback writes to a local variable, so the test must not end before it has run.
    player.Until([&] { return sold != nullptr; });
    EXPECT_EQ(server.Assets().diamond(), kStart + kBargain);
    EXPECT_THAT(StandIn<StandInAttribution>().events, testing::IsEmpty());
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(DiamondShop, TheServerAnswersTheOperationsThatNoScreenUses) {
    const Kestrel::Purchase::PurchaseController purchase(Url::Main());
    const std::string receipt = R"({"Store":"StandIn","TransactionID":"t","Payload":"piggy_bank"})";
    EXPECT_EQ(Finish(purchase.GetProductList())->ProductInfoes.Count(), 7);
    EXPECT_TRUE(Finish(purchase.GetPurchaseProductStatus(0, "piggy_bank", receipt))->IsVerifyReceiptResult);
    EXPECT_TRUE(Finish(purchase.GetPurchaseSubscriptionUserStatus(User::GenerateId()))
                    ->PurchaseSubscriptionUserStatuses.empty());
    // The debug purchase below is made from an account marked as a developer's.
    server.Arrange([](Backend::Turn& turn) { turn.account.isDeveloper = true; });
    EXPECT_EQ(
        Finish(purchase.DebugApplyPurchaseProduct({User::GenerateId(), 0, "diamonds_starter"}))->assets->diamond(),
        kStart + kBargain);
}

}  // namespace
