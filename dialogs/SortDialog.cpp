#include "dialogs/SortDialog.h"

#include "core/FieldTable.h"
#include "dialogs/DialogProfile.h"
#include "search/SortOptions.h"

SortDialog::SortDialog(Window* parent, std::string_view templateName)
    : Dialog(parent, templateName) {}

void SortDialog::setupWindow() {
    Dialog::setupWindow();
    const SortOptions options = SortOptions::read(profileIntReader(SortOptions::Section));
    for (int k = 0; k < SortFieldCount; ++k) {
        ComboBoxControl* box = comboBox(FirstFieldId + k);
        if (!box)
            continue;
        for (std::string_view name : FieldNames)
            box->addString(name);
        box->setCurSel(options.fields[static_cast<std::size_t>(k)]);
    }
    descending = options.direction == SortDirection::Descending;
    markedOnly = options.selection == SortSelection::MarkedOnly;
    checkRadioButton(AscendingId, DescendingId, descending ? DescendingId : AscendingId);
    checkRadioButton(AllRecordsId, MarkedOnlyId, markedOnly ? MarkedOnlyId : AllRecordsId);
}

void SortDialog::ok() {
    SortOptions options;
    for (int k = 0; k < SortFieldCount; ++k) {
        const ComboBoxControl* box = comboBox(FirstFieldId + k);
        const int entry = box ? box->getCurSel() : CB_ERR;
        options.fields[static_cast<std::size_t>(k)] =
            (entry >= 0 && entry < FieldCount) ? entry : SortOptions::NoField;
    }
    descending = !isButtonChecked(AscendingId);
    markedOnly = !isButtonChecked(AllRecordsId);
    options.direction = descending ? SortDirection::Descending : SortDirection::Ascending;
    options.selection = markedOnly ? SortSelection::MarkedOnly : SortSelection::AllRecords;
    sortFields = options.fieldNames();
    options.write(profileWriter(SortOptions::Section));
    Dialog::ok();
}
