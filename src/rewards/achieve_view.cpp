/*
 * Builds the achievements page, its row template and the banner for a cleared achievement out of
 * kit views, and stores the parts in the components' fields for the code that fills them. State
 * names must match the strings that AchieveContent, AchievePage and AchieveButton pass to Play.
 * The effects start hidden and are timed against each other: the captions fade before the receive
 * effect's event has the page filled again, and that event comes before the effect's own end.
 */
#include "foundation/sorting_orders.h"
#include "items/item_icon.h"
#include "kit/kit.h"
#include "rewards/achieve_button.h"
#include "rewards/achieve_page.h"

using namespace kit;

namespace {

// An item's frame whose parts code fills by the achievements' own table.
View RewardFrame(float size, Ref<Image>& frame, Ref<Image>& picture, Ref<Text>& amount) {
    // The lambda writes through references to the caller's fields, so these must still exist when
    // it runs. Here they are members of the component being built.
    return ItemIconView(size).Edit<ItemIcon>([&](ItemIcon& icon) {
        frame = icon.frameImage;
        picture = icon.itemImage;
        amount = icon.itemNumText;
    });
}

// Hidden until code plays its one state.
View Effect(const std::string& state, const AnimationClip& clip, const auto&... parts) {
    // The state gets the same name as the box, and that is the string to play. The word template
    // is needed because the type of the chain depends on the parameter pack.
    return Box(state, parts...)
        .IgnoreLayout()
        .Hidden()
        .template With<Animator>(AnimatorController().State(state, clip));
}

// It must have faded before the receive effect's reload, which stops it.
View RisingCaption(const TextStyle& style) {
    // Fully visible until 0.6 s and gone at 0.8 s, which is 0.05 s before ReceiveEffect fires its
    // event at 0.85 s. Lengthening this clip means moving that event too.
    const AnimationClip rise = AnimationClip(0.8f)
                                   .Keys("", Channel::OffsetY, {{0, 0}, {0.8f, 44, Ease::OutCubic}})
                                   .Keys("", Channel::Scale, {{0, 0.4f}, {0.2f, 1, Ease::OutBack}})
                                   .Keys("", Channel::Alpha, {{0.6f, 1}, {0.8f, 0}});
    return Effect("AchieveRecieveText", rise, Label("achieve.received", style));
}

// A row holds three of these. Two share the state AchieveRewardEffect but have animators of their
// own: one plays when a fill finds the row collectable, the other when the button is tapped.
View Glint(const std::string& state) {
    const AnimationClip flash = AnimationClip(0.8f)
                                    .Keys("", Channel::Scale, {{0, 0.5f}, {0.8f, 1.3f, Ease::OutCubic}})
                                    .Keys("", Channel::Alpha, {{0, 0}, {0.15f, 0.9f}, {0.8f, 0}});
    return Effect(state, flash, Picture("glow").Size(240, 150), Sparkles(14).Size(150, 70));
}

View ReceiveEffect(Ref<AchievePage> page) {
    // The event comes 0.05 s before the end of the clip, since PlayOnce switches the node off as
    // soon as the end is reached.
    return Effect("RecieveEffect", AnimationClip(0.9f).Event(0.85f, "CallAchieveTabReload"), StarBurst().Scale(0.6f))
        .Do([page](Node& node) {
            const auto event = node.Add<RecieveEffectEvent>();
            event->_achievePage = page;
            node.OnMessage("CallAchieveTabReload", Bind(event, &RecieveEffectEvent::CallAchieveTabReload));
        });
}

Ref<AchieveContent> BuildRow(Node& parent, Ref<AchievePage> page) {
    // The reward, the gauge, the button and the receive effect all sit at this height. The effect
    // also shares the frame's x of -222, so it bursts over the reward.
    constexpr float kRewardY = -45;
    const auto self = parent.AddChild("Achievement").Add<AchieveContent>();
    // SetReceiveButton picks from these by index, so the order matters: 0 for collectable, 1 for
    // in progress.
    self->_setReceiveButtonColor = {palette::kWhite, Color::Hex(0xe6dfee)};
    // Used twice at the same place, sand for an unfinished row and gold for a done one.
    // SetReceiveButton shows one and hides the other.
    const auto rule = [](Color color) { return Picture("white").Tint(color).Size(548, 3).At(0, 16); };
    const auto asSlider = [self](Node& node) {
        // Reads _progressBarImage as it runs, so the gauge's Into must have set that field by
        // then.
        self->_progressSlider = node.Add<Slider>();
        self->_progressSlider->fill = self->_progressBarImage;
    };

    Box("", Card().Stretch(),
        Value(kHeading.Sized(30).Left()).Named("Title").Width(548).At(0, 80).Into(self->_achieveTitleText),
        rule(palette::kSand).Into(self->_imageLine), rule(palette::kGold).Hidden().Into(self->_imageCompleteLine),
        RewardFrame(108, self->_getItemFrame, self->_getItemImage, self->_getItemNumText).At(-222, kRewardY),
        Value(kCaption.Sized(24).Left()).Width(548).At(0, 42).Into(self->_explanationText),
        Gauge(256, 44).At(-28, kRewardY).Into(self->_progressBarImage).Do(asSlider),
        Value(kOutlined.Sized(26)).Named("Progress").Width(236).At(-28, kRewardY).Into(self->_progressText),
        Box("Action",
            kit::Button("receive", Style::Primary, self, &AchieveContent::GetAchieveReward)
                .Size(164, 80)
                .Into(self->_receiveButton)
                .Into(self->_receiveButtonText),
            Icon("login_stamp", 88).Named("Complete").Rotate(10).Hidden().Into(self->_completeImage),
            Glint("AchieveIconComplere").Into(self->_completeAnimator),
            Glint("AchieveRewardEffect").Into(self->_canReceiveAnimator),
            Glint("AchieveRewardEffect").Into(self->_receiveButtonAnimator),
            RisingCaption(kJackpot.Sized(36)).Into(self->_receiveTextAnimator))
            .At(196, kRewardY),
        ReceiveEffect(page).At(-222, kRewardY).Into(self->_receiveEffectAnimator))
        .Size(kWindowContentWidth, 230)
        .ApplyTo(*self->node);
    return self;
}

}  // namespace

