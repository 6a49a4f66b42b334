/*
 * Turns each operation of the server into one typed call. A method packs its arguments into form
 * fields and names its endpoint with __func__; all but VisitController::Result then go through
 * AutoErrorDetectPostAsync, which refuses duplicates, reports failures and keeps replies in order.
 * The methods are not coroutines themselves: the waiting is done in Guarded, which takes the
 * address and the fields by value and so keeps them until the reply is in. The names of methods
 * and parameters are what the server sees, so renaming one changes the request.
 */
#include "server/client/controllers.h"

#include "server/client/contracts.h"

// These are checked at compile time and cost nothing at run time. If a listed operation loses an
// argument, or is answered with another record, the build stops here and not at some caller. They
// also hold Request<X> to being the same type as Task<Shared<X>>.
static_assert(IInitializeController<InitializeController>);
static_assert(IHomeController<HomeController>);
static_assert(IVisitController<VisitController>);
static_assert(IShopController<ShopController>);
static_assert(IPresentController<PresentController>);
static_assert(IRouletteController<RouletteController>);
static_assert(IAchieveController<AchieveController>);
static_assert(ITakeoverController<TakeoverController>);

// A parameter as the form field of the same name.
#define FIELD(name) Kestrel::Network::FormField(#name, name)

// FIELD turns the parameter's own name into the field's name, so name goes out as "name" and
// ad_ver as "ad_ver". The parameter names here must therefore stay as the server expects them,
// whatever the header calls them.
Request<InitializeMpo> InitializeController::Register(const RecordText& name, int icon, const RecordText& model,
                                                      const RecordText& language, const RecordText& app_ver,
                                                      int ad_ver) const {
    // Inside this method __func__ is "Register", without the class, so the address is the
    // controller's url followed by /Register. The guarded operations leave the timeout at its
    // default.
    return AutoErrorDetectPostAsync<InitializeMpo>(
        __func__, {FIELD(name), FIELD(icon), FIELD(model), FIELD(language), FIELD(app_ver), FIELD(ad_ver)});
}

Request<InitializeMpo> InitializeController::Login(const RecordText& generate_id, const RecordText& model,
                                                   const RecordText& language, const RecordText& app_ver,
                                                   int ad_ver) const {
    return AutoErrorDetectPostAsync<InitializeMpo>(
        __func__, {FIELD(generate_id), FIELD(model), FIELD(language), FIELD(app_ver), FIELD(ad_ver)});
}

// Shares its name with InitializeController::Login, and so the last part of its address; only the
// url of the controller tells the two apart.
Request<HomeMpo> HomeController::Login(const RecordText& generate_id, const RecordText& app_ver, int play_time,
                                       const RecordText& firebase_data, int boot_count) const {
    return AutoErrorDetectPostAsync<HomeMpo>(
        __func__, {FIELD(generate_id), FIELD(app_ver), FIELD(play_time), FIELD(firebase_data), FIELD(boot_count)});
}

Request<UserAssetsMpo> HomeController::CollectCoin(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id)});
}

// The volume goes out as text and is part of the request's key: the same volume sent twice at once
// is refused, while another volume counts as a new request.
Request<UserAssetsMpo> HomeController::CollectSlotsCoin(const RecordText& generate_id, const RecordText& volume) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id), FIELD(volume)});
}

Request<UserAssetsMpo> HomeController::CollectCoinInDebugMode(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id)});
}

Request<UserAssetsMpo> HomeController::UpdateUserInfo(const RecordText& generate_id, int icon,
                                                      const RecordText& name) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id), FIELD(icon), FIELD(name)});
}

Request<HomeMpo> HomeController::GetLoginBonus(const RecordText& generate_id, int show_video) const {
    return AutoErrorDetectPostAsync<HomeMpo>(__func__, {FIELD(generate_id), FIELD(show_video)});
}

Request<UserAssetsMpo> HomeController::ConfirmPayout(const RecordText& generate_id, int receipt_id,
                                                     int show_video) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__,
                                                   {FIELD(generate_id), FIELD(receipt_id), FIELD(show_video)});
}

// With no fields, the key is the bare address, so a second call fails with DuplicateRequest for as
// long as the first is under way.
Request<NoticeMpo> HomeController::LoadNotice() const {
    return AutoErrorDetectPostAsync<NoticeMpo>(__func__, {});
}

// The key ends in the object, as in "object_id:7", so two objects can be levelled up at once while
// a double tap on one is refused. Of two such requests, the one sent first also finishes first, so
// the newer HomeMpo is handed over last.
Request<HomeMpo> HomeController::LevelUp(const RecordText& generate_id, int object_id) const {
    return AutoErrorDetectPostAsync<HomeMpo>(__func__, {FIELD(generate_id), FIELD(object_id)});
}

Request<UserAssetsMpo> HomeController::GetRevenueReward(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id)});
}

Request<UserAssetsMpo> HomeController::GetChipsReward(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id)});
}

// The record is plain MpoBase, as nothing but the header is wanted. Accept still checks that
// header, so an error from the server makes the call fail.
Request<MpoBase> HomeController::RequestDeleteAccount(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<MpoBase>(__func__, {FIELD(generate_id)});
}

Request<VisitCasinoMpo> VisitController::LoadCasinoData(const RecordText& generate_id, int change_casino,
                                                        const RecordText& app_ver, int play_time,
                                                        const RecordText& firebase_data, int boot_count) const {
    return AutoErrorDetectPostAsync<VisitCasinoMpo>(
        __func__, {FIELD(generate_id), FIELD(change_casino), FIELD(app_ver), FIELD(play_time), FIELD(firebase_data),
                   FIELD(boot_count)});
}

