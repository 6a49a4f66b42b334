/*
 * Refreshes the status bar each frame from the player's assets. Update first lets the assets
 * recover their tickets up to now, then writes the texts and colours from the result, and last
 * passes the time left on the insurance to ShowInsurance.
 */
#include "items/user_info_header.h"

#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/timer.h"

void UserInfoHeader::Update() {
    if (!User::AssetsData()) return;
    UserAssetsMpo& assets = *User::AssetsData();
    const DateTime now = Timer::NowDateTime();
    assets.UpdateChips(now);

    textLevel->text = ToText(assets.level);
    textLimitNum->text = ToText(assets.max_chips_recovery);
    ticketTextNum->color = AssetText::Chips() > assets.max_chips_recovery ? overTicketColor : normalColor;
    coinTextNum->color = AssetText::Coin() < 0 ? minusCoinColor : normalColor;
    textRevenue->text = SlotsBasicTool::CoinAbbreviatedNotation(assets.revenue_total * 60) + "/h";

    const int wait = assets.UpdateLeftSeconds(now, assets.chips_recovery_time);
    // The wait is added to an empty date only to format it: 125 seconds read "02:05".
    ticketTextTime->text = wait > 0 ? Localization::GetText("164", DateTime().AddSeconds(wait).ToString("mm:ss")) : "";

    if (AllowInsuaranceChange) {
        // The seconds are clamped only after the division, so a date far ahead still fits an int;
        // one gone by gives zero or less.
        ShowInsurance(BigInt((assets.insurance_datetime - now).ticks / TimeSpan::kTicksPerSecond).ClampToInt());
    }
}

void UserInfoHeader::ShowInsurance(int secondsLeft) {
    const bool isInsured = secondsLeft > 0;
    textInsurance->text = isInsured ? SlotsBasicTool::GetTimeDay(secondsLeft) : "0" + Localization::GetText("129");
    // The animator stops where it is, so it is first put back to its calm start.
    if (isInsured && noInsurance->IsEnabled()) noInsurance->Play("Default");
    noInsurance->SetEnabled(!isInsured);
}
