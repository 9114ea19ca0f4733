#pragma once

#include "core/FieldText.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

class RecordFields;

// One field of a record, read only. It looks into the record and stays valid until
// that record changes.
class FieldView {
public:
    FieldView() = default;
    explicit FieldView(std::string_view text) : text_(text) {}

    std::string_view view() const { return text_; }
    std::string str() const { return std::string(text_); }
    int size() const { return static_cast<int>(text_.size()); }
    bool empty() const { return text_.empty(); }
    operator FieldText() const { return FieldText(text_); }

private:
    std::string_view text_;
};

// One field of a record to read or to assign. An assignment is cut as every field
// text is (keptFieldText).
class FieldRef {
public:
    FieldRef(RecordFields& fields, std::size_t index) : fields_(&fields), index_(index) {}
    FieldRef(const FieldRef&) = default;

    // Assigning one field to another copies the text; the reference stays where it is.
    const FieldRef& operator=(const FieldRef& other) const { return *this = other.view(); }
    const FieldRef& operator=(std::string_view text) const;
    const FieldRef& operator=(const FieldText& text) const { return *this = text.view(); }
    const FieldRef& operator=(FieldView text) const { return *this = text.view(); }
    void assign(std::string_view text) const { *this = text; }

    std::string_view view() const;
    std::string str() const { return std::string(view()); }
    int size() const { return static_cast<int>(view().size()); }
    bool empty() const { return view().empty(); }
    operator FieldView() const { return FieldView(view()); }
    operator FieldText() const { return FieldText(view()); }

private:
    RecordFields* fields_;
    std::size_t index_;
};

bool operator==(FieldView a, FieldView b);
bool operator==(FieldView a, std::string_view b);

// The 18 texts of one record in field-table order, kept in one block sized to its
// content: the lengths first, then the texts with one TextGap between each two. A
// record without text has no block at all. A block is the record's own, or lies in the arena of a
// list that loaded many records at once; a record copied or moved out of a list always gets a block
// of its own.
class RecordFields {
    // A block: one byte saying whose it is, one length byte per field (a text holds at
    // most FieldCapacity characters), the length of the joined texts in two bytes
    // (little-endian), then the texts, TextGap between each two.
    static constexpr std::size_t OwnershipOffset = 0;
    static constexpr std::size_t LengthsOffset = 1;
    static constexpr std::size_t JoinedLengthOffset = LengthsOffset + FieldCount;
    static constexpr std::size_t TextsOffset = JoinedLengthOffset + 2;
    static_assert(FieldCapacity <= 255, "a field's length must fit its length byte");
    static_assert(FieldCount * (FieldCapacity + 1) <= 0xFFFF, "the joined length fits two bytes");
    // Enough of a block for the lengths and the texts of a usual record.
    static constexpr std::size_t PrefetchBytes = 192;

public:
    // The byte between two texts of a block: the separator of a text data file's line,
    // so that a record's texts are such a line in one piece, to write and mostly to
    // read in one copy. A text may hold the byte itself; only the lengths tell where
    // a text ends.
    static constexpr char TextGap = ';';

    // Walks the fields in order, each a FieldView.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FieldView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = FieldView;

        const_iterator() = default;
        FieldView operator*() const {
            if (block_ == nullptr)
                return {};
            return FieldView(std::string_view(reinterpret_cast<const char*>(block_ + offset_),
                                              block_[LengthsOffset + index_]));
        }
        const_iterator& operator++() {
            if (block_ != nullptr)
                offset_ += block_[LengthsOffset + index_] + std::size_t{1};
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

    private:
        friend class RecordFields;
        const_iterator(const unsigned char* block, std::size_t index, std::size_t offset)
            : block_(block), index_(index), offset_(offset) {}

        const unsigned char* block_ = nullptr;
        std::size_t index_ = 0;
        std::size_t offset_ = 0; // of the text at index_ in the block
    };
    using iterator = const_iterator;
    using value_type = FieldView;

    RecordFields() = default;
    RecordFields(const RecordFields& other);
    RecordFields(RecordFields&& other) noexcept;
    RecordFields& operator=(const RecordFields& other);
    RecordFields& operator=(RecordFields&& other) noexcept;
    RecordFields& operator=(const std::array<FieldText, FieldCount>& texts);
    ~RecordFields();

    static constexpr std::size_t size() { return FieldCount; }

    FieldView operator[](std::size_t index) const { return FieldView(text(index)); }
    FieldRef operator[](std::size_t index) { return FieldRef(*this, index); }
    std::string_view text(std::size_t index) const;

    // Sets one text, or all of them at once; each is cut as keptFieldText says.
    void assign(std::size_t index, std::string_view text);
    void assign(const std::array<std::string_view, FieldCount>& texts);

    operator std::array<FieldText, FieldCount>() const;

    const_iterator begin() const { return const_iterator(block_, 0, TextsOffset); }
    const_iterator end() const { return const_iterator(nullptr, FieldCount, 0); }

    // All 18 texts, TextGap between each two: a look at every character of the record
    // at once, and the record as a text line when no text holds a TextGap.
    std::string_view joinedTexts() const;

    // Asks for the block to be read into the cache ahead of its use, for loops over
    // records in an order the memory does not have (after sorting).
    void prefetch() const {
        if (!block_) // a record without texts has no block
            return;
        for (std::size_t line = 0; line < PrefetchBytes; line += 64)
            __builtin_prefetch(block_ + line);
    }

    // The bytes a block of these texts takes; the texts must be cut already.
    static std::size_t blockSize(const std::array<std::string_view, FieldCount>& keptTexts);

private:
    friend class RecordBatch;

    // Writes a block of these cut texts at `block`; the block is the record's own
    // (freed with it) or lies in an arena.
    enum class Ownership : unsigned char { Arena = 0, Own = 1 };
    static void writeBlock(unsigned char* block,
                           const std::array<std::string_view, FieldCount>& keptTexts,
                           Ownership ownership);
    static std::string_view joinedTextsOf(const unsigned char* block);
    static void setJoinedLength(unsigned char* block, std::size_t length);
    // The same for texts that lie joined by TextGap already: one copy.
    static void writeJoinedBlock(unsigned char* block,
                                 const std::array<std::string_view, FieldCount>& keptTexts,
                                 Ownership ownership);
    static constexpr std::size_t blockSizeFor(std::size_t textBytes) {
        return TextsOffset + textBytes + FieldCount - 1;
    }
    // Takes a block that lies in an arena; the arena outlives the record.
    void useArenaBlock(unsigned char* block);
    void setOwnBlock(const std::array<std::string_view, FieldCount>& keptTexts);
    void release();
    bool ownsBlock() const;

    unsigned char* block_ = nullptr;
};

bool operator==(const RecordFields& a, const RecordFields& b);
bool operator==(const RecordFields& a, const std::array<FieldText, FieldCount>& b);
