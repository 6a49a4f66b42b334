// The shop's tutorial: two free purchases, the pig and then the gold insurance. The script only points; the player's
// own taps on the lifted controls move it on.
#include <utility>

#include "foundation/localization.h"
#include "foundation/task_custom.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "kit/window.h"
#include "services/analytics/analytics.h"
#include "shop/shop_manager.h"

namespace Brightmoor::Shop {
namespace {

// Turns a wait that was stopped by the app quitting into Cancelled. The exception unwinds the
// whole script, so the steps below need no check after each wait.
Task<> Until(std::function<bool()> condition) {
    if (co_await TaskCustom::WaitUntilStopByAppQuit(std::move(condition))) throw Cancelled();
}

}  // namespace

// Remembers where each control hangs before the tutorial lifts it; PointAt passes these parents on
// with the target. So it must run once the cards and dialogs exist and before the first PointAt.
// The two cards may be absent, the other three controls may not.
void ShopManager::InitializeTutrialParent() {
    const ShopProductGenerator& cards = *_shopProductGenerator;
    if (cards.Customer_Pig) _customer_pig_parent = cards.Customer_Pig->Parent();
    if (cards.Insurance_Gold) _insurance_silver_parent = cards.Insurance_Gold->Parent();
    _insuranceTab_parent = _insuranceTab->node->Parent();
    _buyButtonParent = _buyButton->node->Parent();
    _completeBuyButtonParent = _completeBuyButton->node->Parent();
}

Task<> ShopManager::ReadyForTutorial() {
    // A true result means that the tutorial is not to start, and the script ends quietly.
    if (co_await AwaitTutorialStart(transparentFilter)) co_return;
    co_await PlayShopTutorial(TutorialStatusManager::GetTutorialState(TutorialType::Shop));
}

Task<> ShopManager::PlayShopTutorial(int i) {
    // State 1 plays both phases in one go, because the increment makes the next test true. State 2
    // resumes at the insurance, and any other state plays nothing. The new state is stored after
    // the guest phase has ended, so a cancelled phase leaves it at 1 and is played again from its
    // start.
    if (i == 1) {
        co_await PlayGuestPhase();
        TutorialStatusManager::SetTutrialState(TutorialType::Shop, ++i);
    }
    if (i == 2) co_await PlayInsurancePhase();
}

Task<> ShopManager::PlayGuestPhase() {
    using Property = FirebaseEventManager::PropertyName;
    SwitchRaycastTarget(false);
    // A running layout would place the cards anew when one of them is lifted out of its parent.
    _alignmentLayoutGroup_npc->SetEnabled(false);
    co_await PointAt({"tr1_32", "tr1_26", _shopProductGenerator->Customer_Pig_Button, _customer_pig_parent, -300, -10});
    for (const Property property :
         {Property::shop_tutorial, Property::shop_open_timing_in24, Property::shop_open_timing_over24}) {
        FirebaseEventManager::UpdateFirebaseStateProperty(property, 1);
    }
    co_await GuidePurchase();
    co_await Say("tr1_33", "tr1_27");
}

Task<> ShopManager::PlayInsurancePhase() {
    co_await PointAt({"tr1_34", "tr1_28", _insuranceTab, _insuranceTab_parent, 135, 90});
    // Either event ends the wait: the spotlight may already have closed by itself when the tab is
    // tapped.
    co_await Until([this] { return tutorial_2->IsClosed() || _shopButton->TapInsuranceInTutorial; });
    co_await CloseSpotlight();

    _insuranceAlignmentLayoutGroup->SetEnabled(false);
    SwitchRaycastTarget(false);
    co_await Say("tr1_35", "tr1_29");
    co_await PointAt({"tr1_36", "tr1_30", _shopProductGenerator->Insurance_Gold_Button, _insurance_silver_parent, 477,
                      -204, 64, true});
    co_await GuidePurchase();
    co_await Say("tr1_37", "tr1_31");
    // A script that was cancelled leaves before this point, so these two checks follow a finished
    // insurance phase.
    CheckDisplayRouletteUI();
    CheckDisplayPiggybankUI();
}

// From the spotlight on a card to the closing of the purchase-complete dialog.
Task<> ShopManager::GuidePurchase() {
    co_await Until([this] { return tutorial_2->IsClosed() || _buyDialog->BuyDialogOpen; });
    co_await CloseSpotlight();
    // Reads the flag and clears it in one step, since this method runs once for each phase. If it
    // was not set, the spotlight closed without a purchase dialog, and there is nothing left to
    // guide.
    if (!std::exchange(_buyDialog->BuyDialogOpen, false)) throw Cancelled();

    // With no title, PointAt shows the bare arrow.
    co_await PointAt({.target = _buyButton, .parent = _buyButtonParent});
    co_await Until([this] { return _buyDialog->BuyButtonTap; });
    _buyDialog->BuyButtonTap = false;
    co_await CloseSpotlight();
    // The third condition still holds if the completion dialog is no longer open when this is
    // tested. A failed purchase also has to end the wait, or the script would hang here.
    co_await Until([this] {
        return _buyDialog->PurchaseFail || _shopPurchaseComplete->IsOpened() ||
               _shopPurchaseComplete->PurchaseCompletedInTutorial;
    });
    if (_buyDialog->PurchaseFail) throw Cancelled();
    _shopPurchaseComplete->PurchaseCompletedInTutorial = false;

    co_await PointAt({.target = _completeBuyButton, .parent = _completeBuyButtonParent});
    // Closing takes two steps: the dialog first stops being open, which is when the arrow goes,
    // and later counts as closed. Waiting for the second keeps the next speech from starting over
    // a window that is still leaving.
    co_await Until([this] { return !_shopPurchaseComplete->IsOpened(); });
    co_await CloseSpotlight();
    co_await Until([this] { return _shopPurchaseComplete->IsClosed(); });
}

Task<> ShopManager::PointAt(Pointer pointer) {
    // A card that is absent or sold out would leave the player under the dim with nothing to tap.
    if (TaskCustom::IsAppQuit || !pointer.target || !pointer.target->node->Get<Button>()->interactable)
        throw Cancelled();
    // An empty title selects the bare arrow: no frame, no opening sound, empty texts and a light
    // dim. These settings stay on the shared tutorial_2, so every call sets them again before
    // Initialize.
    const bool speaks = !pointer.title.empty();
    tutorial_2->IsFrameActive = tutorial_2->PlayOpenSE = speaks;
    // The bare arrow points into a window that must stay readable.
    tutorial_2->_dialog->maxAlpha = speaks ? kit::kDimAlpha : 0.15f;

    co_await tutorial_2->Initialize(speaks ? Localization::GetText(pointer.title) : "",
                                    speaks ? Localization::GetText(pointer.description) : "", pointer.target->node,
                                    pointer.isArrowUp, pointer.parent, pointer.frameY, pointer.arrowY, pointer.target,
                                    pointer.arrowX, true);
}

Task<> ShopManager::Say(std::string number, std::string description) {
    co_await tutorial_1->Initialize(Localization::GetText(number), Localization::GetText(description));
    // Returns once the player has closed the speech, so consecutive calls never overlap.
    co_await Until([this] { return tutorial_1->IsClosed(); });
}

Task<> ShopManager::CloseSpotlight() {
    CloseTutrialDialog();
    // Dismissing does not close the spotlight at once. The wait lets the next PointAt start from a
    // closed tutorial_2.
    co_await Until([this] { return tutorial_2->IsClosed(); });
}

void ShopManager::CloseTutrialDialog() {
    if (tutorial_1->IsOpened()) tutorial_1->TapCloseDialog();
    tutorial_2->Dismiss();
}

void ShopManager::SwitchRaycastTarget(bool on) {
    const Ref<Drawable> targets[] = {_buyButton, _insuranceTab, _completeBuyButton,
                                     _shopProductGenerator->Customer_Pig_Button,
                                     _shopProductGenerator->Insurance_Gold_Button};
    for (const Ref<Drawable>& target : targets) {
        // The references to the two cards can be empty, when the shop has no such card.
        if (target) target->raycastTarget = on;
    }
}

}  // namespace Brightmoor::Shop
