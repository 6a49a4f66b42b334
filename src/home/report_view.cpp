/*
 * Builds the report window, its row template and the two windows that can follow it, and fills in
 * the references that ReportDialog works with. No visit is shown yet: ReportDialog::AddRow later
 * copies the template once for each row.
 */
#include "home/report_dialog.h"
#include "kit/kit.h"

using namespace kit;

namespace {

constexpr float kRowHeight = 132, kRowWidth = kWindowContentWidth - 20;

// The list is as tall as its rows, up to a height at which it scrolls.
class Snug : public Component {
public:
    // Runs every frame, because the rows are added long after the window is built. The limit is
    // 4.6 * 132 = 607.2: content 396 high is shown whole, while five rows, at least 660, have to
    // scroll.
    void LateUpdate() override { node->sizeDelta.y = std::min(content->Size().y, 4.6f * kRowHeight); }

    Ref<Node> content;
};

// The template that AddRow copies. The insured mark and the veil start hidden and are set for each
// visit, and the veil comes after the texts so that it covers them. The divider shows unless
// ReportDialog hides it on the last row.
Ref<ReportNode> BuildReportRow(Node& parent) {
    const auto self = parent.AddChild("Visit").Add<ReportNode>();
    View("")
        .Size(kRowWidth, kRowHeight)
        .Children(
            ItemIconView(104).Pin(Anchor::Left, 60, 0).Into(self->ItemIcon),
            // The text holds a name that another player wrote.
            Value(kBody.Sized(25).Left().Wrapped().Verbatim())
                .Named("Outcome")
                .Stretch({128, 8, 4, 44})
                .Into(self->TextGet),
            Value(kCaption.Left()).Named("When").Width(260).Dock(Anchor::BottomLeft, 128, 12).Into(self->BeforeTime),
            Row({.spacing = 4}, Icon("icon_shield", 34), Label("report.insured", kCaption.Colored(palette::kGain)))
                .Named("Insured")
                .Fit()
                .Dock(Anchor::BottomRight, -10, 10)
                .Hidden()
                .Into(self->Insurance),
            Fill(palette::kCream.WithAlpha(0.3f)).Named("Seen").Hidden().Into(self->Filter),
            Divider(kRowWidth).Pin(Anchor::Bottom).Into(self->Line))
        .ApplyTo(*self->node);
    return self;
}

Ref<InsuranceCoverageDialog> BuildCoverage(Node& parent, const Ref<ReportDialog>& report) {
    const auto self = parent.AddChild("Coverage").Add<InsuranceCoverageDialog>();
    self->reportDialog = report;
    self->insuranceCoverageDialog =
        Window(*self, {.title = "report.coverage.title"}, Picture("report_insured").Children(Sparkles().Stretch()),
               Paragraph().Into(self->textDes),
               kit::Button("ok", Style::Primary, self, &InsuranceCoverageDialog::CheckButton));
    return self;
}

// Closing this window counts as declining the video: it runs EraseDebtsDialog::Close, which still
// confirms the payout, with 0.
Ref<EraseDebtsDialog> BuildEraseDebts(Node& parent, const Ref<ReportDialog>& report) {
    const auto self = parent.AddChild("Debt").Add<EraseDebtsDialog>();
    self->reportDialog = report;
    self->eraseDebtsDialog =
        Window(*self, {.title = "report.debt.title", .onClose = Bind(self, &EraseDebtsDialog::Close)},
               Picture("report_debt"), Paragraph("report.debt.text"),
               kit::Button("report.debt.erase", Style::Video, self, &EraseDebtsDialog::WatchVideo).Width(340));
    return self;
}

}  // namespace

Ref<ReportDialog> BuildReportDialog(Node& parent) {
    const auto self = parent.AddChild("Report").Add<ReportDialog>();
    // Snug is given the template's parent, the column that the copies join, so the list's height
    // follows the rows. The template must exist by then, as its node is read here.
    const View list =
        Scrolling(Column({.align = Anchor::Top}, Template(BuildReportRow).Into(self->reportNode)).FitHeight())
            .Width(kWindowContentWidth)
            .Do([self](Node& node) { node.Add<Snug>()->content = self->reportNode->node->Parent(); });
    self->reportDialog = Window(*self, {.title = "report.title", .spacing = 16}, Paragraph("report.lead", kCaption),
                                list, kit::Button("ok", Style::Primary, self, &ReportDialog::CheckReport));
    // Both windows are built beside the report and not inside it, since the report has closed by
    // the time they open. For the debt offer only the window is kept; its component is reached
    // through its own buttons.
    self->insuranceCoverageDialog = BuildCoverage(parent, self);
    self->eraseDebtsDialog = BuildEraseDebts(parent, self)->eraseDebtsDialog;
    return self;
}
