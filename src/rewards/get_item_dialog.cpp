/*
 * Shows a won item with its amount, and on closing calls the action of the opener remembered in
 * OpenedDialogType.
 */
#include "rewards/get_item_dialog.h"

#include "core/log.h"

void GetItemDialog::Initialize(const Sprite* getItemSprite, std::string getValueText, OpenedType type) {
    if (!_getItemIcon || !_getValueText) return;
    OpenedDialogType = type;
    _getItemIcon->sprite = getItemSprite;
    _getValueText->text = std::move(getValueText);
    _getItemAnimator->Play("GetItemDialogOpen");
    _dialog->Open();
}

void GetItemDialog::Close() {
    _dialog->Close();
    // An opener whose action is not set gets no call, and the window just closes.
    if (OpenedDialogType == OpenedType::Roulette && CloseRouletteAction) CloseRouletteAction();
    if (OpenedDialogType == OpenedType::Piggy && ClosePiggybankAction) ClosePiggybankAction();
    if (OpenedDialogType == OpenedType::Default) Log::Info("アクションが未登録です");
}
