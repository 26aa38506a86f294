#pragma once
class VbForm;
// Fits a window that holds the tab control SSTab1 like a dialog: each control
// placed directly on a page is moved by FontScale in its page's coordinates;
// then the tab strip is scaled, the themed buttons take the colours and style
// of the button colour picker (loaded hidden when needed), and the window
// shows its first page with its page handling run. The income windows are
// left maximised, which their own resize handling undoes.
void ApplyTabFormSettings(VbForm& form);
