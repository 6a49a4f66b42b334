/*
 * Lets a request reach the server as usual, then decodes the reply as Record, changes it and
 * encodes it again.
 */
#pragma once

#include "app/player.h"
#include "server/records/codec.h"

// From now on the server's replies to that operation pass through `change`.
template <class Record>
void Tamper(Player& player, std::string operation, std::function<void(Record&)> change) {
    // This takes the place of any earlier interceptor, including one set by FailNext. The player
    // is held by reference.
    player.network.intercept = [=, &player](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.url.ends_with(operation)) return std::nullopt;
        HttpResponse response = player.network.Send(request);
        const auto reply = MessagePack::Deserialize<Record>(response.body);
        change(*reply);
        response.body = MessagePack::Serialize(*reply);
        return response;
    };
}
