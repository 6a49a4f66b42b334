/*
 * Builds the present page, its two confirmations and the window that reports success, and links
 * them. The page and its row template go under one parent and the windows under another. Rows open
 * the confirmation for one present, the button at the bottom opens the one for all, and both
 * confirmations point back to the page and share the success window.
 */
#include "kit/kit.h"
#include "rewards/present_page.h"

using namespace kit;

namespace {

Ref<PresentNode> BuildRow(Node& parent, Ref<GetPresentCheckDialog> confirmation) {
    const auto self = parent.AddChild("Present").Add<PresentNode>();
    // All rows share this one confirmation, which is filled anew with the row's item each time it
    // opens.
    self->getPresenCheckDialog = std::move(confirmation);
    ListRow(144, ItemIconView(112).Into(self->itemIcon),
            Lines(Value(kBody.Sized(25).Left().Wrapped().Verbatim()).Height(72).Into(self->TextGetDes),
                  Value(kCaption.Left()).Into(self->ReceivedTime)),
            kit::Button("receive", Style::Primary, self, &PresentNode::OpenGetPresenCheckDialog).Size(164, 80))
        .ApplyTo(*self->node);
    return self;
}

View Answers(Ref<PresentCheckDialog> owner, Action receive) {
    // Looks the dialog up when pressed, because the buttons are made as arguments to the Window
    // call that has yet to return it. It relies on the owner having a single dialog below it.
    const auto close = [owner] { owner->node->GetInChildren<Dialog>()->Close(); };
    // The receive button does not close the window itself, as PresentCheckDialog::Receive does
    // that when the request is over.
    return Buttons(kit::Button("cancel", Style::Quiet, close),
                   kit::Button("receive", Style::Primary, std::move(receive)));
}

Ref<Dialog> BuildSuccess(Node& windows) {
    // A plain Component is enough here, since the window needs an owner with a node but no
    // behaviour of its own.
    const auto owner = windows.AddChild("PresentReceived").Add<Component>();
    const Ref<Dialog> dialog = Window(
        *owner, {.title = "present.title"},
        Box("Gift", Rays(340), Icon("icon_gift", 170).Do(Plays(Wiggle())), Sparkles().Size(300, 200)).Size(340, 240),
        Paragraph("present.received", kHeading),
        kit::Button("ok", Style::Primary, [owner] { owner->node->GetInChildren<Dialog>()->Close(); }));
    dialog->openSoundName = "get";
    return dialog;
}

}  // namespace

Ref<PresentPage> BuildPresentPage(Node& parent, Node& windows) {
    const auto self = parent.AddChild("Presents").Add<PresentPage>();
    const auto one = windows.AddChild("PresentCheck").Add<GetPresentCheckDialog>();
    const auto all = windows.AddChild("AllPresentsCheck").Add<GetAllPresentCheckDialog>();
    one->presentPage = all->presentPage = self;
    // BuildSuccess runs once, and both confirmations get the same window.
    one->getPresenSuccesstDialog = all->getPresenSuccesstDialog = BuildSuccess(windows);
    one->getPresentCheckDialog =
        Window(*one, {.title = "present.title"}, ItemIconView(160).Into(one->itemIcon), Paragraph().Into(one->textDes),
               Answers(one, Bind(one, &GetPresentCheckDialog::GetPresent)));
    all->getAllPresentCheckDialog =
        Window(*all, {.title = "present.title"}, Icon("icon_gift", 150), Paragraph("present.confirm_all"),
               Answers(all, Bind(all, &GetAllPresentCheckDialog::GetAllPresents)));
    // The page can open this one directly, as its text is fixed. The window for a single present
    // has to go through Initialize first.
    self->allgetPresentCheckDialog = all->getAllPresentCheckDialog;

    // The page makes its rows from this template, so the confirmation that is set here has to be
    // in place before any row is made.
    const View row = Template([one](Node& list) { return BuildRow(list, one); }).Into(self->presentNode);
    // The list takes 830 - 104 = 726 of the height and leaves the rest to the button below it.
    // "Empty" lies over the list's area, and the page shows it when there are no presents.
    Box("", ScrollList(PageBase::kSize.y - 104, row).Dock(Anchor::Top),
        Column({.spacing = 16}, Icon("icon_gift", 170).Tint(palette::kWhite.WithAlpha(0.45f)),
               Paragraph("present.none", kBody.Colored(palette::kMuted)))
            .Named("Empty")
            .Fit()
            .At(0, 60)
            .Into(self->noPresent),
        kit::Button("receive_all", Style::Primary, self, &PresentPage::OpenGetAllDialog)
            .Width(400)
            .Dock(Anchor::Bottom)
            .Into(self->allgetButton))
        .Size(PageBase::kSize.x, PageBase::kSize.y)
        .ApplyTo(*self->node);
    return self;
}
