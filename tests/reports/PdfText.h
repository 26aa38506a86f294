#pragma once
// Reading back what the test printer wrote, with the poppler tools.
#include <QString>
#include <QStringList>
#include <vector>

struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the page's top-left
    QString text;
};
struct PdfPageWords {
    double width = 0, height = 0; // points
    std::vector<PdfWord> words;
};

// The text of every page ("\f" between pages), laid out as on paper.
QString PdfLayoutText(const QString& pdfPath);
// The text of one page (1-based).
QString PdfPageText(const QString& pdfPath, int page);
int PdfPageCount(const QString& pdfPath);
// Every word with its box, page by page.
std::vector<PdfPageWords> PdfWords(const QString& pdfPath);
// Words that overlap another or leave the page, from `firstPage` (0-based) on.
QStringList PdfLayoutFaults(const std::vector<PdfPageWords>& pages, size_t firstPage = 0);
// The names of the fonts the file uses, as pdffonts lists them.
QStringList PdfFontNames(const QString& pdfPath);
// The lines of a page's layout text with their trailing blanks removed.
QStringList PdfPageLines(const QString& pdfPath, int page);
