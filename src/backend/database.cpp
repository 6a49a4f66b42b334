#include "backend/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

#include "server/records/wire.h"

namespace Backend {
namespace {

constexpr int kSchemaVersion = 1;

// AUTOINCREMENT, because open visits remember their owner's id: it must never come to mean somebody else.
constexpr const char* kSchema = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        public_id TEXT NOT NULL UNIQUE,
        takeover_id TEXT UNIQUE,
        casino_level INTEGER,  -- null while the casino takes no visitors
        state BLOB NOT NULL);
    CREATE INDEX casinos ON accounts (casino_level);
    CREATE TABLE credentials (
        hash TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE) WITHOUT ROWID;
    CREATE INDEX credentials_by_account ON credentials (account);
    CREATE TABLE purchases (
        transaction_id TEXT PRIMARY KEY,
        account INTEGER REFERENCES accounts ON DELETE SET NULL,
        product_id TEXT NOT NULL,
        time INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX purchases_by_account ON purchases (account);
    CREATE TABLE feedback (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        type INTEGER NOT NULL,
        comment TEXT NOT NULL,
        app_version TEXT NOT NULL,
        time INTEGER NOT NULL);
    CREATE INDEX feedback_by_account ON feedback (account);
    CREATE TABLE referrers (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        referrer TEXT NOT NULL,
        clicked INTEGER NOT NULL,
        install_began INTEGER NOT NULL);
)";

// No request waits for more than this many others before its own is written.
constexpr int kLargestBatch = 64;
constexpr int kBusyTimeoutMilliseconds = 5000;

struct Blob {
    std::string bytes;
};

// SQLite gives its journal the permissions of the database file.
const std::string& CreatePrivately(const std::string& path) {
    const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) close(file);
    return path;
}

Blob StateOf(const Account& account) {
    MessagePack::Writer writer;
    writer.Write(account);
    return {std::move(writer.bytes)};
}

Account ReadAccount(SQLite::Statement& row) {
    const std::string state = row.getColumn(1).getString();
    Account account;
    MessagePack::Reader(state).Read(account);
    account.id = row.getColumn(0).getInt64();
    return account;
}

}  // namespace

class Database::Connection {
public:
    explicit Connection(const std::string& path)
        : database_(CreatePrivately(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMilliseconds) {
        database_.exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = "
            "ON");
        Transact([&] {
            const int version = database_.execAndGet("PRAGMA user_version").getInt();
            if (version > kSchemaVersion) throw std::runtime_error(path + " was written by a newer server");
            if (version != 0) return;
            database_.exec(kSchema);
            database_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        });
    }

    // Waiting for the disk takes far longer than a request's own work. So requests that queue up meanwhile share
    // the next commit, each within a savepoint of its own, and whoever finds the queue empty commits for all.
    void Transact(const std::function<void()>& work) {
        ++queued_;
        std::unique_lock lock(mutex_);
        --queued_;
        const std::shared_ptr<Batch> batch = batch_;
        std::exception_ptr failure;
        try {
            if (batch->size++ == 0) Run("BEGIN IMMEDIATE");
            failure = Attempt(work);
            if (queued_ == 0 || batch->size == kLargestBatch) {
                Run("COMMIT");
                EndBatch(nullptr);
            }
        } catch (const SQLite::Exception&) {
            database_.tryExec("ROLLBACK");
            EndBatch(std::current_exception());
        }
        ended_.wait(lock, [&] { return batch != batch_; });
        if (batch->failure) std::rethrow_exception(batch->failure);
        if (failure) std::rethrow_exception(failure);
    }

    void Run(const char* sql, const auto&... parameters) { Prepare(sql, parameters...).exec(); }

    template <class Read>
    auto All(Read read, const char* sql, const auto&... parameters) {
        SQLite::Statement& statement = Prepare(sql, parameters...);
        std::vector<decltype(read(statement))> rows;
        while (statement.executeStep()) rows.push_back(read(statement));
        return rows;
    }

    auto First(auto read, const char* sql, const auto&... parameters) {
        auto rows = All(read, sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    AccountId LastInsertedId() const { return database_.getLastInsertRowid(); }

private:
    struct Batch {
        int size = 0;
        std::exception_ptr failure;
    };

    std::exception_ptr Attempt(const std::function<void()>& work) {
        std::exception_ptr failure;
        Run("SAVEPOINT request");
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
            Run("ROLLBACK TO request");
        }
        Run("RELEASE request");
        return failure;
    }

    void EndBatch(std::exception_ptr failure) {
        batch_->failure = std::move(failure);
        batch_ = std::make_shared<Batch>();
        ended_.notify_all();
    }

    // `sql` is a literal: its address names the statement.
    SQLite::Statement& Prepare(const char* sql, const auto&... parameters) {
        SQLite::Statement& statement = statements_.try_emplace(sql, database_, sql).first->second;
        statement.tryReset();
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, parameters), ...);
        return statement;
    }

    static void Bind(SQLite::Statement& statement, int index, const auto& value) { statement.bind(index, value); }
    static void Bind(SQLite::Statement& statement, int index, DateTime time) {
        statement.bind(index, time.UnixSeconds());
    }
    static void Bind(SQLite::Statement& statement, int index, const Blob& blob) {
        statement.bind(index, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
    }

    SQLite::Database database_;
    std::unordered_map<const char*, SQLite::Statement> statements_;
    std::atomic<int> queued_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::shared_ptr<Batch> batch_ = std::make_shared<Batch>();
};

