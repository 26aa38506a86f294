// The case window's printing commands.
#include "app/Form1.h"
#include "reports/DirectPrinter.h"
#include "reports/PrintIncomeReport.h"
#include "reports/ScreenImage.h"

void Form1::MakeScreenWhite() { ::MakeScreenWhite(*this); }

void Form1::MakeScreenGrey() { ::MakeScreenGrey(*this); }

void Form1::connectPrintCommands()
{
    // Form1 has members called PrintScreenImage and PrinterSetup, so the leading :: is what
    // reaches the free functions of the same names from in here.
    PrintScreenImage->onClick([this]() { ::PrintScreenImage(*this); });
    Print_Popup->onClick([this]() { PrintIncomePopup(this); });
    PrinterSetup->onClick([this]() { ::PrinterSetup(this); });
}
