#pragma once
// The Uniform Spousal Support Order printed from the spousal support sheet
// into the open preview document, with friend-of-the-court services (form
// 10b) and without them (form 10c). The caller starts and ends the document.
class PreviewDocument;

void PrintSpousalSupportOrder(PreviewDocument& doc);
void PrintSpousalSupportOrderNoFriend(PreviewDocument& doc);

// Puts both printers behind the spousal support sheet's preview command.
void UseSpousalOrderPrinters();
