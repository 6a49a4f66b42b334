/*
 * Plays the home scene's steps of the first tutorial and the tutorial about visits. The scripts
 * are coroutines that open a window or spotlight and wait for it to close; button handlers
 * elsewhere in the class close it through CloseTutrialDialog, and the script then moves on.
 * Progress is reported or stored only after such a wait has ended without a quit, with the marker
 * for collecting as an exception. The original parents must be noted before the first spotlight,
 * because each spotlight is given one.
 */
#include "foundation/localization.h"
#include "foundation/task_custom.h"
#include "home/home_manager.h"
#include "services/analytics/analytics.h"

namespace {

using PropertyName = FirebaseEventManager::PropertyName;

// The analytics funnel's markers along the first tutorial.
enum Progress { kWelcomed = 4, kFirstTaxi = 5, kCollecting = 13, kCollected, kUpgradesOpened, kUpgraded, kSecondTaxi };

// Markers after kCollecting count on from 13, so kCollected is 14 and kSecondTaxi 17. Inserting
// one would renumber those behind it.
void Reach(int progress) {
    FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, progress);
}

std::string TextOf(std::string_view key) {
    return key.empty() ? "" : Localization::GetText(key);
}

Task<bool> Until(std::function<bool()> condition) {
    return TaskCustom::WaitUntilStopByAppQuit(std::move(condition));
}

void TakeTaxi() {
    SceneTransition::Change("CasinoSelect", SceneTransition::TransitionType::Taxi);
}

}  // namespace

// Must run while the controls still sit in their own places, or a spotlight's temporary parent
// would be noted instead.
void HomeManager::InitializeTutrialParent() {
    casinoSelectButtonParent = casinoSelectButton->node->Parent();
    speechBaloonParent = speechBaloon->node->Parent();
    reinforceButtonRectParent = reinforceButton->node->Parent();
    floorReinforceButtonRectParent = floorReinforceButton->node->Parent();
    headerCoinRectParent = headerCoinRect->Parent();
    headerTipRectParent = headerTipRect->Parent();
}

void HomeManager::SwitchRaycastTarget(bool on) {
    for (const Ref<Drawable>& control : {casinoSelectButton, speechBaloon, reinforceButton, floorReinforceButton}) {
        control->raycastTarget = on;
    }
}

void HomeManager::CloseTutrialDialog() {
    if (tutorial_1->IsOpened()) tutorial_1->TapCloseDialog();
    tutorial_2->Dismiss();
}

// With a button, only that button's own handler closes the spotlight; without, any tap does.
Task<> HomeManager::Point(Spotlight spotlight, Ref<Node> target, Ref<Node> parent, Ref<Drawable> button) {
    co_await tutorial_2->Initialize(TextOf(spotlight.title), TextOf(spotlight.message), target, spotlight.isArrowUp,
                                    parent, spotlight.frameY, spotlight.arrowY, button);
    // Set on each call, because the same spotlight object is used again and would otherwise keep
    // the previous choice.
    tutorial_2->IsTapClose = !button;
}

Task<bool> HomeManager::UntilSpotlightCloses() {
    return Until([this] { return tutorial_2->IsClosed(); });
}

// The steps between these are played in the scenes that the taxi goes to.
Task<> HomeManager::PlayNormalTutorial(int i) {
    constexpr Spotlight kFirstVisit{"tr1_8", "tr1_2", 160, 130}, kSecondVisit{"tr1_44", "tr1_45", 160, 130};
    switch (i) {
        case 1:
            co_await tutorial_1->Initialize(TextOf("tr1_7"), TextOf("tr1_1"));
            if (co_await Until([this] { return tutorial_1->IsClosed(); })) co_return;
            Reach(kWelcomed);
            co_return co_await PointAtTaxi(kFirstVisit, kFirstTaxi);
        // Step 2 has no spotlight and leaves at once.
        case 2: co_return TakeTaxi();
        // Steps 3 and 7 repeat the pointer of steps 1 and 6 but pass no progress, so no marker is
        // sent for them.
        case 3: tutorial_2->IsFrameActive = false; co_return co_await PointAtTaxi(kFirstVisit);
        case 4: co_return co_await TeachCollecting();
        case 5: co_return co_await TeachUpgrading();
        case 6: co_return co_await PointAtTaxi(kSecondVisit, kSecondTaxi);
        case 7: co_return co_await PointAtTaxi(kSecondVisit);
        default: co_return;
    }
}

