#pragma once
// A person's hand on a dialog: the window shown and active, a box typed over.
#include "ui/VbForm.h"

#include <QTest>
#include <gtest/gtest.h>

inline void showActive(VbForm& f)
{
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

// The box's text selected, deleted and typed over key by key.
inline void typeInto(VbTextBox* box, const QString& text)
{
    box->SetFocus();
    box->edit()->selectAll();
    QTest::keyClick(box->edit(), Qt::Key_Delete);
    QTest::keyClicks(box->edit(), text);
}

// The user's edit replacing the whole text, as typing over a selection does.
inline void userTypes(VbTextBox* box, const QString& text)
{
    box->edit()->selectAll();
    box->edit()->insert(text);
}
