/*
 * Makes a spin box that lets the user type any run of digits and clamps the number on commit.
 * validate rejects only non-digit characters and calls empty or out-of-range text Intermediate;
 * fixup then turns that into the nearest bound.
 */
#include "gui/widgets/ChannelSpinBox.h"

#include <algorithm>

ChannelSpinBox::ChannelSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State ChannelSpinBox::validate(QString &input, int &) const
{
    const QString t = input.trimmed();
    if (t.isEmpty())
        return QValidator::Intermediate;
    // A minus sign counts as a non-digit, so a negative number cannot be typed at all.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QValidator::Invalid;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return QValidator::Intermediate;
    // E.g. with range 1 to 16, "0" and "40" are Intermediate and fixup makes them 1 and 16.
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void ChannelSpinBox::fixup(QString &input) const
{
    const QString t = input.trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok) {
        // Too many digits to convert: only a number far above the maximum looks like that.
        if (!t.isEmpty())
            input = QString::number(maximum());
        return;
    }
    input = QString::number(std::clamp<qlonglong>(v, minimum(), maximum()));
}
