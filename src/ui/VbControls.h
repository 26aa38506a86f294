#pragma once
// The controls the windows are built from, on Qt. Each control keeps what the
// windows' rules read and write in twips and points: its design geometry and
// font size (what the window was laid out with for an 800 x 600 screen), its
// current geometry, its colours in the program's encoding, its Tag and name.
// Fitting sets the current geometry from the design one, so it never
// compounds; a move made by code after fitting changes the design too.
#include "common/VbColor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class VbForm;

enum class CtlKind {
    Label, TextBox, TextArea, CheckBox, OptionButton, ComboBox, Frame, PictureBox, CommandButton,
    Image, Line, Shape, ScrollBar, Menu, Other
};

struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
};

// Resolves a colour of the program's encoding, system indices through the palette.
QColor resolveColor(VbColor color);

// A face named by a case file from another machine and missing here is drawn
// in the sheets' Tahoma where the font system would put a symbol or script
// face in its place: everywhere the program draws that name, screen and paper.
void KeepMissingFaceReadable(const QString& family);

// Text wrapped at its words inside an area, as the buttons and tabs draw
// their captions: at the sizes where our faces' leading is negative the
// platform's own layout packs the lines into one another, so there no line
// comes closer to the next than the font's height.
QSize WrappedTextSize(const QFont& font, int width, const QString& text);
void DrawWrappedText(QPainter& p, const QRect& area, int alignment, const QString& text);

// A box's outline one pixel wide along the inside of its rectangle, as four
// filled bands: a line drawn with a pen lies across the pixel edge, and on a
// screen scaled by 1.25 or 1.5 the left or top one of a box at an odd place
// fell between device pixels and was not drawn at all.
void DrawOutline(QPainter& p, const QRect& r, const QColor& color);

// Whether a widget is a picture box's that draws a border.
bool IsBorderedPicture(const QWidget* w);
// The part of a container its controls may paint without covering its
// outline, in the container's pixels: a bordered frame keeps its outline and
// the pixel inside it, a bordered picture box its outline.
QRect InnerArea(const QWidget* container);
// Where a container's controls count their places from: a bordered picture
// box's inside, as its own drawing does.
QPoint ContentOrigin(const QWidget* container);

class VbControl {
public:
    VbControl(VbForm* form, CtlKind kind, QString name, int index);
    virtual ~VbControl() = default;

    VbForm* form() const { return form_; }
    CtlKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; } // -1 for a control outside an array
    QWidget* widget() const { return widget_; }
    QAction* action() const { return action_; }

    // Whether the control has a place, a size, a font, colours.
    bool hasGeometry() const { return kind_ != CtlKind::Menu && kind_ != CtlKind::Line; }
    bool hasFont() const;
    bool hasForeColor() const { return hasFore_; }
    bool hasBackColor() const { return hasBack_; }

    float Left() const { return cur_.left; }
    float Top() const { return cur_.top; }
    float Width() const { return cur_.width; }
    float Height() const { return cur_.height; }
    // Code moves: the design follows, so that a later fitting keeps the move.
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    // Moves the control in design twips; its current place follows with the
    // scale it was fitted with, so a later fitting keeps the move exactly.
    void moveDesignLeft(float designTwips);

    const TwipsRect& design() const { return design_; }
    float designFontSize() const { return designFont_; }
    // Fitting only: sets the current value from design x scale.
    void fitLeft(float scale);
    void fitTop(float scale);
    void fitWidth(float scale);
    void fitHeight(float scale);
    void fitFont(float scale);
    // Fitting only: the current width, the design left as it is.
    void fitWidthTo(float twips);
    void fitHeightTo(float twips);

    // Font size in points as the font system reads it back (whole pixels).
    float FontSize() const;
    void setFontSize(float points);
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name);
    bool FontBold() const { return bold_; }
    void setFontBold(bool b);
    bool FontItalic() const { return italic_; }
    void setFontItalic(bool b);
    bool FontUnderline() const { return underline_; }
    void setFontUnderline(bool b);

    VbColor ForeColor() const { return fore_; }
    VbColor BackColor() const { return back_; }
    void setForeColor(VbColor c);
    void setBackColor(VbColor c);
    // Both at once, the palette worked out once.
    void setColors(VbColor fore, VbColor back);

    QString Tag;

    bool Visible() const;
    void setVisible(bool v);
    bool Enabled() const;
    void setEnabled(bool e);
    QString Caption() const;
    void setCaption(const QString& text);

    // Re-applies geometry, font and colours to the widget (after a screen change).
    virtual void applyToWidget();

    // A label, option or check box whose caption does not fit its box in the
    // font it draws with: the whole pixels its drawn box reaches past its own
    // box into free room, the pixels its font is drawn smaller, the
    // percentage its letters are spaced at (100 as designed) and, for a
    // label, the pixels its text starts lower in its box. The twips
    // stay as they are; a move keeps the growth, a new size, font or caption
    // has its window work it out again (VbForm::showCaptionsWhole).
    bool isCaptionControl() const
    {
        return kind_ == CtlKind::Label || kind_ == CtlKind::OptionButton || kind_ == CtlKind::CheckBox;
    }
    void setCaptionGrowth(int widthPixels, int heightPixels, int fontPixelsLess = 0, int spacing = 100, int inset = 0);
    // The pixels the caption's font is drawn smaller, the growth otherwise kept.
    int captionFontLess() const { return fontLess_; }
    void setCaptionFontLess(int pixels) { setCaptionGrowth(growWidth_, growHeight_, pixels, spacing_, inset_); }
    // An option or check box without a caption that stands on a label's
    // lines takes only the rows its mark and focus outline draw in, the mark
    // where it was: the rest of its box would lie over the label's letters.
    void setMarkRowsOnly(bool on);
    // The font's pixel size as the scale asks for it, before rounding; a
    // button's below full scale never less than the legible floor.
    double exactFontPixels() const;
    // The legible floor in pixels: a button's font scaled down draws no smaller
    // than this, nor than it was designed, and no window is scaled below it.
    static constexpr int kLegibleFontPixels = 9;

