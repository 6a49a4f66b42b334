/*
 * Fills the report of visits and carries its OK through to the server. Initialize turns the home
 * record's customers into rows and adds up the insured payouts. CheckReport then goes to the
 * coverage window if that sum is positive, otherwise straight to Settle, which offers the debt
 * window when the coins are below zero and confirms when they are not. The follow-up windows come
 * back through Settle or ConfirmPayout.
 */
#include "home/report_dialog.h"

#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/timer.h"
#include "home/home_manager.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/ads/ad_video.h"
#include "services/analytics/analytics.h"

namespace {

// A payout that cannot be parsed counts as 0 and so reads as a loss in Outcome.
BigInt PayoutOf(const CustomerMpo& customer) {
    return BigInt::TryParse(customer.payout).value_or(0);
}

// `who` is a name or a head count.
std::string Outcome(const char* wonKey, const char* lostKey, const std::string& who, const BigInt& payout) {
    if (payout <= 0) return Localization::GetText(lostKey, who);
    return Localization::GetText(wonKey, who, SlotsBasicTool::CoinAbbreviatedNotation(payout));
}

}  // namespace

void ReportDialog::Initialize() {
    GenerateNode(HomeManager::HomeData->customers);
    reportDialog->Open();
}

void ReportDialog::GenerateNode(const RecordList<CustomerMpo>& customers) {
    BigInt otherPayouts, otherTickets;
    size_t others = 0;
    for (const Shared<CustomerMpo>& customer : customers) {
        const BigInt payout = PayoutOf(*customer);
        // Comes before the row limit is tested, so insured visits that end up in the summary still
        // count towards the coverage.
        if (customer->insurance && !customer->checked_flag) Insurance += payout;
        // One place is kept for the summary. With a maxListNum of 11, ten visits give ten rows and
        // no summary; fourteen give ten rows and one that sums up the other four.
        if (nodeLists.size() + 1 == maxListNum) {
            ++others;
            otherPayouts += payout;
            otherTickets += customer->chips;
            continue;
        }
        ReportNode& row = AddRow(ToText(customer->chips), Outcome("82", "226", customer->name, payout));
        // If the local clock is behind the record, the difference is negative; the max on the next
        // line turns it into 0.
        const double seconds = std::floor((Timer::NowDateTime() - customer->update_datetime).TotalSeconds());
        row.BeforeTime->text = SlotsBasicTool::GetTimeDay(std::max(seconds, 0.0)) + Localization::GetText("117");
        row.Insurance->SetActive(customer->insurance);
        row.Filter->SetActive(customer->checked_flag);
    }
    if (others > 0) {
        AddRow(otherTickets.ToString(), Outcome("114", "227", ToText(others), otherPayouts))
            .BeforeTime->node->SetActive(false);
    }
    if (!nodeLists.empty()) nodeLists.back()->Line->SetActive(false);
}

ReportNode& ReportDialog::AddRow(const std::string& tickets, std::string text) {
    // The copy goes beside its template, under the same parent, and is activated because the
    // template may be hidden. The returned reference is to the component and not to the list's
    // element, so it stays valid when nodeLists grows.
    ReportNode& row = *nodeLists.emplace_back(Instantiate(*reportNode, *reportNode->node->Parent()));
    row.node->SetActive(true);
    row.ItemIcon->InitializeChips(tickets);
    row.TextGet->text = std::move(text);
    return row;
}

void ReportDialog::CheckReport() {
    reportDialog->Close();
    if (Insurance > 0) {
        insuranceCoverageDialog->Initialize();
    } else {
        Settle();
    }
    FirebaseEventManager::UpdateFirebaseStateProperty(FirebaseEventManager::PropertyName::visit_tutorial, 2);
}

void ReportDialog::Settle() {
    if (User::AssetsData()->coin < 0) return eraseDebtsDialog->Open();
    ConfirmPayout(0).Forget();
}

Task<> ReportDialog::ConfirmPayout(int i) {
    // The first customer's receipt stands for the whole report, so the list must not be empty
    // here.
    const int receipt = HomeManager::HomeData->customers[0]->receipt_id;
    HomeManager::AdoptAssets(co_await HomeController(Url::Main()).ConfirmPayout(User::GenerateId(), receipt, i));
    _homeManager->CheckBadges();
    AssetText::UpdateText(0.5f);
}

void InsuranceCoverageDialog::Initialize() {
    textDes->text = Localization::GetText("93", SlotsBasicTool::CoinAbbreviatedNotation(reportDialog->Insurance));
    insuranceCoverageDialog->Open();
}

void InsuranceCoverageDialog::CheckButton() {
    insuranceCoverageDialog->Close();
    reportDialog->Settle();
}

void EraseDebtsDialog::WatchVideo() {
    // The loading cover hides the wait for the video, and the first callback takes it away again.
    Loading::Open();
    AdVideo::Show(Loading::Close, Bind(this, &EraseDebtsDialog::Finish, 1), nullptr);
}

void EraseDebtsDialog::Finish(int showVideo) {
    eraseDebtsDialog->Close();
    reportDialog->ConfirmPayout(showVideo).Forget();
}
