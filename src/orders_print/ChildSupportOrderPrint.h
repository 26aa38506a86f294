#pragma once
// The Uniform Child Support Order printed from the order sheet into the open
// preview document, with friend-of-the-court services (form 10/52) and
// without them (form 10a/52a). The caller starts and ends the document.
class PreviewDocument;

void PrintChildSupportOrder(PreviewDocument& doc);
void PrintChildSupportOrderNoFriend(PreviewDocument& doc);

// Puts both printers behind the order sheet's preview command.
void UseOrderPrinters();
