#include "app/Box.h"
#include "app/Fitting.h"

#include "common/SharedValues.h"
#include "orders/TextAreaLines.h"
#include "ui/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextOption>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <cmath>

Box::Box() : VbForm(QStringLiteral("Box"))
{
    setDesign(0, 0, 5340, 3090);
    centred = true;
    FontSize = 9.75f;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    Text1 = add<VbTextArea>(CtlSpec{QStringLiteral("Text1"), -1, {180, 180, 4965, 675}, 8.25f});
    Text1->setBorder(false);
    Text1->setLocked(true);
    Text1->edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->edit()->setFocusPolicy(Qt::NoFocus);
    Text1->setBackColor(Colors::ButtonFace);
    Text1->setForeColor(Colors::ButtonText);
    Picture1 = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture1"), -1, {240, 270, 4935, 525}, 8.25f});
    Picture1->setVisible(false);
    Command1 = add<VbButton>(CtlSpec{QStringLiteral("Command1"), -1, {1500, 1710, 1050, 420}, 8.25f, true}, QString());
    Command2 = add<VbButton>(CtlSpec{QStringLiteral("Command2"), -1, {2790, 1710, 1050, 420}, 8.25f, true}, QString());

    Command1->onClick([this]() {
        if (Command1->Caption() == QStringLiteral("Yes")) shared().MessageBoxResult = 6;
        else if (Command1->Caption() == QStringLiteral("OK")) shared().MessageBoxResult = 0;
        Unload(*this);
    });
    Command2->onClick([this]() {
        if (Command2->Caption() == QStringLiteral("No")) shared().MessageBoxResult = 7;
        else if (Command2->Caption() == QStringLiteral("OK")) shared().MessageBoxResult = 0;
        Unload(*this);
    });
}

int ShowMessage(const QString& text, int style, const QString& title)
{
    int result = 0;
    ShowMessage(result, text, style, title);
    return result;
}

namespace {
void ShowOwnedMessage(int& result, const QString& text, int style, const QString& title, VbForm* owner);
}

void ShowMessage(int& result, const QString& text, int style, const QString& title)
{
    ShowOwnedMessage(result, text, style, title, nullptr);
}

int ShowMessage(const QString& text, int style, const QString& title, VbForm* owner)
{
    int result = 0;
    ShowOwnedMessage(result, text, style, title, owner);
    return result;
}

