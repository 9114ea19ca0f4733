// Any bytes as a dBase table: the load ends, keeps the list's rules, and what it
// loaded survives a save and a second load the way the format allows.

#include "base/MemoryFileStore.h"
#include "formats/AddressFiles.h"
#include "fuzz/ListRules.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileStore store;
    store.put("x.dbf", std::string(reinterpret_cast<const char*>(data), size));
    fuzz::CountingReporter reporter;
    AddressList list;
    list.at(0).field(Name) = "vorher";
    auto reader = makeReader(FileKind::Dbase, "x.dbf", list, reporter, positionalAssigner(), store);
    if (reader->failed() || !reader->load()) {
        // A load that fails leaves the list as it was.
        FUZZ_CHECK(list.count() == 1 && list.at(0).field(Name) == "vorher");
        return 0;
    }
    fuzz::checkListRules(list);

    // Saved and loaded again: as many records; a second round changes nothing more
    // (the first may cut values to their widths and lose characters DOS lacks).
    auto once = [&](const AddressList& from, AddressList& to) {
        FUZZ_CHECK(makeWriter(FileKind::Dbase, "y.dbf", from, reporter, store)->save());
        auto again = makeReader(FileKind::Dbase, "y.dbf", to, reporter, positionalAssigner(), store);
        FUZZ_CHECK(!again->failed() && again->load());
    };
    AddressList second;
    once(list, second);
    FUZZ_CHECK(second.count() == list.count());
    AddressList third;
    once(second, third);
    FUZZ_CHECK(fuzz::contentsOf(third) == fuzz::contentsOf(second));
    return 0;
}
