#pragma once
// What the result window's commands hand over to windows that other parts of
// the program own. Each owner installs its entry; a command whose entry is
// not installed does nothing.
#include <QString>
#include <functional>
#include <type_traits>

struct ResultWindowLinks {
    // "Show Tax Credits": 0 the claimant's breakdown, 1 the other party's.
    std::function<void(int party)> showTaxCredits;
    // "Preview/Print Or Save As PDF".
    std::function<void()> previewReport;
    // "Run UCSO".
    std::function<void()> runUCSO;
    // "Change Your Default Name And Office".
    std::function<void()> changeName;
    // "Run A Bonus Transfer Calculation", "Run A Dependency/Overnight Flip Calculation".
    std::function<void()> bonusRun;
    std::function<void()> runFlip;
    // Fits, themes and shows a financial calculator window by its name;
    // false when there is no such calculator (the window then stays).
    std::function<bool(const QString& window)> openCalculator;
};

ResultWindowLinks& resultWindowLinks();

// A command's entry run when it is installed (both result windows' links).
template <class... Args> void CallLink(const std::function<void(Args...)>& link, std::type_identity_t<Args>... args)
{
    if (link)
        link(args...);
}
