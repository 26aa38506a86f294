#pragma once
// The search of the preview's "Find Text" dialog. Where the last search
// stopped outlives the dialog and the preview, so "Find Next" in a later
// preview goes on from there.
#include "reports/PreviewDocument.h"

#include <QString>
#include <cstdint>

struct FindTextState {
    int16_t FindPage = 0; // page of the last hit; 0 or less after a miss
    // Where the last hit on FindPage begins: the next search takes the hit
    // after it, so a second hit on the same row is not passed over.
    double FindTop = -1;
    double FindLeft = -1;
};

FindTextState& findTextState();

// One press of "Find First" (`first`) or "Find Next": removes the previous
// highlight, searches, and on a hit lays a box with the document's current
// pen over it. False on a miss; the next search then starts on page 1.
bool FindInDocument(PreviewDocument& doc, const QString& text, bool first);

// The highlight removed, as the dialog's Exit does.
void ClearFindHighlight(PreviewDocument& doc);