protected:
    void setWidget(QWidget* w);
    void setAction(QAction* a) { action_ = a; }
    void declareColors(bool fore, bool back) { hasFore_ = fore; hasBack_ = back; }
    void initGeometry(const TwipsRect& r);
    void initFont(float points, bool bold = false, bool italic = false);
    // A colour set before the constructor's applyToWidget, which applies it.
    void initForeColor(VbColor c) { fore_ = c; }
    void initBackColor(VbColor c) { back_ = c; }
    virtual void applyColors();
    virtual void applyFont();
    void applyGeometry();
    // Runs after each new geometry has reached the widget.
    virtual void geometryApplied() {}

private:
    friend class VbForm;
    VbForm* form_;
    CtlKind kind_;
    QString name_;
    int index_;
    QPointer<QWidget> widget_;
    QPointer<QAction> action_;
    TwipsRect design_, cur_;
    // The scale each axis was fitted with, to carry code moves back to design.
    float sLeft_ = 1, sTop_ = 1, sWidth_ = 1, sHeight_ = 1, sFont_ = 1;
    // One axis of the fitting: its scale kept, its current value from design.
    void fitAxis(float TwipsRect::*axis, float& axisScale, float scale);
    float designFont_ = 8.25f, curFont_ = 8.25f;
    QString fontName_ = QStringLiteral("Tahoma");
    bool bold_ = false, italic_ = false, underline_ = false;
    VbColor fore_ = Colors::ButtonText, back_ = Colors::ButtonFace;
    bool hasFore_ = true, hasBack_ = true;
    bool visible_ = true;
    int growWidth_ = 0, growHeight_ = 0, fontLess_ = 0, spacing_ = 100, inset_ = 0;
    bool markRowsOnly_ = false;
    void refitCaption();
};

// Construction parameters common to every control.
struct CtlSpec {
    QString name;
    int index = -1;
    TwipsRect rect;
    float fontSize = 8.25f;
    bool bold = false;
    VbControl* container = nullptr; // a frame or picture box; the window's client when empty
};

class VbLabel : public VbControl {
public:
    VbLabel(VbForm* form, const CtlSpec& def, const QString& caption);
    QLabel* label() const { return label_; }
    // Labels default to a transparent back (BackStyle 0) unless given a colour.
    void setBackStyleOpaque(bool opaque);
    void setAlignment(Qt::Alignment a) { label_->setAlignment(a); }
    void setWordWrap(bool w) { label_->setWordWrap(w); }

private:
    void applyColors() override;
    QLabel* label_;
    bool opaque_ = false;
};

