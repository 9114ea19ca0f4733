#include "dialogs/FieldMappingDialog.h"

FieldMappingDialog::FieldMappingDialog(Window* parent, std::string_view templateName)
    : Dialog(parent, templateName) {}

void FieldMappingDialog::setupWindow() {
    Dialog::setupWindow();
    assignment = FieldAssignment::positional(fileFieldNames);
    if (ListBoxControl* files = listBox(FileFieldsId)) {
        for (const std::string& name : fileFieldNames)
            files->addString(name);
        // The entry that assigns nothing.
        files->addString("");
    }
    if (ListBoxControl* fields = listBox(AddressFieldsId)) {
        for (std::string_view name : FieldNames)
            fields->addString(name);
        fields->setCurSel(0);
    }
    for (int k = 0; k < FieldCount; ++k)
        setItemText(FirstAssignedId + k, assignment.names[static_cast<std::size_t>(k)]);
}

void FieldMappingDialog::onCommand(int id, int notifyCode) {
    // Picking an address field alone changes nothing; picking a file field assigns it.
    if (id == FileFieldsId && notifyCode == LBN_SELCHANGE) {
        assignSelectedFileField();
        return;
    }
    Dialog::onCommand(id, notifyCode);
}

void FieldMappingDialog::assignSelectedFileField() {
    const ListBoxControl* files = listBox(FileFieldsId);
    const ListBoxControl* fields = listBox(AddressFieldsId);
    if (!files || !fields)
        return;
    const int field = fields->getCurSel();
    const int file = files->getCurSel();
    if (field < 0 || field >= FieldCount || file < 0)
        return;
    // The names are taken from the file, not read back from the list box, so that
    // every byte of a name survives; past the names lies the empty entry.
    const std::string name = static_cast<std::size_t>(file) < fileFieldNames.size()
                                 ? fileFieldNames[static_cast<std::size_t>(file)].substr(
                                       0, FieldAssignment::NameCapacity)
                                 : std::string();
    assignment.names[static_cast<std::size_t>(field)] = name;
    setItemText(FirstAssignedId + field, name);
}

std::optional<FieldAssignment>
FieldMappingAssigner::assignFields(const std::vector<std::string>& fileFieldNames) {
    FieldMappingDialog dialog(owner_);
    dialog.fileFieldNames = fileFieldNames;
    if (dialog.execute() != IDOK)
        return std::nullopt;
    return dialog.assignment;
}
