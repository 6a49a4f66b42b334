/*
 * Checks the MessagePack form of the server's records byte by byte, with the expected bytes
 * written as hexadecimal text. Bytes turns that text into a body, Read decodes a single value, and
 * ExpectForm checks writing and reading against each other. Whole records go through Serialize and
 * Deserialize, as arrays in which a field is known only by its position. Hence the tests of short,
 * long, nil and broken arrays.
 */
#include "server/records/codec.h"

#include <gmock/gmock.h>

#include "core/strings.h"
#include "server/records/records.h"
#include "server/records/wire.h"

namespace {

using namespace MessagePack;
using testing::HasSubstr;
using testing::Not;

std::string Bytes(const std::string& hexadecimal) {
    std::string bytes;
    for (const std::string& pair : Split(hexadecimal, " ")) {
        // Skips the empty pieces that doubled or outer spaces produce, so that kNewYear can be
        // joined to other text with its own spaces.
        if (!pair.empty()) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

// 2020-01-01T00:00:00Z.
const std::string kNewYear = " d6 ff 5e 0b e1 00 ";

template <class T>
T Read(const std::string& hexadecimal) {
    const std::string bytes = Bytes(hexadecimal);
    T value{};
    Reader(bytes).Read(value);
    return value;
}

// Holds the value to one exact form in both directions, and puts the bytes in the message when
// either fails.
template <class T>
void ExpectForm(const T& value, const std::string& hexadecimal) {
    Writer writer;
    writer.Write(value);
    EXPECT_EQ(writer.bytes, Bytes(hexadecimal)) << hexadecimal;
    EXPECT_EQ(Read<T>(hexadecimal), value) << hexadecimal;
}

TEST(Codec, WritesEachMemberTypeInItsSmallestForm) {
    // The integers sit on the edges between forms: 200 is past the one-byte limit of 127, 65536 is
    // the first to need four bytes, -32 is the last negative number in a single byte, and
    // 4294967296 is the first to need eight.
    ExpectForm(200, "cc c8");
    ExpectForm(65536, "ce 00 01 00 00");
    ExpectForm(-32, "e0");
    ExpectForm(-33, "d0 df");
    ExpectForm(std::int64_t{4294967296}, "cf 00 00 00 01 00 00 00 00");
    ExpectForm(1.0F, "ca 3f 80 00 00");
    ExpectForm(static_cast<CasinoObjectType>(9), "09");
    ExpectForm(BigInt(0), "c4 01 00");
    // Big integers are little-endian two's complement in a binary block. The extra 00 keeps 255
    // positive, as ff alone is -1; -129 is ff7f, so its bytes are 7f ff.
    ExpectForm(BigInt(255), "c4 02 ff 00");
    ExpectForm(BigInt(256), "c4 02 00 01");
    ExpectForm(BigInt(-1), "c4 01 ff");
    ExpectForm(BigInt(-129), "c4 02 7f ff");
    const DateTime newYear = DateTime::FromParts({2020});
    ExpectForm(newYear, "d6 ff 5e 0b e1 00");
    // A fraction needs the eight-byte timestamp, whose upper 30 bits are nanoseconds: 500,000,000
    // shifted left by two bits is 77 35 94 00.
    ExpectForm(newYear.AddSeconds(0.5), "d7 ff 77 35 94 00 5e 0b e1 00");
    // The default date is the start of year 1. Its seconds since 1970 are negative, which only the
    // twelve-byte timestamp can hold.
    ExpectForm(DateTime(), "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00");
}

TEST(Codec, ReadsTheOtherFormsOfAValue) {
    // 300 is 01 2c, here in a signed eight-byte form that the writer would not choose. The reader
    // goes by the value, not by the width.
    EXPECT_EQ(Read<int>("d3 00 00 00 00 00 00 01 2c"), 300);
    EXPECT_EQ(Read<float>("03"), 3.0F);
    EXPECT_EQ(Read<float>("cb 3f f8 00 00 00 00 00 00"), 1.5F);
    EXPECT_EQ(Read<BigInt>("c4 00"), 0);
    // A big integer may also arrive as the raw bytes of a string, with a short or a two-byte
    // length.
    EXPECT_EQ(Read<BigInt>("a1 05"), 5);
    EXPECT_EQ(Read<BigInt>("da 00 01 05"), 5);
}

TEST(Codec, RefusesAValueOfTheWrongKind) {
    // In turn: 2147483648, one more than an int holds; the largest unsigned value; nil; the text
    // 1; and the float 1.0, which is refused although it is a whole number.
    for (const char* bytes : {"ce 80 00 00 00", "cf ff ff ff ff ff ff ff ff", "c0", "a1 31", "ca 3f 80 00 00"}) {
        EXPECT_THROW(Read<int>(bytes), DecodeError) << bytes;
    }
    // The string with a one-byte length is refused here, unlike the two string forms accepted
    // above.
    for (const char* bytes : {"c0", "05", "d9 01 05"}) EXPECT_THROW(Read<BigInt>(bytes), DecodeError) << bytes;
    // In turn: nil, an extension of type 1 instead of -1, a length of six that no timestamp has,
    // seconds far past the last date, and one second before the earliest date.
    for (const char* bytes :
         {"c0", "d6 01 00 00 00 00", "c7 06 ff 00 00 00 00 00 00", "c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff",
          "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 08 ff"}) {
        EXPECT_THROW(Read<DateTime>(bytes), DecodeError) << bytes;
    }
    EXPECT_THROW(Read<bool>("01"), DecodeError);
    EXPECT_THROW(Read<RecordText>("c4 01 61"), DecodeError);
}

TEST(Codec, WritesRecordsAsPositionalArrays) {
    VersionMpo version;
    // A new record comes with a baseParam of its own, so it is cleared to get nil in the first
    // position.
    version.baseParam = nullptr;
    EXPECT_EQ(Serialize(version), Bytes("96 c0 c0 c0 c2 c0 c0"));

    // Nine positions without a header record: 78, 64 and 14 are the volumes 120, 100 and 20, and
    // the c0 is the absent sprite_name, which JSON shows as null.
    const std::string bytes = Bytes("99 01 a3 61 62 63 00 78 64 14 02 c0 01");
    const Shared<ProductMpo> product = Deserialize<ProductMpo>(bytes);
    EXPECT_EQ(ToJson(*product), R"({"id":1,"product_id":"abc","product_type":0,"volume":120,"paid_volume":100,)"
                                R"("free_volume":20,"sort_id":2,"sprite_name":null,"category":1})");
    EXPECT_EQ(Serialize(product), bytes);
    // 43 fields are more than the 15 that a one-byte array header can count, so the header takes
    // three bytes.
    EXPECT_TRUE(Serialize(UserAssetsMpo()).starts_with(Bytes("dc 00 2b")));
    EXPECT_TRUE(Serialize(ApplyProductStatusMpo()).starts_with(Bytes("9c 93")));
}

TEST(Codec, LeavesMissingPositionsAtTheirDefaultsAndSkipsUnknownOnes) {
    const Shared<HomeMpo> empty = Deserialize<HomeMpo>(Bytes("90"));
    EXPECT_FALSE(empty->baseParam);
    // Nothing was sent for assets, so following it throws instead of reading through a null
    // pointer.
    EXPECT_THROW(empty->assets->diamond(), AbsentRecord);

    // Two guests, the first with an array holding a map, and an extension, after its last key.
    const auto guests = Read<RecordList<NpcMpo>>("92 95 c0 01 02 92 81 01 91 02 03 d4 07 00 93 c0 04 05");
    // The value is in the third position. The second guest gives 5 only if the first one's extra
    // elements were skipped to their exact end, nested ones included.
    EXPECT_EQ(guests[0]->value, 2);
    EXPECT_EQ(guests[1]->value, 5);
}

// The shapes that the record tables single out, each read as the game reads it.
TEST(Codec, ReadsTheShapesThatTheRecordTablesSingleOut) {
    // The eighth position is an empty list, which counts as present; objects lies past the end of
    // the array and stays absent.
    const auto home = Deserialize<HomeMpo>(Bytes("98 c0 c0 c0 c0 c0 c0 c0 90"));
    EXPECT_FALSE(home->baseParam);
    EXPECT_FALSE(home->loginBonus);
    EXPECT_TRUE(home->customers.empty() && !home->customers.IsAbsent());
    EXPECT_TRUE(home->objects.IsAbsent());
    // Nil entries keep their places in the list, so the count is still two.
    const auto absentEntries = Read<RecordList<NpcMpo>>("92 c0 c0");
    EXPECT_TRUE(absentEntries.Count() == 2 && !absentEntries[0] && !absentEntries[1]);

    const auto notice = Deserialize<NoticeDataMpo>(Bytes("99 90 07 01 a0 a0 a0 a0 c0" + kNewYear));
    EXPECT_TRUE(notice->baseParam);
    EXPECT_EQ(std::tuple(notice->id, notice->insert_datetime), std::tuple(7, DateTime::FromParts({2020})));
    EXPECT_TRUE(notice->image.IsAbsent());
    // One position fewer than above, so the date at the end keeps its default.
    EXPECT_EQ(Deserialize<NoticeDataMpo>(Bytes("98 c0 07 01 a0 a0 a0 a0 c0"))->insert_datetime, DateTime());

    EXPECT_EQ(Deserialize<CasinoObjectMpo>(Bytes("93 c0 01 07"))->type, static_cast<CasinoObjectType>(7));
    const auto general = Deserialize<GeneralMpo>(
        Bytes("dc 00 10 c0 02 00 00 00 00 00 a3 31 5f 32 c0 c0 c0 c0" + kNewYear + kNewYear + " 92 01 02 81 01 02"));
    EXPECT_EQ(std::tuple(general->id, general->string1, general->end),
              std::tuple(2, "1_2", DateTime::FromParts({2020})));
    // The seventh position holds 42, which must not end up in id.
    const auto user = Deserialize<UserMpo>(Bytes("97 c0 a1 67 a1 70 05 c0 06 2a"));
    EXPECT_EQ(std::tuple(user->play_time, user->boot_count, user->id), std::tuple(5, 6, 0));

    const auto slot = Deserialize<VisitSlotMpo>(Bytes("9a c0 00 c4 01 00 00 c0 00 00 00 00 00"));
    EXPECT_EQ(slot->magnification, 0.0F);
    // The magnification is in the eleventh position, just past the end of the ten-element array
    // above, where it stayed 0. The twelfth is skipped.
    EXPECT_EQ(Deserialize<VisitSlotMpo>(Bytes("9c c0 00 c4 01 00 00 c0 00 00 00 00 00 ca 3f c0 00 00 92 90 90"))
                  ->magnification,
              1.5F);
    EXPECT_FALSE(Deserialize<VisitResultMpo>(Bytes("93 c0 c0 c0"))->casinoData);
    EXPECT_EQ(Deserialize<ShopProductMpo>(Bytes("97 c0 00 00 c0 00 00 04"))->currency,
              static_cast<ShopCurrencyType>(4));
}

// The purchase records, which have no header but for the result of applying a receipt.
TEST(Codec, ReadsAndWritesThePurchaseRecords) {
    ExpectForm(std::int64_t{1}, "01");
    ExpectForm(std::int64_t{-1}, "ff");
    ExpectForm(static_cast<ProductCategory>(7), "07");

    // A list that was left out and one sent as nil are both absent; only an empty array makes it
    // present and empty.
    EXPECT_TRUE(Deserialize<ProductsMpo>(Bytes("90"))->ProductInfoes.IsAbsent());
    EXPECT_TRUE(Deserialize<ProductsMpo>(Bytes("91 c0"))->ProductInfoes.IsAbsent());
    const auto empty = Deserialize<ProductsMpo>(Bytes("91 90"))->ProductInfoes;
    EXPECT_TRUE(empty.empty() && !empty.IsAbsent());

    // Three positions follow the nine known ones, a nested array, a nil and an extension, and none
    // of them may disturb the fields before.
    const auto longer =
        Deserialize<ProductMpo>(Bytes("9c 01 a3 61 62 63 00 78 64 14 02 c0 01 92 81 01 02 90 c0 d4 07 00"));
    EXPECT_EQ(std::tuple(longer->volume, longer->category), std::tuple(120, ProductCategory::Diamond));
    const auto shorter = Deserialize<ProductMpo>(Bytes("93 01 a3 61 62 63 00"));
    EXPECT_EQ(std::tuple(shorter->product_id, shorter->volume, shorter->category),
              std::tuple("abc", 0, ProductCategory{}));
    EXPECT_TRUE(shorter->sprite_name.IsAbsent());

    // Eleven positions, one fewer than a status is written with. The expiry time goes past 32
    // bits, so it must not be cut to an int.
    const auto status =
        Deserialize<ApplyProductStatusMpo>(Bytes("9b c0 01 a1 61 00 78 c3 00 c2 01 cf 00 00 00 01 00 00 "
                                                 "00 00 c3"));
    EXPECT_TRUE(!status->baseParam && !status->assets && status->IsProcessPurchaseResult);
    EXPECT_EQ(std::tuple(status->volume, status->StartTimeMillis, status->ExpiryTimeMillis),
              std::tuple(120, 1, std::int64_t{4294967296}));
    const auto subscription =
        Deserialize<PurchaseSubscriptionUserStatusMpo>(Bytes("96 c3 c0" + kNewYear + kNewYear + kNewYear + kNewYear));
    EXPECT_TRUE(subscription->valid && subscription->product_id.IsAbsent());
}

TEST(Codec, KeepsAbsentApartFromEmpty) {
    // Nil for the whole record, nil for its list, an empty list and a list of nil entries each
    // have to come back as the same bytes.
    for (const char* bytes : {"c0", "92 c0 c0", "92 c0 90", "92 c0 92 c0 c0"}) {
        EXPECT_EQ(Serialize(Deserialize<NoticeMpo>(Bytes(bytes))), Bytes(bytes)) << bytes;
    }
    EXPECT_TRUE(Read<RecordText>("c0").IsAbsent());
    EXPECT_FALSE(Read<RecordText>("a0").IsAbsent());
}

TEST(Codec, SurvivesHostileBodies) {
    // The empty body, the map and the unused code c1 cannot begin a record. The others announce
    // billions of elements or characters that never follow, and must end in a DecodeError, not in
    // an attempt to make room for them.
    for (const char* bytes : {"", "80", "c1", "dd ff ff ff ff", "92 c0 dd 7f ff ff ff c0", "91 db ff ff ff ff 61"}) {
        EXPECT_THROW(Deserialize<NoticeMpo>(Bytes(bytes)), DecodeError) << bytes;
    }
    // A million arrays, each inside the one before: skipping them has to stop at some depth, or
    // the recursion would use up the stack.
    EXPECT_THROW(Deserialize<NoticeMpo>(std::string(1'000'000, '\x91')), DecodeError);

    const std::string whole = Serialize(UserAssetsMpo("no"));
    // The array header states how many fields follow, so a body cut at any point must fail and
    // never pass for a shorter record.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Deserialize<UserAssetsMpo>(whole.substr(0, size)), DecodeError) << size;
    }
}

TEST(Codec, KeepsSecretsOutOfTheJson) {
    TakeoverMpo reply;
    // The byte ff is not valid UTF-8 and the quotes need escaping, yet the text must still come
    // out as JSON. The password and the nested user's generate_id must not appear at all.
    reply.takeover_id = "broken \xff \"id\"";
    reply.password = "hunter2hunter2";
    reply.user = Shared<UserMpo>::New();
    reply.user->generate_id = "credential";
    EXPECT_THAT(ToJson(reply), AllOf(HasSubstr(R"(\"id\")"), Not(HasSubstr("hunter2")), Not(HasSubstr("credential"))));
}

TEST(Records, AStatusMergesAProductAndAReceipt) {
    ProductMpo product;
    product.volume = 120;
    Kestrel::Purchase::Receipt::Subscription::IServerReceiptSubscription receipt;
    receipt.TransactionId = "t";
    receipt.ExpiryTimeMillis = 9;
    ApplyProductStatusMpo status;
    // Each Set fills in its own fields, so the receipt must leave the product's volume of 120 in
    // place.
    status.Set(product);
    status.Set(receipt);
    EXPECT_EQ(status.TransactionId, "t");

    const auto read = Deserialize<ApplyProductStatusMpo>(Serialize(status));
    EXPECT_EQ(read->volume, 120);
    EXPECT_EQ(read->ExpiryTimeMillis, 9);
    // TransactionId was set in memory, but it is not part of the serialized form, so it is absent
    // after the round trip.
    EXPECT_TRUE(read->TransactionId.IsAbsent());
}

}  // namespace
