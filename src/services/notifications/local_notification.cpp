/*
 * Works out from the player's assets when the coins reach their limit and when the chips are
 * complete, and schedules a notice for each. The controller reacts to pause, return and quit: it
 * asks NoticesFor for the texts and delays and hands them to LocalNotification, which talks to the
 * platform's service. The channel has to be registered before anything is scheduled on it, which
 * Start sees to. A flag in the controller keeps a pause followed by a quit from scheduling the
 * same notices twice.
 */
#include "services/notifications/local_notification.h"

#include <utility>

#include "core/log.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/services/notifications.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/timer.h"
#include "foundation/tutorial/tutorial_status_manager.h"

namespace {

NotificationService& Service() {
    return Application::Service<NotificationService>();
}

std::int64_t WholeSeconds(TimeSpan span) {
    // Parts of a second are dropped.
    return span.ticks / TimeSpan::kTicksPerSecond;
}

LocalNotificationData Notice(const char* titleKey, const char* textKey, const BigInt& delay) {
    // A low income against a high limit can give more seconds than an int holds, so the delay is
    // clamped.
    return {Localization::GetText(titleKey), Localization::GetText(textKey), delay.ClampToInt(), "icon_0", "icon_1"};
}

// The earlier first.
std::vector<LocalNotificationData> NoticesFor(const UserAssetsMpo& assets, DateTime now) {
    std::vector<LocalNotificationData> notices;
    // Coins that have reached the limit need no notice, and without income they never would; the
    // second test also keeps the division below from dividing by zero.
    if (assets.aggregate_coin < assets.storage_limit && assets.revenue_total > 0) {
        const BigInt minutes = (assets.storage_limit - assets.aggregate_coin) / assets.revenue_total;
        // The income counts per minute, from the last time the coins were added up. With a limit
        // of 1000, 400 coins and an income of 50 it takes 12 minutes, or 720 seconds; if they were
        // added up 120 seconds ago, 600 remain.
        notices.push_back(Notice("p1_1", "p1_2", minutes * 60 - WholeSeconds(now - assets.aggregate_datetime)));
    }
    if (assets.chips < assets.max_chips_recovery) {
        // The next chip is already on its way and has its own remaining time, so only those after
        // it take a full period. With 2 of 5 chips, 10 minutes for each and 300 seconds left for
        // the next, that is 2 * 10 * 60 + 300 = 1500 seconds.
        const BigInt laterTickets = BigInt(assets.max_chips_recovery) - assets.chips - 1;
        const int next = assets.UpdateLeftSeconds(now, assets.chips_recovery_time);
        notices.push_back(Notice("p2_1", "p2_2", laterTickets * assets.chips_recovery_time * 60 + next));
    }
    // There are at most two notices, so one comparison sorts them.
    if (notices.size() == 2 && notices[1].DelayTime < notices[0].DelayTime) std::swap(notices[0], notices[1]);
    return notices;
}

}  // namespace

LocalNotificationData::LocalNotificationData(std::string title, std::string text, int delayTime, std::string smallIcon,
                                             std::string largeIcon)
    : Title(std::move(title)),
      Text(std::move(text)),
      DelayTime(delayTime),
      SmallIcon(std::move(smallIcon)),
      LargeIcon(std::move(largeIcon)) {}

LocalNotificationData::LocalNotificationData(std::string title, std::string text, DateTime fireTime,
                                             std::string smallIcon, std::string largeIcon)
    : LocalNotificationData(std::move(title), std::move(text),
                            BigInt(WholeSeconds(fireTime - CurrentPlatform().clock.UtcNow())).ClampToInt(),
                            std::move(smallIcon), std::move(largeIcon)) {}

void LocalNotification::Initialize() {
    // Later calls return here, so the channel keeps the name and description in the language of
    // the first call.
    if (std::exchange(isInitialized, true)) return;
    Service().RegisterChannel({.id = ChannelId,
                               .name = Localization::GetText("lnt"),
                               .description = Localization::GetText("lnd"),
                               .canShowBadge = true});
}

void LocalNotification::SetNotification(const std::string& title, const std::string& text, int delayTime, int badge,
                                        const std::string& smallIcon, const std::string& largeIcon) {
    // The notices are worked out against the game's Timer but fire by the platform's clock.
    // Passing a delay instead of a time keeps a difference between the two out of the result.
    const DateTime fireTime = CurrentPlatform().clock.UtcNow().AddSeconds(delayTime);
    Log::Info(
        "<color=#FFD580>LocalNotification.SetNotification</color>\n<color=#FFD580>Title : </color>{0}\n"
        "<color=#FFD580>Text : </color>{1}\n<color=#FFD580>FireTime : </color>{2}",
        title, text, fireTime);
    Service().Schedule({title, text, smallIcon, largeIcon, fireTime, badge}, ChannelId);
}

void LocalNotification::RemoveAll() {
    Service().CancelAll();
}

void LocalNotificationController::CreateInstance() {
    CreateKept<LocalNotificationController>("LocalNotificationController");
}

void LocalNotificationController::Start() {
    LocalNotification::Initialize();
    // Notices planned when an earlier run quit may still be waiting. RemoveNotification would not
    // cancel them, because isSet starts as false in each run.
    LocalNotification::RemoveAll();
}

void LocalNotificationController::SetNotification() {
    // The flag is set only if notifications are on; while they are off it stays as it was.
    if (!Data::IsNotificationOn() || std::exchange(isSet, true)) return;
    if (!User::AssetsData() || TutorialStatusManager::IsInTutorial(TutorialType::Normal)) return;
    for (const LocalNotificationData& notice : NoticesFor(*User::AssetsData(), Timer::NowDateTime())) {
        LocalNotification::SetNotification(notice.Title, notice.Text, notice.DelayTime, 1, notice.SmallIcon,
                                           notice.LargeIcon);
    }
}

void LocalNotificationController::RemoveNotification() {
    // Clearing the flag lets the next pause plan afresh from the assets of that moment.
    if (std::exchange(isSet, false)) LocalNotification::RemoveAll();
}
