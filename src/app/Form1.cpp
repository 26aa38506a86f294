#include "app/Form1.h"

Form1::Form1() : VbForm(QStringLiteral("Form1"))
{
    setDesign(0, 0, 12000, 9000);
    setCaption(QStringLiteral("ENTER CASE DATA"));
    setWindowState(State::Maximized);
}
