// Any bytes as a text data file: the load ends and keeps the list's rules, and what
// it loaded comes back exactly from the program's own text file.

#include "base/MemoryFileStore.h"
#include "formats/AddressFiles.h"
#include "fuzz/ListRules.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileStore store;
    store.put("x.txt", std::string(reinterpret_cast<const char*>(data), size));
    fuzz::CountingReporter reporter;
    AddressList list;
    list.at(0).field(Name) = "vorher";
    auto reader = makeReader(FileKind::Text, "x.txt", list, reporter, positionalAssigner(), store);
    if (reader->failed() || !reader->load()) {
        FUZZ_CHECK(list.count() == 1 && list.at(0).field(Name) == "vorher");
        return 0;
    }
    fuzz::checkListRules(list);

    FUZZ_CHECK(makeWriter(FileKind::Text, "y.txt", list, reporter, store)->save());
    AddressList back;
    auto again = makeReader(FileKind::Text, "y.txt", back, reporter, positionalAssigner(), store);
    FUZZ_CHECK(!again->failed() && again->load());
    FUZZ_CHECK(fuzz::contentsOf(back) == fuzz::contentsOf(list));
    return 0;
}
