// A window's text boxes as they stand, named with their index, to find which
// of them a command changed.
#pragma once

#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QStringList>
#include <algorithm>

inline QStringList BoxTexts(const VbForm& window)
{
    QStringList texts;
    for (VbControl* c : window.controls())
        if (auto* box = dynamic_cast<VbTextBox*>(c))
            texts << c->name() + u'(' + QString::number(c->index()) + u')' + u'=' + box->Text();
    return texts;
}

// Each box whose text differs, as "before -> after"; both lists from BoxTexts
// of one window.
inline QStringList ChangedBoxTexts(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (after[i] != before[i])
            changed << before[i] + QStringLiteral(" -> ") + after[i];
    return changed;
}
