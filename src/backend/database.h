// The server's one SQLite file. Everything but Transact may be called only from inside Transact.
//
// An account is one record, small and bounded; what grows with play (presents, feedback, purchases) has tables of its
// own, so that a request reads and writes only the rows that it changes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/account.h"
#include "core/files.h"

namespace Backend {

struct Feedback {
    int type = 0;
    std::string comment, appVersion;
};

struct Referrer {
    std::string referrer;
    DateTime clicked, installBegan;
};

class Database {
public:
    // Creates the file, for its owner only, and logs that it did. Throws, saying why in words, when it cannot; when
    // the file is no database, is damaged or cannot be written; when a newer server wrote it; or when another
    // Database, in this process or another, has it open. That is held by a lock on a file beside it (its name and
    // "-lock"), which the system lets go when this is destroyed or the process ends however it ends.
    explicit Database(const std::string& path);
    ~Database();

    // Runs `work` alone and atomically, and returns once its changes are on disk. If it throws, nothing has
    // changed and the exception is passed on. Any thread may call it.
    void Transact(const std::function<void()>& work);

    // An account that a request names. One that cannot be read throws.
    std::optional<Account> Find(AccountId id);
    std::optional<Account> FindByCredential(const std::string& hash);
    std::optional<Account> FindByPublicId(const std::string& publicId);
    std::optional<Account> FindByTakeoverId(const std::string& takeoverId);
    // Another player's account, for a visitor: nothing when it is gone, or cannot be read (which is logged), so
    // that only its owner's own requests fail.
    std::optional<Account> FindOther(AccountId id);
    // A casino that is open to visitors, with a level in the interval and neither of two owners. The search starts
    // at a level and at a fraction of the way through the accounts, and wraps round. It passes over, and logs, an
    // account that cannot be read.
    std::optional<Account> FindCasino(Interval levels, int startLevel, float startFraction, AccountId notThis,
                                      AccountId norThis);

    // Gives the account its id.
    void Insert(Account& account);
    void Save(const Account& account);
    // With everything that belongs to it, also from the journal once the transaction is committed. Its transaction
    // ids stay spent.
    void Delete(AccountId id);
    void AddCredential(AccountId id, const std::string& hash);

    // Who was granted a store transaction: nothing when nobody was, 0 when that account is gone.
    std::optional<AccountId> FindPurchaser(const std::string& transactionId);
    void AddPurchase(AccountId id, const std::string& transactionId, const std::string& productId, DateTime time);

    // Newest first, at most `most`.
    RecordList<PresentDataMpo> Presents(AccountId id, int most);
    int CountPresents(AccountId id);
    void AddPresent(AccountId id, const PresentDataMpo& present);
    // Nothing when the account has no present of that id.
    Shared<PresentDataMpo> TakePresent(AccountId id, int presentId);

    void AddFeedback(AccountId id, const Feedback& feedback, DateTime time);
    int CountFeedbackSince(AccountId id, DateTime time);
    std::vector<Feedback> FeedbackOf(AccountId id);
    void SetReferrer(AccountId id, const Referrer& referrer);
    std::optional<Referrer> ReferrerOf(AccountId id);

private:
    class Connection;
    // Let go only once the connection has closed.
    std::optional<FileHold> lock_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace Backend
