// The report of who played at the player's casino. Its OK leads through the insurance's coverage, if any, and the
// offer to erase a debt, if any, and every way through ends in exactly one confirmation.
#pragma once

#include "foundation/dialog.h"
#include "items/item_icon.h"
#include "server/records/home_records.h"

class HomeManager;
class InsuranceCoverageDialog;

// One visit, or the sum of all those that have no row.
class ReportNode : public Component {
public:
    Ref<::ItemIcon> ItemIcon;
    Ref<Text> TextGet, BeforeTime;
    // The insured mark, the veil over a visit that was confirmed before, and the divider.
    Ref<Node> Insurance, Filter, Line;
};

class ReportDialog : public Component {
public:
    // The last row is the summary.
    static constexpr size_t maxListNum = 11;

    // Once an entry into the scene.
    void Initialize();
    bool IsOpened() const { return reportDialog->IsOpened(); }
    // The OK button.
    void CheckReport();
    // Offers to erase a debt, or else confirms.
    void Settle();
    // `i` is 1 after a video.
    Task<> ConfirmPayout(int i);

    Ref<Dialog> reportDialog, eraseDebtsDialog;
    // The template.
    Ref<ReportNode> reportNode;
    std::vector<Ref<ReportNode>> nodeLists;
    Ref<InsuranceCoverageDialog> insuranceCoverageDialog;
    Ref<HomeManager> _homeManager;
    // The insured payouts that have yet to be confirmed.
    BigInt Insurance;

private:
    void GenerateNode(const RecordList<CustomerMpo>& customers);
    ReportNode& AddRow(const std::string& tickets, std::string text);
};

class InsuranceCoverageDialog : public Component {
public:
    void Initialize();
    void CheckButton();

    Ref<Dialog> insuranceCoverageDialog;
    Ref<ReportDialog> reportDialog;
    Ref<Text> textDes;
};

class EraseDebtsDialog : public Component {
public:
    // A video that earns nothing leaves the window open.
    void WatchVideo();
    void Close() { Finish(0); }

    Ref<Dialog> eraseDebtsDialog;
    Ref<ReportDialog> reportDialog;

private:
    void Finish(int showVideo);
};

// With its two follow-up windows.
Ref<ReportDialog> BuildReportDialog(Node& parent);
