/*
 * Keeps one search position for the whole program and moves it from hit to hit, boxing the hit in
 * its page's overlay. Each search empties the overlay last used before it looks further.
 */
#include "reports/FindText.h"

FindTextState& findTextState()
{
    static FindTextState state;
    return state;
}

void ClearFindHighlight(PreviewDocument& doc)
{
    FindTextState& s = findTextState();
    if (s.FindPage <= 0)
        s.FindPage = 1;
    doc.DocBeginOverlay(s.FindPage);
    doc.DocEndOverlay();
}

bool FindInDocument(PreviewDocument& doc, const QString& text, bool first)
{
    FindTextState& s = findTextState();
    ClearFindHighlight(doc);
    if (first || s.FindPage <= 0) {
        s.FindPage = 1;
        s.FindTop = s.FindLeft = -1;
    }
    s.FindPage = static_cast<int16_t>(doc.DocFindText(text, s.FindPage, s.FindTop, s.FindLeft));
    if (s.FindPage <= 0) {
        // With the position reset here, the page 1 that ClearFindHighlight puts in place of a miss
        // is enough to restart from the top.
        s.FindTop = s.FindLeft = -1;
        return false;
    }
    s.FindTop = doc.DocFoundStart().y();
    s.FindLeft = doc.DocFoundStart().x();
    doc.DocBeginOverlay(s.FindPage);
    // A hit the margin broke gets a box on each of its lines.
    for (const QRectF& r : doc.DocFoundLines())
        doc.DocDrawBox(r.left(), r.top(), r.right(), r.bottom());
    doc.DocEndOverlay();
    return true;
}
