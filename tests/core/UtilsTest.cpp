/*
 * Checks helper functions for rounding, indexes, texts and dates, then a text cipher and a zlib
 * unpacker, against fixed expected values. The cases stand alone and share no state. On damaged
 * input the cipher and the unpacker must throw Error, while the helpers answer a failed search
 * with -1 or an empty optional.
 */
#include "game/core/Utils.h"

#include "JsonSamples.h"
#include "base/Text.h"
#include "game/core/IonicArchiver.h"
#include "game/core/MD5.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using samples::Metal;

TEST(Utils, PricesRoundUpToTheirStep) {
    // Rounding goes away from zero, -7.1 to -7.25, and the step grows with the price: 10.1 goes up
    // to 10.5, 101 to 105, 750001 to 752500. A price already on its step stays.
    const std::pair<float, float> cases[] = {{0, 0},     {-7.1f, -7.25f},  {10, 10},         {10.1f, 10.5f},
                                             {101, 105}, {750000, 750000}, {750001, 752500}, {1000001, 1050000}};
    for (const auto& [price, shown] : cases) {
        EXPECT_EQ(Utils::simplifyCurrency(price), shown);
    }
}

TEST(Utils, RoundingAndIndexes) {
    // 12.5 goes down to 12 and, in the next line, 37.5 up to 38: both halves land on the even
    // neighbour.
    EXPECT_EQ(Utils::floatToPercentString(0.125f), "12%");
    EXPECT_EQ(Utils::floatToPercent(0.375f), 38);
    EXPECT_EQ(Utils::floorFloat(-1.5f), -1);
    EXPECT_EQ(Utils::ceilToInt(3.0001f, 0.001f), 3);
    EXPECT_EQ(Utils::loopedIndex(0, 5, false), 4);
    EXPECT_EQ(Utils::loopedIndex(4, 5, true), 0);
    EXPECT_EQ(Utils::loopedIndex(3, 1, true), 3);
    // The last argument counts occurrences from the end: the second dot from the end is character
    // 1, though ж takes two bytes. There is no third dot, hence -1 below.
    EXPECT_EQ(Utils::lastIndexOf("ж.b.c", '.', 2), 1);
    EXPECT_EQ(Utils::lastIndexOf("a.b.c", '.', 3), -1);
    // Whole seconds toward zero, on both sides of the epoch.
    EXPECT_EQ(Utils::dateTimeToUnixTimeStamp(DateTime::fromUnixMilliseconds(1900)), 1);
    EXPECT_EQ(Utils::dateTimeToUnixTimeStamp(DateTime::fromUnixMilliseconds(-500)), 0);
}

TEST(Utils, Texts) {
    EXPECT_EQ(Utils::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::firstToUpper("жук", "ru_RU"), "Жук");
    EXPECT_EQ(Utils::firstToUpper("iki gün önce", "tr_TR"), "İki gün önce");
    EXPECT_EQ(Utils::tryParseEnum<Metal>("GOLD"), Metal::Gold);
    EXPECT_EQ(Utils::tryParseEnum<Metal>("1"), Metal::Silver);
    EXPECT_EQ(Utils::tryParseEnum<Metal>("99"), std::nullopt);
    EXPECT_EQ(Utils::tryParseEnum<Metal>(""), std::nullopt);
    EXPECT_EQ(Utils::enumerableToString(List<std::optional<Metal>>{Metal::Tin, std::nullopt}), "Tin, NULL");
    EXPECT_EQ(Utils::FormatJson(R"({"a":[1,"\",{\\"]})"), R"({
  "a": [
    1,
    "\",{\\"
  ]
})");
}

TEST(LocalCipher, AgreesWithAnIndependentlyComputedText) {
    const MD5 cipher("quartzmile", "k9rw0tbq7hyx3pzn");
    EXPECT_EQ(cipher.Encrypt("device-Ж"), "r6tXpZMyYO1S06PdS14cDw==");
    EXPECT_EQ(cipher.Decrypt("r6tXpZMyYO1S06PdS14cDw=="), "device-Ж");
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("")), "");
    EXPECT_THROW(cipher.Decrypt("AAAA"), Error);
    EXPECT_THROW(MD5("phrase", "too short"), Error);
}

TEST(Archiver, InflatesOnlyWholeStreamsWithinTheBound) {
    const std::string packed = text::fromBase64(
        "eNrtw0EJAAAIBLAqVvNhgusPB+bYYLmdqKqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqv7mJp50=");
    IonicArchiver archiver;
    EXPECT_EQ(archiver.decompressZlib(packed), text::repeat("sea ", 10000));
    // The text has 4 * 10,000 = 40,000 bytes, so this bound is one too few. A zlib stream ends in
    // a checksum, so losing the last byte leaves it incomplete even when the data is all there.
    EXPECT_THROW(archiver.decompressZlib(packed, 39999), Error);
    EXPECT_THROW(archiver.decompressZlib(packed.substr(0, packed.size() - 1)), Error);
    EXPECT_THROW(archiver.decompressZlib("plain text"), Error);
    EXPECT_THROW(archiver.decompressZlib(""), Error);
}

} // namespace
} // namespace tw
