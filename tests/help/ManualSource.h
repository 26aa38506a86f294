// The manual's source as the build reads it, for the tests that hold the
// help to the program.
#pragma once

#include "help/HelpSource.h"

#include <QFile>
#include <gtest/gtest.h>

inline HelpManual Manual()
{
    QFile f(QStringLiteral(TALLYRA_HELP_SOURCE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    HelpManual m = ParseHelpSource(QString::fromUtf8(f.readAll()));
    EXPECT_EQ(m.error, QString());
    return m;
}

// A page's words as a reader sees them, a block a line; nothing for a page
// the manual lacks.
inline QString PageText(const HelpManual& manual, const char* id)
{
    QString text;
    if (const HelpPage* page = manual.page(QString::fromLatin1(id)))
        for (const HelpBlock& b : page->blocks)
            text += HelpPlainText(b.text) + QLatin1Char('\n');
    return text;
}
