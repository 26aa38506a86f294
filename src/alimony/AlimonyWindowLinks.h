#pragma once
// What the alimony result window's commands hand over to windows that other
// parts of the program own. Each owner installs its entry; a command whose
// entry is not installed does nothing.
#include <QString>
#include <functional>

struct AlimonyWindowLinks {
    // "Preview/Print Or Save As PDF" (PreviewAlmReport).
    std::function<void()> previewReport;
    // "Run USSO".
    std::function<void()> runUSSO;
    // "Change Your Default Name And Office".
    std::function<void()> changeName;
    // "Run A Bonus Transfer Calculation" (RunAlmBonus).
    std::function<void()> bonusRun;
    // Fits, themes and shows a financial calculator window by its name;
    // CalculatorCaller is 3 and the result window is hidden around it.
    // False when there is no such calculator: the result window then stays.
    std::function<bool(const QString& window)> openCalculator;
};

AlimonyWindowLinks& alimonyWindowLinks();
