/*
 * Pins down the byte format of the field coder and its behaviour at the limits. Fields are written
 * into a fresh coder and its bytes compared, or fixed bytes are put in through Reading and read
 * field by field. Some bad input sets the coder's error flag and yields an empty value, while
 * other input throws DataError.
 */
#include <gtest/gtest.h>

#include "data/records/CommDefine.h"
#include "engine/core/Value.h"

using namespace std::string_view_literals;

namespace {

constexpr auto kRead = ENCODEDECODE::Decode;
constexpr auto kWrite = ENCODEDECODE::Encode;

// Bytes that contain a zero must come as sv literals, since a plain literal would end at the first
// zero.
rtDataEncodeDecode Reading(std::string_view bytes) {
    rtDataEncodeDecode coder;
    coder.SetDecodeBuffer(bytes);
    return coder;
}

}  // namespace

TEST(FieldCoder, WritesLittleEndianWithoutPadding) {
    int16_t small = -2;
    bool flag = true;
    float real = 1;
    std::string text = "é";
    std::vector<int32_t> numbers{258};
    std::vector<CommDefine::AbilityType> abilities{CommDefine::AT_HP_UP};
    rtDataEncodeDecode coder;
    coder.EncodeDecode(kWrite, small);
    coder.EncodeDecode(kWrite, flag);
    coder.EncodeDecode(kWrite, real);
    coder.EncodeDecode(kWrite, text);
    coder.EncodeDecode(kWrite, numbers);
    coder.EncodeDecodeEnum(kWrite, abilities);
    // In order: -2 in two bytes, the flag in one, 1.0f in four, the text's length in bytes (2 for
    // "é") and its UTF-8, a count of 1 with 258 as 2 + 1 x 256, and a count of 1 with the enum in
    // four bytes.
    EXPECT_EQ(coder.GetEncodeInfo(), "\xFE\xFF\1\0\0\x80\x3F\2\0\xC3\xA9\1\0\2\1\0\0\1\0\x13\0\0\0"sv);
}

TEST(FieldCoder, AShortReadGivesZeroAndLeavesTheBytes) {
    rtDataEncodeDecode coder = Reading("\7\2\3");
    int32_t number = 5;
    uint8_t byte = 0;
    bool flag = false;
    // Three bytes cannot fill four, so the number becomes 0 and nothing is consumed. The next read
    // therefore gets the 7, and the flag takes 2 as true.
    coder.EncodeDecode(kRead, number);
    coder.EncodeDecode(kRead, byte);
    coder.EncodeDecode(kRead, flag);
    EXPECT_EQ(std::tuple(number, byte, flag), std::tuple(0, 7, true));
    EXPECT_TRUE(coder.HasError());

    std::string text = "old";
    coder = Reading("\xFF\xFFxyz");
    coder.EncodeDecode(kRead, text);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(coder.HasError());
    // Nor does its count go.
    coder.EncodeDecode(kRead, byte);
    EXPECT_EQ(byte, 0xFF);
}

TEST(FieldCoder, WhatIsTooLongIsWrittenEmptyAndFlagged) {
    const auto written = [](auto field) {
        rtDataEncodeDecode coder;
        coder.EncodeDecode(kWrite, field);
        return std::pair(coder.GetEncodeInfo().size(), coder.HasError());
    };
    // The length takes two bytes: 2 + 1999 = 2001. For the floats, 2 + 32767 x 4 = 131070. One
    // element more leaves just an empty length of two bytes.
    EXPECT_EQ(written(std::string(1999, 'a')), std::pair(size_t{2001}, false));
    EXPECT_EQ(written(std::string(2000, 'a')), std::pair(size_t{2}, true));
    EXPECT_EQ(written(std::vector<float>(32767)), std::pair(size_t{131070}, false));
    EXPECT_EQ(written(std::vector<float>(32768)), std::pair(size_t{2}, true));
}

TEST(FieldCoder, ArrayCountsAndEnumWidths) {
    std::vector<int32_t> numbers{9};
    Reading("\0\0"sv).EncodeDecode(kRead, numbers);
    // A count of zero leaves the old elements in place.
    EXPECT_EQ(numbers, std::vector{9});
    EXPECT_THROW(Reading("\xFF\xFF").EncodeDecode(kRead, numbers), engine::DataError);

    CommDefine::ITEM_TYPE narrow{};
    Reading("\xFF\0\0\0"sv).EncodeDecodeEnum(kRead, narrow);
    EXPECT_EQ(static_cast<int>(narrow), 255);
    // Enums take four bytes in the data whatever their own size. 256 does not fit this one and
    // throws instead of wrapping to 0, while the wider enum below holds it.
    EXPECT_THROW(Reading("\0\1\0\0"sv).EncodeDecodeEnum(kRead, narrow), engine::DataError);
    CommDefine::GOODS_TYPE wide{};
    Reading("\0\1\0\0"sv).EncodeDecodeEnum(kRead, wide);
    EXPECT_EQ(static_cast<int>(wide), 256);
}
