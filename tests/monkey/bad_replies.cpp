/*
 * Sends the game's requests on to the headless server and damages what comes back. The lossy way
 * drops, fails or shortens a reply; the absurd way unpacks its MessagePack, copies it value by
 * value and replaces a few on the way, so that the result can still be unpacked. Every choice is
 * drawn from the caller's random source.
 */
#include "monkey/bad_replies.h"

#include <limits>
#include <msgpack.hpp>

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;
using namespace std::string_view_literals;

template <class T>
T OneOf(RandomSource& random, std::initializer_list<T> choices) {
    return choices.begin()[random.Range(0, static_cast<int>(choices.size()))];
}

// An array counts as one value besides its elements, so [1, [2, 3]] gives 5.
int CountValues(const msgpack::object& value) {
    int count = 1;
    if (value.type != msgpack::type::ARRAY) return count;
    for (const msgpack::object& element : value.via.array) count += CountValues(element);
    return count;
}

// Each case writes exactly one value, because the header of the enclosing array has already
// announced how many follow.
void PackAbsurd(Packer& packer, const msgpack::object& value, RandomSource& random) {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    switch (value.type) {
        case msgpack::type::BOOLEAN: packer.pack(!value.via.boolean); break;
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            packer.pack(OneOf(random, {0, -1, 9, 100'000, Int::max(), Int::min()}));
            break;
        case msgpack::type::FLOAT32:
            packer.pack_float(OneOf(random, {0.5f, -1.5f, Float::max(), Float::infinity(), Float::quiet_NaN()}));
            break;
        case msgpack::type::STR:
            packer.pack(OneOf(random, {""sv, "<size=9999>{0}\xFF"sv, "-1_-1_-1"sv, "9_9_9"sv, "4_0_0"sv,
                                       "5_1_99999999999999999999"sv}));
            break;
        case msgpack::type::BIN: {
            // As big integers: zero, minus one, and hundreds of digits of either sign.
            const std::string bytes(OneOf(random, {1, 400}), OneOf(random, {'\0', '\xFF', '\x7F', '\x80'}));
            packer.pack_bin(bytes.size()).pack_bin_body(bytes.data(), bytes.size());
            break;
        }
        case msgpack::type::EXT: {
            // The first and the last second that a date can hold.
            const auto stamp =
                OneOf(random, {"\0\0\0\0\xFF\xFF\xFF\xF1\x88\x6E\x09\x00"sv, "\0\0\0\0\0\0\0\x3A\xFF\xF4\x41\x7F"sv});
            // Extension type -1 is MessagePack's timestamp, here in its 12-byte form: four bytes
            // of nanoseconds, then eight of seconds.
            packer.pack_ext(stamp.size(), -1).pack_ext_body(stamp.data(), stamp.size());
            break;
        }
        // Arrays come here too: the whole list turns into nil or an empty array, and its elements
        // are not written.
        default: random.Range(0, 2) == 0 ? packer.pack_nil() : packer.pack_array(0);
    }
}

// The game cannot tell a wrong credential from a right one, and with a wrong one it has no account to go home to.
bool IsCredential(const msgpack::object& value) {
    const auto text = value.type == msgpack::type::STR ? value.as<std::string_view>() : "";
    // The length is tested first because an empty text holds no wrong character either and would
    // otherwise pass.
    return text.size() >= 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// One value in `odds` is spoilt.
void PackSpoilt(Packer& packer, const msgpack::object& value, int odds, RandomSource& random) {
    // With odds of 1 the draw is 0 each time, so everything but a credential is spoilt.
    if (random.Range(0, odds) == 0 && !IsCredential(value)) return PackAbsurd(packer, value, random);
    if (value.type != msgpack::type::ARRAY) {
        packer.pack(value);
        return;
    }
    packer.pack_array(value.via.array.size);
    for (const msgpack::object& element : value.via.array) PackSpoilt(packer, element, odds, random);
}

}  // namespace

HttpResponse LossyReply(HeadlessNetwork& network, const HttpRequest& request, RandomSource& random) {
    switch (random.Range(0, 4)) {
        case 0: return {.error = "Could not connect"};
        case 1: return {.status = 500};
        // The server carries out the request and only its answer is lost, so the game and the
        // server may now disagree.
        case 2: network.Send(request); return {.error = "Timed out"};
        default:
            HttpResponse response = network.Send(request);
            response.body.resize(random.Range(0, static_cast<int>(response.body.size())));
            return response;
    }
}

HttpResponse AbsurdReply(HeadlessNetwork& network, const HttpRequest& request, RandomSource& random) {
    HttpResponse response = network.Send(request);
    // A failure or an empty body holds no MessagePack to unpack.
    if (response.status != 200 || response.body.empty()) return response;
    const msgpack::object_handle reply = msgpack::unpack(response.body.data(), response.body.size());
    msgpack::sbuffer spoilt;
    Packer packer(spoilt);
    // With 100 values and a draw of 10 the odds are 1 + 100 / 10 = 11, so about nine are spoilt,
    // fewer if a whole array goes. The added 1 keeps the odds above zero for short replies.
    PackSpoilt(packer, *reply, 1 + CountValues(*reply) / random.Range(1, 12), random);
    response.body.assign(spoilt.data(), spoilt.size());
    return response;
}
