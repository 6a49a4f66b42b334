// Moving an account to another device. Hashing a password is slow, so it happens between transactions, and only in a
// place taken before anything is counted (a request turned away as busy has changed nothing). A try is counted before
// its password is looked at: guesses sent side by side get no more tries than guesses sent in turn. Tries are counted
// for the takeover id and for the caller. A caller who has used up its tries for the day is answered as locked without
// touching any id. An id that is locked is answered as locked, charging the caller nothing: else a stranger who keeps
// it locked would use up the tries of the owner's own address too. So however many addresses guess, an id has its
// password checked five times a lock; a stranger who knows the id can keep it locked by guessing, since no server can
// tell the owner's new address from an attacker's, but the owner gets in from its own as soon as the guessing stops.
#include "backend/rules/rules.h"
#include "backend/secrets.h"
#include "core/strings.h"

namespace Backend::Rules {
namespace {

// The game counts UTF-16 units, of which a text never has more than it has bytes.
constexpr std::size_t kShortestPassword = 8;
// Two locks' worth.
constexpr int kTriesPerCaller = 10;
const TimeSpan kCallerWindow = TimeSpan::FromDays(1);

// These are the player's own mistakes, which the game explains in a window of its own; they are no error header.
enum class Status { Done, WrongPassword, Locked, WeakPassword, AlreadyRegistered };

TakeoverMpo Answer(Status status) {
    TakeoverMpo reply;
    reply.status = static_cast<int>(status);
    return reply;
}

TakeoverMpo Done(const Takeover& takeover, const std::string& password) {
    TakeoverMpo reply;
    reply.takeover_id = takeover.id;
    reply.password = password;
    return reply;
}

struct Try {
    AccountId account = 0;
    std::string hash;
    bool isLocked = false;
};

bool IsLocked(const Turn& turn, const Account& account) {
    return turn.now < account.takeover.lockedUntil;
}

Try CountTry(Turn& turn, Account& account) {
    Takeover& takeover = account.takeover;
    if (++takeover.failures >= turn.economy.takeover.attempts) {
        takeover.failures = 0;
        takeover.lockedUntil = turn.now.AddMinutes(turn.economy.takeover.lockMinutes);
    }
    return {account.id, takeover.passwordHash};
}

bool IsCallerLocked(World& world, const Turn& turn, const Form& form) {
    return !world.takeoverTries.Take(form.Caller(), turn.now, kTriesPerCaller, kCallerWindow);
}

// A caller who has used up its tries is answered before it can cost a hash or a transaction.
bool HasCallerNoTriesLeft(World& world, const Form& form) {
    return world.takeoverTries.IsSpent(form.Caller(), world.clock.UtcNow(), kTriesPerCaller);
}

Status Check(const Secrets::HashingPlace& place, const Try& attempt, const std::string& password) {
    if (attempt.isLocked) return Status::Locked;
    return Secrets::VerifyPassword(place, attempt.hash, password) ? Status::Done : Status::WrongPassword;
}

// Carries out a try whose password was right, unless the password has been changed meanwhile.
TakeoverMpo Succeed(World& world, const Try& attempt, const std::function<TakeoverMpo(Turn&)>& rule) {
    TakeoverMpo reply = Answer(Status::WrongPassword);
    world.As([&](Database& database) { return database.Find(attempt.account); },
             [&](Turn& turn) {
                 Takeover& takeover = turn.account.takeover;
                 if (takeover.passwordHash != attempt.hash) return;
                 takeover.failures = 0;
                 takeover.lockedUntil = {};
                 reply = rule(turn);
             });
    return reply;
}

std::string AsIssued(std::string_view typedId) {
    std::string id(Trim(typedId));
    for (char& letter : id) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return id;
}

}  // namespace

TakeoverMpo RegisterTakeover(World& world, const Form& form) {
    const std::string& password = form.Text("password");
    // Strangers, and players who have an id already, are answered before they can cost a hash.
    bool isRegistered = false;
    world.AsPlayer(form, [&](Turn& turn) { isRegistered = !turn.account.takeover.id.empty(); });
    if (password.size() < kShortestPassword) return Answer(Status::WeakPassword);
    if (isRegistered) return Answer(Status::AlreadyRegistered);

    const Secrets::HashingPlace place;
    const std::string hash = Secrets::HashPassword(place, password);
    TakeoverMpo reply = Answer(Status::AlreadyRegistered);
    world.AsPlayer(form, [&](Turn& turn) {
        Takeover& takeover = turn.account.takeover;
        if (!takeover.id.empty()) return;
        do {
            takeover.id = Secrets::NewTakeoverId();
        } while (turn.database.FindByTakeoverId(takeover.id));
        takeover.passwordHash = hash;
        reply = Done(takeover, password);
    });
    return reply;
}

TakeoverMpo ChangePassword(World& world, const Form& form) {
    const std::string& oldPassword = form.Text("old_password");
    const std::string& newPassword = form.Text("new_password");
    if (newPassword.size() < kShortestPassword) {
        world.AsPlayer(form, [](Turn&) {});
        return Answer(Status::WeakPassword);
    }
    if (HasCallerNoTriesLeft(world, form)) return Answer(Status::Locked);
    const Secrets::HashingPlace place;
    // Without an id there is no password, and nothing to hide about it.
    Try attempt;
    bool hasId = false;
    world.AsPlayer(form, [&](Turn& turn) {
        hasId = !turn.account.takeover.id.empty();
        if (!hasId) return;
        const bool isLocked = IsLocked(turn, turn.account) || IsCallerLocked(world, turn, form);
        attempt = isLocked ? Try{.isLocked = true} : CountTry(turn, turn.account);
    });
    const Status status = hasId ? Check(place, attempt, oldPassword) : Status::WrongPassword;
    if (status != Status::Done) return Answer(status);

    const std::string hash = Secrets::HashPassword(place, newPassword);
    return Succeed(world, attempt, [&](Turn& turn) {
        turn.account.takeover.passwordHash = hash;
        return Done(turn.account.takeover, newPassword);
    });
}

TakeoverMpo LoadTakeover(World& world, const Form& form) {
    const std::string& password = form.Text("password");
    const std::string id = AsIssued(form.Text("takeover_id"));
    if (HasCallerNoTriesLeft(world, form)) return Answer(Status::Locked);
    const Secrets::HashingPlace place;
    Try attempt;
    world.AsPlayer(form, [&](Turn& turn) {
        std::optional<Account> wanted = turn.database.FindByTakeoverId(id);
        Account* account = !wanted ? nullptr : wanted->id == turn.account.id ? &turn.account : &*wanted;
        // Whether or not the id exists, a try that is looked at costs the caller one and a hash.
        attempt.isLocked = (account && IsLocked(turn, *account)) || IsCallerLocked(world, turn, form);
        if (attempt.isLocked || !account) return;
        attempt = CountTry(turn, *account);
        turn.database.Save(*account);
    });
    const Status status = Check(place, attempt, password);
    if (status != Status::Done) return Answer(status);

    return Succeed(world, attempt, [&](Turn& turn) {
        TakeoverMpo reply = Done(turn.account.takeover, password);
        reply.user = NewIdentity(turn);
        return reply;
    });
}

}  // namespace Backend::Rules
