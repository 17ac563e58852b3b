#pragma once
// Every dialog fits the height of the screen it is on. A dialog whose entries
// would run past the screen's bottom (a laptop's 768 pixels, or fields that
// appear when a box is ticked) keeps its buttons and puts the entries above
// them in a scroll area as high as the screen leaves room for; one that grows
// while shown moves up so that its buttons stay on the screen.

class QDialog;
class QWidget;

namespace trv::app {

// The height a window may take on its screen: the screen's available height
// less the window's frame, or less a usual title bar's height where that is
// more.
int ScreenRoom(const QWidget& window);

// Applies the rule to a dialog: on showing it and whenever its layout or
// the entries in its scroll area change (dialog_rules calls it). Message
// boxes, which size themselves to their text, are left as they are.
void FitDialogToScreen(QDialog& dialog);

// A shown dialog that grew past the screen's bottom moves up, as far as the
// screen's top, so that its buttons are on the screen.
void KeepDialogOnScreen(QDialog& dialog);

// True for the widget that holds a fitted dialog's entries in its scroll area.
bool IsFittedEntries(const QWidget& widget);

}  // namespace trv::app
