#pragma once
// Writing into one result picture: lines of bold labels and values, the
// values right-aligned at the value edge 50 x HorizontalScale twips inside
// the picture's right edge (the dependency calculator's columns 100). The
// child support worksheet and the alimony columns draw through it.
#include "common/SharedValues.h"
#include "ui/VbPictureBox.h"

#include <algorithm>

class Sheet {
public:
    explicit Sheet(VbPictureBox& p, float edgeTwips = 50)
        : p_(p)
        , edgeTwips_(edgeTwips)
    {
    }
    void clear() { p_.Cls(); }
    void text(const QString& t) { p_.Print(t, false); }
    void end(const QString& t = QString()) { p_.Print(t, true); }
    void at(float x) { p_.CurrentX = x; }
    float width(const QString& t) const { return p_.TextWidth(t); }
    void bold(bool on) { p_.setFontBold(on); }
    // A remark in regular weight right behind its label.
    void remark(const QString& t)
    {
        bold(false);
        text(t);
        bold(true);
    }
    float edge() const { return p_.Width() - edgeTwips_ * shared().HorizontalScale; }
    // A figure right-aligned at the value edge.
    void value(const QString& v) { endWithin(v, true); }
    // A sentence from the drawing position, ending the line inside the value
    // edge.
    void line(const QString& t) { endWithin(t, false); }
    void row(const QString& label, const QString& v)
    {
        text(label);
        value(v);
    }
    void rule(const QString& line = QStringLiteral("----------")) { value(line); }

private:
    void endWithin(const QString& t, bool rightAligned)
    {
        float w = width(t);
        const float room = edge() - p_.CurrentX;
        if (w <= room || !(room > 0)) {
            if (rightAligned) at(edge() - w);
            end(t);
            return;
        }
        // A figure wider than the room its label leaves (an income of 1e30)
        // is drawn smaller, whole and clear of the label; the line keeps the
        // font's height, so the rows stay level with the other column's.
        const float size = p_.FontSize();
        const float y = p_.CurrentY;
        for (float smaller = size; w > room && smaller > 1;) {
            smaller = std::max(1.0f, smaller * 0.95f);
            p_.setFontSize(smaller);
            w = width(t);
        }
        if (rightAligned) at(edge() - w);
        end(t);
        p_.setFontSize(size);
        p_.CurrentY = y + p_.TextHeight();
    }

    VbPictureBox& p_;
    float edgeTwips_;
};