Ref<AchievePage> BuildAchievePage(Node& parent) {
    const auto self = parent.AddChild("Achievements").Add<AchievePage>();
    // The template's row becomes _achieveContentBase, which AchievePage::Initialize copies for
    // each record it has no row for yet.
    const View row = Template([self](Node& list) { return BuildRow(list, self); }).Into(self->_achieveContentBase);
    // The list is 104 shorter than the page, which leaves a strip at the bottom for the hint and
    // the receive-all button. Initialize hides that button when nothing can be collected.
    Box("", ScrollList(PageBase::kSize.y - 104, row).Dock(Anchor::Top),
        Paragraph("achieve.hint", kCaption).Pin(Anchor::Bottom, 0, 44).Width(380),
        kit::Button("receive_all", Style::Primary, self, &AchievePage::StartAchieveRewardAll)
            .Width(400)
            .Dock(Anchor::Bottom)
            .Into(self->_getAllRewardButton),
        RisingCaption(kJackpot.Sized(88)).At(0, -270).Into(self->_getAllTextAnimator))
        .Size(PageBase::kSize.x, PageBase::kSize.y)
        .ApplyTo(*self->node);
    // New rows go beside the template. Its parent can be asked for only now, after ApplyTo has
    // built the tree.
    self->_createAchieveContentTransform = self->_achieveContentBase->node->Parent();
    return self;
}

Ref<AchieveButton> BuildAchieveButton(Node& parent, int openType) {
    const auto self = parent.AddChild("AchieveBanner").Add<AchieveButton>();
    self->node->Add<Canvas>(SortingOrder::kEffects)->overrideSorting = true;
    // The clip below sends this message at 0.25 s, so the fanfare starts while the banner is still
    // dropping.
    self->node->OnMessage("Arrived", [] { SoundManager::PlaySe("fanfare"); });
    // Drops in from 320 above by 0.45 s, stays until 3.8 s and is back up at 4.2 s, when
    // HideAfterAnimation can switch the node off. The path Banner is the name given to the
    // tappable child below, so the two must change together.
    const AnimationClip dropIn = AnimationClip(4.2f)
                                     .Keys("Banner", Channel::OffsetY,
                                           {{0, 320}, {0.45f, 0, Ease::OutBack}, {3.8f, 0}, {4.2f, 320, Ease::InBack}})
                                     .Event(0.25f, "Arrived");

    const View banner = Row({.spacing = 14, .padding = {22, 0, 20, 4}}, Icon("icon_trophy", 92).Do(Plays(Wiggle())),
                            Lines(Label("achieve.cleared", kLight.Sized(24).Colored(palette::kGold).Left()),
                                  Value(kLight.Sized(30).Left()).Named("Title").Into(self->_achieveTitleText)),
                            RewardFrame(96, self->_iconFrame, self->_iconItem, self->_getNumText), Sparkles().Stretch())
                            .With<Image>(FindSprite("achieve_banner"));
    Layer("", Tappable(banner, self, &AchieveButton::GoAchieveTab, openType)
                  .Named("Banner")
                  .Size(660, 136)
                  // Over the status bar, where it hides neither a window's close button nor the shop's effects.
                  .Pin(Anchor::Top, 0, -72))
        .Hidden()
        .ApplyTo(*self->node);
    self->_achieveButtonAnimator = self->node->Add<Animator>(AnimatorController().State("GetAchieveButton", dropIn));
    return self;
}
