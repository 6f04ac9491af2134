#include "core/codeplug/EditStep.h"

#include "core/i18n/TLanguage.h"

QString EditStep::text(const TLanguage &language) const
{
    if (!name)
        return QString();
    // In one pass, so that an argument holding "%2" is not filled in again.
    const QString &pattern = language.*name;
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int number = i + 1 < pattern.size() && pattern[i] == QLatin1Char('%') ? pattern[i + 1].digitValue() : -1;
        if (number >= 1 && number <= arguments.size()) {
            text += arguments[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
