/*
 * Plays a store whose purchases stay pending until the game confirms them. Pay writes a
 * transaction to the pending file and puts a receipt on the product, Deliver hands the product to
 * the listener, and ConfirmPendingPurchase removes both again. A purchase that was never confirmed
 * is delivered again by a later Initialize. Initialize has to run before a purchase, as it sets
 * the listener and fills the product list.
 */
#include "platform/stand_ins/stand_in_store.h"

#include <utility>

#include "core/files.h"
#include "core/format.h"
#include "core/random.h"
#include "core/strings.h"
#include "engine/flow/threads.h"
#include "platform/desktop/machine.h"
#include "platform/stand_ins/stand_in_views.h"

namespace {

void Describe(StoreProduct& product, const std::string& catalogue) {
    enum Column { kId, kDollars, kYen, kEnglish, kJapanese, kCount };
    for (const std::string& line : Split(catalogue, "\n")) {
        std::vector<std::string> columns = Split(line, "|");
        for (std::string& column : columns) column = std::string(Trim(column));
        // A line counts only when it has exactly five columns, so blank lines are passed over.
        // When an id is listed twice the later line wins, and a product that is not listed is left
        // as it came.
        if (columns.size() != kCount || columns[kId] != product.id) continue;

        const bool isJapan = StandInViews::IsJapanese();
        product.isAvailable = true;
        product.title = product.description = columns[isJapan ? kJapanese : kEnglish];
        product.price = columns[isJapan ? kYen : kDollars];
        product.priceText = isJapan ? "¥" + GroupDigits(product.price) : "$" + product.price;
        product.currencyCode = isJapan ? "JPY" : "USD";
    }
}

// A receipt that is not empty is what marks a product as paid and unconfirmed: Initialize delivers
// such products, and InitiatePurchase refuses to sell them again.
void SetTransaction(StoreProduct& product, const std::string& transactionId) {
    product.transactionId = transactionId;
    product.receipt =
        Format(R"({{"Store":"StandIn","TransactionID":"{0}","Payload":"{1}"}})", transactionId, product.id);
}

}  // namespace

StandInStore::StandInStore(const std::string& dataFolder) : folder_(dataFolder + "/store"), pending_(folder_) {}

void StandInStore::Initialize(const Configuration& configuration, std::shared_ptr<StoreListener> listener) {
    listener_ = std::move(listener);
    isSimulated = configuration.simulated;
    if (neverStarts) return;
    if (failsToStart) return MainThread().Post([this] { listener_->OnInitializeFailed("PurchasingUnavailable"); });

    CreateDataFolder(folder_);
    const std::string catalogue = ReadFile(AssetFolder() + "/stand_ins/catalogue.txt").value_or("");
    const PreferencesStorage::Entries pending = pending_.Load();
    products_.clear();
    for (const auto& [id, type] : configuration.products) {
        // When the configuration names an id twice, the first entry and its type stay.
        if (Find(id)) continue;
        StoreProduct& product = *products_.emplace_back(std::make_shared<StoreProduct>(StoreProduct{id, type}));
        Describe(product, catalogue);
        if (pending.contains(id)) SetTransaction(product, pending.at(id));
    }
    // The listener hears that the store is ready before it is handed the purchases left over from
    // an earlier run.
    MainThread().Post([this] {
        listener_->OnInitialized();
        for (const auto& product : products_) {
            if (!product->receipt.empty()) Deliver(product);
        }
    });
}

std::vector<std::shared_ptr<const StoreProduct>> StandInStore::Products() const {
    return {products_.begin(), products_.end()};
}

std::shared_ptr<StoreProduct> StandInStore::Find(const std::string& id) const {
    const auto found = std::ranges::find(products_, id, &StoreProduct::id);
    return found == products_.end() ? nullptr : *found;
}

void StandInStore::InitiatePurchase(const StoreProduct& product) {
    // The id is copied because the sheet is answered later, when the caller's product may no
    // longer be there.
    const std::string id = product.id;
    // The planned failure is cleared as it is used, so the purchase after it runs normally.
    if (nextFailure) return Fail(id, *std::exchange(nextFailure, std::nullopt));
    if (!product.isAvailable) return Fail(id, PurchaseFailureReason::ProductUnavailable);
    if (!product.receipt.empty()) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
    StandInViews::ShowPurchaseSheet(
        product, [this, id] { Pay(id); }, [this, id] { Fail(id, PurchaseFailureReason::UserCancelled); });
}

void StandInStore::Pay(const std::string& id) {
    if (!deliversWithoutReceipt) {
        // Not the game's own chance: that repeats under a seed, and the server grants each id only once.
        const std::string transactionId = Format("SI.{0}", SeededRandom::FreshSeed());
        PreferencesStorage::Entries pending = pending_.Load();
        pending[id] = transactionId;
        // The transaction is saved before the product is delivered, so a game that quits in
        // between still finds the purchase at its next start. When saving fails, nothing is
        // delivered.
        if (!pending_.Save(pending)) return Fail(id, PurchaseFailureReason::PaymentDeclined);
        SetTransaction(*Find(id), transactionId);
    }
    Deliver(Find(id));
}

void StandInStore::Deliver(const std::shared_ptr<StoreProduct>& product) {
    // For any answer other than Complete the purchase stays pending, until the game calls
    // ConfirmPendingPurchase itself.
    if (listener_->ProcessPurchase(product) == StoreListener::Answer::Complete) ConfirmPendingPurchase(*product);
}

void StandInStore::Fail(const std::string& id, PurchaseFailureReason reason) {
    MainThread().Post([this, id, reason] { listener_->OnPurchaseFailed(Find(id), reason); });
}

void StandInStore::ConfirmPendingPurchase(const StoreProduct& product) {
    PreferencesStorage::Entries pending = pending_.Load();
    // If the file cannot be saved the receipt stays too, so memory and file agree that the
    // purchase is pending. A delivery without a receipt has no entry here and ends at this line.
    if (pending.erase(product.id) == 0 || !pending_.Save(pending)) return;
    const std::shared_ptr<StoreProduct> own = Find(product.id);
    // With its receipt gone the product can be bought again.
    own->transactionId = own->receipt = "";
}
