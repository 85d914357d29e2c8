/*
 * Turns single fields into little-endian bytes and back. `rtDataEncodeDecode` picks the encoder or
 * the decoder by mode, and arrays and enumerations are built from its number coding. Most failures
 * only set a flag and let coding continue, so callers have to ask `HasError` before they rely on
 * the values.
 */
#include "data/tables/rtDataEncodeDecode.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Value.h"

namespace {

static_assert(std::endian::native == std::endian::little,
              "Numbers are copied to and from files as they lie in memory.");

template <class T>
void ReadNumber(rtDataDecoder& decoder, T& value) {
    // Clearing the value first is what makes a failed read give zero. The copy through `memcpy`
    // allows a number to start at any offset.
    value = 0;
    const std::string_view bytes = decoder.Read(sizeof value);
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), sizeof value);
}

// The view refers to the argument itself, so it must be used before that value goes away. The
// writers below append it at once.
template <class T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

bool IsWriting(ENCODEDECODE mode) { return mode == ENCODEDECODE::Encode; }

}  // namespace

void rtDataDecoder::ReadInt(int32_t& value) { ReadNumber(*this, value); }
void rtDataDecoder::ReadLong(int64_t& value) { ReadNumber(*this, value); }
void rtDataDecoder::ReadShort(int16_t& value) { ReadNumber(*this, value); }
void rtDataDecoder::ReadUShort(uint16_t& value) { ReadNumber(*this, value); }
void rtDataDecoder::ReadFloat(float& value) { ReadNumber(*this, value); }
void rtDataDecoder::ReadDouble(double& value) { ReadNumber(*this, value); }
void rtDataDecoder::ReadByte(uint8_t& value) { ReadNumber(*this, value); }

void rtDataDecoder::ReadBool(bool& value) {
    // Goes through a byte because any number but 0 counts as true, while a `bool` may not hold
    // other bit patterns.
    uint8_t byte = 0;
    ReadByte(byte);
    value = byte != 0;
}

void rtDataDecoder::ReadString(std::string& value) {
    // A text that does not fit takes nothing, its count included.
    const size_t start = m_nPosRead;
    uint16_t size = 0;
    ReadUShort(size);
    value = Read(size);
    // With a count of 5 and only 3 bytes left, the position has moved by 2 instead of 7, so it
    // returns to the count. The text is then empty and the error flag stays set.
    if (m_nPosRead - start < size_t{2} + size) m_nPosRead = start;
}

// A read that does not fit leaves the position alone, so a later, smaller read can still succeed.
std::string_view rtDataDecoder::Read(size_t size) {
    if (!ValidReadSize(size)) return {};
    m_nPosRead += size;
    return m_buffer.substr(m_nPosRead - size, size);
}

bool rtDataDecoder::ValidReadSize(size_t size) {
    // Compares with the remaining bytes instead of adding to the position, as a huge size could
    // wrap the sum. At position 8 of 10 bytes, a size of 2 fits and 3 does not.
    const bool fits = m_nPosRead <= m_buffer.size() && size <= m_buffer.size() - m_nPosRead;
    m_bIsError |= !fits;
    return fits;
}

void rtDataEncoder::WriteInt(int32_t value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteLong(int64_t value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteShort(int16_t value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteUShort(uint16_t value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteFloat(float value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteDouble(double value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteByte(uint8_t value) { Write(BytesOf(value)); }
void rtDataEncoder::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void rtDataEncoder::WriteString(std::string_view value) {
    // A text of 1999 bytes is written whole, and one of 2000 becomes a count of 0. The limit also
    // keeps the size within the two-byte count.
    if (value.size() >= kTextLimit) {
        m_bIsError = true;
        value = {};
    }
    WriteUShort(static_cast<uint16_t>(value.size()));
    Write(value);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, int32_t& field) {
    IsWriting(mode) ? m_dataEncoder.WriteInt(field) : m_dataDecoder.ReadInt(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, int64_t& field) {
    IsWriting(mode) ? m_dataEncoder.WriteLong(field) : m_dataDecoder.ReadLong(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, int16_t& field) {
    IsWriting(mode) ? m_dataEncoder.WriteShort(field) : m_dataDecoder.ReadShort(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, uint8_t& field) {
    IsWriting(mode) ? m_dataEncoder.WriteByte(field) : m_dataDecoder.ReadByte(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, bool& field) {
    IsWriting(mode) ? m_dataEncoder.WriteBool(field) : m_dataDecoder.ReadBool(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, float& field) {
    IsWriting(mode) ? m_dataEncoder.WriteFloat(field) : m_dataDecoder.ReadFloat(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, double& field) {
    IsWriting(mode) ? m_dataEncoder.WriteDouble(field) : m_dataDecoder.ReadDouble(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, std::string& field) {
    IsWriting(mode) ? m_dataEncoder.WriteString(field) : m_dataDecoder.ReadString(field);
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, rtDataEnum::TABLE& field) { EncodeDecodeEnum(mode, field); }

// The lambda selects the overload for single numbers, and `CodeArray` puts the count in front.
void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, std::vector<int32_t>& field) {
    CodeArray(mode, field, [&](int32_t& element) { EncodeDecode(mode, element); });
}

void rtDataEncodeDecode::EncodeDecode(ENCODEDECODE mode, std::vector<float>& field) {
    CodeArray(mode, field, [&](float& element) { EncodeDecode(mode, element); });
}

// The range check follows the coding, so it applies to the number just read. For 256 in a byte
// enumeration, reading throws, while writing still puts out the four bytes and sets the flag.
int32_t rtDataEncodeDecode::CodeEnum(ENCODEDECODE mode, int32_t value, bool isByte) {
    EncodeDecode(mode, value);
    if (isByte && (value < 0 || value > 255)) {
        if (!IsWriting(mode)) throw engine::DataError(engine::Format("{0} does not fit a byte enumeration", value));
        m_dataEncoder.m_bIsError = true;
    }
    return value;
}

// The count takes two signed bytes, so 32767 elements are the limit. With 32768 the flag is set
// and a count of 0 is written; `CodeArray` then writes no elements, and the bytes stay consistent.
size_t rtDataEncodeDecode::CodeCount(ENCODEDECODE mode, size_t count) {
    if (IsWriting(mode) && count > std::numeric_limits<int16_t>::max()) {
        m_dataEncoder.m_bIsError = true;
        count = 0;
    }
    // When reading, this starting value is replaced by the count from the file.
    auto coded = static_cast<int16_t>(count);
    EncodeDecode(mode, coded);
    if (coded < 0) throw engine::DataError(engine::Format("An array has the negative count {0}", coded));
    return static_cast<size_t>(coded);
}
