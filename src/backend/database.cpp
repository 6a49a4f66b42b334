#include "backend/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "core/log.h"
#include "server/records/wire.h"

namespace Backend {
namespace {

constexpr int kSchemaVersion = 2;

// The tables of version 1; each later version is a step of its own, which a new file takes too.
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

// Version 2: presents leave the account's record, which no longer grows with them.
constexpr const char* kPresentsTable = R"(
    CREATE TABLE presents (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        id INTEGER NOT NULL,
        title TEXT NOT NULL,
        item TEXT NOT NULL,
        time INTEGER NOT NULL,
        PRIMARY KEY (account, id)) WITHOUT ROWID;
)";

// No request waits for more than this many others before its own is written.
constexpr int kLargestBatch = 64;
constexpr int kBusyTimeoutMilliseconds = 5000;

struct Blob {
    std::string bytes;
};

// SQLite gives its journal the permissions of the database file. True when the file is new.
bool CreatePrivately(const std::string& path) {
    const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0 && errno != EEXIST)
        throw std::runtime_error(std::string("it cannot be made: ") + std::strerror(errno));
    if (file < 0) return false;
    close(file);
    return true;
}

// SQLite takes an empty file for an empty database. One that this server did not just make is a mistake (a wrong
// path, a failed copy), and starting a new world in it would hide that.
void RequireContent(const std::string& path) {
    struct stat facts{};
    if (stat(path.c_str(), &facts) == 0 && facts.st_size == 0) {
        throw std::runtime_error("it is empty, so it is no database; remove it to start a new one");
    }
}

Blob StateOf(const Account& account) {
    MessagePack::Writer writer;
    writer.Write(account);
    return {std::move(writer.bytes)};
}

// SQLite's report of damage, which heads its lines with the name of the schema.
std::string OneLine(std::string report) {
    const std::string head = "*** in database main ***\n";
    if (report.starts_with(head)) report.erase(0, head.size());
    std::ranges::replace(report, '\n', ' ');
    return report;
}

struct StoredAccount {
    AccountId id = 0;
    std::string state;
};

std::int64_t ReadNumber(SQLite::Statement& row) {
    return row.getColumn(0).getInt64();
}

StoredAccount ReadStored(SQLite::Statement& row) {
    return {row.getColumn(0).getInt64(), row.getColumn(1).getString()};
}

Account Decode(const StoredAccount& stored) {
    Account account;
    MessagePack::Reader(stored.state).Read(account);
    account.id = stored.id;
    return account;
}

Account ReadAccount(SQLite::Statement& row) {
    return Decode(ReadStored(row));
}

// One damaged record must not stop everybody who meets it.
std::optional<Account> DecodeOrPassOver(const StoredAccount& stored) {
    try {
        return Decode(stored);
    } catch (const std::exception& failure) {
        Log::Error("Account {0} cannot be read, so it is passed over: {1}", stored.id, failure);
        return std::nullopt;
    }
}

Shared<PresentDataMpo> ReadPresent(SQLite::Statement& row) {
    PresentDataMpo present;
    present.id = row.getColumn(0).getInt();
    present.title = row.getColumn(1).getString();
    present.item_data = row.getColumn(2).getString();
    present.insert_datetime = DateTime::FromUnixSeconds(row.getColumn(3).getInt64());
    return Share(present);
}

}  // namespace

