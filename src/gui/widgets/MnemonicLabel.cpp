/*
 * Widens the label's size hints by the extra width its text takes when drawn in pieces at the
 * shortcut letter, as splitExtra measures it.
 */
#include "gui/widgets/MnemonicLabel.h"

#include <QFontMetricsF>
#include <QtMath>

MnemonicLabel::MnemonicLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

QSize MnemonicLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(splitExtra(), 0);
}

QSize MnemonicLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint() + QSize(splitExtra(), 0);
}

int MnemonicLabel::splitExtra() const
{
    // Without a buddy the label shows its ampersands as they are.
    const QString shown = text();
    if (!buddy() || wordWrap() || shown.contains(QLatin1Char('\n')))
        return 0;
    // The pieces are the text before the shortcut letter, the letter alone, and the rest. "&&"
    // stays one "&", a final "&" is kept, and only the first lone "&" splits, so "&To" gives "",
    // "T", "o".
    QStringList pieces(QString{});
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i) != QLatin1Char('&') || i + 1 == shown.size()) {
            pieces.last() += shown.at(i);
            continue;
        }
        const QChar next = shown.at(++i);
        if (next == QLatin1Char('&') || pieces.size() > 1) {
            pieces.last() += next;
            continue;
        }
        pieces << QString(next) << QString();
    }
    if (pieces.size() == 1)
        return 0;
    const QFontMetricsF metrics(font());
    qreal split = 0;
    for (const QString &piece : pieces)
        split += metrics.horizontalAdvance(piece);
    const qreal whole = metrics.size(Qt::TextShowMnemonic, shown).width();
    // The sum of the pieces' advances drops the kerning between them. Only a positive difference
    // is added, rounded up.
    return qMax(0, qCeil(split - whole));
}