// Unlike LoadCasinoData it sends no app_ver, though the other statistics are the same.
Request<VisitSlotMpo> VisitController::Decision(const RecordText& generate_id, int play_time,
                                                const RecordText& firebase_data, int boot_count) const {
    return AutoErrorDetectPostAsync<VisitSlotMpo>(
        __func__, {FIELD(generate_id), FIELD(play_time), FIELD(firebase_data), FIELD(boot_count)});
}

Request<VisitResultMpo> VisitController::Result(const RecordText& generate_id, const RecordText& get_coin, int voltage,
                                                int fever, int use_chips, int play_count, int buy_count,
                                                int get_insurance, int add_voltage, int add_fever, int fever_count,
                                                int play_time, const RecordText& app_ver, int win_chips) const {
    // Calls PostAsync, not the guarded form, so what Guarded adds does not happen here: no key is
    // held, no turn is taken, and Accept neither checks the header nor sets the clock. A caller
    // that needs the reply kept in order with the guarded ones has to hold a Turn itself.
    return PostAsync<VisitResultMpo>(
        __func__, {FIELD(generate_id), FIELD(get_coin), FIELD(voltage), FIELD(fever), FIELD(use_chips),
                   FIELD(play_count), FIELD(buy_count), FIELD(get_insurance), FIELD(add_voltage), FIELD(add_fever),
                   FIELD(fever_count), FIELD(play_time), FIELD(app_ver), FIELD(win_chips)});
}

Request<ShopMpo> ShopController::LoadShopData(const RecordText& generate_id, const RecordText& app_ver, int play_time,
                                              const RecordText& firebase_data, int boot_count) const {
    return AutoErrorDetectPostAsync<ShopMpo>(
        __func__, {FIELD(generate_id), FIELD(app_ver), FIELD(play_time), FIELD(firebase_data), FIELD(boot_count)});
}

// The key is held until the reply is in and the requests before it have ended, so a second tap on
// the same item cannot send another purchase in that time.
Request<ShopMpo> ShopController::Buy(const RecordText& generate_id, int shop_id) const {
    return AutoErrorDetectPostAsync<ShopMpo>(__func__, {FIELD(generate_id), FIELD(shop_id)});
}

Request<PresentMpo> PresentController::LoadPresentData(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<PresentMpo>(__func__, {FIELD(generate_id)});
}

// Different presents may be fetched side by side, since present_id is in the key. Their replies
// are handed over in the order of sending, even if the later one arrives first.
Request<PresentMpo> PresentController::GetPresent(const RecordText& generate_id, int present_id) const {
    return AutoErrorDetectPostAsync<PresentMpo>(__func__, {FIELD(generate_id), FIELD(present_id)});
}

Request<PresentMpo> PresentController::GetAllPresent(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<PresentMpo>(__func__, {FIELD(generate_id)});
}

// Has the same fields and record as Play, but another address, so a load and a spin are not
// duplicates of each other.
Request<RouletteMpo> RouletteController::LoadData(const RecordText& generate_id, const RecordText& app_ver) const {
    return AutoErrorDetectPostAsync<RouletteMpo>(__func__, {FIELD(generate_id), FIELD(app_ver)});
}

// The request does not say which wheel is spun; the fields are only the player and app_ver, so
// that choice is not the client's to make here.
Request<RouletteMpo> RouletteController::Play(const RecordText& generate_id, const RecordText& app_ver) const {
    return AutoErrorDetectPostAsync<RouletteMpo>(__func__, {FIELD(generate_id), FIELD(app_ver)});
}

Request<UserAssetsMpo> RouletteController::Reset(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<UserAssetsMpo>(__func__, {FIELD(generate_id)});
}

// The category is in the key, so several categories can be collected at once. CollectAll has an
// address of its own and is not held to be a duplicate of any of them.
Request<HomeMpo> AchieveController::Collect(const RecordText& generate_id, int category) const {
    return AutoErrorDetectPostAsync<HomeMpo>(__func__, {FIELD(generate_id), FIELD(category)});
}

Request<HomeMpo> AchieveController::CollectAll(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<HomeMpo>(__func__, {FIELD(generate_id)});
}

// Also called Reset in RouletteController; as with Login, only the controller's url separates
// them.
Request<HomeMpo> AchieveController::Reset(const RecordText& generate_id, int category) const {
    return AutoErrorDetectPostAsync<HomeMpo>(__func__, {FIELD(generate_id), FIELD(category)});
}

Request<HomeMpo> AchieveController::ResetAll(const RecordText& generate_id) const {
    return AutoErrorDetectPostAsync<HomeMpo>(__func__, {FIELD(generate_id)});
}

// The password becomes part of the request's key while it is under way, so neither the key nor the
// fields may be written to a log.
Request<TakeoverMpo> TakeoverController::Register(const RecordText& generate_id, const RecordText& password) const {
    return AutoErrorDetectPostAsync<TakeoverMpo>(__func__, {FIELD(generate_id), FIELD(password)});
}

// Old and new password are both texts, so the compiler accepts them in either order; callers must
// keep to old before new.
Request<TakeoverMpo> TakeoverController::ChangePassword(const RecordText& generate_id, const RecordText& old_password,
                                                        const RecordText& new_password) const {
    return AutoErrorDetectPostAsync<TakeoverMpo>(__func__,
                                                 {FIELD(generate_id), FIELD(old_password), FIELD(new_password)});
}

// Here the password comes before takeover_id. The fields go out by name, so their order does not
// matter to the form, but the caller's arguments must follow this order.
Request<TakeoverMpo> TakeoverController::Load(const RecordText& generate_id, const RecordText& password,
                                              const RecordText& takeover_id) const {
    return AutoErrorDetectPostAsync<TakeoverMpo>(__func__, {FIELD(generate_id), FIELD(password), FIELD(takeover_id)});
}
