#pragma once
// Start-up fitting of the child support order sheet with its container, and
// the road from the child support result window onto the sheet.

// Loads Form9 and MDIForm1 and fits them to the screen; both stay hidden.
void ApplyUCSOFormSettings();
// Loads Form11 and fits it to the screen; it stays hidden.
void ApplyUSSOFormSettings();
// "Run USSO" on the alimony result window: the container with the spousal
// support toolbar and sheet, the preparer blocks, then the order filling.
void RunUSSO();
// "Run UCSO" on the child support result window.
void RunUCSO();
// Installs the result window's "Run UCSO" link.
void UseOrderSheets();