namespace {
void ShowOwnedMessage(int& result, const QString& text, int style, const QString& title, VbForm* owner)
{
    // A window left over from an earlier message must not carry its sizes.
    if (VbForm* old = forms().find(QStringLiteral("Box"))) forms().unload(*old);
    Box& box = forms().get<Box>();
    ApplyFormSettings(box);
    box.setCaption(title);
    if (style == 4) {
        box.Command1->setCaption(QStringLiteral("Yes"));
        box.Command2->setCaption(QStringLiteral("No"));
        box.Command2->setVisible(true);
    } else {
        box.Command1->setCaption(QStringLiteral("OK"));
        box.Command2->setCaption(QStringLiteral("OK"));
        box.Command2->setVisible(false);
    }
    box.Command1->setVisible(true);
    // Esc acknowledges a message; a question waits for its Yes or No.
    if (style == 4) box.onEscape = nullptr;
    else box.onEscape = [b = &box] { b->Command1->click(); };

    const float w = box.Picture1->TextWidth(text);
    const float h = box.Picture1->TextHeight(text);
    int lines;
    // The window is never narrower than its title: a short text narrows it
    // no further, and a long title widens it.
    if (w < box.Picture1->Width()) {
        lines = 2;
        box.setWidth(std::max(w + 750, box.TitleWidth()));
    } else {
        lines = 2 + int(std::floor(w / box.Picture1->Width()));
        box.setWidth(std::max(box.Width(), box.TitleWidth()));
    }
    // The text box spans the window, so a narrowed window narrows it too.
    box.Text1->setWidth(std::min(box.Text1->Width(), box.Width() - 2 * box.Text1->Left()));
    box.Text1->setText(text);
    // Words too long for a line (a file's path) break where the box wraps
    // them, which can take more lines than the text's width makes: never
    // fewer than the box shows, with the one to spare.
    lines = std::max(lines, int(TextAreaLines(*box.Text1).size()) + 1);
    // A line drawing letters the face lacks in a fallback face (the names the
    // case file's save quotes) stands taller than the face's own lines.
    box.Text1->setHeight(h * float(lines) + 100 + float(TextAreaFallbackHeight(*box.Text1)) * box.tppY());
    box.Command1->setTop(box.Text1->Top() + box.Text1->Height());
    box.Command2->setTop(box.Text1->Top() + box.Text1->Height());
    box.setHeight(box.Command1->Top() + box.Command1->Height() + 700);
    if (style == 4) {
        box.Command1->setLeft((box.Width() - (box.Command1->Width() + box.Command2->Width() + 750)) / 2);
        box.Command2->setLeft(box.Command1->Left() + box.Command1->Width() + 750);
    } else {
        box.Command1->setLeft((box.Width() - box.Command1->Width()) / 2);
    }
    QPointer<VbForm> owning(owner && owner->isVisible() ? owner : nullptr);
    if (owning) {
        box.winId();
        owning->winId();
        if (QWindow* w = box.windowHandle()) w->setTransientParent(owning->windowHandle());
    }
    // A message raised by a mouse press (an option's warning as the click
    // gives it the focus) takes the press's release: the button pressed would
    // stay down, drawn sunk, and take the next Esc as the end of its press.
    QPointer<QAbstractButton> pressed;
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ui().beep();
    box.Show(true);
    if (pressed)
        QTimer::singleShot(0, pressed, [pressed] {
            if (pressed && pressed->isDown() && QGuiApplication::mouseButtons() == Qt::NoButton) pressed->setDown(false);
        });
    // A window closed some other way than by its buttons answers 0.
    if (VbForm* still = forms().find(QStringLiteral("Box"))) forms().unload(*still);
    result = shared().MessageBoxResult;
    shared().MessageBoxResult = 0;
    if (owning && owning->isVisible()) {
        owning->raise();
        owning->activateWindow();
        forms().activate(*owning);
        // A window manager may give the focus to another window when the
        // message goes, after the request above (one never falls back to a
        // tool window): the first such move soon after is taken back, so the
        // keys typed next reach the owner. A modal window shown meanwhile (the
        // owner's next message) keeps the focus it was given.
        auto* watch = new QObject(owning);
        auto takeBack = [owning]() {
            if (owning && owning->isVisible() && !owning->isActiveWindow() && !QGuiApplication::modalWindow()) {
                owning->raise();
                owning->activateWindow();
            }
        };
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [owning, watch, takeBack](QWindow* w) {
            if (!w || !owning || w == owning->windowHandle()) return;
            takeBack();
            watch->deleteLater();
        });
        QTimer::singleShot(100, watch, takeBack);
        QTimer::singleShot(500, watch, [watch]() { watch->deleteLater(); });
    }
}
}

bool AskToQuitProgram(VbForm* unloadFirst)
{
    if (ShowMessage(QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"), 4,
            QStringLiteral("Exit"))
        != 6)
        return false;
    shared().QuitConfirmed = 1;
    if (unloadFirst) Unload(*unloadFirst);
    const std::vector<VbForm*> open = forms().loaded();
    for (VbForm* f : open) {
        const auto& now = forms().loaded();
        if (std::find(now.begin(), now.end(), f) == now.end()) continue;
        // A window that fails to unload does not keep the others open.
        try {
            forms().unload(*f, 1);
        } catch (const std::exception&) {
        }
    }
    ui().endProgram();
    return true;
}

void OpenWebPage(const QString& address)
{
    switch (ui().openUrl(address)) {
    case OpenResult::Opened:
        break;
    case OpenResult::NoHandler:
        ShowMessage(QStringLiteral("Could not find your Browser"), 48, QStringLiteral("Browser Not Found"));
        break;
    case OpenResult::Failed:
        ShowMessage(QStringLiteral("Web Page Not Opened"), 48, QStringLiteral("URL Failed"));
        break;
    }
}

QString BrowseForFolder(const QString& prompt, const QString& start)
{
    // A folder that is not there (the data folder the program names but never
    // made, a drive gone) opened the browser in the program's working folder,
    // far from it: it opens on the nearest folder above that is there.
    QString from = start;
    while (!from.isEmpty() && !QFileInfo(from).isDir()) {
        const QString up = QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(from))).path();
        if (up == QDir::cleanPath(QDir::fromNativeSeparators(from))) break;
        from = up;
    }
    QString path = ui().browseForFolder(prompt, from);
    if (path.isEmpty()) return QString();
    path = QDir::toNativeSeparators(QDir::cleanPath(path));
    // The root keeps its separator; every other folder loses a trailing one.
    while (path.size() > 1 && path.endsWith(QDir::separator()) && !path.endsWith(QStringLiteral(":\\")))
        path.chop(1);
    return path;
}
