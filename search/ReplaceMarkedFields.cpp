#include "search/ReplaceMarkedFields.h"

int replaceMarkedFields(AddressList& list, const std::array<FieldText, FieldCount>& values) {
    int written = 0;
    for (int i = 0; i < list.count(); ++i) {
        if (!list.isMarked(i))
            continue;
        AddressRecord& record = list.at(i);
        for (std::size_t n = 0; n < values.size(); ++n)
            if (!values[n].empty())
                record.fields[n] = values[n];
        ++written;
    }
    return written;
}
