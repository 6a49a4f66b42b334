/*
 * Fills one row for each achievement record in HomeHandoff::HomeData and collects rewards, by
 * category or all at once. A tap on a row starts its effects and the page's request side by side.
 * The reply replaces the list in HomeData, but the rows go on showing their old records until the
 * next fill. That fill normally comes from the receive effect, which calls ReloadAchieve near its
 * end. IsInitialized is static, so a row can ask for a new fill without knowing its page.
 */
#include "rewards/achieve_page.h"

#include "core/format.h"
#include "engine/flow/waits.h"
#include "foundation/asset_text.h"
#include "foundation/atlas_manager.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/instances.h"
#include "foundation/sound_manager.h"
#include "rewards/reward_looks.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"

namespace {

// PlayOnce leaves both the node and the animator switched off, so both have to come back on before
// Play.
void ShowAndPlay(Animator& animator, std::string_view state) {
    animator.node->SetActive(true);
    animator.SetEnabled(true);
    animator.Play(state);
}

// Leaving the page switches an effect off before its end.
Task<> PlayOnce(Ref<Animator> animator, std::string_view state) {
    ShowAndPlay(*animator, state);
    co_await WaitUntil([=] { return !animator->IsRunning() || animator->CurrentState().normalizedTime >= 1; });
    animator->SetEnabled(false);
    animator->node->SetActive(false);
}

}  // namespace

// With step 3 and need_value 10, a row at collect_step 2 and value 10 can be collected. At value 7
// it is still in progress, and at collect_step 3 the reward is gone.
bool IsCollectable(const AchieveDataMpo& mpo) {
    return mpo.collect_step < mpo.step && mpo.value >= mpo.need_value;
}

bool AchieveContent::Initialize(Shared<AchieveDataMpo> mpo, bool isReload) {
    const bool isCollectable = SetReceiveButton(*mpo, isReload);
    SetAchieveTitleText(*mpo);
    SetExplanationText(*mpo);
    SetProgressText(mpo->value, mpo->need_value);
    SetRewardItemData(Item::Create(mpo->reward));
    SetProgressSlider(*mpo);
    // Moved last, because the calls above still read the record. The row keeps it to hand to
    // GetAchieveRewardAction and for CheckPlayRecieveAnimation.
    _achieveDataMpo = std::move(mpo);
    return isCollectable;
}

bool AchieveContent::SetReceiveButton(const AchieveDataMpo& mpo, bool isReload) {
    const bool isDone = mpo.collect_step == mpo.step && mpo.value >= mpo.need_value;
    const bool isCollectable = IsCollectable(mpo);
    _receiveButton->node->SetActive(!isDone);
    _completeImage->node->SetActive(isDone);
    _imageLine->node->SetActive(!isDone);
    _imageCompleteLine->node->SetActive(isDone);
    // The flag holds whether the previous fill was done. It starts true, so a row that is done at
    // its first fill stays quiet, and the effect plays only when a row turns from unfinished to
    // done.
    if (isDone && !_playCompleteAnimation) ShowAndPlay(*_completeAnimator, "AchieveIconComplere");
    _playCompleteAnimation = isDone;
    if (isDone) return false;

    // Also brings back a button that DisableRecieveButton switched off, so after a collect it
    // stays dead until the next fill.
    _receiveButton->interactable = isCollectable;
    _receiveButton->image->sprite = AtlasManager::UI().GetSprite(isCollectable ? "bt_13_on" : "bt_13_off");
    _receiveButtonText->color = _setReceiveButtonColor[isCollectable ? 0 : 1];
    if (isCollectable && !isReload) ShowAndPlay(*_canReceiveAnimator, "AchieveRewardEffect");
    return isCollectable;
}

void AchieveContent::SetAchieveTitleText(const AchieveDataMpo& mpo) {
    _achieveTitleText->text = InPlayersLanguage(mpo.text_jp, mpo.text_en);
}

void AchieveContent::SetExplanationText(const AchieveDataMpo& mpo) {
    _explanationText->text = InPlayersLanguage(mpo.des_jp, mpo.des_en);
}

void AchieveContent::SetProgressText(int nowValue, int completeValue) {
    _progressText->text = Format("{0} / {1}", nowValue, completeValue);
}

void AchieveContent::SetRewardItemData(const std::optional<Item>& itemdata) {
    ShowAchieveReward(itemdata, *_getItemFrame, *_getItemImage, *_getItemNumText);
}

void AchieveContent::SetProgressSlider(const AchieveDataMpo& mpo) {
    // Progress counts from the previous step, not from zero: with before_value 10, need_value 20
    // and value 15 it is 1 - 5 / 10 = 0.5.
    const auto shortOf = [&](int value) { return static_cast<float>(mpo.need_value) - static_cast<float>(value); };
    // A step of no length gives an infinity, or no number at all.
    const float progress = 1 - shortOf(mpo.value) / shortOf(mpo.before_value);
    // Written as a test for greater than zero because a NaN fails it too, and so ends as an empty
    // bar just like a negative.
    _progressSlider->SetValue(progress > 0 ? progress : 0);
    _progressBarImage->node->SetActive(progress > 0);
}

