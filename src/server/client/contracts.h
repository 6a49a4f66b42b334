// What the game and the server have agreed on: each controller's operations, the kinds of their fields, and the record
// that each is answered with. controllers.cpp holds the controllers to it.
#pragma once

#include <concepts>

#include "engine/flow/task.h"
#include "server/records/records.h"

namespace Brightmoor::WebApi::ServerShared {

// In a requirement of the form { call } -> Gives<Record>, the compiler puts the type of the call
// first, as Request. It must be exactly Task<Shared<Record>>: a type that merely converts to it,
// or a reference to it, does not pass.
template <class Request, class Record>
concept Gives = std::same_as<Request, Task<Shared<Record>>>;

// clang-format off
namespace Initialize {
// The parameters of requires are never given values; they only supply types, so that the compiler
// can test whether each call would compile. An int parameter that became a RecordText would fail,
// but swapping two texts would not be noticed. A class may also have more operations than its
// concept lists.
template <class T>
concept IInitializeController = requires(T server, RecordText text, int number) {
    { server.Register(text, number, text, text, text, number) } -> Gives<InitializeMpo>;
    { server.Login(text, text, text, text, number) } -> Gives<InitializeMpo>;
};
}

namespace Home {
// What changes only the player's assets is answered with UserAssetsMpo, the rest with HomeMpo, or
// NoticeMpo for LoadNotice, which takes no arguments.
template <class T>
concept IHomeController = requires(T server, RecordText text, int number) {
    { server.Login(text, text, number, text, number) } -> Gives<HomeMpo>;
    { server.CollectCoin(text) } -> Gives<UserAssetsMpo>;
    { server.CollectSlotsCoin(text, text) } -> Gives<UserAssetsMpo>;
    { server.CollectCoinInDebugMode(text) } -> Gives<UserAssetsMpo>;
    { server.UpdateUserInfo(text, number, text) } -> Gives<UserAssetsMpo>;
    { server.GetLoginBonus(text, number) } -> Gives<HomeMpo>;
    { server.ConfirmPayout(text, number, number) } -> Gives<UserAssetsMpo>;
    { server.LoadNotice() } -> Gives<NoticeMpo>;
    { server.LevelUp(text, number) } -> Gives<HomeMpo>;
    { server.GetRevenueReward(text) } -> Gives<UserAssetsMpo>;
    { server.GetChipsReward(text) } -> Gives<UserAssetsMpo>;
};
}

namespace Visit {
// Result takes fourteen arguments, ten of them numbers in a row. The concept checks their count
// and kinds, not which number is which.
template <class T>
concept IVisitController = requires(T server, RecordText text, int number) {
    { server.LoadCasinoData(text, number, text, number, text, number) } -> Gives<VisitCasinoMpo>;
    { server.Decision(text, number, text, number) } -> Gives<VisitSlotMpo>;
    { server.Result(text, text, number, number, number, number, number, number, number, number, number, number, text,
                    number) } -> Gives<VisitResultMpo>;
};
}

namespace Shop {
// Buy is answered with the same record as LoadShopData, so one handler can take both replies.
template <class T>
concept IShopController = requires(T server, RecordText text, int number) {
    { server.LoadShopData(text, text, number, text, number) } -> Gives<ShopMpo>;
    { server.Buy(text, number) } -> Gives<ShopMpo>;
};
}

namespace Present {
template <class T>
concept IPresentController = requires(T server, RecordText text, int number) {
    { server.LoadPresentData(text) } -> Gives<PresentMpo>;
    { server.GetPresent(text, number) } -> Gives<PresentMpo>;
    { server.GetAllPresent(text) } -> Gives<PresentMpo>;
};
}

namespace Roulette {
// No number is declared here, as these operations take only texts. Reset differs from the other
// two in its record.
template <class T>
concept IRouletteController = requires(T server, RecordText text) {
    { server.LoadData(text, text) } -> Gives<RouletteMpo>;
    { server.Play(text, text) } -> Gives<RouletteMpo>;
    { server.Reset(text) } -> Gives<UserAssetsMpo>;
};
}

namespace Achieve {
// The single forms take a number to pick what they act on; the All forms take the text alone.
template <class T>
concept IAchieveController = requires(T server, RecordText text, int number) {
    { server.Collect(text, number) } -> Gives<HomeMpo>;
    { server.CollectAll(text) } -> Gives<HomeMpo>;
    { server.Reset(text, number) } -> Gives<HomeMpo>;
    { server.ResetAll(text) } -> Gives<HomeMpo>;
};
}

namespace Takeover {
// Every argument is a text, so the order within a call rests on the caller alone.
template <class T>
concept ITakeoverController = requires(T server, RecordText text) {
    { server.Register(text, text) } -> Gives<TakeoverMpo>;
    { server.ChangePassword(text, text, text) } -> Gives<TakeoverMpo>;
    { server.Load(text, text, text) } -> Gives<TakeoverMpo>;
};
}
// clang-format on

}  // namespace Brightmoor::WebApi::ServerShared
