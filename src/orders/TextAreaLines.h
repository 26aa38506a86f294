#pragma once
// The lines of a multi-line box of an order sheet as the box wraps them on
// screen, for the order printers, which print such a box line by line.
#include <QStringList>

class VbTextArea;

// Every displayed line, without line ends; an empty box shows one empty line.
// Computed from the box's width and font, so a hidden box answers too.
QStringList TextAreaLines(const VbTextArea& box);
