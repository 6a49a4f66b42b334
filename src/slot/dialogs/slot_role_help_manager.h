// The paytable: what each line pays at this casino for a bet of 1.
#pragma once

#include "core/big_int.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialog.h"

class SlotRoleHelpManager : public Component {
public:
    void Initialize(const BigInt& revenue, float magnification);
    void Open();
    void Close();
    void ChangeTab(int id);
    void SetRoleUI();

    Ref<Dialog> dialog;
    // A tab and a page for each id.
    std::vector<Ref<Image>> tabImages;
    std::vector<Ref<Node>> helpObjects;
    // In the order of the symbol table.
    std::vector<Ref<Text>> winCoinTexts;
    bool isOpen = false;

private:
    BigInt revenue;
    float magnification = 1;
};
