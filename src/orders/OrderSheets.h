#pragma once
// Start-up fitting of the child support order sheet with its container, and
// the road from the child support result window onto the sheet.

// Loads Form9 and MDIForm1 and fits them to the screen; both stay hidden.
void ApplyUCSOFormSettings();
// Loads Form11 and fits it to the screen; it stays hidden.
void ApplyUSSOFormSettings();
// "Run USSO" on the alimony result window: the container with the spousal
// support toolbar and sheet, the preparer blocks, then the monthly award.
void RunUSSO();
// "Run UCSO" on the child support result window: the run again with the tier
// display flipped, then the sheet shown, totalled, its blocks and columns.
void RunUCSO();
// Installs the result windows' order links and the open-and-go commands.
void UseOrderSheets();
