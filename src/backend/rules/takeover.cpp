// Moving an account to another device. Hashing a password is slow, so it happens between transactions. A try is
// counted before its password is looked at: guesses sent side by side get no more tries than guesses sent in turn.
#include "backend/rules/rules.h"
#include "backend/secrets.h"
#include "core/strings.h"

namespace Backend::Rules {
namespace {

// The game counts UTF-16 units, of which a text never has more than it has bytes.
constexpr std::size_t kShortestPassword = 8;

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

Try CountTry(Turn& turn, Account& account) {
    Takeover& takeover = account.takeover;
    if (turn.now < takeover.lockedUntil) return {.isLocked = true};
    if (++takeover.failures >= turn.economy.takeover.attempts) {
        takeover.failures = 0;
        takeover.lockedUntil = turn.now.AddMinutes(turn.economy.takeover.lockMinutes);
    }
    return {account.id, takeover.passwordHash};
}

Status Check(const Try& attempt, const std::string& password) {
    if (attempt.isLocked) return Status::Locked;
    return Secrets::VerifyPassword(attempt.hash, password) ? Status::Done : Status::WrongPassword;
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
    // Strangers are turned away before they can cost a hash.
    world.AsPlayer(form, [](Turn&) {});
    if (password.size() < kShortestPassword) return Answer(Status::WeakPassword);

    const std::string hash = Secrets::HashPassword(password);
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
    const bool isWeak = newPassword.size() < kShortestPassword;
    Try attempt;
    world.AsPlayer(form, [&](Turn& turn) {
        if (!isWeak && !turn.account.takeover.id.empty()) attempt = CountTry(turn, turn.account);
    });
    const Status status = isWeak ? Status::WeakPassword : Check(attempt, oldPassword);
    if (status != Status::Done) return Answer(status);

    const std::string hash = Secrets::HashPassword(newPassword);
    return Succeed(world, attempt, [&](Turn& turn) {
        turn.account.takeover.passwordHash = hash;
        return Done(turn.account.takeover, newPassword);
    });
}

TakeoverMpo LoadTakeover(World& world, const Form& form) {
    const std::string& password = form.Text("password");
    const std::string id = AsIssued(form.Text("takeover_id"));
    Try attempt;
    world.AsPlayer(form, [&](Turn& turn) {
        std::optional<Account> wanted = turn.database.FindByTakeoverId(id);
        if (!wanted) return;
        Account& account = wanted->id == turn.account.id ? turn.account : *wanted;
        attempt = CountTry(turn, account);
        turn.database.Save(account);
    });
    const Status status = Check(attempt, password);
    if (status != Status::Done) return Answer(status);

    return Succeed(world, attempt, [&](Turn& turn) {
        TakeoverMpo reply = Done(turn.account.takeover, password);
        reply.user = NewIdentity(turn);
        return reply;
    });
}

}  // namespace Backend::Rules
