#pragma once
// The parenting-time window: each minor child's overnights with either
// party, as nights or as shares of the year, their all-children average and
// the family-size averages the support formula reads.
#include "parenting/ParentingTime.h"
#include "ui/VbForm.h"

#include <array>

class Form16 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form16";
    Form16();

    // 0 the youngest child .. 5 the sixth; 6 all children.
    std::array<VbFrame*, 7> ShareFrame{};
    std::array<VbTextBox*, 7> ClaimDays{};
    std::array<VbTextBox*, 7> PayerDays{};
    std::array<VbTextBox*, 7> PercentOfTimeValue{};
    std::array<VbTextBox*, 7> PayerPerCent{};
    VbButton* CopyTime = nullptr;
    VbMenu* PrintMenu = nullptr;
    VbMenu* PrintParentingTime = nullptr;

    // The boxes into the per-child nights.
    void AssignTierVars();
    // The all-children row from the claimant's average, here and on the case window.
    void CalculateAvTime();
    // The family-size averages and the all-children average from the boxes.
    void CalculateTierTotal();
    // Draws the parenting-time report on the printer and ends the job.
    void PrintTime();

    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Derive(TimeBox typed, int i);
    void CheckShare(int i);
    // The failed share check: the child's boxes emptied, the focus on its share, the message.
    void RejectChild(int i);
    void CopyTime_Click();
    void PrintParentingTime_Click();
    void AverageAllChildren();
    void WriteChild(int i, const ChildTime& t, TimeBox typed, bool writeTyped);
    bool settling_ = false;
    bool keyReleaseTaken_ = false;
    const QObject* keyPressedIn_ = nullptr;
    // The box a key is held down in: its edit is derived as the key comes up.
    const QObject* keyDownIn_ = nullptr;
    // The last key pressed: whether it types, and the box's text before it.
    bool pressTypes_ = false;
    QString textAtPress_;
    // A child as the first edit of a box since code last wrote it found it:
    // the box, that write, the four values and the four texts.
    struct BeforeEdit {
        const VbTextBox* box = nullptr;
        quint64 write = 0;
        ChildTime time;
        std::array<QString, 4> texts;
    };
    std::array<BeforeEdit, 7> beforeEdit_{};
};
