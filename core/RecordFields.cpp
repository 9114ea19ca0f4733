#include "core/RecordFields.h"

#include "base/ByteScan.h"

#include <cstring>
#include <new>

namespace {

std::array<std::string_view, FieldCount> keptTextsOf(const RecordFields& fields) {
    std::array<std::string_view, FieldCount> texts;
    std::size_t j = 0;
    for (FieldView field : fields)
        texts[j++] = field.view();
    return texts;
}

} // namespace

bool operator==(FieldView a, FieldView b) {
    return a.view() == b.view();
}

bool operator==(FieldView a, std::string_view b) {
    return a.view() == b;
}

const FieldRef& FieldRef::operator=(std::string_view text) const {
    fields_->assign(index_, text);
    return *this;
}

std::string_view FieldRef::view() const {
    return fields_->text(index_);
}

std::string_view RecordFields::text(std::size_t index) const {
    if (block_ == nullptr)
        return {};
    const unsigned char* lengths = block_ + LengthsOffset;
    std::size_t offset = TextsOffset + index; // the gaps before it
    for (std::size_t j = 0; j < index; ++j)
        offset += lengths[j];
    return {reinterpret_cast<const char*>(block_ + offset), lengths[index]};
}

std::string_view RecordFields::joinedTextsOf(const unsigned char* block) {
    // A record without text is the gaps alone.
    static constexpr std::array<char, FieldCount - 1> OnlyGaps = [] {
        std::array<char, FieldCount - 1> gaps{};
        gaps.fill(TextGap);
        return gaps;
    }();
    if (block == nullptr)
        return {OnlyGaps.data(), OnlyGaps.size()};
    const std::size_t size =
        block[JoinedLengthOffset] | static_cast<std::size_t>(block[JoinedLengthOffset + 1]) << 8;
    return {reinterpret_cast<const char*>(block + TextsOffset), size};
}

std::string_view RecordFields::joinedTexts() const {
    return joinedTextsOf(block_);
}

std::size_t RecordFields::blockSize(const std::array<std::string_view, FieldCount>& keptTexts) {
    std::size_t textBytes = 0;
    for (std::string_view text : keptTexts)
        textBytes += text.size();
    return blockSizeFor(textBytes);
}

void RecordFields::writeBlock(unsigned char* block,
                              const std::array<std::string_view, FieldCount>& keptTexts,
                              Ownership ownership) {
    block[OwnershipOffset] = static_cast<unsigned char>(ownership);
    unsigned char* text = block + TextsOffset;
    for (std::size_t j = 0; j < FieldCount; ++j) {
        const std::string_view kept = keptTexts[j];
        block[LengthsOffset + j] = static_cast<unsigned char>(kept.size());
        bytescan::copyShort(reinterpret_cast<char*>(text), kept.data(), kept.size());
        text += kept.size();
        if (j + 1 < FieldCount)
            *text++ = static_cast<unsigned char>(TextGap);
    }
    setJoinedLength(block, static_cast<std::size_t>(text - (block + TextsOffset)));
}

void RecordFields::setJoinedLength(unsigned char* block, std::size_t length) {
    block[JoinedLengthOffset] = static_cast<unsigned char>(length & 0xFF);
    block[JoinedLengthOffset + 1] = static_cast<unsigned char>(length >> 8);
}

void RecordFields::writeJoinedBlock(unsigned char* block,
                                    const std::array<std::string_view, FieldCount>& keptTexts,
                                    Ownership ownership) {
    block[OwnershipOffset] = static_cast<unsigned char>(ownership);
    for (std::size_t j = 0; j < FieldCount; ++j)
        block[LengthsOffset + j] = static_cast<unsigned char>(keptTexts[j].size());
    const char* first = keptTexts.front().data();
    const char* end = keptTexts.back().data() + keptTexts.back().size();
    const auto length = static_cast<std::size_t>(end - first);
    std::memcpy(block + TextsOffset, first, length);
    setJoinedLength(block, length);
}

bool RecordFields::ownsBlock() const {
    return block_ != nullptr &&
           block_[OwnershipOffset] == static_cast<unsigned char>(Ownership::Own);
}

void RecordFields::release() {
    if (ownsBlock())
        ::operator delete(block_);
    block_ = nullptr;
}

void RecordFields::useArenaBlock(unsigned char* block) {
    release();
    block_ = block;
}

void RecordFields::setOwnBlock(const std::array<std::string_view, FieldCount>& keptTexts) {
    // The texts may lie in the old block, so it goes only after the new one is written.
    unsigned char* block = nullptr;
    if (blockSize(keptTexts) > blockSizeFor(0)) {
        block = static_cast<unsigned char*>(::operator new(blockSize(keptTexts)));
        writeBlock(block, keptTexts, Ownership::Own);
    }
    release();
    block_ = block;
}

RecordFields::RecordFields(const RecordFields& other) {
    if (other.block_ != nullptr)
        setOwnBlock(keptTextsOf(other));
}

RecordFields::RecordFields(RecordFields&& other) noexcept {
    if (other.ownsBlock())
        std::swap(block_, other.block_);
    else if (other.block_ != nullptr)
        setOwnBlock(keptTextsOf(other)); // an arena block stays with its list
}

RecordFields& RecordFields::operator=(const RecordFields& other) {
    if (this != &other)
        setOwnBlock(keptTextsOf(other));
    return *this;
}

RecordFields& RecordFields::operator=(RecordFields&& other) noexcept {
    if (this == &other)
        return *this;
    if (other.ownsBlock()) {
        release();
        std::swap(block_, other.block_);
    } else {
        setOwnBlock(keptTextsOf(other));
    }
    return *this;
}

RecordFields& RecordFields::operator=(const std::array<FieldText, FieldCount>& texts) {
    std::array<std::string_view, FieldCount> views;
    for (std::size_t j = 0; j < FieldCount; ++j)
        views[j] = texts[j].view();
    setOwnBlock(views);
    return *this;
}

RecordFields::~RecordFields() {
    release();
}

void RecordFields::assign(std::size_t index, std::string_view text) {
    std::array<std::string_view, FieldCount> texts = keptTextsOf(*this);
    const std::string_view kept = keptFieldText(text);
    if (texts[index] == kept)
        return;
    texts[index] = kept;
    setOwnBlock(texts);
}

void RecordFields::assign(const std::array<std::string_view, FieldCount>& texts) {
    std::array<std::string_view, FieldCount> kept;
    for (std::size_t j = 0; j < FieldCount; ++j)
        kept[j] = keptFieldText(texts[j]);
    setOwnBlock(kept);
}

RecordFields::operator std::array<FieldText, FieldCount>() const {
    std::array<FieldText, FieldCount> texts;
    std::size_t j = 0;
    for (FieldView field : *this)
        texts[j++].assign(field.view());
    return texts;
}

bool operator==(const RecordFields& a, const RecordFields& b) {
    for (std::size_t j = 0; j < FieldCount; ++j)
        if (a.text(j) != b.text(j))
            return false;
    return true;
}

bool operator==(const RecordFields& a, const std::array<FieldText, FieldCount>& b) {
    for (std::size_t j = 0; j < FieldCount; ++j)
        if (a.text(j) != b[j].view())
            return false;
    return true;
}
