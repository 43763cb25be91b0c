// The fields of which the team's files are made: little-endian numbers and fixed-width texts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace dbase {

// Seconds since 1970, as wide as the files keep them.
using Time = std::int32_t;

// Readers take a field at an offset of a block whose length the caller has checked.
inline std::uint8_t u8_at(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}
inline std::uint16_t u16_at(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(u8_at(bytes, offset) | u8_at(bytes, offset + 1) << 8);
}
inline std::uint32_t u32_at(std::string_view bytes, std::size_t offset) {
    return u16_at(bytes, offset) | std::uint32_t{u16_at(bytes, offset + 2)} << 16;
}
inline std::int32_t i32_at(std::string_view bytes, std::size_t offset) {
    return static_cast<std::int32_t>(u32_at(bytes, offset));
}
// Ends at the terminator, or with the field when that is missing.
inline std::string_view text_at(std::string_view bytes, std::size_t offset, std::size_t width) {
    const std::string_view field = bytes.substr(offset, width);
    return field.substr(0, field.find('\0'));
}

// Writers put a field in place.
inline void put_u16_at(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value);
    at[1] = static_cast<char>(value >> 8);
}
inline void put_u32_at(char* at, std::uint32_t value) {
    put_u16_at(at, value);
    put_u16_at(at + 2, value >> 16);
}

// Takes fields one after the other from a block whose length the caller has checked.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t U8() { return u8_at(Bytes(1), 0); }
    std::uint16_t U16() { return u16_at(Bytes(2), 0); }
    std::uint32_t U32() { return u32_at(Bytes(4), 0); }
    std::int32_t I32() { return i32_at(Bytes(4), 0); }
    // At most width - 1 characters, which is what ByteWriter::Text can put back.
    std::string Text(std::size_t width) { return std::string(text_at(Bytes(width), 0, width - 1)); }
    void Skip(std::size_t count) { bytes_.remove_prefix(count); }
    std::string_view Bytes(std::size_t count) {
        const std::string_view field = bytes_.substr(0, count);
        Skip(count);
        return field;
    }

private:
    std::string_view bytes_;
};

// Builds a block field by field. The bytes up to the expected length start as zeros, so that the runs of
// zeros of which most of a record is made cost nothing to write.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t length = 0) : bytes_(length, '\0') {}
    // After the bytes already there, so that many blocks are built into one buffer without a copy.
    ByteWriter(std::string&& before, std::size_t length) : bytes_(std::move(before)), length_(bytes_.size()) {
        bytes_.resize(length_ + length);
    }

    void U8(std::uint32_t value) { *Place(1) = static_cast<char>(value); }
    void U16(std::uint32_t value) { put_u16_at(Place(2), value); }
    void U32(std::uint32_t value) { put_u32_at(Place(4), value); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    // Cut so that the terminator fits.
    void Text(std::string_view text, std::size_t width) { Bytes(text.substr(0, width - 1), width); }
    // Cut to the width, or filled up to it with zeros.
    void Bytes(std::string_view bytes, std::size_t width) {
        char* const at = Place(width);
        // Most fields of a record are empty, and cost no call.
        if (!bytes.empty()) std::memcpy(at, bytes.data(), std::min(bytes.size(), width));
    }
    void Zeros(std::size_t count) { Place(count); }
    void FillTo(std::size_t size) {
        if (size > length_) {
            Place(size - length_);
        } else {
            bytes_.resize(size);
            length_ = size;
        }
    }

    std::string Take() {
        bytes_.resize(length_);
        return std::move(bytes_);
    }

private:
    // Bytes that are still zeros.
    char* Place(std::size_t count) {
        if (bytes_.size() < length_ + count) bytes_.resize(length_ + count);
        char* const at = bytes_.data() + length_;
        length_ += count;
        return at;
    }

    std::string bytes_;
    std::size_t length_ = 0;
};

}  // namespace dbase
