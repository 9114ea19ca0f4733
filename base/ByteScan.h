#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Scans over bytes eight at a time, for the file formats' inner loops: padding to
// trim, separators to find, text that is plain ASCII. Each gives exactly what the
// byte-by-byte loop in its comment would.
namespace bytescan {

inline constexpr bool WordsWork = std::endian::native == std::endian::little;
inline constexpr std::uint64_t Ones = 0x0101010101010101ull;
inline constexpr std::uint64_t Lows = 0x7F7F7F7F7F7F7F7Full;
inline constexpr std::uint64_t Highs = 0x8080808080808080ull;

inline std::uint64_t load(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store(char* p, std::uint64_t v) {
    std::memcpy(p, &v, sizeof v);
}

// Copies the n bytes of a short text (a field's) to a place that does not overlap
// it, in word moves: for the few bytes of most fields a call of memcpy, or the string
// instruction a compiler puts in its place, costs more than the copy.
inline void copyShort(char* out, const char* in, std::size_t n) {
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            store(out + i, load(in + i));
        store(out + n - 8, load(in + n - 8));
    } else if (n >= 4) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, in, sizeof head);
        std::memcpy(&tail, in + n - 4, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + n - 4, &tail, sizeof tail);
    } else if (n > 0) {
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
    }
}

// High bit set in every byte of v that is not zero.
inline std::uint64_t nonZeroBytes(std::uint64_t v) {
    return (((v & Lows) + Lows) | v) & Highs;
}

// High bit set in the byte of v equal to c; above that byte others may be set too,
// so only the lowest set bit is sure.
inline std::uint64_t lowestEqualByte(std::uint64_t v, unsigned char c) {
    const std::uint64_t x = v ^ (Ones * c);
    return (x - Ones) & ~x & Highs;
}

// The length of p[0, n) without the bytes equal to pad at its end:
//   while (n > 0 && p[n - 1] == pad) --n;
inline std::size_t trimmedLength(const char* p, std::size_t n, char pad) {
    if constexpr (WordsWork) {
        while (n >= 8) {
            const std::uint64_t x = load(p + n - 8) ^ (Ones * static_cast<unsigned char>(pad));
            if (x != 0)
                return n - 8 +
                       static_cast<std::size_t>(63 - std::countl_zero(nonZeroBytes(x))) / 8 + 1;
            n -= 8;
        }
    }
    while (n > 0 && p[n - 1] == pad)
        --n;
    return n;
}

// Calls found(i) for every i in [0, n) where p[i] == c, in order:
//   for (i = 0; i < n; ++i) if (p[i] == c) found(i);
template <class Found> void forEachEqual(const char* p, std::size_t n, char c, Found found) {
    std::size_t i = 0;
    if constexpr (WordsWork) {
        for (; i + 8 <= n; i += 8) {
            // Exact for every byte, unlike lowestEqualByte.
            std::uint64_t equal =
                ~nonZeroBytes(load(p + i) ^ (Ones * static_cast<unsigned char>(c))) & Highs;
            while (equal != 0) {
                found(i + static_cast<std::size_t>(std::countr_zero(equal)) / 8);
                equal &= equal - 1;
            }
        }
    }
    for (; i < n; ++i)
        if (p[i] == c)
            found(i);
}

// The position of the first of the three bytes in p[0, n), or n:
//   for (i = 0; i < n && p[i] != a && p[i] != b && p[i] != c; ++i) {}
inline std::size_t findFirstOf(const char* p, std::size_t n, char a, char b, char c) {
    std::size_t i = 0;
    if constexpr (WordsWork) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t v = load(p + i);
            const std::uint64_t found = lowestEqualByte(v, static_cast<unsigned char>(a)) |
                                        lowestEqualByte(v, static_cast<unsigned char>(b)) |
                                        lowestEqualByte(v, static_cast<unsigned char>(c));
            if (found != 0)
                return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (i < n && p[i] != a && p[i] != b && p[i] != c)
        ++i;
    return i;
}

// Whether p[0, n) holds any of the four bytes.
inline bool containsAnyOf(const char* p, std::size_t n, char a, char b, char c, char d) {
    std::size_t i = 0;
    if constexpr (WordsWork) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t v = load(p + i);
            if ((lowestEqualByte(v, static_cast<unsigned char>(a)) |
                 lowestEqualByte(v, static_cast<unsigned char>(b)) |
                 lowestEqualByte(v, static_cast<unsigned char>(c)) |
                 lowestEqualByte(v, static_cast<unsigned char>(d))) != 0)
                return true;
        }
    }
    for (; i < n; ++i)
        if (p[i] == a || p[i] == b || p[i] == c || p[i] == d)
            return true;
    return false;
}

// The length of the run of 7-bit ASCII bytes at the start of p[0, n):
//   for (i = 0; i < n && (unsigned char)p[i] < 0x80; ++i) {}
inline std::size_t asciiPrefix(const char* p, std::size_t n) {
    std::size_t i = 0;
    if constexpr (WordsWork) {
        while (i + 8 <= n && (load(p + i) & Highs) == 0)
            i += 8;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}

} // namespace bytescan
