/*
 * Builds the dialog's window and hands its parts to the component that runs it.
 */
#include "slot/dialogs/ticket_offer_view.h"
#include "slot/select/casino_not_enough_dialog.h"

namespace Brightmoor {

Ref<CasinoNotEnoughDialog> BuildCasinoNotEnoughDialog(Node& parent) {
    using namespace kit;
    // The component comes first because the window's parts are written into its fields and the
    // button calls it.
    const auto self = parent.AddChild("TicketsShort").Add<CasinoNotEnoughDialog>();
    // Both lists put the affordable look first, as Initialize() picks 0 or 1 from them.
    self->_buyButtonSprite = {FindSprite("bt_13_on"), FindSprite("bt_13_off")};
    self->_textColor = {palette::kWhite, palette::kSand};
    self->_dialog = Window(*self, {.title = "visit.tickets_title", .closable = true}, Paragraph("visit.tickets_text"),
                           Holding("visit.tickets_held", "icon_ticket", self->_haveGoldTicketText),
                           TicketOffer(self->_useDiamondText, self->_getChipsText),
                           kit::Button("slot.trade", Style::Primary, self, &CasinoNotEnoughDialog::TradeTicket,
                                       CasinoNotEnoughDialog::kByDiamonds)
                               .Into(self->_buyByDiaButton)
                               .Into(self->_buyByDiaButtonText));
    return self;
}

}  // namespace Brightmoor
