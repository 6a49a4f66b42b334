// The operations of the game server. The parameters are the form fields, in their order:
//
//     const auto home = co_await HomeController(Url::Main()).LevelUp(User::GenerateId(), objectId);
//
// All but VisitController::Result are guarded (controller_base.h). None applies its reply: the caller does.
#pragma once

#include "server/client/controller_base.h"
#include "server/client/url.h"
#include "server/records/records.h"

// The shared pointer can be empty, since a reply of nil decodes to an absent record.
template <class Record>
using Request = Task<Shared<Record>>;

// Both operations give an InitializeMpo, whose user record holds generate_id, the credential.
// Every other operation in these controllers except HomeController::LoadNotice takes that
// credential as its first parameter.
class InitializeController : public Brightmoor::Controllers::ControllerBase {
public:
    // Explicit, so a plain address string never turns into a controller by itself.
    explicit InitializeController(const std::string& url) : ControllerBase(url, "Initialize") {}

    // Takes no generate_id; the reply's user record has a place for it. The last three texts share
    // a type, so swapping model, language and app_ver still compiles and sends wrong fields.
    Request<InitializeMpo> Register(const RecordText& name, int icon, const RecordText& model,
                                    const RecordText& language, const RecordText& app_ver, int ad_ver) const;
    // Gives the same record as Register, so one piece of code can take either reply. Its four
    // texts in a row can be swapped without a compile error.
    Request<InitializeMpo> Login(const RecordText& generate_id, const RecordText& model, const RecordText& language,
                                 const RecordText& app_ver, int ad_ver) const;
};

// Replies come in several shapes here, so code that applies them has to go by the type of each
// operation.
class HomeController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit HomeController(const std::string& url) : ControllerBase(url, "Home") {}

    // An int has no absent form, so play_time and boot_count go out even at 0, while an absent
    // firebase_data is left out of the form. play_time is in seconds.
    Request<HomeMpo> Login(const RecordText& generate_id, const RecordText& app_ver, int play_time,
                           const RecordText& firebase_data, int boot_count) const;
    Request<UserAssetsMpo> CollectCoin(const RecordText& generate_id) const;
    // volume travels as text, so it is not bound to the range of int.
    Request<UserAssetsMpo> CollectSlotsCoin(const RecordText& generate_id, const RecordText& volume) const;
    Request<UserAssetsMpo> CollectCoinInDebugMode(const RecordText& generate_id) const;
    Request<UserAssetsMpo> UpdateUserInfo(const RecordText& generate_id, int icon, const RecordText& name) const;
    // show_video is a number on the wire: passing true converts to 1 and is sent as "1".
    Request<HomeMpo> GetLoginBonus(const RecordText& generate_id, int show_video) const;
    // Two ints side by side: receipt_id comes first, and a swapped call still compiles.
    Request<UserAssetsMpo> ConfirmPayout(const RecordText& generate_id, int receipt_id, int show_video) const;
    // The one operation here without parameters, so its form names no player.
    Request<NoticeMpo> LoadNotice() const;
    Request<HomeMpo> LevelUp(const RecordText& generate_id, int object_id) const;
    Request<UserAssetsMpo> GetRevenueReward(const RecordText& generate_id) const;
    Request<UserAssetsMpo> GetChipsReward(const RecordText& generate_id) const;
    // The reply is the plain base record that InitializeMpo and TakeoverMpo extend.
    Request<MpoBase> RequestDeleteAccount(const RecordText& generate_id) const;
};

// The first two operations go through the guard, but a caller of Result has to deal with a failed
// or absent reply itself.
class VisitController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit VisitController(const std::string& url) : ControllerBase(url, "Visit") {}

    // From app_ver on, the parameters match HomeController::Login and
    // ShopController::LoadShopData, but change_casino comes before them. Decision has no app_ver
    // at all.
    Request<VisitCasinoMpo> LoadCasinoData(const RecordText& generate_id, int change_casino, const RecordText& app_ver,
                                           int play_time, const RecordText& firebase_data, int boot_count) const;
    Request<VisitSlotMpo> Decision(const RecordText& generate_id, int play_time, const RecordText& firebase_data,
                                   int boot_count) const;
    // Unguarded: it opens no dialog, and its reply may be absent or carry an error.
    Request<VisitResultMpo> Result(const RecordText& generate_id, const RecordText& get_coin, int voltage, int fever,
                                   int use_chips, int play_count, int buy_count, int get_insurance, int add_voltage,
                                   int add_fever, int fever_count, int play_time, const RecordText& app_ver,
                                   int win_chips) const;
};

class ShopController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit ShopController(const std::string& url) : ControllerBase(url, "Shop") {}

    Request<ShopMpo> LoadShopData(const RecordText& generate_id, const RecordText& app_ver, int play_time,
                                  const RecordText& firebase_data, int boot_count) const;
    // Gives the same record type as LoadShopData, so a screen can redraw from either reply.
    Request<ShopMpo> Buy(const RecordText& generate_id, int shop_id) const;
};

// All three operations give a PresentMpo, whether they load or collect.
class PresentController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit PresentController(const std::string& url) : ControllerBase(url, "Present") {}

    Request<PresentMpo> LoadPresentData(const RecordText& generate_id) const;
    Request<PresentMpo> GetPresent(const RecordText& generate_id, int present_id) const;
    Request<PresentMpo> GetAllPresent(const RecordText& generate_id) const;
};

// Reset gives a UserAssetsMpo, unlike the other two, so its reply cannot go through code written
// for RouletteMpo.
class RouletteController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit RouletteController(const std::string& url) : ControllerBase(url, "Roulette") {}

    Request<RouletteMpo> LoadData(const RecordText& generate_id, const RecordText& app_ver) const;
    Request<RouletteMpo> Play(const RecordText& generate_id, const RecordText& app_ver) const;
    Request<UserAssetsMpo> Reset(const RecordText& generate_id) const;
};

// Replies are HomeMpo, the type that HomeController::Login gives. The variants for all take no
// category.
class AchieveController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit AchieveController(const std::string& url) : ControllerBase(url, "Achieve") {}

    Request<HomeMpo> Collect(const RecordText& generate_id, int category) const;
    Request<HomeMpo> CollectAll(const RecordText& generate_id) const;
    Request<HomeMpo> Reset(const RecordText& generate_id, int category) const;
    Request<HomeMpo> ResetAll(const RecordText& generate_id) const;
};

// A reply that arrives is not yet a success: a TakeoverMpo with a status above 0 is a refusal, so
// read status before user, which may be empty.
class TakeoverController : public Brightmoor::Controllers::ControllerBase {
public:
    explicit TakeoverController(const std::string& url) : ControllerBase(url, "Takeover") {}

    Request<TakeoverMpo> Register(const RecordText& generate_id, const RecordText& password) const;
    // Old password first, then the new one; the compiler cannot tell them apart.
    Request<TakeoverMpo> ChangePassword(const RecordText& generate_id, const RecordText& old_password,
                                        const RecordText& new_password) const;
    // password comes before takeover_id here, the reverse of their order in TakeoverMpo.
    Request<TakeoverMpo> Load(const RecordText& generate_id, const RecordText& password,
                              const RecordText& takeover_id) const;
};