Database::Database(const std::string& path) : connection_(std::make_unique<Connection>(path)) {}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    connection_->Transact(work);
}

std::optional<Account> Database::Find(AccountId id) {
    return connection_->First(ReadAccount, "SELECT id, state FROM accounts WHERE id = ?", id);
}

std::optional<Account> Database::FindByCredential(const std::string& hash) {
    return connection_->First(ReadAccount,
                              "SELECT id, state FROM credentials JOIN accounts ON id = account WHERE hash = ?", hash);
}

std::optional<Account> Database::FindByPublicId(const std::string& publicId) {
    return connection_->First(ReadAccount, "SELECT id, state FROM accounts WHERE public_id = ?", publicId);
}

std::optional<Account> Database::FindByTakeoverId(const std::string& takeoverId) {
    return connection_->First(ReadAccount, "SELECT id, state FROM accounts WHERE takeover_id = ?", takeoverId);
}

std::optional<Account> Database::FindCasino(Interval levels, int startLevel, float startFraction, AccountId notThis,
                                            AccountId norThis) {
    const int count = levels.max - levels.min + 1;
    for (int i = 0; i < count; ++i) {
        const int level = levels.min + (startLevel - levels.min + i) % count;
        for (const double fraction : {startFraction, 0.0F}) {
            auto found = connection_->First(ReadAccount,
                                            "SELECT id, state FROM accounts WHERE casino_level = ? AND "
                                            "id >= CAST(? * (SELECT max(id) FROM accounts) AS INTEGER) AND "
                                            "id NOT IN (?, ?) ORDER BY id LIMIT 1",
                                            level, fraction, notThis, norThis);
            if (found) return found;
        }
    }
    return std::nullopt;
}

void Database::Insert(Account& account) {
    connection_->Run("INSERT INTO accounts (public_id, state) VALUES (?, ?)", account.publicId, StateOf(account));
    account.id = connection_->LastInsertedId();
}

void Database::Save(const Account& account) {
    connection_->Run("UPDATE accounts SET state = ? WHERE id = ?", StateOf(account), account.id);
    // Apart, because setting an indexed column rewrites the index even when the value is the same.
    connection_->Run(
        "UPDATE accounts SET takeover_id = nullif(?1, ''), casino_level = nullif(?2, 0) "
        "WHERE id = ?3 AND (takeover_id IS NOT nullif(?1, '') OR casino_level IS NOT nullif(?2, 0))",
        account.takeover.id, account.tutorial.IsNormalOver() ? account.Level() : 0, account.id);
}

void Database::Delete(AccountId id) {
    connection_->Run("DELETE FROM accounts WHERE id = ?", id);
}

void Database::AddCredential(AccountId id, const std::string& hash) {
    connection_->Run("INSERT INTO credentials VALUES (?, ?)", hash, id);
}

std::optional<AccountId> Database::FindPurchaser(const std::string& transactionId) {
    return connection_->First([](SQLite::Statement& row) -> AccountId { return row.getColumn(0).getInt64(); },
                              "SELECT ifnull(account, 0) FROM purchases WHERE transaction_id = ?", transactionId);
}

void Database::AddPurchase(AccountId id, const std::string& transactionId, const std::string& productId,
                           DateTime time) {
    connection_->Run("INSERT INTO purchases VALUES (?, ?, ?, ?)", transactionId, id, productId, time);
}

void Database::AddFeedback(AccountId id, const Feedback& feedback, DateTime time) {
    connection_->Run("INSERT INTO feedback VALUES (?, ?, ?, ?, ?)", id, feedback.type, feedback.comment,
                     feedback.appVersion, time);
}

std::vector<Feedback> Database::FeedbackOf(AccountId id) {
    const auto read = [](SQLite::Statement& row) {
        return Feedback{row.getColumn(0).getInt(), row.getColumn(1).getString(), row.getColumn(2).getString()};
    };
    return connection_->All(read, "SELECT type, comment, app_version FROM feedback WHERE account = ? ORDER BY rowid",
                            id);
}

void Database::SetReferrer(AccountId id, const Referrer& referrer) {
    connection_->Run("INSERT OR REPLACE INTO referrers VALUES (?, ?, ?, ?)", id, referrer.referrer, referrer.clicked,
                     referrer.installBegan);
}

std::optional<Referrer> Database::ReferrerOf(AccountId id) {
    const auto read = [](SQLite::Statement& row) {
        return Referrer{row.getColumn(0).getString(), DateTime::FromUnixSeconds(row.getColumn(1).getInt64()),
                        DateTime::FromUnixSeconds(row.getColumn(2).getInt64())};
    };
    return connection_->First(read, "SELECT referrer, clicked, install_began FROM referrers WHERE account = ?", id);
}

}  // namespace Backend
