#include "dialogs/AddressDialog.h"

#include "core/FieldInputLimit.h"

namespace {

constexpr int SalutationId = AddressDialog::FirstFieldId + Anrede;
constexpr int TitleId = AddressDialog::FirstFieldId + Titel;

} // namespace

AddressDialog::AddressDialog(Window* parent, std::string_view templateName)
    : Dialog(parent, templateName) {}

void AddressDialog::setupWindow() {
    Dialog::setupWindow();
    for (int n = 1; n <= FieldCount; ++n) {
        const std::size_t slot = static_cast<std::size_t>(n - 1);
        limits_[slot] = fieldInputLimit(n, fields[slot].view());
    }
    if (ComboBoxControl* box = comboBox(SalutationId)) {
        for (std::string_view salutation : Salutations)
            box->addString(salutation);
    }
    if (ComboBoxControl* box = comboBox(TitleId)) {
        for (std::string_view title : Titles)
            box->addString(title);
    }
    for (int n = 1; n <= FieldCount; ++n) {
        const std::size_t slot = static_cast<std::size_t>(n - 1);
        const int id = FirstFieldId + n - 1;
        // A text that is not one of the list's entries is shown as it stands.
        if (ComboBoxControl* box = comboBox(id)) {
            box->setText(fields[slot].view());
            box->limitText(limits_[slot]);
        } else if (EditControl* box = edit(id)) {
            box->setText(fields[slot].view());
            box->limitText(limits_[slot]);
        }
    }
}

void AddressDialog::ok() {
    for (int n = 1; n <= FieldCount; ++n) {
        const std::size_t slot = static_cast<std::size_t>(n - 1);
        fields[slot] = getItemText(FirstFieldId + n - 1, static_cast<std::size_t>(limits_[slot]));
    }
    Dialog::ok();
}

int editAddressRecord(Window* parent, AddressRecord& record) {
    AddressDialog dialog(parent);
    dialog.fields = record.fields;
    const int result = dialog.execute();
    // Cancel leaves the copy as it was, so copying back changes nothing then.
    record.fields = dialog.fields;
    return result;
}
