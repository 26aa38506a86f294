#include "pension_business/PeriodMenu.h"

#include "ui/VbForm.h"

void PeriodMenu::build(VbForm& form, std::function<void(DialogPeriod)> command)
{
    Time = form.addMenu(QStringLiteral("Time"), QStringLiteral("Entry Time Period"));
    const char* names[4] = { "Yearly", "Monthly", "SemiWeekly", "Weekly" };
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        items[size_t(i)] = form.addMenuItem(name, name, Time);
        items[size_t(i)]->setChecked(i == 0);
        // The menu toggles a checkable item by itself; the mark follows the period instead.
        items[size_t(i)]->onClick([this, i, command]() {
            items[size_t(i)]->setChecked(DialogPeriod(i) == current);
            command(DialogPeriod(i));
        });
    }
}

float PeriodMenu::choose(DialogPeriod chosen, VbLabel& label)
{
    if (chosen == current)
        return 1.0f;
    const float factor = DialogPeriodFactor(current, chosen);
    items[size_t(current)]->setChecked(false);
    current = chosen;
    items[size_t(current)]->setChecked(true);
    label.setCaption(DialogPeriodLabel(chosen));
    return factor;
}
