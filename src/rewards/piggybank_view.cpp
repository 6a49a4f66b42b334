/*
 * Builds the piggy bank window, its help window and the flight of tickets that follows a purchase.
 * Bank makes the picture with the "PiggyPurchase" state that PiggybankDialog plays, and
 * TicketFlight makes a hidden layer that plays when shown. Clips reach their nodes by name or path
 * and report moments as messages, which the nodes answer with sounds. Renaming a node therefore
 * means changing its clip too.
 */
#include "core/format.h"
#include "engine/scene/scenes.h"
#include "foundation/sorting_orders.h"
#include "items/user_info_header.h"
#include "kit/kit.h"
#include "rewards/piggybank_dialog.h"

using namespace kit;

namespace {

// Counts both the animated tracks and the icons, which pair up by name from Ticket0 to Ticket9.
constexpr int kFlyingTickets = 10;

// The first blow cracks it, the second breaks it.
AnimationClip Breaking() {
    constexpr float kCrack = 0.6f, kBreak = 1.35f;
    AnimationClip clip(2.5f);
    // All tracks hang on kCrack and kBreak. The hammer draws back to -20 and strikes at 0.6, then
    // draws back to -34 and strikes at 1.35. The first blow squashes the pig and shows the crack.
    // At the second, "Pig" goes off and "Broken" comes on at the same time, so that there is no
    // gap between them.
    clip.Keys("Hammer", Channel::Alpha, {{0, 0}, {0.15f, 1}, {kBreak + 0.2f, 1}, {kBreak + 0.45f, 0}})
        .Keys("Hammer", Channel::Rotation,
              {{0, 10},
               {0.45f, -20},
               {kCrack, 78, Ease::InCubic},
               {1.2f, -34, Ease::OutCubic},
               {kBreak, 84, Ease::InCubic},
               {1.8f, 30}})
        .Keys("Pig", Channel::ScaleY, {{kCrack - 0.01f, 1}, {kCrack + 0.04f, 0.86f}, {1.2f, 1, Ease::OutElastic}})
        .Keys("Pig/piggy_crack", Channel::Active, {{0, 0}, {kCrack, 1}})
        .Keys("Pig", Channel::Active, {{0, 1}, {kBreak, 0}})
        .Keys("Broken", Channel::Active, {{0, 0}, {kBreak, 1}})
        .Event(kCrack, "Knock")
        .Event(kBreak, "Break");
    // The sign mirrors one motion for both halves: the left one slides to -80 and turns to 20, the
    // right one slides to 80 and turns to -20.
    for (const auto& [half, side] : {std::pair{"Broken/piggy_half_left", -1.f}, {"Broken/piggy_half_right", 1.f}}) {
        clip.Keys(half, Channel::X, {{kBreak, 0}, {kBreak + 0.4f, 80 * side, Ease::OutCubic}})
            .Keys(half, Channel::Rotation, {{kBreak, 0}, {kBreak + 0.6f, -20 * side, Ease::OutBounce}});
    }
    return clip;
}

View Bank(Ref<Animator>& animator) {
    const ParticleSettings tickets{.sprites = {"icon_item_goldticket"},
                                   .burst = 26,
                                   .direction = {55, 125},
                                   .speed = {450, 950},
                                   .lifetime = {0.9f, 1.2f},
                                   .size = {50, 76},
                                   .spin = {-300, 300},
                                   .gravity = {0, -1500}};
    // The pig's pivot is at its bottom, so that the squash presses it down onto the cushion. The
    // ticket particles sit inside "Broken" and stay out of sight with it until the break. The
    // hammer has a CanvasGroup for the clip to fade, and its alpha starts at 0 so that the hammer
    // does not show while the bank is idle.
    return Box("Bank", Rays(480), Picture("piggy_cushion").At(0, -128),
               Picture("piggy_whole")
                   .Named("Pig")
                   .Pivot(Anchor::Bottom)
                   .At(0, -140)
                   .Children(Picture("piggy_crack").Hidden()),
               Box("Broken", Icon("icon_chiptower", 150).At(0, -50), Picture("piggy_half_left"),
                   Picture("piggy_half_right"), View("Tickets").With<ParticleSystem>(tickets))
                   .Hidden(),
               Picture("piggy_hammer")
                   .Named("Hammer")
                   .Pivot({0.5f, 0.08f})
                   .At(160, 130)
                   .With<CanvasGroup>()
                   .Edit<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; }),
               Sparkles().Size(420, 300))
        .Size(kWindowContentWidth, 380)
        .With<Animator>(AnimatorController().State("Idle").State("PiggyPurchase", Breaking()))
        .Into(animator)
        .Do([](Node& node) {
            node.OnMessage("Knock", [] { SoundManager::PlaySe("piggy_knock"); });
            node.OnMessage("Break", [] { SoundManager::PlaySe("piggy_break"); });
        });
}

