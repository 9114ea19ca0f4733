#pragma once

// Inside the layer: the one filter that sees every input event of the program before
// any widget does. It keeps the key state that GetKeyState reports, translates the
// application's accelerators, opens the system menu of caption-less windows with
// Alt+Space, closes top-level windows with Alt+F4, and sends mouse input to the window that has the
// capture.

#include <QPoint>
#include <Qt>

// Installs the filter on the running application (once).
void ensureInputFilter();

// Qt key codes and virtual keys.
int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
int qtKeyFromVirtualKey(int virtualKey);
// FSHIFT, FCONTROL, FALT of a modifier state.
unsigned modifierFlags(Qt::KeyboardModifiers modifiers);
// The modifier state of FSHIFT, FCONTROL, FALT.
Qt::KeyboardModifiers qtModifiersFromFlags(unsigned flags);

// The tracked state: keys and buttons down as of the input being handled.
bool trackedKeyDown(int virtualKey);
// The last pointer position seen in an input event, in screen coordinates.
QPoint trackedPointerPosition();
