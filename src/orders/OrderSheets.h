#pragma once
// Start-up fitting of the child support order sheet with its container, and
// the road from the child support result window onto the sheet.

// Loads Form9 and MDIForm1 and fits them to the screen; both stay hidden.
void ApplyUCSOFormSettings();
// "Run UCSO" on the child support result window.
void RunUCSO();
// Installs the result window's "Run UCSO" link.
void UseOrderSheets();
