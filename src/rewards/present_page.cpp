/*
 * Fills the present list from the home record and carries out the receiving of one present or of
 * all. A row hands its item text and id to the confirmation, and both confirmations send their
 * request through PresentCheckDialog::Receive. Receive writes the reply back into the home record,
 * from which the page then fills itself again.
 */
#include "rewards/present_page.h"

#include "core/strings.h"
#include "engine/application.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/localization.h"
#include "server/client/controllers.h"

namespace {

// As the device writes it, whatever the game's language.
std::string MonthAbbreviation(int month) {
    // Months count from 1 and the split names from 0, so month 3 picks index 2, "mars" in French.
    // A month outside 1 to 12 makes at() throw.
    const auto pick = [month](std::string_view names) { return Split(names, " ").at(month - 1); };
    switch (CurrentPlatform().facts.language) {
        case SystemLanguage::Japanese: return Format("{0}月", month);
        case SystemLanguage::French: return pick("janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.");
        case SystemLanguage::German: return pick("Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez");
        default: return pick("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec");
    }
}

std::string ArrivalText(DateTime arrival) {
    const DateTime::Parts at = arrival.ToParts();
    return Format("{0}/{1} {2}:{3}", MonthAbbreviation(at.month), at.day, at.hour, at.minute);
}

}  // namespace

void PresentNode::OpenGetPresenCheckDialog() {
    getPresenCheckDialog->Initialize(itemData, Id);
}

void PresentPage::Initialize() {
    GenerateNodes(HomeHandoff::HomeData->presents);
    noPresent->SetActive(HomeHandoff::HomeData->presents.empty());
    CheckPresent();
}

void PresentPage::GenerateNodes(const RecordList<PresentDataMpo>& list) {
    // The loop below indexes nodeLists without a check, so this call has to leave at least one row
    // for each present.
    ObjectUtility::CreateNode(presentNode, list.Count(), nodeLists);
    for (int i = 0; i < list.Count(); ++i) {
        const PresentDataMpo& present = *list[i];
        PresentNode& row = *nodeLists[i];
        row.itemIcon->Initialize(present.item_data);
        row.TextGetDes->text = present.title;
        row.ReceivedTime->text = ArrivalText(present.insert_datetime);
        // The row keeps the raw item text and the id, so that its button can open the confirmation
        // without going back to the list.
        row.itemData = present.item_data;
        row.Id = present.id;
    }
}

void PresentPage::CheckPresent() {
    allgetButton->interactable = !HomeHandoff::HomeData->presents.empty();
}

Task<> PresentCheckDialog::Receive(Task<Shared<PresentMpo>> request, Ref<Dialog> confirmation) {
    try {
        const auto reply = co_await request;
        // A reply without a list counts as a failure. Throwing here, before anything is stored,
        // keeps the presents that the home record already has.
        if (reply->presents.IsAbsent()) throw AbsentRecord();
        // Stored before the page is filled again below, which reads the list from here.
        HomeHandoff::HomeData->presents = reply->presents;
        User::SetAssetsData(reply->assets);
        getPresenSuccesstDialog->Open();
        presentPage->received();
        AssetText::UpdateText(0.5f);
    } catch (const std::exception&) {
        // The error dialog has told the player.
    }
    // Outside the try block, so it runs after a failure too, when it shows the unchanged list. The
    // confirmation closes last and so stays open while the request is under way.
    presentPage->Initialize();
    confirmation->Close();
}

void GetPresentCheckDialog::Initialize(const std::string& itemData, int presentId) {
    // Kept for GetPresent, which is called without arguments once the player has agreed.
    id = presentId;
    const std::optional<Item> item = Item::Create(itemData);
    itemIcon->Initialize(item);
    // A text that makes no item leaves the optional empty, and the general title stands in for the
    // item's name.
    textDes->text = Localization::GetText("115", item ? item->GetItemName() : Localization::GetText("present.title"));
    getPresentCheckDialog->Open();
}

Task<> GetPresentCheckDialog::GetPresent() {
    return Receive(PresentController(Url::Main()).GetPresent(User::GenerateId(), id), getPresentCheckDialog);
}

Task<> GetAllPresentCheckDialog::GetAllPresents() {
    return Receive(PresentController(Url::Main()).GetAllPresent(User::GenerateId()), getAllPresentCheckDialog);
}