void AchieveContent::GetAchieveReward() {
    // Disabled before the request starts, so a second tap cannot send another one for the same
    // reward.
    DisableRecieveButton();
    PlayReceiveAnimation().Forget();
    GetAchieveRewardAction(_achieveDataMpo);
}

Task<> AchieveContent::PlayReceiveAnimation() {
    return WhenAll({PlayOnce(_receiveTextAnimator, "AchieveRecieveText"),
                    PlayOnce(_receiveButtonAnimator, "AchieveRewardEffect"),
                    PlayOnce(_receiveEffectAnimator, "RecieveEffect")});
}

Task<> AchieveContent::CheckPlayRecieveAnimation() {
    // Still the record of the last fill, not the one in the reply. That is why a row whose reward
    // has just been collected passes this test.
    if (_achieveDataMpo && IsCollectable(*_achieveDataMpo)) co_await PlayOnce(_receiveEffectAnimator, "RecieveEffect");
}

void AchieveContent::SwitchActiveAllAnimations(bool value) {
    for (const Ref<Animator>& animator : {_completeAnimator, _canReceiveAnimator, _receiveTextAnimator,
                                          _receiveButtonAnimator, _receiveEffectAnimator}) {
        animator->node->SetActive(value);
    }
    // An effect that is switched off may never reach its reload event, so the next Initialize has
    // to fill the rows itself.
    AchievePage::IsInitialized = false;
}

void AchievePage::Initialize() {
    _getAllTextAnimator->SetEnabled(false);
    if (IsInitialized) return;
    // Counts real fills only, after the early return, since GetAchieveReward compares it to learn
    // whether the rows were filled during its request.
    ++fillCount_;

    const RecordList<AchieveDataMpo>& datas = HomeHandoff::HomeData->achieve->datas;
    bool anyCollectable = false;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // Rows are reused, and one is added only when the list outgrows them: with 5 rows and 6
        // records, just i = 5 creates one.
        if (i == _achieveList.size()) {
            _achieveList.push_back(Instantiate(*_achieveContentBase, *_createAchieveContentTransform));
            _achieveList[i]->GetAchieveRewardAction = Bind(this, &AchievePage::GetAchieveReward);
        }
        anyCollectable |= _achieveList[i]->Initialize(datas[i], _isReload);
        _achieveList[i]->node->SetActive(true);
    }
    _getAllRewardButton->interactable = anyCollectable;
    _getAllRewardButton->node->SetActive(anyCollectable);
    IsInitialized = true;
    _isReload = false;
}

void AchievePage::ReloadAchieve() {
    // Both flags must be set before the call: Initialize returns early while IsInitialized is
    // true, and it resets _isReload when it is done.
    _isReload = true;
    IsInitialized = false;
    Initialize();
}

void AchievePage::SwitchActiveAchieveAnimation(bool value) {
    _getAllTextAnimator->node->SetActive(false);
    for (const Ref<AchieveContent>& row : _achieveList) row->SwitchActiveAllAnimations(value);
}

void AchievePage::ApplyCollected(const HomeMpo& reply) {
    HomeHandoff::HomeData->achieve = reply.achieve;
    User::SetAssetsData(reply.assets);
    SoundManager::PlaySe("get");
    _getAllRewardButton->interactable = false;
}

Task<> AchievePage::GetAchieveReward(Shared<AchieveDataMpo> mpo) {
    const LoadingScope overlay;
    // Say it is 3 here. If the effect's event fills the rows before the reply, it is 4 afterwards
    // and the page reloads again. If the reply comes first it is still 3, and the event shows the
    // new list.
    const int fillsBefore = fillCount_;
    try {
        const auto reply = co_await AchieveController(Url::Main()).Collect(User::GenerateId(), mpo->category);
        ApplyCollected(*reply);
        AssetText::UpdateText(0.5f);
        // The receive effect has ended already, and filled the rows from the old list.
        if (fillCount_ != fillsBefore) ReloadAchieve();
    } catch (const std::exception&) {
        // Makes the next Initialize fill the rows again, which gives the tapped row its button
        // back.
        IsInitialized = false;
        throw std::runtime_error("アチーブ報酬受け取り失敗");
    }
}

Task<> AchievePage::GetAchieveRewardAll() {
    const LoadingScope overlay;
    try {
        // Stops a single collect from starting while the request for all of them is under way.
        for (const Ref<AchieveContent>& row : _achieveList) row->DisableRecieveButton();
        const auto reply = co_await AchieveController(Url::Main()).CollectAll(User::GenerateId());
        ApplyCollected(*reply);
        ShowAndPlay(*_getAllTextAnimator, "AchieveRecieveText");

        std::vector<Task<>> effects;
        for (const Ref<AchieveContent>& row : _achieveList) effects.push_back(row->CheckPlayRecieveAnimation());
        co_await WhenAll(std::move(effects));
        AssetText::UpdateText(0.5f);
    } catch (const std::exception&) {
        throw std::runtime_error("アチーブ報酬全受け取り失敗");
    }
}
