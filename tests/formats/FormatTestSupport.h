#pragma once

#include "core/AddressList.h"
#include "formats/FieldAssignment.h"
#include "formats/FileReporter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace formats_test {

// Collects what a load or a save would have shown in a message box.
class RecordingReporter : public FileReporter {
public:
    struct Message {
        std::string text;
        std::string caption;
    };
    void report(std::string_view message, std::string_view caption) override {
        messages.push_back({std::string(message), std::string(caption)});
    }
    std::vector<Message> messages;
};

// Answers the field assignment with Cancel, and remembers the names it was shown.
class CancellingAssigner : public FieldAssigner {
public:
    std::optional<FieldAssignment> assignFields(const std::vector<std::string>& names) override {
        shownNames = names;
        ++calls;
        return std::nullopt;
    }
    std::vector<std::string> shownNames;
    int calls = 0;
};

// Gives a fixed assignment and remembers the names it was shown.
class FixedAssigner : public FieldAssigner {
public:
    explicit FixedAssigner(FieldAssignment assignment) : assignment_(std::move(assignment)) {}
    std::optional<FieldAssignment> assignFields(const std::vector<std::string>& names) override {
        shownNames = names;
        return assignment_;
    }
    std::vector<std::string> shownNames;

private:
    FieldAssignment assignment_;
};

using Fields = std::vector<std::string>;

// A list holding exactly these records, fields in field-table order (missing ones
// empty).
inline void fillList(AddressList& list, std::initializer_list<Fields> records) {
    list.clear();
    for (const Fields& fields : records) {
        auto record = std::make_unique<AddressRecord>();
        for (std::size_t j = 0; j < fields.size() && j < FieldCount; ++j)
            record->fields[j] = fields[j];
        list.append(std::move(record));
    }
}

inline Fields fieldsOf(const AddressRecord& record) {
    Fields fields;
    for (const FieldText& f : record.fields)
        fields.push_back(f.str());
    return fields;
}

// The records of a list as texts, for comparing whole lists at once.
inline std::vector<Fields> contentsOf(const AddressList& list) {
    std::vector<Fields> records;
    for (int i = 0; i < list.count(); ++i)
        records.push_back(fieldsOf(list.at(i)));
    return records;
}

inline Fields padded(Fields fields) {
    fields.resize(FieldCount);
    return fields;
}

// A record with something in every field, umlauts and the longest values included.
inline Fields fullRecord(int n) {
    Fields f(FieldCount);
    f[Anrede] = "Frau";
    f[Titel] = "Dr.";
    f[Name] = "M\xFCller-L\xFC"
              "denscheid " +
              std::to_string(n);
    f[Vorname] = "J\xF6rg \xC4nne";
    f[Firma] = "Gro\xDF"
               "b\xE4"
               "ckerei Sch\xF6n GmbH";
    f[Strasse] = "Stra\xDF"
                 "e des 17. Juni 112";
    f[PLZ] = "10623";
    f[Ort] = "Berlin";
    f[Land] = "Deutschland";
    f[Vorwahl] = "030";
    f[Telefon] = "1234567";
    f[Fax] = "1234568";
    f[Bank] = "Sparkasse";
    f[BLZ] = "10050000";
    f[KontoNr] = "0123456789";
    f[EMail] = std::string(90, 'e') + "@x.example";
    f[Bemerkung] = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF \xE9\xE8 " + std::string(88, 'b');
    f[Info] = "c:\\daten\\info" + std::to_string(n) + ".txt";
    return f;
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "divavuro-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }
    // Names of everything in the folder.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

} // namespace formats_test
