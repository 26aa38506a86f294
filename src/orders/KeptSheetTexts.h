#pragma once
// The texts of an order sheet's boxes, kept across a what-if child support
// run: each run fills the order's grids, which must stay as the user left
// them (typed "Other:" amounts, totals, amounts typed over).

#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QString>
#include <utility>
#include <vector>

class KeptSheetTexts {
public:
    explicit KeptSheetTexts(const QString& sheetName)
    {
        // The sheets stay loaded while the program runs.
        if (VbForm* sheet = forms().find(sheetName))
            for (VbControl* c : sheet->controls())
                if (auto* box = dynamic_cast<VbTextBox*>(c))
                    kept_.emplace_back(box, box->Text());
    }
    void PutBack() const
    {
        for (const auto& [box, text] : kept_)
            if (box->Text() != text)
                box->setText(text);
    }

private:
    std::vector<std::pair<VbTextBox*, QString>> kept_;
};
