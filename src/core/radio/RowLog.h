#pragma once

#include <QString>
#include <QStringList>

class RadioRow;
class TLanguage;
struct RowRadio;

// The record of a row of radios: a CSV file with one line per radio, appended and handed to the
// disk as each radio finishes, so that a crash or a pulled plug loses no line. A new or empty
// file gets the title line first; an existing log is appended to. The file is opened for each
// line and closed again.
class RowLog
{
public:
    // The title line's columns.
    static QStringList columns();
    // A radio's line, without its line end. The results are words that stay the same in every
    // language (written, partly written, not written; verified, differs, not verified, off), so
    // that a script can read them; the message is in the language it was made in.
    static QString line(const RowRadio &radio, const RadioRow &row);

    explicit RowLog(const QString &path) : m_path(path) {}

    QString path() const { return m_path; }
    // Makes sure the log can be written before the first radio: writes the title line to a
    // new or empty file. False, with the reason in problem, when it cannot.
    bool open(const TLanguage &texts, QString *problem);
    // Appends the radio's line and hands it to the disk. False, with the reason, when the line
    // did not reach the file whole (a full disk, a file gone read-only).
    bool append(const RowRadio &radio, const RadioRow &row, const TLanguage &texts, QString *problem);

private:
    bool appendText(const QString &text, const TLanguage &texts, QString *problem);

    QString m_path;
};
