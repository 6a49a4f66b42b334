// An achievement shows the first step whose reward has not been collected, or its last step once all have.
#include <algorithm>
#include <numeric>

#include "backend/rules/rules.h"
#include "core/format.h"

namespace Backend::Rules {
namespace {

// The form counts categories from 1 and the arrays count from 0, so category 1 becomes index 0.
int ReadCategory(const Form& form) {
    return form.Int("category", 1, kAchievementCount) - 1;
}

// Collects one step at most. The stored count of collected steps is also the index of the next
// one, and it is held by reference, so the increment lands in the account. With needs of 10 and 20
// and a progress of 15, the first call grants a reward and the second returns false.
bool TryCollect(Turn& turn, int category) {
    const auto& steps = turn.economy.achievements[category].steps;
    int& collected = turn.account.collectedSteps[category];
    // The length is tested first, since once all steps are collected the index would lie past the
    // end.
    if (collected >= std::ssize(steps) || ProgressOf(turn.account)[category] < steps[collected].need) return false;
    turn.Grant(steps[collected++].reward);
    return true;
}

HomeMpo Reply(Turn& turn) {
    return HomeReply(turn, ProgressOf(turn.account));
}

}  // namespace

Progress ProgressOf(const Account& account) {
    // Starting at minus the number of guests takes one rank off each, so a guest at rank 1 counts
    // as none bought. Three guests at ranks 1, 3 and 2 give -3 + 6 = 3.
    const int ranksBought = std::accumulate(account.guestRanks.begin(), account.guestRanks.end(), -kGuestCount);
    // The position of a value is its category index, so this order must match the order of the
    // economy's achievements.
    return {account.Level(), ranksBought, account.assets.login_bonus_count};
}

Shared<AchieveMpo> AchievementsOf(Turn& turn, const Progress& before) {
    const Progress progress = ProgressOf(turn.account);
    AchieveMpo achieve;
    for (int category = 0; category < kAchievementCount; ++category) {
        const Economy::Achievement& achievement = turn.economy.achievements[category];
        const int stepCount = static_cast<int>(achievement.steps.size());
        AchieveDataMpo& row = achieve.datas.Add();
        row.category = category + 1;
        row.collect_step = std::min(turn.account.collectedSteps[category], stepCount);
        // Steps count from 1 here, and each achievement needs at least one. Of three steps with
        // one collected this gives 2; with all three collected it stays at 3.
        row.step = std::min(row.collect_step + 1, stepCount);
        const Economy::Achievement::Step& step = achievement.steps[row.step - 1];
        row.need_value = step.need;
        row.before_value = row.step > 1 ? achievement.steps[row.step - 2].need : 0;
        row.value = progress[category];
        // True just for the request that crossed the line: with a need of 10, going from 9 to 10
        // marks it, while going from 10 to 11 does not.
        row.is_new = before[category] < step.need && row.value >= step.need;
        row.reward = step.reward.ToString();
        row.text_jp = Format(achievement.title.jp, step.need);
        row.text_en = Format(achievement.title.en, step.need);
        row.des_jp = achievement.description.jp;
        row.des_en = achievement.description.en;
    }
    return Share(achieve);
}

HomeMpo CollectAchievement(Turn& turn, const Form& form) {
    Require(TryCollect(turn, ReadCategory(form)), "Nothing to collect");
    return Reply(turn);
}

HomeMpo CollectAllAchievements(Turn& turn, const Form&) {
    for (int category = 0; category < kAchievementCount; ++category) {
        while (TryCollect(turn, category)) {
        }
    }
    return Reply(turn);
}

HomeMpo ResetAchievement(Turn& turn, const Form& form) {
    turn.RequireDeveloper();
    // Progress itself is untouched, so steps whose need is already met can be collected again.
    turn.account.collectedSteps[ReadCategory(form)] = 0;
    return Reply(turn);
}

HomeMpo ResetAllAchievements(Turn& turn, const Form&) {
    turn.RequireDeveloper();
    std::ranges::fill(turn.account.collectedSteps, 0);
    return Reply(turn);
}

}  // namespace Backend::Rules
