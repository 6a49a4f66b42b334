// Opens at home when the player has too few tickets for a visit. It trades diamonds for tickets and then sets out.
#pragma once

#include <array>

#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "server/records/records.h"

namespace Brightmoor {

class CasinoNotEnoughDialog : public Component {
public:
    // The one type of trade that there is.
    static constexpr int kByDiamonds = 1;

    // Opens it.
    void Initialize(const Shared<HomeMpo>& mpo);
    // Closes it once the tickets suffice, however they came.
    void Update() override;
    // Buys the tickets, or leads to the diamond shop.
    Task<> TradeTicket(int type);
    Task<> BuyTicket(int type);

    Ref<Dialog> _dialog;
    Ref<Text> _haveGoldTicketText, _getChipsText, _useDiamondText, _buyByDiaButtonText;
    Ref<Button> _buyByDiaButton;
    // When the player can afford the trade, and when not.
    std::array<const Sprite*, 2> _buyButtonSprite{};
    std::array<Color, 2> _textColor;

private:
    // Absent when there is no such trade.
    Shared<ShopProductMpo> Offer(int type) const;
    void ReopenIfAffordable(const Shared<ShopProductMpo>& offer);

    Shared<HomeMpo> _mpo;
};

Ref<CasinoNotEnoughDialog> BuildCasinoNotEnoughDialog(Node& parent);

}  // namespace Brightmoor
