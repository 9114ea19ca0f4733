#pragma once

#include "formats/AddressFileWriter.h"

#include <array>

// A day of the calendar, as the dBase header carries the date of the last change.
struct CalendarDate {
    int year = 1900;
    int month = 1;
    int day = 1;

    static CalendarDate today();
};

// Saves the list as a dBase table of 18 character fields, the widths of the field
// table, values in the DOS character set.
class DbfWriter : public AddressFileWriter {
public:
    DbfWriter(const std::string& fileName, const AddressList& list, FileReporter& reporter,
              FileStore& store = diskFiles());

    // The header carries today's date unless another is set.
    void setDate(CalendarDate date) { date_ = date; }

protected:
    void writeHeader() override;
    void writeRecord(const RecordFields& fields) override;

private:
    std::array<unsigned char, 32> header_{};
    CalendarDate date_ = CalendarDate::today();
};
