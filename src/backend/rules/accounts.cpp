/*
 * Makes accounts, and keeps what players and their devices report about themselves. A name, an
 * icon and the device details are parsed into small values first and written to the account in one
 * go. Register and Login answer with the same Welcome reply, but the first makes a new credential
 * and the second returns the one it was sent.
 */
#include <algorithm>

#include "backend/rules/rules.h"
#include "backend/secrets.h"
#include "core/strings.h"

namespace Backend::Rules {
namespace {

constexpr std::size_t kLongestName = 20;
constexpr std::size_t kLongestComment = 4000;
constexpr int kFeedbackPerDay = 10;
constexpr int kIconCount = 5;
// From one address. A household or a school shares one, and each of its devices registers once.
constexpr int kRegistrationsPerAddress = 30;
const TimeSpan kRegistrationWindow = TimeSpan::FromHours(1);

struct Profile {
    std::string name;
    int icon;

    explicit Profile(const Form& form) : name(form.Text("name", kLongestName)), icon(form.Int("icon", 1, kIconCount)) {
        // Bytes are compared unsigned, so those of a UTF-8 letter outside ASCII, 128 and up, pass,
        // while a tab or a line break, below 32, is refused.
        const bool hasControls = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
        Require(!Trim(name).empty() && !hasControls, "name is missing or invalid");
    }

    void SetTo(UserAssetsMpo& assets) const {
        assets.name = name;
        assets.icon = icon;
    }
};

struct Device {
    std::string model, language, appVersion;

    explicit Device(const Form& form)
        : model(form.TextOrEmpty("model")),
          language(form.TextOrEmpty("language")),
          appVersion(form.TextOrEmpty("app_ver")) {}

    void SetTo(Account& account) const {
        account.model = model;
        account.language = language;
        account.appVersion = appVersion;
    }
};

Shared<UserMpo> IdentityOf(const Account& account, const std::string& credential) {
    UserMpo user;
    user.generate_id = credential;
    user.public_id = account.publicId;
    user.play_time = account.playTime;
    user.firebase_data = account.analytics;
    user.boot_count = account.bootCount;
    return Share(user);
}

InitializeMpo Welcome(Turn& turn, const Shared<UserMpo>& user) {
    InitializeMpo reply;
    reply.user = user;
    reply.ad = turn.economy.ads;
    reply.generals = turn.economy.generals;
    reply.assets = turn.Assets();
    reply.takeover_id = std::string(turn.account.takeover.id);
    return reply;
}

}  // namespace

// The reply is the one place that carries the plain credential: the database is given its hash, so
// the credential cannot be looked up there later.
Shared<UserMpo> NewIdentity(Turn& turn) {
    const std::string credential = Secrets::NewCredential();
    turn.database.AddCredential(turn.account.id, Secrets::HashCredential(credential));
    return IdentityOf(turn.account, credential);
}

InitializeMpo Register(World& world, const Form& form) {
    // Checked before the account is made.
    const Profile profile(form);
    const Device device(form);
    // An address that has made its share is refused without taking one of the server's, and a registration that
    // finds the server's all taken is answered as busy without taking one of the address's. Tools, which come from no
    // address, are not counted.
    const DateTime now = world.clock.UtcNow();
    bool isAddressSpent = false;
    const bool isCounted = form.Caller().empty() || world.newAccounts.Take(now, [&] {
        isAddressSpent = !world.registrations.Take(form.Caller(), now, kRegistrationsPerAddress, kRegistrationWindow);
        return !isAddressSpent;
    });
    // A registration that was not counted has two possible causes. This one is told first, or a
    // spent address would be answered as busy.
    Require(!isAddressSpent, "Too many new players from this address");
    if (!isCounted) throw Secrets::Busy();
    InitializeMpo reply;
    world.AsNewPlayer([&](Turn& turn) {
        profile.SetTo(turn.assets);
        // Set before the presents are added, since their titles go through the account's
        // InOwnLanguage.
        device.SetTo(turn.account);
        const auto& start = turn.economy.start;
        turn.assets.coin = start.coins;
        turn.assets.free_diamond = start.diamonds;
        turn.assets.chips = start.tickets;
        for (const Economy::Gift& gift : start.presents) {
            turn.AddPresent(turn.account.InOwnLanguage(gift.title), gift.prize);
        }
        // Comes after the starting coins, diamonds and tickets are set, because Welcome puts the
        // turn's assets in the reply.
        reply = Welcome(turn, NewIdentity(turn));
    });
    return reply;
}

// The turn already belongs to the player, so generate_id is read only to be sent back. A device
// detail that the form leaves out is stored as empty, replacing the earlier one.
InitializeMpo Login(Turn& turn, const Form& form) {
    Device(form).SetTo(turn.account);
    return Welcome(turn, IdentityOf(turn.account, form.Text("generate_id")));
}

// A field left out keeps its stored value. One that is sent replaces it and is not added: a
// play_time of 500 after 300 leaves 500.
void NoteProgress(Turn& turn, const Form& form) {
    if (form.Has("play_time")) turn.account.playTime = form.Int("play_time");
    if (form.Has("boot_count")) turn.account.bootCount = form.Int("boot_count");
    if (form.Has("firebase_data")) turn.account.analytics = form.Text("firebase_data");
}

// Building the Profile checks both fields before SetTo writes either, so a bad icon does not leave
// a new name behind.
UserAssetsMpo UpdateUserInfo(Turn& turn, const Form& form) {
    Profile(form).SetTo(turn.assets);
    return *turn.Assets();
}

MpoBase DeleteAccount(Turn& turn, const Form&) {
    turn.database.Delete(turn.account.id);
    return {};
}

void InsertFeedback(Turn& turn, const Form& form) {
    const Feedback feedback{form.Int("type"), form.Text("comment", kLongestComment), form.TextOrEmpty("app_ver")};
    // Counted from the start of the current day, not over the last 24 hours. With nine stored
    // today a tenth is taken, and the next is refused.
    Require(turn.database.CountFeedbackSince(turn.account.id, turn.now.Date()) < kFeedbackPerDay,
            "Enough feedback for today");
    turn.database.AddFeedback(turn.account.id, feedback, turn.now);
}

void InsertReferrer(Turn& turn, const Form& form) {
    turn.database.SetReferrer(turn.account.id, {form.Text("referrer", kLongestComment), form.Time("click_datetime"),
                                                form.Time("install_begin_datetime")});
}

AdInfoesMpo GetAdList(World& world, const Form&) {
    return *world.economy.ads;
}

}  // namespace Backend::Rules
