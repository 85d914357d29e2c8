#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"

/// An enumeration that files declare as one byte wide: a coded value outside 0..255 fails the read.
#define QUORVI_BYTE_ENUM(Name, ...)                                   \
    QUORVI_ENUM(Name, __VA_ARGS__);                                   \
    [[maybe_unused]] constexpr bool IsByteEnum(Name) { return true; } \
    static_assert(true)

template <class E>
concept ByteEnum = requires(E value) {
    IsByteEnum(value);
};

namespace rtDataEnum {
enum class TABLE : int32_t;
}

enum class ENCODEDECODE : uint8_t { Encode, Decode };

/// Reads little-endian fields from bytes that it does not own. A read that does not fit gives zero and sets the flag.
class rtDataDecoder {
public:
    void SetData(std::string_view bytes) { m_buffer = bytes; }

    void ReadInt(int32_t& value);
    void ReadLong(int64_t& value);
    void ReadShort(int16_t& value);
    void ReadUShort(uint16_t& value);
    void ReadFloat(float& value);
    void ReadDouble(double& value);
    void ReadByte(uint8_t& value);
    void ReadBool(bool& value);
    void ReadString(std::string& value);
    /// The next bytes as they stand; none when they do not fit.
    std::string_view Read(size_t size);
    /// Whether so many bytes are left. Sets the flag when they are not.
    bool ValidReadSize(size_t size);

    bool m_bIsError = false;

private:
    std::string_view m_buffer;
    size_t m_nPosRead = 0;
};

/// Appends little-endian fields to a byte list.
class rtDataEncoder {
public:
    /// A text of this many bytes or more is written empty and sets the flag.
    static constexpr size_t kTextLimit = 2000;

    void WriteInt(int32_t value);
    void WriteLong(int64_t value);
    void WriteShort(int16_t value);
    void WriteUShort(uint16_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteByte(uint8_t value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);
    void Write(std::string_view bytes) { m_listBuffer += bytes; }

    const engine::Bytes& GetBuffer() const { return m_listBuffer; }

    bool m_bIsError = false;

private:
    engine::Bytes m_listBuffer;
};

/// The field coder. A record names its fields once, and the mode decides whether each is read or written.
///
/// Reading throws an `engine::DataError` for a negative array count or a byte enumeration out of range. Every other
/// problem shows in `HasError`.
class rtDataEncodeDecode {
public:
    /// The bytes must outlive the coder.
    void SetDecodeBuffer(std::string_view bytes) { m_dataDecoder.SetData(bytes); }
    /// The bytes written so far.
    const engine::Bytes& GetEncodeInfo() const { return m_dataEncoder.GetBuffer(); }
    bool HasError() const { return m_dataDecoder.m_bIsError || m_dataEncoder.m_bIsError; }

    void EncodeDecode(ENCODEDECODE mode, int32_t& field);
    void EncodeDecode(ENCODEDECODE mode, int64_t& field);
    void EncodeDecode(ENCODEDECODE mode, int16_t& field);
    void EncodeDecode(ENCODEDECODE mode, uint8_t& field);
    void EncodeDecode(ENCODEDECODE mode, bool& field);
    void EncodeDecode(ENCODEDECODE mode, float& field);
    void EncodeDecode(ENCODEDECODE mode, double& field);
    void EncodeDecode(ENCODEDECODE mode, std::string& field);
    void EncodeDecode(ENCODEDECODE mode, rtDataEnum::TABLE& field);
    void EncodeDecode(ENCODEDECODE mode, std::vector<int32_t>& field);
    void EncodeDecode(ENCODEDECODE mode, std::vector<float>& field);

    /// Four bytes, whatever the declared width. A number that has no name is kept.
    template <class E>
    requires std::is_enum_v<E>
    void EncodeDecodeEnum(ENCODEDECODE mode, E& field) {
        field = static_cast<E>(CodeEnum(mode, static_cast<int32_t>(field), ByteEnum<E> || sizeof(E) == 1));
    }
    template <class E>
    void EncodeDecodeEnum(ENCODEDECODE mode, std::vector<E>& field) {
        CodeArray(mode, field, [&](E& element) { EncodeDecodeEnum(mode, element); });
    }

    rtDataEncoder m_dataEncoder;
    rtDataDecoder m_dataDecoder;

private:
    int32_t CodeEnum(ENCODEDECODE mode, int32_t value, bool isByte);
    size_t CodeCount(ENCODEDECODE mode, size_t count);

    /// A count of 0 leaves the field as it was.
    template <class T, class Code>
    void CodeArray(ENCODEDECODE mode, std::vector<T>& field, Code code) {
        const size_t count = CodeCount(mode, field.size());
        if (count == 0) return;
        field.resize(count);
        for (T& element : field) code(element);
    }
};

namespace Macro {

constexpr int32_t HIWORD(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) >> 16); }
/// A negative `lo` fills the upper half with ones.
constexpr int64_t MakeLong(int32_t hi, int32_t lo) { return static_cast<int64_t>(hi) << 32 | lo; }

}  // namespace Macro
