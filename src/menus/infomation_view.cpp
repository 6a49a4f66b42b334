/*
 * Builds the notices window and the template for its rows. The texts and pictures that depend on a
 * notice are left blank here and stored in the fields that InfomationDialog fills for each row.
 */
#include "kit/kit.h"
#include "menus/infomation_dialog.h"

using namespace kit;

namespace {

// The card's text is 540 wide, and 24 of padding on either side brings that to 588.
Ref<InformationNode> BuildNotice(Node& parent) {
    constexpr float kTextWidth = 540;
    const auto self = parent.AddChild("Notice").Add<InformationNode>();
    const View heading =
        Row({.spacing = 14, .align = Anchor::Left},
            Picture("notice_label")
                .Size(150, 38)
                .Into(self->IconCategoryImage)
                .Children(Value(kLight.Sized(22)).Stretch(Insets::Axes(8, 0)).Into(self->IconCategoryText)),
            Value(kCaption.Left()).Named("Date").Flexible().Into(self->Date),
            Picture("icon_fold").Into(self->OpenArrow))
            .Size(kTextWidth, 40);
    // Only the divider, banner and description sit inside Contents, so folding a row hides those
    // and leaves the heading and title in view.
    const View card = Column({.spacing = 10, .padding = {24, 20, 24, 24}}, heading,
                             Paragraph({}, kHeading.Sized(30).Left(), kTextWidth).Named("Title").Into(self->TextTitle),
                             Column({.spacing = 14}, Divider(kTextWidth),
                                    Icon("", 170).Named("Banner").Width(kTextWidth).Into(self->ImageBanner),
                                    Paragraph({}, kBody.Sized(25).Left(), kTextWidth).Into(self->DesText))
                                 .Named("Contents")
                                 .Fit()
                                 .Into(self->Contents))
                          .With<Image>(FindSprite("card"))
                          .Width(kWindowContentWidth)
                          .FitHeight();
    // The whole card takes the tap, so an unfolded notice can be folded again by touching its text
    // as well as its heading.
    Tappable(card, self, &InformationNode::OnClick).ApplyTo(*self->node);
    return self;
}

}  // namespace

Ref<InfomationDialog> BuildInfomationDialog(Node& parent) {
    const auto self = parent.AddChild("Notices").Add<InfomationDialog>();
    // The order is the server's numbering: type 1 is news, 2 an event and 3 important. A new type
    // belongs at the end, or the labels of the others shift.
    self->types = {
        {Color::Hex(0x1f6fb8), "notice.news"}, {palette::kGain, "notice.event"}, {palette::kLoss, "notice.important"}};
    self->otherType = {palette::kMuted, "notice.other"};
    self->informationDialog = Window(
        *self, {.title = "notice.title", .onClose = Bind(self, &InfomationDialog::Close), .spacing = 16},
        Picture("notice_banner"), ScrollList(600, Template(BuildNotice).Into(self->rowTemplate)).Into(self->scrollRect),
        kit::Button("close", Style::Plain, self, &InfomationDialog::Close));
    return self;
}
