// Closes a visit: the coins won, and how they pass from the casino's owner to the player.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialog.h"
#include "server/records/records.h"

class SlotResultDialog : public Component {
public:
    struct ResultData {
        // Shows the coins as they were before the change.
        void Initialize(const Sprite* iconSprite, const BigInt& currentCoin, const BigInt& changeCoin,
                        const std::string& level, const std::string& userName);

        Ref<Image> iconImage;
        Ref<Text> currentCoinText, changeCoinText, levelText, nameText;
        BigInt PrevCoin, ChangeCoin, TargetCoin;
    };

    // Opens it. An offline game has no reply, and shows made-up players.
    void Initialize(const BigInt& totalCoin, const Shared<VisitResultMpo>& mpo);
    // An animation event: 0 counts the coins won, 1 the owner's, anything else the player's.
    void CallCountUp(int spot);
    Task<> CountUpTask(Ref<Text> text, BigInt change, BigInt prev, bool isAbbreviate, float time);

    // The scene is being left; counting stops.
    bool IsSceneEnd = false;

    Ref<Dialog> dialog;
    Ref<Text> totalCoinText;
    ResultData myData, enemyData;

private:
    BigInt totalCoin;
};
