#include "ui/RichTextBox.h"

#include "ui/VbForm.h"

#include <QTextCursor>
#include <QTextEdit>

RichTextBox::RichTextBox(VbForm* form, const CtlSpec& s, const QString& html)
    : VbControl(form, CtlKind::Other, s.name, s.index)
{
    QWidget* parent = s.container && s.container->widget() ? s.container->widget() : form->client();
    edit_ = new QTextEdit(parent);
    edit_->setReadOnly(true);
    // Where the box shares its window with other stops, Tab reaches it: the
    // caret shows that it did, and the keys move through the text and copy it.
    edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit_->setHtml(html);
    setWidget(edit_);
    initGeometry(s.rect);
    initFont(s.fontSize, s.bold);
    setBackColor(Colors::WindowBackground);
    setForeColor(Colors::WindowText);
    applyToWidget();
}

void RichTextBox::setDocumentFontSize(float points)
{
    QTextCursor all(edit_->document());
    all.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontPointSize(points);
    f.setFontFamilies({ QStringLiteral("Tahoma") });
    all.mergeCharFormat(f);
    QTextCursor top(edit_->document());
    top.movePosition(QTextCursor::Start);
    edit_->setTextCursor(top);
}