// A box off screen holds what is written to it and its font until it shows:
// an opened case writes hundreds of figures and a font into windows nobody is
// looking at, and the line edit lays its text out anew for each. Its text
// and change handling are the same meanwhile.
class VbTextBox : public VbControl {
public:
    VbTextBox(VbForm* form, const CtlSpec& def, const QString& text = QString());
    // The line edit, holding all that was written to the box.
    QLineEdit* edit() const
    {
        showHeld();
        return edit_;
    }
    QString Text() const { return held_ ? *held_ : edit_->text(); }
    // Runs the change handling, as the user's change would. A box the user is
    // not typing in shows the start of its text: a figure cut at the left
    // ("252.40%" of "-252.40%") would read as another figure.
    void setText(const QString& t);
    // Counts the writes of setText: an edit seen with the count it saw
    // before is not the first since code last wrote the box.
    quint64 writes() const { return writes_; }
    bool Locked() const { return edit_->isReadOnly(); }
    void setLocked(bool l) { edit_->setReadOnly(l); }
    void setAlignment(Qt::Alignment a) { edit_->setAlignment(a); }
    void SetFocus();
    void setBorder(bool b) { edit_->setFrame(b); }

protected:
    void applyFont() override;

private:
    friend class HeldLineEdit;
    void showHeld() const;
    QLineEdit* edit_;
    mutable std::optional<QString> held_;
    mutable bool fontHeld_ = false;
    quint64 writes_ = 0;
};

class VbTextArea : public VbControl {
public:
    VbTextArea(VbForm* form, const CtlSpec& def, const QString& text = QString());
    QPlainTextEdit* edit() const { return edit_; }
    QString Text() const { return edit_->toPlainText(); }
    void setText(const QString& t) { edit_->setPlainText(t); }
    void setLocked(bool l);
    void setBorder(bool b);
    void SetFocus();
    // Which box this is among all made in the run, and a count that grows
    // with every change of its text: together they tell a reader whether
    // the text is the one it read before, without reading it.
    quint64 serial() const { return serial_; }
    quint64 revision() const { return revision_; }
    // Lines break at the box's width less this many twips, in every size and
    // resolution of screen, however many pixels the frame and scroll bar take
    // there. Negative (the default): wherever the toolkit's margins leave.
    void setTextRoomInset(float twips);

protected:
    void geometryApplied() override;

private:
    QPlainTextEdit* edit_;
    quint64 serial_ = 0, revision_ = 0;
    float roomInset_ = -1;
};

class VbCheckBox : public VbControl {
public:
    VbCheckBox(VbForm* form, const CtlSpec& def, const QString& caption);
    QCheckBox* box() const { return box_; }
    // 0 clear, 1 checked, 2 greyed (from code only; a click makes it checked).
    int Value() const;
    // Runs the click handling, as a change by the user would.
    void setValue(int v);

private:
    QCheckBox* box_;
};

class VbOptionButton : public VbControl {
public:
    VbOptionButton(VbForm* form, const CtlSpec& def, const QString& caption);
    QRadioButton* button() const { return button_; }
    bool Value() const { return button_->isChecked(); }
    // Selecting runs the click handling; unselecting runs nothing.
    void setValue(bool v);
    // Connects the click handling: runs on selection only.
    void onClick(std::function<void()> handler);

private:
    QRadioButton* button_;
};

// A one-line box's text as the box shows it: a pasted tab or line break is a
// blank there. What prints such a text on one line prints this.
QString ShownOnOneLine(QString text);

// The controls in the order to recolour them: each after every control it
// holds. A frame or picture recoloured before what it holds is painted with
// all of it, then again under each control as it changes.
std::vector<VbControl*> ContainersLast(std::vector<VbControl*> controls);
// Gives each control its back colour, containers last.
void SetBackColors(const std::vector<VbControl*>& controls, VbColor color);
void SetBackColors(const std::vector<VbControl*>& controls, const std::function<VbColor(const VbControl&)>& colorOf);

// Unselects every option of a group so that none is selected.
void ClearOptionGroup(const std::vector<VbOptionButton*>& options);

// Option buttons that share a container and may be left with none selected.
class VbOptionGroup {
public:
    VbOptionGroup() = default;
    VbOptionGroup(std::initializer_list<VbOptionButton*> options) : options_(options) {}
    const std::vector<VbOptionButton*>& options() const { return options_; }
    // The first selected option in the group's order, or none.
    VbOptionButton* Selected() const;
    // Unselects them all; as any unselection, runs no handling.
    void Clear() { ClearOptionGroup(options_); }

private:
    std::vector<VbOptionButton*> options_;
};

// A control that holds a choice (a list, a question's bar) turns with the
// mouse wheel only while the keyboard is on it; a turn made in passing goes
// on to the window beneath.
void TurnsWithWheelOnlyWithFocus(QWidget& control);

class VbComboBox : public VbControl {
public:
    // editable: a drop-down combo whose text can be typed; else a drop-down list.
    VbComboBox(VbForm* form, const CtlSpec& def, const QStringList& items, bool editable);
    QComboBox* combo() const { return combo_; }
    QString Text() const { return combo_->currentText(); }
    // Setting the text from code runs no list-choice handling.
    void setText(const QString& t);
    // The list choice (user's pick): connect to combo()->activated.
    void onClick(std::function<void()> handler);
    // The user typed in the text and left it (Enter or focus away); text set
    // by code and a list choice do not count.
    void onEdited(std::function<void()> handler);
    void setSelStart(int pos);

private:
    QComboBox* combo_;
};