class Database::Connection {
public:
    Connection(const std::string& path, bool isNew)
        : database_(path, SQLite::OPEN_READWRITE, kBusyTimeoutMilliseconds) {
        if (!isNew) RequireContent(path);
        if (sqlite3_db_readonly(database_.getHandle(), "main") == 1) throw std::runtime_error("it cannot be written");
        const std::string check = database_.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") throw std::runtime_error("it is damaged: " + OneLine(check));
        database_.exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = "
            "ON");
        Transact([&] {
            const int version = database_.execAndGet("PRAGMA user_version").getInt();
            if (version > kSchemaVersion) throw std::runtime_error("a newer server wrote it");
            if (version < 1) database_.exec(kSchema);
            if (version < 2) MovePresentsOut();
            // Written at every start, so that a file which cannot take a write is found out now.
            database_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        });
        if (isNew) Log::Info("Made a new database, {0}", path);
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
                if (mustCheckpoint_) Checkpoint();
            }
        } catch (const SQLite::Exception&) {
            database_.tryExec("ROLLBACK");
            EndBatch(std::current_exception());
            mustCheckpoint_ = false;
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

    void AddPresent(AccountId id, const PresentDataMpo& present) {
        Run("INSERT INTO presents VALUES (?, ?, ?, ?, ?)", id, present.id, present.title, present.item_data,
            present.insert_datetime);
    }

    // Deleted rows are overwritten in the file (secure_delete), but the journal keeps their earlier pages until a
    // checkpoint, which the next commit brings about.
    void CheckpointAfterCommit() { mustCheckpoint_ = true; }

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

    // Rows of the accounts are read one at a time, since a whole table of large records may not fit in memory.
    void MovePresentsOut() {
        database_.exec(kPresentsTable);
        AccountId after = 0;
        while (const auto row =
                   First(ReadStored, "SELECT id, state FROM accounts WHERE id > ? ORDER BY id LIMIT 1", after)) {
            after = row->id;
            std::optional<Account> account = DecodeOrPassOver(*row);
            if (!account || account->formerPresents.empty()) continue;
            for (const Shared<PresentDataMpo>& present : account->formerPresents) AddPresent(row->id, *present);
            account->formerPresents.clear();
            Run("UPDATE accounts SET state = ? WHERE id = ?", StateOf(*account), row->id);
        }
    }

    // Copies the journal into the file and empties it. Every request that it holds is committed already, so a
    // failure only leaves the journal as long as it was.
    void Checkpoint() {
        mustCheckpoint_ = false;
        if (database_.tryExec("PRAGMA wal_checkpoint(TRUNCATE)") != SQLITE_OK) {
            Log::Warning("The journal could not be emptied: {0}", database_.getErrorMsg());
        }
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
    bool mustCheckpoint_ = false;
    std::unordered_map<const char*, SQLite::Statement> statements_;
    std::atomic<int> queued_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::shared_ptr<Batch> batch_ = std::make_shared<Batch>();
};

namespace {

// Two servers on one file would each count every limit by address apart, so the second is refused. The hold is on a
// file of its own, since SQLite's locks, and any on the database itself, would be let go when the process opens and
// closes the database. It is never removed: a new file in its place would let a second server in beside the first,
// which still holds the old one.
FileHold HoldBeside(const std::string& databasePath) {
    // Beside the file that a link names, as SQLite puts its journal.
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(databasePath, error);
    std::optional<FileHold> held =
        FileHold::Take((error ? std::filesystem::path(databasePath) : real).string() + "-lock");
    if (!held) throw std::runtime_error("another server has it open");
    return std::move(*held);
}

}  // namespace

Database::Database(const std::string& path) {
    bool isNew = false;
    try {
        lock_.emplace(HoldBeside(path));
        isNew = CreatePrivately(path);
        connection_ = std::make_unique<Connection>(path, isNew);
    } catch (const std::exception& failure) {
        // Else the next start would find it empty, and give that as the reason.
        if (isNew) unlink(path.c_str());
        throw std::runtime_error(Format("The database {0} cannot be used: {1}", path, failure));
    }
}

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

std::optional<Account> Database::FindOther(AccountId id) {
    const auto found = connection_->First(ReadStored, "SELECT id, state FROM accounts WHERE id = ?", id);
    return found ? DecodeOrPassOver(*found) : std::nullopt;
}

std::optional<Account> Database::FindCasino(Interval levels, int startLevel, float startFraction, AccountId notThis,
                                            AccountId norThis) {
    const AccountId last = *connection_->First(ReadNumber, "SELECT ifnull(max(id), 0) FROM accounts");
    const int count = levels.max - levels.min + 1;
    for (int i = 0; i < count; ++i) {
        const int level = levels.min + (startLevel - levels.min + i) % count;
        for (const double fraction : {startFraction, 0.0F}) {
            auto from = static_cast<AccountId>(fraction * static_cast<double>(last));
            while (const auto found = connection_->First(ReadStored,
                                                         "SELECT id, state FROM accounts WHERE casino_level = ? AND "
                                                         "id >= ? AND id NOT IN (?, ?) ORDER BY id LIMIT 1",
                                                         level, from, notThis, norThis)) {
                if (auto account = DecodeOrPassOver(*found)) return account;
                from = found->id + 1;
            }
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
    connection_->CheckpointAfterCommit();
}

void Database::AddCredential(AccountId id, const std::string& hash) {
    connection_->Run("INSERT INTO credentials VALUES (?, ?)", hash, id);
}

std::optional<AccountId> Database::FindPurchaser(const std::string& transactionId) {
    return connection_->First(ReadNumber, "SELECT ifnull(account, 0) FROM purchases WHERE transaction_id = ?",
                              transactionId);
}

void Database::AddPurchase(AccountId id, const std::string& transactionId, const std::string& productId,
                           DateTime time) {
    connection_->Run("INSERT INTO purchases VALUES (?, ?, ?, ?)", transactionId, id, productId, time);
}

RecordList<PresentDataMpo> Database::Presents(AccountId id, int most) {
    return connection_->All(
        ReadPresent, "SELECT id, title, item, time FROM presents WHERE account = ? ORDER BY id DESC LIMIT ?", id, most);
}

int Database::CountPresents(AccountId id) {
    return static_cast<int>(*connection_->First(ReadNumber, "SELECT count(*) FROM presents WHERE account = ?", id));
}

void Database::AddPresent(AccountId id, const PresentDataMpo& present) {
    connection_->AddPresent(id, present);
}

Shared<PresentDataMpo> Database::TakePresent(AccountId id, int presentId) {
    return connection_
        ->First(ReadPresent, "DELETE FROM presents WHERE account = ? AND id = ? RETURNING id, title, item, time", id,
                presentId)
        .value_or(nullptr);
}

void Database::AddFeedback(AccountId id, const Feedback& feedback, DateTime time) {
    connection_->Run("INSERT INTO feedback VALUES (?, ?, ?, ?, ?)", id, feedback.type, feedback.comment,
                     feedback.appVersion, time);
}

int Database::CountFeedbackSince(AccountId id, DateTime time) {
    return static_cast<int>(
        *connection_->First(ReadNumber, "SELECT count(*) FROM feedback WHERE account = ? AND time >= ?", id, time));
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
