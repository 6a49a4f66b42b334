/*
 * Offers tickets for diamonds and follows the trade through to the casino selection. Initialize()
 * stores the home data and opens the dialog, and Update() watches the ticket count. TradeTicket()
 * either buys at once or closes the dialog and opens the diamond shop, whose closing may bring the
 * dialog back.
 */
#include "slot/select/casino_not_enough_dialog.h"

#include "core/format.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/scene_transition.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "items/item.h"
#include "server/client/controllers.h"
#include "services/purchase/purchase_shop_dialog.h"

namespace Brightmoor {
namespace {

bool IsForDiamonds(const ShopProductMpo& product) {
    return product.currency == ShopCurrencyType::Diamond;
}

bool CanAfford(const Shared<ShopProductMpo>& product) {
    return User::AssetsData()->diamond() >= product->price;
}

}  // namespace

void CasinoNotEnoughDialog::Initialize(const Shared<HomeMpo>& mpo) {
    _mpo = mpo;
    // The very offer that the button buys, should the server ever list several.
    if (const auto offer = Offer(kByDiamonds)) {
        // Picks the same place in both the sprite and the colour array; a balance equal to the
        // price is enough.
        const size_t look = CanAfford(offer) ? 0 : 1;
        _buyByDiaButton->image->sprite = _buyButtonSprite[look];
        _buyByDiaButtonText->color = _textColor[look];
        if (const auto item = Item::Create(offer->item_data)) _getChipsText->text = Format("×{0}", item->volume);
        _useDiamondText->text = ToText(offer->price);
    }
    _dialog->Open();
}

void CasinoNotEnoughDialog::Update() {
    // Initialize() sets _mpo before it opens the dialog, so _mpo is there to read once this check
    // has passed.
    if (!User::AssetsData() || !_dialog->IsOpened()) return;
    const int tickets = User::AssetsData()->chips;
    _haveGoldTicketText->text = ToText(tickets);
    if (tickets >= _mpo->need_chips) _dialog->Close();
}

Task<> CasinoNotEnoughDialog::TradeTicket(int type) {
    const auto offer = Offer(type);
    if (!offer) co_return;
    if (CanAfford(offer)) co_return co_await BuyTicket(type);

    const auto shop = PurchaseShopDialog::Instance;
    if (!shop) co_return;
    // The offer is bound now, so the check after the shop closes uses the price the player was
    // shown.
    shop->SetCloseCompleteEvent(Bind(this, &CasinoNotEnoughDialog::ReopenIfAffordable, offer));
    _dialog->Close();
    // The shop opens only after this dialog has finished closing, and not at all when the
    // application is quitting.
    if (co_await TaskCustom::WaitUntilStopByAppQuit([this] { return !_dialog->IsOpened(); })) co_return;
    shop->Open();
}

// Does not check the balance; TradeTicket() does that first.
Task<> CasinoNotEnoughDialog::BuyTicket(int type) {
    const auto offer = Offer(type);
    if (!offer) co_return;
    const auto reply = co_await ShopController(Url::Main()).Buy(User::GenerateId(), offer->id);
    // The new balance is stored before the scene changes.
    User::SetAssetsData(reply->assets);
    SoundManager::PlaySe("get");
    SceneTransition::Change("CasinoSelect", SceneTransition::TransitionType::Normal);
    _dialog->Close();
}

Shared<ShopProductMpo> CasinoNotEnoughDialog::Offer(int type) const {
    return type == kByDiamonds ? _mpo->chips_products.Find(IsForDiamonds) : nullptr;
}

void CasinoNotEnoughDialog::ReopenIfAffordable(const Shared<ShopProductMpo>& offer) {
    if (CanAfford(offer)) Initialize(HomeHandoff::HomeData);
}

}  // namespace Brightmoor
