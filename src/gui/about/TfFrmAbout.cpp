/*
 * Builds and runs the about dialog. The constructor lays out the icon, six visible labels, a
 * hidden panel of three labels and a read-only memo at fixed positions. Each time the dialog is
 * shown, FormShow applies the current language and copies the hidden labels' texts into the memo,
 * and FitToTexts widens the dialog to fit. A press on the background or on any filtered child
 * closes it, handled through mousePressEvent and eventFilter.
 */
#include "gui/about/TfFrmAbout.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "gui/widgets/Artwork.h"
#include "gui/widgets/FormLanguage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtMath>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

TfFrmAbout::TfFrmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fFrmAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // FitToTexts later only widens this, never below DesignSize, and the height stays 269.
    setFixedSize(DesignSize);
    QFont font(QStringLiteral("宋体"), 10);
    setFont(font);

    ImApp = new QLabel(this);
    ImApp->setObjectName(QStringLiteral("ImApp"));
    ImApp->setGeometry(16, 16, 32, 32);
    // FormShow replaces this drawn icon with the application's window icon when one is set.
    ImApp->setPixmap(QPixmap::fromImage(ApplicationIcon()));
    // The filter lets eventFilter catch presses on the icon.
    ImApp->installEventFilter(this);
    SetStaticText(ImApp);

    // Each label gets the dialog as event filter, so a press on it closes the dialog. The parent
    // is the dialog or Panel1.
    auto label = [this](QWidget *parent, const char *name, const char *text, int top) {
        auto *l = new QLabel(QLatin1String(text), parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(64, top, DesignLabelWidth, 20);
        l->installEventFilter(this);
        return l;
    };
    // Top to bottom the order is Label1, 2, 3, 8, 4, 9, each 22 pixels below the last.
    Label1 = label(this, "Label1", "1", 14);
    Label2 = label(this, "Label2", "2", 36);
    Label3 = label(this, "Label3", "3", 58);
    Label8 = label(this, "Label8", "4", 80);
    Label4 = label(this, "Label4", "5", 102);
    Label9 = label(this, "Label9", "6", 124);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->installEventFilter(this);
    Label5 = label(Panel1, "Label5", "7", 0);
    Label6 = label(Panel1, "Label6", "8", 20);
    Label7 = label(Panel1, "Label7", "9", 40);
    // Panel1 stays hidden. Its labels only carry texts that FormShow joins into Memo1.
    Panel1->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(16, 152, 376, 101);
}

void TfFrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show, so a dialog shown again takes up the language current then.
    FormShow();
}

void TfFrmAbout::FormShow()
{
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        ImApp->setPixmap(icon.pixmap(32, 32));
    ApplyFormLanguage(this, ALL->LanguageName, false);
    setWindowTitle(ALL->ProductTitle);
    Memo1->clear();
    // Label5 and Label6 go on consecutive lines, then a blank line, then Label7.
    Memo1->setPlainText(Label5->text() + QLatin1Char('\n') + Label6->text() + QStringLiteral("\n\n") + Label7->text());
    FitToTexts();
}

void TfFrmAbout::FitToTexts()
{
    // The designed size, widened where a line of the language shown is longer than its column.
    int column = DesignLabelWidth;
    // The column is the widest label size hint, never narrower than the designed 330.
    for (const QLabel *l : {Label1, Label2, Label3, Label8, Label4, Label9})
        column = qMax(column, l->sizeHint().width());
    for (QLabel *l : {Label1, Label2, Label3, Label8, Label4, Label9})
        l->resize(column, l->height());
    // The memo shows each of its lines unwrapped.
    const QFontMetrics metrics(Memo1->font());
    int memo = 0;
    for (const QString &line : Memo1->toPlainText().split(QLatin1Char('\n')))
        memo = qMax(memo, metrics.horizontalAdvance(line));
    // The longest line needs room for both document margins, both frame sides and the cursor on
    // top, or it would wrap.
    memo += 2 * qCeil(Memo1->document()->documentMargin()) + 2 * Memo1->frameWidth() + Memo1->cursorWidth();
    // A widest label of 400 gives 408 + 400 - 330 = 478. A memo needing 500 at x 16 gives 532, so
    // the dialog becomes 532 wide and the memo 500.
    const int width = qMax(DesignSize.width() + column - DesignLabelWidth, memo + 2 * Memo1->x());
    Memo1->resize(width - 2 * Memo1->x(), Memo1->height());
    setFixedSize(width, DesignSize.height());
}

void TfFrmAbout::FormMouseDown()
{
    close();
}

void TfFrmAbout::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    // The base handler runs first, then any press on the dialog's own background closes it.
    FormMouseDown();
}

bool TfFrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Every press on a watched child is consumed here, and only the icon's press leaves the dialog
    // open.
    if (event->type() == QEvent::MouseButtonPress) {
        // The icon takes the click so that it does not reach the window behind it.
        if (watched != ImApp)
            FormMouseDown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
