/*
 * Shows how a visit ended and then counts the numbers up. Initialize fills both rows with the
 * state before the change and opens the window; its animation later calls CallCountUp, which
 * starts a CountUpTask for one number at a time, so Initialize has to come first.
 */
#include "slot/dialogs/slot_result_dialog.h"

#include "core/log.h"
#include "engine/flow/waits.h"
#include "engine/scene/time.h"
#include "foundation/slots_basic_tool.h"
#include "services/analytics/analytics.h"
#include "slot/slot_media.h"

namespace {

const Sprite* Face(int icon) {
    return SlotMedia::GetSprite(Format("chara_{0}", icon));
}

}  // namespace

void SlotResultDialog::ResultData::Initialize(const Sprite* iconSprite, const BigInt& currentCoin,
                                              const BigInt& changeCoin, const std::string& level,
                                              const std::string& userName) {
    // With 500 coins now and a change of 100 the count starts at 400; for the owner, 500 and -100
    // start it at 600.
    PrevCoin = currentCoin - changeCoin;
    ChangeCoin = changeCoin;
    TargetCoin = currentCoin;
    iconImage->sprite = iconSprite;
    currentCoinText->text = SlotsBasicTool::CoinAbbreviatedNotation(PrevCoin);
    changeCoinText->text = SlotsBasicTool::CoinAbbreviatedNotation(changeCoin);
    levelText->text = "Lv" + level;
    nameText->text = userName;
}

void SlotResultDialog::Initialize(const BigInt& coins, const Shared<VisitResultMpo>& mpo) {
    totalCoin = coins;
    totalCoinText->text = "0";
    // A failure in here costs some texts or the sound, but the dialog still opens.
    try {
        if (mpo) {
            const auto fill = [](ResultData& row, const auto& who, const BigInt& change) {
                row.Initialize(Face(who->icon), who->coin, change, ToText(who->level), who->name);
            };
            fill(myData, mpo->assets, totalCoin);
            fill(enemyData, mpo->casinoData, -totalCoin);
        } else {
            myData.Initialize(Face(1), 897'007'407, totalCoin, "1", "あなた");
            enemyData.Initialize(Face(2), 58'320'703, -totalCoin, "1", "相手");
        }
        SlotMedia::CallSound("slots_result", true);
    } catch (const std::exception& error) {
        Log::Error("リザルトUIの初期化失敗: {0}", error);
    }
    dialog->Open();
    GoogleAnalyticsManager::LogScreen("Result");
}

void SlotResultDialog::CallCountUp(int spot) {
    // The tasks run on after this returns, so CountUpTask takes its arguments by value.
    if (spot == 0) return CountUpTask(totalCoinText, totalCoin, 0, false, 1).Forget();
    const ResultData& row = spot == 1 ? enemyData : myData;
    CountUpTask(row.currentCoinText, row.ChangeCoin, row.PrevCoin, true, 0.5f).Forget();
    if (spot != 1) SlotMedia::CallSound("high_coin_get", false);
}

Task<> SlotResultDialog::CountUpTask(Ref<Text> text, BigInt change, BigInt prev, bool isAbbreviate, float time) {
    constexpr int kSteps = 1000;
    const auto write = [&](const BigInt& value) {
        text->text =
            isAbbreviate ? SlotsBasicTool::CoinAbbreviatedNotation(value) : SlotsBasicTool::GetSlotCoinString(value);
    };
    try {
        // With a time of 0 the loop would write nothing, so callers pass a positive one.
        for (float elapsed = 0; elapsed < time && !IsSceneEnd;) {
            elapsed = std::min(elapsed + Time::deltaTime, time);
            // Whole thousandths keep the BigInt out of floating point: halfway through a change of
            // 250 it adds 250 * 500 / 1000 = 125. The last pass has elapsed equal to time, so it
            // lands on the exact sum.
            write(prev + change * static_cast<int>(elapsed / time * kSteps) / kSteps);
            co_await NextFrame();
        }
    } catch (const std::exception& error) {
        // Whatever broke the count, the player is still owed the final figure.
        Log::Error("CountUpTask error: {0}", error);
        if (!IsSceneEnd) write(prev + change);
    }
}
