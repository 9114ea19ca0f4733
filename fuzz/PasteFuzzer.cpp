// Any clipboard text: the records it gives keep their fields' input lengths, and
// copying them gives a text that pastes as the same records.

#include "core/ClipboardText.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<AddressRecord> records = recordsFromClipboardText(text);
    std::string copied;
    for (const AddressRecord& record : records) {
        for (int j = 0; j < FieldCount; ++j)
            FUZZ_CHECK(record.fields[j].size() <= FieldLengths[j]);
        copied += clipboardTextOf(record);
    }
    // Every record takes 18 line ends but the last line of the text.
    FUZZ_CHECK(records.size() * FieldCount <= text.size() / 2 + FieldCount);
    const std::vector<AddressRecord> again = recordsFromClipboardText(copied);
    FUZZ_CHECK(again.size() == records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        FUZZ_CHECK(again[i].fields == records[i].fields);
    return 0;
}
