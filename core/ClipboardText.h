#pragma once

#include "core/AddressList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Records travel through the clipboard as plain text: 18 lines per record, each a
// field's text ended by CR LF, records one after another without separator.

// The text of one record: its 18 fields, each followed by CR LF.
std::string clipboardTextOf(const AddressRecord& record);

// The text of every marked record in list order.
std::string clipboardTextOfMarked(const AddressList& list);

// The records of a clipboard text: each complete group of 18 CR LF-ended lines from
// the start (the last line of a group may lack its CR LF), every field cut to its
// input length. A zero byte ends the text; an incomplete last group is dropped.
// At most limit records are made: a paste takes only what the list has room for,
// however large the text.
std::vector<AddressRecord> recordsFromClipboardText(std::string_view text,
                                                    std::size_t limit = SIZE_MAX);

// How many records the text holds, counted without making them.
std::size_t clipboardRecordCount(std::string_view text);
