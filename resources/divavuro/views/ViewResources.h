#pragma once

// The views' resources: the tab strip "Register", the mark box pictures "markiert"
// and "nicht_markiert", the class icons "Tabelle" and "Formular", and the address
// edit dialog's template "ADR_EDIT". They are registered once; later calls
// do nothing.

#include "platform/DialogTemplate.h"

void registerViewResources();

// The template "Adr_Edit" of the address edit dialog.
const DialogTemplate& addressDialogTemplate();
