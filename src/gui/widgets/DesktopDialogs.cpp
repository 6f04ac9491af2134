/*
 * Installs the program's message, open-file and save-file handlers, each a lambda built on Qt
 * dialogs. The lambdas hold the owner through a QPointer. Once the main window is deleted, message
 * boxes fall back to the active window and file dialogs get no parent. qtFilter converts the
 * program's "description|pattern" filters, and withSuffix adds the default suffix to a saved path
 * that has none.
 */
#include "gui/widgets/DesktopDialogs.h"

#include "core/base/ShowMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

namespace {

// "Data File(*.dat)|*.dat" pairs of description and pattern become Qt's "Data File (*.dat)".
QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Entries are read two at a time, and a last description without a pattern is dropped. E.g.
    // "Data File(*.dat)|*.dat|All(*.*)|*.*" gives "Data File (*.dat);;All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const int paren = description.indexOf(QLatin1Char('('));
        // Because the test is paren > 0, a description that starts with '(' is kept whole.
        if (paren > 0)
            description = description.left(paren).trimmed();
        out.append(QStringLiteral("%1 (%2)").arg(description, parts[i + 1]));
    }
    return out.join(QStringLiteral(";;"));
}

QString withSuffix(QString path, const QString &suffix)
{
    QString s = suffix;
    s.remove(QLatin1Char('*'));
    // E.g. "a/codeplug" with suffix "*.dat" becomes "a/codeplug.dat"; "a/x.bin" keeps its own
    // suffix.
    if (!path.isEmpty() && !s.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += s.startsWith(QLatin1Char('.')) ? s : QLatin1Char('.') + s;
    return path;
}

// A Yes/No question, with or without a Cancel button, whose Escape key and close button leave
// it without an answer. A plain QMessageBox without Cancel takes them for No, which would
// discard what the question was protecting.
class QuestionBox : public QMessageBox
{
public:
    QuestionBox(const QString &caption, const QString &text, QMessageBox::StandardButtons buttons, QWidget *parent)
        : QMessageBox(QMessageBox::Question, caption, text, buttons, parent)
    {
        // Yes is the default button, so Enter answers Yes.
        setDefaultButton(QMessageBox::Yes);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Escape ends the box with Cancel even when no Cancel button is shown, and the handler
        // maps that to ResultCancel.
        if (event->matches(QKeySequence::Cancel))
            done(QMessageBox::Cancel);
        else
            QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        // done() is called only while the box is visible, so a close event after the box has
        // finished does not end it a second time.
        if (isVisible())
            done(QMessageBox::Cancel);
        event->accept();
    }
};

} // namespace

void InstallDesktopDialogs(QWidget *parent)
{
    QPointer<QWidget> owner(parent);
    SetMessageHandler([owner](const QString &caption, const QString &text, int type) {
        QWidget *p = owner ? owner.data() : QApplication::activeWindow();
        switch (type) {
        case MsgInformation:
            // Information boxes report ResultOk however they were closed.
            QMessageBox::information(p, caption, text, QMessageBox::Ok);
            return int(ResultOk);
        case MsgYesNo:
        case MsgYesNoCancel: {
            QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
            if (type == MsgYesNoCancel)
                buttons |= QMessageBox::Cancel;
            QuestionBox box(caption, text, buttons, p);
            switch (box.exec()) {
            case QMessageBox::Yes:
                return int(ResultYes);
            case QMessageBox::No:
                return int(ResultNo);
            // Any other result, including the Cancel from Escape or the close box, becomes
            // ResultCancel.
            default:
                return int(ResultCancel);
            }
        }
        case MsgRetryCancel: {
            // A plain QMessageBox is enough here, since any answer but Retry already counts as
            // Cancel.
            QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Retry | QMessageBox::Cancel, p);
            return box.exec() == QMessageBox::Retry ? int(ResultRetry) : int(ResultCancel);
        }
        default:
            // An unknown type shows nothing and reports ResultOk.
            return int(ResultOk);
        }
    });
    SetOpenFileHandler([owner](const FileDialogRequest &r) {
        return QFileDialog::getOpenFileName(owner, r.caption, r.directory, qtFilter(r.filter));
    });
    SetSaveFileHandler([owner](const FileDialogRequest &r) {
        QFileDialog dialog(owner, r.caption, r.directory, qtFilter(r.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QString suffix = r.defaultSuffix;
        // QFileDialog wants the suffix bare, so "*.dat" becomes "dat".
        suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        // withSuffix still adds the suffix when the dialog returned a path without one.
        return withSuffix(dialog.selectedFiles().first(), r.defaultSuffix);
    });
}
