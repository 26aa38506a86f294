#pragma once
// Writing into one result picture: lines of bold labels and values, the
// values right-aligned at the value edge 50 x HorizontalScale twips inside
// the picture's right edge. The child support worksheet and the alimony
// columns draw through it.
#include "common/SharedValues.h"
#include "ui/VbPictureBox.h"

class Sheet {
public:
    explicit Sheet(VbPictureBox& p)
        : p_(p)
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
    float edge() const { return p_.Width() - 50 * shared().HorizontalScale; }
    void value(const QString& v)
    {
        at(edge() - width(v));
        end(v);
    }
    void row(const QString& label, const QString& v)
    {
        text(label);
        value(v);
    }
    void rule(const QString& line = QStringLiteral("----------")) { value(line); }

private:
    VbPictureBox& p_;
};
