/*
 * Shows notices as rows that fold. Initialize obtains the record, scrolls to the top, fills the
 * rows and then opens the window, so the player doesn't see the old rows being replaced.
 */
#include "menus/infomation_dialog.h"

#include "foundation/helpers/object_utility.h"
#include "foundation/localization.h"
#include "rewards/reward_looks.h"
#include "server/client/controllers.h"

void InformationNode::SetOpen(bool open) {
    isOpen = open;
    OpenArrow->node->localEulerAngles.z = open ? 0 : 180;
    Contents->SetActive(open);
}

Task<> InfomationDialog::Initialize(Shared<NoticeMpo> noticeMpo) {
    // Without a record the window opens only after the server has answered.
    if (!noticeMpo) noticeMpo = co_await HomeController(Url::Main()).LoadNotice();
    scrollRect->ScrollToTop();
    GenerateNode(noticeMpo->datas);
    informationDialog->Open();
}

void InfomationDialog::GenerateNode(const RecordList<NoticeDataMpo>& datas) {
    ObjectUtility::CreateNode(rowTemplate, datas.Count(), nodeLists);
    for (int i = 0; i < datas.Count(); ++i) {
        const NoticeDataMpo& notice = *datas[i];
        // Types count from 1 but the list from 0: type 1 takes types[0], while 0 or a number past
        // the end takes otherType.
        const CategoryType& type =
            notice.type >= 1 && notice.type <= std::ssize(types) ? types[notice.type - 1] : otherType;
        const DateTime::Parts date = notice.insert_datetime.ToParts();
        InformationNode& row = *nodeLists[i];
        row.IconCategoryImage->color = type.Color;
        row.IconCategoryText->text = Localization::GetText(type.Key);
        row.TextTitle->text = InPlayersLanguage(notice.title_jp, notice.title_en);
        row.DesText->text = InPlayersLanguage(notice.text_jp, notice.text_en);
        row.Date->text = Localization::GetText("212", date.year, date.month, date.day);
        // A newer server may name a picture that this version lacks.
        row.ImageBanner->sprite = ItemSprite(notice.image);
        row.ImageBanner->node->SetActive(row.ImageBanner->sprite != nullptr);
        // Rows outlive a refresh, so one left unfolded has to be folded again before it shows
        // another notice.
        row.SetOpen(false);
    }
}
