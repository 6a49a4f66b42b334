/*
 * Builds the calendar window, its day cells and the result window, and wires their nodes into the
 * two dialog components. BuildLoginBonusDialog makes the result first, then the calendar, whose
 * cells come from BuildDay. The clip from Stamping finds its targets by node name, so "Today" and
 * "Stamp" must stay the same in the clip and in the cell.
 */
#include "kit/kit.h"
#include "rewards/login_bonus_dialog.h"

using namespace kit;

namespace {

// Today's cell lights up, and its stamp comes down once the window has opened.
AnimationClip Stamping() {
    // The stamp fades in from 0.45 to 0.6 while it shrinks from three times its size to 0.85 at
    // 0.7. "Stamped" fires at that same moment, so that the sound meets the blow, and the stamp
    // then springs back to full size by 1.1.
    return AnimationClip(1.1f)
        .Keys("Today", Channel::Active, {{0, 1}})
        .Keys("Stamp", Channel::Alpha, {{0.45f, 0}, {0.6f, 1}})
        .Keys("Stamp", Channel::Scale, {{0.45f, 3}, {0.7f, 0.85f, Ease::InCubic}, {1.1f, 1, Ease::OutElastic}})
        .Event(0.7f, "Stamped");
}

Ref<LoginBonusItemIcon> BuildDay(Node& parent, bool isLast) {
    const auto self = parent.AddChild("Day").Add<LoginBonusItemIcon>();
    // The last day is as wide as two cells and the gap between them: 2 * 138 + 12 = 288. Both rows
    // therefore come to 588: 4 * 138 + 3 * 12 above, and 2 * 138 + 288 + 2 * 12 below.
    const float width = isLast ? 288 : 138;
    Box("", Card().Stretch(),
        Box("Today", Picture("login_today").Stretch(Insets::All(-4)), Sparkles(5).Stretch()).Stretch().Hidden(),
        Value(kBody.Sized(24)).Width(width - 16).At(0, 64).Into(self->dayText),
        Box("Gifts", Icon("icon_gift", 64).At(-96, -26).Rotate(12), Icon("icon_gift", 64).At(96, -26).Rotate(-12))
            .Do([isLast](Node& node) { node.SetActive(isLast); }),
        ItemIconView(114).At(0, -14).Into(self->ItemIcon),
        Icon("login_stamp", 58).Named("Stamp").At(46, 22).Rotate(-10).Hidden().Into(self->ImageCheckMark))
        .Size(width, 184)
        .ApplyTo(*self->node);
    self->StampAnime = self->node->Add<Animator>(Stamping());
    // Kept off here because enabling the animator is what plays the stamp.
    self->StampAnime->SetEnabled(false);
    self->node->OnMessage("Stamped", [] { SoundManager::PlaySe("stamp"); });
    return self;
}

Ref<GetLoginBonusDialog> BuildResult(Node& parent) {
    const auto self = parent.AddChild("LoginBonusResult").Add<GetLoginBonusDialog>();
    self->getLoginBonusDialog = Window(
        *self, {.title = "login_bonus.title"},
        Box("Prize", Rays(400), ItemIconView(184).Into(self->itemIcon), Sparkles().Size(340, 240)).Size(400, 290),
        Paragraph({}, kHeading).Into(self->textDes),
        kit::Button("ok", Style::Primary, self, &GetLoginBonusDialog::CloseButton));
    self->getLoginBonusDialog->openSoundName = "get";
    return self;
}

}  // namespace

Ref<LoginBonusDialog> BuildLoginBonusDialog(Node& parent, Ref<AchieveButton> achieveButton) {
    const auto self = parent.AddChild("LoginBonus").Add<LoginBonusDialog>();
    self->_achieveButton = std::move(achieveButton);
    self->getLoginBonusDialog = BuildResult(parent);
    // The cells of both rows go into the one list itemIcons, which makes a page of 4 + 2 + 1 = 7
    // days.
    const auto day = [self](bool isLast) {
        return Part([isLast](Node& row) { return BuildDay(row, isLast); }).Into(self->itemIcons);
    };
    const auto days = [&](int count) { return Repeat(count, [&](int) { return day(false); }); };
    self->loginBonusDialog = Window(
        *self, {.title = "login_bonus.title", .spacing = 16}, Picture("login_banner"), Paragraph("login_bonus.text"),
        Row({.spacing = 12}, days(4)).Fit(), Row({.spacing = 12}, days(2), day(true)).Fit(), Gap(0),
        Buttons(kit::Button("receive", Style::Plain, self, &LoginBonusDialog::ReceiveItem).Width(232),
                kit::Button("login_bonus.double", Style::Video, self, &LoginBonusDialog::WatchVideo).Width(324)));
    return self;
}
