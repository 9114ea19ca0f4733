#pragma once

#include <cstddef>
#include <cstdint>

// The bytes of a dBase table as this program reads and writes them. Multi-byte
// numbers are little-endian.
namespace dbf {

// The part of the header the reader looks at: version, date, record count, header
// length (bytes 0 to 11).
inline constexpr std::size_t HeaderPrefixSize = 12;
inline constexpr std::size_t HeaderSize = 32;
inline constexpr std::size_t RecordCountOffset = 4;   // 32 bits
inline constexpr std::size_t HeaderLengthOffset = 8;  // 16 bits
inline constexpr std::size_t RecordLengthOffset = 10; // 16 bits

inline constexpr std::size_t DescriptorSize = 32;
inline constexpr std::size_t DescriptorNameSize = 11;
inline constexpr std::size_t DescriptorTypeOffset = 11;
inline constexpr std::size_t DescriptorWidthOffset = 16;

inline constexpr unsigned char Version = 0x03; // dBase III without memo
inline constexpr unsigned char CharacterType = 'C';
inline constexpr unsigned char HeaderEnd = 0x0D;
// The deletion flag this program writes before every record (other dBase programs
// write a space; a "*" marks a deleted record there, which loads like any other).
inline constexpr unsigned char RecordFlag = 0x00;
inline constexpr unsigned char Padding = ' ';
inline constexpr int YearBase = 1900;

// The header length this program writes: header, 18 descriptors, the end byte. The
// flag of the first record follows it.
inline constexpr std::uint16_t WrittenHeaderLength = 609;

} // namespace dbf
