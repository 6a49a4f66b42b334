#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundation/dialog.h"

// "You got an item", for the wheels and the piggy bank. Closing it goes on with whichever opened it.
class GetItemDialog : public Component {
public:
    enum class OpenedType { Default, Roulette, Piggy };

    void Initialize(const Sprite* getItemSprite, std::string getValueText, OpenedType type);
    void Close();

    Ref<Dialog> _dialog;
    Ref<Animator> _getItemAnimator;
    Ref<Image> _getItemIcon;
    Ref<Text> _getValueText;
    Action CloseRouletteAction, ClosePiggybankAction;
    OpenedType OpenedDialogType = OpenedType::Default;
};

Ref<GetItemDialog> BuildGetItemDialog(Node& parent);
