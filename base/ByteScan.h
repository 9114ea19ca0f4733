#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// Scans over bytes many at a time, for the file formats' inner loops: padding to
// trim, separators and line ends to find, text that is plain ASCII. Each gives
// exactly what the byte-by-byte loop in its comment would. They go sixteen bytes at
// a time where the processor has SSE2 (every x86-64 has), else eight in a word.
namespace bytescan {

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

// Eight bytes in a 64-bit word. Needs a little-endian machine, else the loops only
// go byte by byte.
namespace words {

inline constexpr bool Work = std::endian::native == std::endian::little;
inline constexpr std::uint64_t Ones = 0x0101010101010101ull;
inline constexpr std::uint64_t Lows = 0x7F7F7F7F7F7F7F7Full;
inline constexpr std::uint64_t Highs = 0x8080808080808080ull;

// High bit set in every byte of v that is not zero.
inline std::uint64_t nonZeroBytes(std::uint64_t v) {
    return (((v & Lows) + Lows) | v) & Highs;
}

// High bit set in every byte of v equal to c.
inline std::uint64_t equalBytes(std::uint64_t v, unsigned char c) {
    return ~nonZeroBytes(v ^ (Ones * c)) & Highs;
}

// High bit set in the byte of v equal to c; above that byte others may be set too,
// so only the lowest set bit is sure. Cheaper than equalBytes.
inline std::uint64_t lowestEqualByte(std::uint64_t v, unsigned char c) {
    const std::uint64_t x = v ^ (Ones * c);
    return (x - Ones) & ~x & Highs;
}

inline std::uint64_t lowestEqualByte(std::uint64_t v, char a, char b, char c) {
    return lowestEqualByte(v, static_cast<unsigned char>(a)) |
           lowestEqualByte(v, static_cast<unsigned char>(b)) |
           lowestEqualByte(v, static_cast<unsigned char>(c));
}

inline std::size_t byteAt(std::uint64_t bit) {
    return static_cast<std::size_t>(std::countr_zero(bit)) / 8;
}

inline std::size_t trimmedLength(const char* p, std::size_t n, char pad) {
    if constexpr (Work) {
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

template <class Found>
std::size_t forEachBefore(const char* p, std::size_t n, char separator, char a, char b, char c,
                          Found found) {
    std::size_t i = 0;
    if constexpr (Work) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t v = load(p + i);
            const std::uint64_t end = lowestEqualByte(v, a, b, c);
            std::uint64_t separators = equalBytes(v, static_cast<unsigned char>(separator));
            if (end != 0)
                separators &= (end & -end) - 1;
            for (; separators != 0; separators &= separators - 1)
                found(i + byteAt(separators));
            if (end != 0)
                return i + byteAt(end);
        }
    }
    for (; i < n && p[i] != a && p[i] != b && p[i] != c; ++i)
        if (p[i] == separator)
            found(i);
    return i;
}

inline bool containsAnyOf(const char* p, std::size_t n, char a, char b, char c, char d) {
    std::size_t i = 0;
    if constexpr (Work) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t v = load(p + i);
            if ((lowestEqualByte(v, a, b, c) | lowestEqualByte(v, static_cast<unsigned char>(d))) !=
                0)
                return true;
        }
    }
    for (; i < n; ++i)
        if (p[i] == a || p[i] == b || p[i] == c || p[i] == d)
            return true;
    return false;
}

inline std::size_t countEqual(const char* p, std::size_t n, char c) {
    std::size_t count = 0;
    std::size_t i = 0;
    if constexpr (Work) {
        for (; i + 8 <= n; i += 8)
            count += static_cast<std::size_t>(
                std::popcount(equalBytes(load(p + i), static_cast<unsigned char>(c))));
    }
    for (; i < n; ++i)
        count += p[i] == c;
    return count;
}

inline std::size_t asciiPrefix(const char* p, std::size_t n) {
    std::size_t i = 0;
    if constexpr (Work) {
        while (i + 8 <= n && (load(p + i) & Highs) == 0)
            i += 8;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}

} // namespace words

#if defined(__SSE2__) && defined(__x86_64__)
// Sixteen bytes in an SSE2 register; what is left over goes by words.
namespace sse2 {

inline __m128i load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Bit k set where byte k of v equals c.
inline unsigned equalBytes(__m128i v, char c) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
}

