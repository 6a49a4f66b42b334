/*
 * Builds the status bar's nodes and hands their parts to a UserInfoHeader. The component is added
 * first, since the parts are stored straight into its fields while the views are built, and its
 * Update then writes to those fields. Coins, tickets and diamonds carry an AssetText that writes
 * their number; the level, limit, revenue, recovery and insurance texts are filled by the header.
 */
#include "items/user_info_header.h"
#include "kit/kit.h"

namespace {

using AssetType = AssetText::AssetType;

constexpr float kCounterY = -37, kNoteY = -88;
constexpr kit::TextStyle kNote = kit::kLight.Sized(23);

// Puts the jump animator on the pill's child named "Icon", which kit::Pill provides. The step
// holds a reference to the header's field, so it must be run while the header exists.
View::Step Jumps(Ref<Animator>& animator) {
    return [&animator](Node& pill) {
        animator = pill.Find("Icon")->Add<Animator>(
            AnimatorController().State("Idle").State("GetCoin", kit::Punch(1.4f)).After("GetCoin", "Idle"));
    };
}

// "24/30": the counter, and after it the most that come back by themselves.
View Tickets(UserInfoHeader& self) {
    const kit::TextStyle limit = kit::kLight.Sized(22).Colored(Color::Hex(0xd9c2e8));
    // Only the counter is flexible: it takes the width that the slash and the limit leave, and
    // shrinks its digits when they are long.
    const View numbers = kit::Row({.align = Anchor::Right},
                                  kit::Value(kit::kLight.Right())
                                      .Named("Tickets")
                                      .Flexible()
                                      .With<AssetText>(AssetType::Chip)
                                      .Into(self.ticketTextNum),
                                  kit::Value(limit, "/"), kit::Value(limit).Named("Limit").Into(self.textLimitNum));
    // The pill's own label stays without text; this row lies in its place.
    return kit::Pill("icon_ticket", 172)
        .Named("TicketPill")
        .Do(Jumps(self.ticketIcon))
        .Children(View(numbers).Stretch({44, 0, 12, 0}));
}

View Diamonds(const Action& buy) {
    View counter = kit::Counter(AssetType::Diamond, 160);
    if (!buy) return counter;
    // The whole pill takes the tap, not just the plus.
    return kit::Tappable(counter, buy).Children(kit::Icon("icon_plus", 30).Pin(Anchor::Left, 33, -14));
}

}  // namespace

Ref<UserInfoHeader> BuildUserInfoHeader(Node& parent, Action buyDiamonds) {
    auto self = parent.AddChild("Header").Add<UserInfoHeader>();
    self->normalColor = kit::palette::kWhite;
    self->minusCoinColor = kit::palette::kBrightLoss;
    self->overTicketColor = kit::palette::kGold;

    const AnimationClip alarm = kit::Blink(0.3f, 1.2f);
    // The coin pill's pivot lies 0.75 of its height of 46 below its middle. That is 34.5, and
    // taking the same off its y keeps it level with the other two counters.
    const View content = kit::Box(
        "Content",
        kit::Picture("level_star")
            .Named("Level")
            .Pin(Anchor::Top, -302, -61)
            .Children(kit::Value(kit::kOutlined.Sized(32)).Width(66).At(0, -9).Into(self->textLevel)),
        kit::Counter(AssetType::Coin, 200)
            // The tutorial's arrow is placed from the pivot, and would otherwise cover the number.
            .Pivot({0.5f, -0.25f})
            .Pin(Anchor::Top, -130, kCounterY - 34.5f)
            .Into(self->coinTextNum)
            .Do(Jumps(self->coinIcon)),
        Tickets(*self).Pin(Anchor::Top, 80, kCounterY), Diamonds(buyDiamonds).Pin(Anchor::Top, 268, kCounterY),
        kit::Value(kNote.Colored(kit::palette::kBrightGain))
            .Named("Revenue")
            .Width(200)
            .Pin(Anchor::Top, -126, kNoteY)
            .Into(self->textRevenue),
        kit::Value(kNote.Colored(kit::palette::kPaleGold))
            .Named("Recovery")
            .Width(180)
            .Pin(Anchor::Top, 78, kNoteY)
            .Into(self->ticketTextTime),
        kit::Icon("icon_shield", 40)
            .Pin(Anchor::Top, 198, kNoteY)
            .With<Animator>(alarm)
            .Into(self->noInsurance)
            .Into(self->insuranceIcon),
        kit::Value(kNote.Left()).Named("Insurance").Width(134).Pin(Anchor::Top, 288, kNoteY).Into(self->textInsurance));

    View("")
        .With<Image>(FindSprite("bar_top"))
        .TakesHits()
        .Dock(Anchor::Top)
        .Height(UserInfoHeader::kHeight)
        .StretchX()
        .Children(View(content).Stretch())
        .ApplyTo(*self->node);
    return self;
}
