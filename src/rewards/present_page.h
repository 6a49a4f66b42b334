// The present box, filled from the home record. One present, or all, are received after a confirmation.
#pragma once

#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "items/item_icon.h"
#include "rewards/page_base.h"

class GetPresentCheckDialog;

class PresentNode : public Component {
public:
    void OpenGetPresenCheckDialog();

    Ref<Text> TextGetDes, ReceivedTime;
    Ref<ItemIcon> itemIcon;
    Ref<GetPresentCheckDialog> getPresenCheckDialog;
    int Id = 0;
    std::string itemData;
};

class PresentPage : public PageBase {
public:
    void Initialize() override;
    void GenerateNodes(const RecordList<PresentDataMpo>& list);
    void CheckPresent();
    void OpenGetAllDialog() { allgetPresentCheckDialog->Open(); }

    Ref<PresentNode> presentNode;
    Ref<Button> allgetButton;
    Ref<Node> noPresent;
    Ref<Dialog> allgetPresentCheckDialog;
    // Presents were received; my page refreshes its badges then.
    Signal<> received;

private:
    std::vector<Ref<PresentNode>> nodeLists;
};

// What the two confirmations share.
class PresentCheckDialog : public Component {
public:
    Ref<PresentPage> presentPage;
    Ref<Dialog> getPresenSuccesstDialog;

protected:
    // Whatever comes of the request, the page is filled again and the confirmation closes.
    Task<> Receive(Task<Shared<PresentMpo>> request, Ref<Dialog> confirmation);
};

class GetPresentCheckDialog : public PresentCheckDialog {
public:
    void Initialize(const std::string& itemData, int presentId);
    Task<> GetPresent();

    Ref<ItemIcon> itemIcon;
    Ref<Text> textDes;
    Ref<Dialog> getPresentCheckDialog;

private:
    int id = 0;
};

class GetAllPresentCheckDialog : public PresentCheckDialog {
public:
    Task<> GetAllPresents();

    Ref<Dialog> getAllPresentCheckDialog;
};

// The page goes under `parent`, and its windows under `windows`, which fills the screen.
Ref<PresentPage> BuildPresentPage(Node& parent, Node& windows);
