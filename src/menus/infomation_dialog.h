// The server's notices, each a row that a tap unfolds.
#pragma once

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/dialog.h"
#include "server/records/records.h"

// How one type of notice is labelled.
struct CategoryType {
    ::Color Color;
    std::string Key;
};

class InformationNode : public Component {
public:
    void OnClick() { SetOpen(!isOpen); }
    void SetOpen(bool open);

    Ref<Image> IconCategoryImage, ImageBanner, OpenArrow;
    Ref<Text> IconCategoryText, TextTitle, Date, DesText;
    int InformationID = 0;
    bool isOpen = false;
    Ref<Node> Contents;
};

class InfomationDialog : public Component {
public:
    // Loads the notices when none are given. Done once the window has begun to open.
    Task<> Initialize(Shared<NoticeMpo> noticeMpo);
    bool IsOpened() const { return informationDialog->IsOpened(); }
    void Close() { informationDialog->Close(); }

    Ref<Dialog> informationDialog;
    // The template.
    Ref<InformationNode> rowTemplate;
    // From type 1 on, and the look of any other.
    std::vector<CategoryType> types;
    CategoryType otherType;
    Ref<ScrollRect> scrollRect;

private:
    void GenerateNode(const RecordList<NoticeDataMpo>& datas);

    std::vector<Ref<InformationNode>> nodeLists;
};

Ref<InfomationDialog> BuildInfomationDialog(Node& parent);
