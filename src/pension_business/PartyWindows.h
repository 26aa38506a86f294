#pragma once
// What the pension and business dialogs ask of the windows around them: the
// party's income window (its period commands, its deduction recompute, its
// locked pension and business boxes and its two Michigan age-67 boxes), bound
// by the income windows, and the case window's joint-filing options. Party 0
// is the claimant, 1 the other party.
#include <QString>
#include <functional>

struct PartyWindowCalls {
    std::function<void(int party)> incomeYearly;
    std::function<void(int party)> assignDeductVars;
    std::function<void(int party, int column, const QString& text)> setTotalPensionText;
    std::function<void(int party, int column, const QString& text)> setSelfText;
    // The age-67 boxes: first "born after 1952 but 67 or older", then "born 1946-1952".
    std::function<void(int party, bool bornAfter1952, bool born1946To1952)> setAge67Boxes;
    // Whether the party's yearly income total stays in single precision with
    // its pension (or business) item at this yearly amount, and a joint
    // household's with the other column's item at `otherYearly` (the dialog
    // holds both columns' amounts in its own period).
    std::function<bool(int party, int column, bool pension, double yearly, double otherYearly)> incomeFits;
};
PartyWindowCalls& partyWindows();

// "Married Filing Jointly" chosen on the case window.
bool FilesJointly(int party);
void IncomeYearly(int party);
void IncomeAssignDeductVars(int party);
// True while no income window is bound.
bool IncomeColumnFits(int party, int column, bool pension, double yearly, double otherYearly);

// The age-67 boxes and the birth group of the pension dialog set each other.
// While one side sets the other, the other side's handler does nothing, so
// the end state is the user's choice.
enum class Age67Box { Born1946To1952, BornAfter1952 };
// For the income window's box handlers: the user's (or code's) change of a box.
void Age67BoxClicked(int party, Age67Box box, bool checked);
// Held while one side sets the other.
class Age67Sync {
public:
    Age67Sync();
    ~Age67Sync();
    Age67Sync(const Age67Sync&) = delete;
    Age67Sync& operator=(const Age67Sync&) = delete;
    static bool running();
};