class VbFrame : public VbControl {
public:
    VbFrame(VbForm* form, const CtlSpec& def, const QString& caption, bool border = true);
    QGroupBox* frame() const { return frame_; }
    // Where the caption is drawn with its letters at `spacing` percent, in the
    // frame's own pixels; empty for a borderless frame, which draws none.
    QRect titleExtent(int spacing) const;
    // The caption's letters only, so the controls inside keep their font.
    void setTitleSpacing(int spacing);
    int titleSpacing() const;

private:
    void applyColors() override;
    QGroupBox* frame_;
};

// Enter and the keypad's Enter press the button while it has the focus, as
// they press every command button (a tool button answers only Space).
void PressesOnEnter(QAbstractButton& button);

// A styled (Tag "1000") or plain command button.
class VbButton : public VbControl {
public:
    VbButton(VbForm* form, const CtlSpec& def, const QString& caption, bool styled = true);
    QPushButton* button() const { return button_; }
    void onClick(std::function<void()> handler);
    // Clicks it from code, as the user would.
    void click() { button_->click(); }

    // The five style properties of a styled button, set from stored texts;
    // an empty or unconvertible text leaves the property.
    void setStyleProperty(const QString& property, const QString& text);
    VbColor ThemeColor() const { return theme_; }
    bool UseVisualStyles() const { return visualStyles_; }
    int BorderStyle() const { return borderStyle_; }
    // Where a styled button draws its caption; centred unless set.
    Qt::Alignment captionAlignment() const { return captionAlign_; }
    void setCaptionAlignment(Qt::Alignment a) { captionAlign_ = a; button_->update(); }

private:
    friend class StyledButtonWidget;
    void applyColors() override;
    QPushButton* button_;
    VbColor theme_ = VbColor(8421504);
    bool visualStyles_ = false;
    int borderStyle_ = 5;
    Qt::Alignment captionAlign_ = Qt::AlignCenter;
};

class VbImage : public VbControl {
public:
    VbImage(VbForm* form, const CtlSpec& def, const QPixmap& picture);
    void setPicture(const QPixmap& p);

private:
    QLabel* label_;
};

// A line from (X1, Y1) to (X2, Y2) in its container's twips. It has no place or
// size of its own, so the generic fitting leaves it as drawn.
class VbLine : public VbControl {
public:
    VbLine(VbForm* form, const QString& name, int index, float x1, float y1, float x2, float y2,
        VbControl* container = nullptr, VbColor color = VbColor(0));
    float X1, Y1, X2, Y2;
    int BorderWidth = 1;
    VbColor BorderColor;
    void update();
    void applyToWidget() override { update(); }
};

class VbShape : public VbControl {
public:
    enum Shape { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };
    VbShape(VbForm* form, const CtlSpec& def, Shape shape, VbColor border, std::optional<VbColor> fill);
    Shape shape;
    VbColor BorderColor;
    std::optional<VbColor> FillColor;
};

class VbScrollBar : public VbControl {
public:
    VbScrollBar(VbForm* form, const CtlSpec& def, Qt::Orientation o);
    QScrollBar* bar() const { return bar_; }
    int Value() const { return bar_->value(); }
    // A new value from code runs the change handling as the user's move does.
    void setValue(int v) { bar_->setValue(v); }
    int Min() const { return bar_->minimum(); }
    int Max() const { return bar_->maximum(); }
    void setMin(int v) { bar_->setMinimum(v); }
    void setMax(int v) { bar_->setMaximum(v); }
    int SmallChange() const { return bar_->singleStep(); }
    int LargeChange() const { return bar_->pageStep(); }
    void setSmallChange(int v) { bar_->setSingleStep(v); }
    void setLargeChange(int v) { bar_->setPageStep(v); }
    // Runs after each change of the value, by the user (once a drag ends) or by code.
    void onChange(std::function<void()> handler);

private:
    QScrollBar* bar_;
};

// A menu entry: a command, a submenu, or a separator ("-").
// A choice never changes its own check mark: only code does.
class VbMenu : public VbControl {
public:
    VbMenu(VbForm* form, const QString& name, int index, QAction* action);
    bool Checked() const { return checked_; }
    void setChecked(bool c);
    void onClick(std::function<void()> handler);
    // Runs its click handling, as the user's choice would.
    void click() { action()->trigger(); }

private:
    bool checked_ = false;
};