// The tickets scatter from the middle of the screen and then make for the status bar, one after the other.
View TicketFlight() {
    // Must outlast the final landing: ticket 9 leaves at 0.35 + 9 * 0.05 = 0.8 and lands at 1.25,
    // just before the clip ends.
    AnimationClip clip(1.3f);
    for (int i = 0; i < kFlyingTickets; ++i) {
        const float leaves = 0.35f + 0.05f * static_cast<float>(i), lands = leaves + 0.45f;
        // The tickets spread over a full circle in steps of 36 degrees, by turns 150 and 90 from
        // the middle, which gives two rings instead of one.
        const Vec2 scattered =
            Vec2{0, i % 2 == 0 ? 150.f : 90.f}.Rotated(360.f * static_cast<float>(i) / kFlyingTickets);
        // The captures are copies, because the function runs while the clip plays, long after this
        // loop has ended.
        clip.Event(lands, "Landed").Drive(Format("Ticket{0}", i), [=](Node& ticket, float time) {
            ticket.SetActive(time < lands);
            // The spreading is done at 0.35, which is when the first ticket leaves. This also puts
            // the ticket back on its own path in each call, so the Lerp below starts from the
            // scattered place and not from where the last frame left it.
            ticket.anchoredPosition = scattered * Eased(Ease::OutCubic, time / 0.35f);
            // The status bar is looked up during the flight itself. If there is none, the ticket
            // stays at its scattered place until its landing time hides it.
            const auto header = time > leaves && time < lands ? Scenes::Find<UserInfoHeader>() : nullptr;
            if (!header) return;
            const float flown = Eased(Ease::InQuad, (time - leaves) / (lands - leaves));
            ticket.SetPosition(Lerp(ticket.Position(), header->ticketIcon->node->Position(), flown));
        });
    }
    // Runs once for each ticket, so ten coins sound at intervals of 0.05, from 0.8 to 1.25.
    const auto land = [] {
        SoundManager::PlaySe("coin");
        if (const auto header = Scenes::Find<UserInfoHeader>()) header->ticketIcon->Play("GetCoin");
    };
    // Has a canvas with a sorting order of its own, so that the tickets are not bound to the order
    // of the windows around them.
    return Box("TicketFlight",
               Repeat(kFlyingTickets,
                      [](int i) { return Icon("icon_item_goldticket", 84).Named(Format("Ticket{0}", i)); }))
        .With<Canvas>(SortingOrder::kEffects)
        .Edit<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; })
        .With<Animator>(clip)
        .Do([land](Node& node) { node.OnMessage("Landed", land); })
        .Hidden();
}

}  // namespace

Ref<PiggybankDialog> BuildPiggybankDialog(Node& parent, Ref<GetItemDialog> getItemDialog) {
    const auto self = parent.AddChild("Piggybank").Add<PiggybankDialog>();
    self->_getItemDialog = std::move(getItemDialog);
    const Ref<Dialog> help = Window(*self, {.title = "piggy.title", .closable = true, .name = "Help"},
                                    Icon("piggy_whole", 200), Paragraph("piggy.help"));

    self->_piggybankDialog =
        Window(*self, {.title = "piggy.title", .closable = true, .spacing = 18}, Bank(self->_piggyAnimator),
               Well(Amount("icon_item_goldticket", kJackpot.Sized(64)).Named("Saved").Into(self->_accumulateChipNum),
                    Label("piggy.full", kOutlined.Sized(34).Colored(palette::kBrightLoss))
                        .Pin(Anchor::TopRight, -24, -8)
                        .Rotate(-12)
                        .Do(Plays(Pulse()))
                        .Into(self->_maxText))
                   .Size(400, 112),
               Paragraph("piggy.text"),
               Buttons(kit::Button("piggy.about", Style::Quiet, [help] { help->Open(); })
                           .Width(200)
                           .Into(self->_informationButton),
                       kit::Button(Value(kTitle).Stretch().Into(self->_priceText), Style::Primary, self,
                                   &PiggybankDialog::StartPiggybankPurchase)
                           .Named("Buy")
                           .Width(320)
                           .Into(self->_purchaseButton)));
    // The window makes its own close button, so it can be fetched by name only after Window has
    // returned. OpenPiggybank needs it to block closing, and does nothing without it.
    self->_dialogCloseButton = self->_piggybankDialog->window->Find("Close")->Get<::Button>();
    // The hammer and the tickets pass in front of the ribbon.
    self->_piggybankDialog->window->Find("Ribbon")->SetSiblingIndex(0);
    // Stays off until OpenPiggybank enables it and plays the breaking.
    self->_piggyAnimator->SetEnabled(false);
    // Goes on the component's node and not into the window, because CloseGetDialog closes the
    // window before it shows the flight.
    TicketFlight().Into(self->_getChipAnimator).BuildIn(*self->node);
    return self;
}
