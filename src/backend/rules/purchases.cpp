// Purchases for real money. The only store is the stand-in, whose receipts nobody signs:
//
//     {"Store": "StandIn", "TransactionID": "...", "Payload": "<product id>"}
//
// A real store's receipts would be checked with that store, in CheckReceipt.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/rules/rules.h"

namespace Backend::Rules {
namespace {

using Kestrel::Purchase::Receipt::Consumable::IServerReceiptConsumable;

constexpr std::size_t kLongestReceipt = 4096;
constexpr std::size_t kLongestTransactionId = 128;

// Finds the product by its id and also insists that the type sent agrees with the listed one. The
// result refers to the economy's own record, so prices and volumes come from there and not from
// the form.
const ProductMpo& NamedProduct(const Economy& economy, const Form& form) {
    const std::string& id = form.Text("product_id");
    const auto product = economy.storeProducts.Find([&](const ProductMpo& each) { return each.product_id == id; });
    Require(product && form.Int("product_type") == product->product_type, "Unknown product");
    return *product;
}

IServerReceiptConsumable CheckReceipt(const ProductMpo& product, const Form& form) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. Such
    // a value contains no keys, nor does JSON that is not an object, so each field reads as
    // missing and the check below refuses the receipt.
    const auto json = nlohmann::json::parse(form.Text("receipt", kLongestReceipt), nullptr, false);
    const auto text = [&](const char* key) {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
    };
    IServerReceiptConsumable receipt;
    receipt.TransactionId = text("TransactionID");
    receipt.Payload = text("Payload");
    // The payload must name the product that the form asks for, so a receipt for one product does
    // not pay for another. The transaction id must be present because ApplyPurchase recognises a
    // repeated receipt by it.
    Require(text("Store") == "StandIn" && receipt.Payload == product.product_id && !receipt.TransactionId.empty() &&
                receipt.TransactionId.size() <= kLongestTransactionId,
            "The receipt is not valid");
    receipt.IsVerifyReceiptResult = true;
    return receipt;
}

// The money has been taken by now, so no limit of the day refuses it.
void GrantProduct(Turn& turn, const ProductMpo& product) {
    UserAssetsMpo& assets = turn.assets;
    switch (product.category) {
        case ProductCategory::Diamond:
            // Paid and free diamonds are booked separately: the paid part under its platform, the
            // free part as an ordinary prize.
            assets.AddPaidDiamond(Kestrel::Platform::Android, product.paid_volume);
            turn.Grant({ItemCategory::Diamond, 0, product.free_volume});
            break;
        case ProductCategory::Roulette:
            // Two counters with different lives: this one counts purchases, while the next holds
            // the spins still to be played, which PlayRoulette and SettleUnplayedSpins use up.
            ++assets.paid_roulette_buy;
            ++assets.paid_roulette_count;
            break;
        case ProductCategory::PiggyBank:
            // Even a bank that was reset while the player paid holds the least that is ever offered.
            turn.AddChips(std::max(assets.bank_volume, assets.bank_need));
            // Emptied only after its volume has been paid out above; the other way round the
            // player would get just the minimum.
            assets.bank_volume = 0;
            ++assets.bank_buy;
            break;
    }
}

ApplyProductStatusMpo Processed(Turn& turn, const ProductMpo& product, const IServerReceiptConsumable& receipt) {
    ApplyProductStatusMpo reply;
    reply.Set(product);
    reply.Set(receipt);
    reply.IsTester = turn.assets.debug;
    reply.IsProcessPurchaseResult = true;
    // Read after the grant, so the reply carries the new balance.
    reply.assets = turn.Assets();
    return reply;
}

}  // namespace

ProductsMpo GetProducts(World& world, const Form&) {
    return {world.economy.storeProducts};
}

// Checks the receipt without granting or recording anything, so asking repeatedly changes nothing.
PurchaseProductStatusMpo GetPurchaseStatus(World& world, const Form& form) {
    const ProductMpo& product = NamedProduct(world.economy, form);
    PurchaseProductStatusMpo reply;
    reply.Set(product);
    reply.Set(CheckReceipt(product, form));
    return reply;
}

// Can be repeated: when the same account sends a receipt again, for instance because the first
// reply got lost, it receives a successful reply but no second grant. A receipt recorded for
// another account is refused.
ApplyProductStatusMpo ApplyPurchase(Turn& turn, const Form& form) {
    const ProductMpo& product = NamedProduct(turn.economy, form);
    const IServerReceiptConsumable receipt = CheckReceipt(product, form);
    if (const std::optional<AccountId> purchaser = turn.database.FindPurchaser(receipt.TransactionId)) {
        Require(*purchaser == turn.account.id, "The receipt is somebody else's");
    } else {
        // This record is what FindPurchaser finds next time. Without it, each repeat of the
        // receipt would grant the product again.
        turn.database.AddPurchase(turn.account.id, receipt.TransactionId, product.product_id, turn.now);
        GrantProduct(turn, product);
    }
    return Processed(turn, product, receipt);
}

// Takes no receipt and records no purchase, so each call grants the product once more.
ApplyProductStatusMpo DebugApplyPurchase(Turn& turn, const Form& form) {
    turn.RequireDeveloper();
    const ProductMpo& product = NamedProduct(turn.economy, form);
    GrantProduct(turn, product);
    return Processed(turn, product, {});
}

PurchaseSubscriptionUserStatusesMpo GetSubscriptions(Turn&, const Form&) {
    // The game sells none.
    return {RecordList<PurchaseSubscriptionUserStatusMpo>::Empty()};
}

}  // namespace Backend::Rules
