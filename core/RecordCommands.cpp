#include "core/RecordCommands.h"

#include "core/ClipboardText.h"

#include <algorithm>

namespace {

// The current record as a list index; the views keep it in range, this only makes
// sure a stale number cannot reach past the list.
int currentIndex(const AddressList& list, const RecordNumbers& numbers) {
    return std::clamp(numbers.currentRecord, 1, std::max(list.count(), 1)) - 1;
}

void keepOneRecord(AddressList& list) {
    if (list.count() == 0)
        list.append(std::make_unique<AddressRecord>());
}

} // namespace

void clampRecordNumbers(RecordNumbers& numbers, int count) {
    numbers.topRecord = std::min(numbers.topRecord, count);
    numbers.currentRecord = std::min(numbers.currentRecord, count);
    numbers.formCurrentRecord = std::min(numbers.formCurrentRecord, count);
}

bool copyMarked(const AddressList& list, const ClipboardWriter& clipboard) {
    if (list.markedCount() == 0)
        return false;
    return clipboard(clipboardTextOfMarked(list));
}

bool cutMarked(AddressList& list, RecordNumbers& numbers, const ClipboardWriter& clipboard) {
    if (!copyMarked(list, clipboard))
        return false;
    list.removeMarked();
    keepOneRecord(list);
    clampRecordNumbers(numbers, list.count());
    list.updateMarkCommands();
    return true;
}

int pasteRecords(AddressList& list, const RecordNumbers& numbers, std::string_view text) {
    const int at = currentIndex(list, numbers);
    int inserted = 0;
    for (const AddressRecord& record : recordsFromClipboardText(text)) {
        if (list.isFull())
            break;
        auto pasted = std::make_unique<AddressRecord>(record);
        pasted->marked = 0;
        list.insertAt(at + inserted, std::move(pasted));
        ++inserted;
    }
    return inserted;
}

bool newRecord(AddressList& list, const RecordNumbers& numbers) {
    if (list.isFull())
        return false;
    list.insertAt(currentIndex(list, numbers) + 1, std::make_unique<AddressRecord>());
    return true;
}

void deleteRecord(AddressList& list, RecordNumbers& numbers) {
    if (list.count() == 0) {
        keepOneRecord(list);
        return;
    }
    const int index = currentIndex(list, numbers);
    list.removeAt(index);
    keepOneRecord(list);
    clampRecordNumbers(numbers, list.count());
    list.updateMarkCommands();
}

void clearMarks(AddressList& list) {
    list.clearMarks();
    list.updateMarkCommands();
}
