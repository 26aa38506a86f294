// A window's text boxes as they stand, named with their index, to find which
// of them a command changed.
#pragma once

#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QStringList>
#include <gtest/gtest.h>

inline QStringList BoxTexts(const VbForm& window)
{
    QStringList texts;
    for (VbControl* c : window.controls())
        if (auto* box = dynamic_cast<VbTextBox*>(c))
            texts << c->name() + u'(' + QString::number(c->index()) + u')' + u'=' + box->Text();
    return texts;
}

// Whether the window's boxes read as BoxTexts read them before, naming each
// box that changed as "before -> after".
inline ::testing::AssertionResult BoxesReadAsBefore(const QStringList& before, const VbForm& window)
{
    const QStringList after = BoxTexts(window);
    if (after.size() != before.size())
        return ::testing::AssertionFailure() << before.size() << " boxes before, " << after.size() << " after";
    QStringList changed;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (after[i] != before[i])
            changed << before[i] + QStringLiteral(" -> ") + after[i];
    if (!changed.isEmpty())
        return ::testing::AssertionFailure() << changed.join(QStringLiteral(", ")).toStdString();
    return ::testing::AssertionSuccess();
}