inline unsigned equalBytes(__m128i v, char a, char b, char c) {
    const __m128i any = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(a)), _mm_cmpeq_epi8(v, _mm_set1_epi8(b))),
        _mm_cmpeq_epi8(v, _mm_set1_epi8(c)));
    return static_cast<unsigned>(_mm_movemask_epi8(any));
}

inline std::size_t trimmedLength(const char* p, std::size_t n, char pad) {
    while (n >= 16) {
        const unsigned others = ~equalBytes(load(p + n - 16), pad) & 0xFFFFu;
        if (others != 0)
            return n - 16 + static_cast<std::size_t>(31 - std::countl_zero(others)) + 1;
        n -= 16;
    }
    return words::trimmedLength(p, n, pad);
}

template <class Found>
std::size_t forEachBefore(const char* p, std::size_t n, char separator, char a, char b, char c,
                          Found found) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = load(p + i);
        const unsigned end = equalBytes(v, a, b, c);
        unsigned separators = equalBytes(v, separator);
        if (end != 0)
            separators &= (end & -end) - 1;
        for (; separators != 0; separators &= separators - 1)
            found(i + static_cast<std::size_t>(std::countr_zero(separators)));
        if (end != 0)
            return i + static_cast<std::size_t>(std::countr_zero(end));
    }
    return i + words::forEachBefore(p + i, n - i, separator, a, b, c,
                                    [&found, i](std::size_t at) { found(i + at); });
}

inline bool containsAnyOf(const char* p, std::size_t n, char a, char b, char c, char d) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = load(p + i);
        if ((equalBytes(v, a, b, c) | equalBytes(v, d)) != 0)
            return true;
    }
    return words::containsAnyOf(p + i, n - i, a, b, c, d);
}

inline std::size_t countEqual(const char* p, std::size_t n, char c) {
    // Each equal byte adds 1 (0 - 0xFF) to a byte; the sums of the bytes add up in
    // two 64-bit halves. Counting set bits would be a call without POPCNT.
    const __m128i zero = _mm_setzero_si128();
    const __m128i wanted = _mm_set1_epi8(c);
    __m128i sums = zero;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i ones = _mm_sub_epi8(zero, _mm_cmpeq_epi8(load(p + i), wanted));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(ones, zero));
    }
    const auto count = static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
                       static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    return count + words::countEqual(p + i, n - i, c);
}

inline std::size_t asciiPrefix(const char* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(load(p + i)));
        if (high != 0)
            return i + static_cast<std::size_t>(std::countr_zero(high));
    }
    return i + words::asciiPrefix(p + i, n - i);
}

} // namespace sse2
namespace widest = sse2;
#else
namespace widest = words;
#endif

// The length of p[0, n) without the bytes equal to pad at its end:
//   while (n > 0 && p[n - 1] == pad) --n;
inline std::size_t trimmedLength(const char* p, std::size_t n, char pad) {
    return widest::trimmedLength(p, n, pad);
}

// The position of the first of a, b and c in p[0, n), or n; found(i) is called for
// every separator before it, in order:
//   for (i = 0; i < n && p[i] != a && p[i] != b && p[i] != c; ++i)
//       if (p[i] == separator) found(i);
template <class Found>
std::size_t forEachBefore(const char* p, std::size_t n, char separator, char a, char b, char c,
                          Found found) {
    return widest::forEachBefore(p, n, separator, a, b, c, found);
}

// The position of the first of the three bytes in p[0, n), or n.
inline std::size_t findFirstOf(const char* p, std::size_t n, char a, char b, char c) {
    return forEachBefore(p, n, a, a, b, c, [](std::size_t) {});
}

// Whether p[0, n) holds any of the four bytes.
inline bool containsAnyOf(const char* p, std::size_t n, char a, char b, char c, char d) {
    return widest::containsAnyOf(p, n, a, b, c, d);
}

// How many bytes of p[0, n) equal c.
inline std::size_t countEqual(const char* p, std::size_t n, char c) {
    return widest::countEqual(p, n, c);
}

// The length of the run of 7-bit ASCII bytes at the start of p[0, n):
//   for (i = 0; i < n && (unsigned char)p[i] < 0x80; ++i) {}
inline std::size_t asciiPrefix(const char* p, std::size_t n) {
    return widest::asciiPrefix(p, n);
}

} // namespace bytescan