Task<> HomeManager::PointAtTaxi(Spotlight spotlight, int progress) {
    co_await Point(spotlight, casinoSelectButton->node, casinoSelectButtonParent, casinoSelectButton);
    if (co_await UntilSpotlightCloses()) co_return;
    if (progress != 0) Reach(progress);
    TakeTaxi();
}

Task<> HomeManager::TeachCollecting() {
    mainObjectManager->SetIsDisplay(false);
    tutorial_5->Initialize(TextOf("tr1_13"), TextOf("tr1_17"));
    Reach(kCollecting);
    casinoManager->TutorialInitialize();
    _disableTouchBackFilter->SetActive(true);
    // Both must hold: the collecting is done and the window has finished opening. A quick player
    // therefore cannot have it closed halfway through its opening.
    if (co_await Until([this] { return !casinoManager->IsTutorial && tutorial_5->_dialog->IsFullyOpened(); }))
        co_return;

    tutorial_5->CloseTutorialDialog();
    if (co_await UntilSpotlightCloses()) co_return;
    // The step moves on before the pause, so quitting during those 20 frames does not bring the
    // player back to collecting.
    TutorialStatusManager::SetTutrialState(TutorialType::Normal, 5);
    Reach(kCollected);
    co_await WaitFrames(20);
    // WaitFrames gives no sign of a quit, so it is asked for here.
    if (!TaskCustom::IsAppQuit) co_await PlayNormalTutorial(5);
}

// The first spotlight ends when LoadEdit closes it, and that handler also sets up the window
// awaited next.
Task<> HomeManager::TeachUpgrading() {
    co_await Point({"tr1_14", "tr1_18", 220, 120}, reinforceButton->node, reinforceButtonRectParent, reinforceButton);
    if (co_await UntilSpotlightCloses()) co_return;
    Reach(kUpgradesOpened);

    // A button lifted out of a window that is still popping up would keep that passing size.
    if (co_await Until([this] { return casinoReinforceDialog->_dialog->IsFullyOpened(); })) co_return;
    tutorial_2->IsFrameActive = tutorial_2->PlayOpenSE = false;
    co_await Point({"", "", 220, 90}, floorReinforceButton->node, floorReinforceButtonRectParent, floorReinforceButton);
    // A failed upgrade ends the script without waiting, and the step stays at 5. The flag is read
    // first, since after a failure the spotlight's closing would not mean success.
    if (casinoReinforceDialog->FailReinforce || co_await UntilSpotlightCloses()) co_return;
    TutorialStatusManager::SetTutrialState(TutorialType::Normal, 6);
    Reach(kUpgraded);

    tutorial_3->Initialize(TextOf("tr1_16"), TextOf("tr1_19")).Forget();
    if (co_await Until([this] { return tutorial_3->IsClosed(); })) co_return;
    casinoReinforceDialog->CloseDialog();
    // The upgrade window has to be gone before step 6 points at the taxi button in the scene
    // behind it.
    if (co_await Until([this] { return !casinoReinforceDialog->IsOpened(); })) co_return;
    co_await PlayNormalTutorial(6);
}

Task<> HomeManager::PlayVisitTutorial() {
    co_await tutorial_1->Initialize(TextOf("tr1_23"), TextOf("tr1_20"));
    FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::visit_tutorial, 1);
    if (co_await Until([this] { return tutorial_1->IsClosed(); })) co_return;

    co_await Point({"tr1_24", "tr1_21", -140, -60, true}, headerCoinRect, headerCoinRectParent);
    if (co_await UntilSpotlightCloses()) co_return;
    co_await Point({"tr1_25", "tr1_22", -140, -80, true}, headerTipRect, headerTipRectParent);
    // The result can be dropped because nothing follows; ShowReport's own wait deals with a quit.
    co_await UntilSpotlightCloses();
}
