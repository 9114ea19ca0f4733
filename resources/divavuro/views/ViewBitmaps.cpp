// The views' bitmaps and icons, drawn for this program.

#include "resources/divavuro/views/ViewResources.h"

#include "platform/GdiObjects.h"
#include "platform/Icon.h"

#include "resources/divavuro/views/Formular.xpm"
#include "resources/divavuro/views/Register.xpm"
#include "resources/divavuro/views/Tabelle.xpm"
#include "resources/divavuro/views/markiert.xpm"
#include "resources/divavuro/views/nicht_markiert.xpm"

void registerViewResources() {
    // Once only: window classes keep the icons registered first.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerBitmap("Register", Register_xpm);
    registerBitmap("markiert", markiert_xpm);
    registerBitmap("nicht_markiert", nicht_markiert_xpm);
    registerIcon("Tabelle", Tabelle_xpm);
    registerIcon("Formular", Formular_xpm);
    registerDialogTemplate(addressDialogTemplate());
}
