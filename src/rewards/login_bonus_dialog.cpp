/*
 * Shows the login calendar from HomeHandoff::HomeData, claims the day's bonus and then shows what
 * was received. A claim after a video passes 1, which doubles the amount shown. The reply is
 * stored in HomeData first, because the second dialog reads its item from there.
 */
#include "rewards/login_bonus_dialog.h"

#include "core/scope_guard.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/localization.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/ads/ad_video.h"
#include "services/analytics/firebase_event_manager.h"

namespace {

// From 0; the calendar starts again when it is over, and must not be empty.
int TodayIn(const LoginBonusMpo& bonus) {
    const int days = bonus.datas.Count();
    // With 7 days, login 1 gives 0, login 7 gives 6 and login 8 gives 0 again. Adding days keeps
    // login 0 from going negative: it gives 6.
    return (bonus.login % days + days - 1) % days;
}

}  // namespace

void LoginBonusDialog::Initialize() {
    InitializeLoginDialog();
    loginBonusDialog->Open();
}

void LoginBonusDialog::InitializeLoginDialog() {
    const LoginBonusMpo& bonus = *HomeHandoff::HomeData->loginBonus;
    const int today = bonus.datas.empty() ? 0 : TodayIn(bonus);
    // First day of the page that holds today: with 7 cells and today at 9 it is 7, so the cells
    // read 8 to 14. There must be at least one cell.
    int day = today - today % static_cast<int>(itemIcons.size());
    for (const Ref<LoginBonusItemIcon>& cell : itemIcons) {
        cell->node->SetActive(day < bonus.datas.Count());
        if (day < bonus.datas.Count()) {
            cell->dayText->text = Localization::GetText("login_bonus.day", day + 1);
            cell->ItemIcon->Initialize(bonus.datas[day]->item_data);
            if (day <= today) cell->ImageCheckMark->SetActive(true);
            if (day == today) cell->StampAnime->SetEnabled(true);
        }
        ++day;
    }
}

void LoginBonusDialog::WatchVideo() {
    // Checked before the video, since GetLoginBonus would drop the claim after it.
    if (isReceiving_) return;
    Loading::Open();
    AdVideo::Show(Loading::Close, Bind(this, &LoginBonusDialog::GetLoginBonus, 1), nullptr);
}

Task<> LoginBonusDialog::GetLoginBonus(int i) {
    // The buttons stay live while the request is under way, and the server would refuse a second one.
    if (isReceiving_) co_return;
    isReceiving_ = true;
    // Also runs when the request throws, so the player can try again.
    const ScopeGuard release([this] { isReceiving_ = false; });
    const auto reply = co_await HomeController(Url::Main()).GetLoginBonus(User::GenerateId(), i);

    User::SetAssetsData(reply->assets);
    AssetText::UpdateText(0.5f);
    HomeHandoff::HomeData->loginBonus = reply->loginBonus;
    HomeHandoff::HomeData->achieve = reply->achieve;
    getLoginBonusDialog->Initialize(i);
    _achieveButton->AnnounceNewlyCleared(reply->achieve);
    loginBonusDialog->Close();
    FirebaseEventManager::UpdateFirebaseStateEvent(i != 0 ? FirebaseEventManager::EventName::login_bonus_r
                                                          : FirebaseEventManager::EventName::login_bonus);
}

void GetLoginBonusDialog::Initialize(int i) {
    const Shared<LoginBonusMpo>& bonus = HomeHandoff::HomeData->loginBonus;
    std::optional<Item> item;
    if (bonus && !bonus->datas.empty()) item = Item::Create(bonus->datas[TodayIn(*bonus)]->item_data);
    // Changes only the amount shown; the player's assets come from the reply.
    if (item && i == 1) item->volume *= 2;
    itemIcon->Initialize(item);
    textDes->text =
        Localization::GetText("116", item ? item->GetItemName() : Localization::GetText("login_bonus.title"));
    getLoginBonusDialog->Open();
}
