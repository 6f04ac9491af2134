// The data-file reader on arbitrary bytes: whatever it accepts must survive being put into
// memory, written again and read back unchanged.
#include "FuzzSupport.h"

#include "core/app/Globals.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/values/TMacType.h"

#include <QDateTime>

namespace {

// Compares the two images field by field in a fixed order and returns a phrase naming only the
// first difference found. An empty string means they match, which is how the caller reads it.
QString sameCodeplug(const CodeplugImage &a, const CodeplugImage &b)
{
    if (a.model != b.model)
        return QStringLiteral("the model");
    if (a.modelCode != b.modelCode)
        return QStringLiteral("the model code \"%1\" / \"%2\"").arg(a.modelCode, b.modelCode);
    if (a.bandText != b.bandText)
        return QStringLiteral("the band \"%1\" / \"%2\"").arg(a.bandText, b.bandText);
    if (a.channels != b.channels) {
        // Reports the first differing channel within the shorter list as a 1-based number. If that
        // common part is equal, only the lengths differ: with 3 channels against 2 and the first
        // two equal, the result is "the number of channels".
        for (qsizetype k = 0; k < qMin(a.channels.size(), b.channels.size()); ++k)
            if (a.channels[k] != b.channels[k])
                return QStringLiteral("channel %1").arg(k + 1);
        return QStringLiteral("the number of channels");
    }
    if (!(a.fun == b.fun))
        return QStringLiteral("the function settings");
    if (!(a.message == b.message))
        return QStringLiteral("the message \"%1\" \"%2\" / \"%3\" \"%4\"")
            .arg(a.message.Line1, a.message.Line2, b.message.Line1, b.message.Line2);
    return {};
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QStringLiteral("fuzz.dat");
    CodeplugImage first;
    QString refusal;
    bool unknownModel = false;
    // A refused input is not a failure. Only files the reader accepts go on to the round trip.
    if (!DecodeDataFile(InputBytes(data, size), path, *Catalogue, *Language, first, refusal, unknownModel))
        return 0;
    // The record count checked below is taken from first.model, so an accepted image must carry
    // one.
    if (!first.model)
        FuzzFail(QStringLiteral("an accepted file names no model"));

    ApplyDataFileImage(*Document, first);
    QByteArray written;
    QString problem;
    // A fixed timestamp keeps the written bytes the same from run to run for the same input.
    if (!EncodeDataFile(*Document, *Catalogue, *Language, written, QDateTime(QDate(2026, 1, 2), QTime(3, 4)), &problem))
        FuzzFail(QStringLiteral("a file that was read cannot be written again: ") + problem);
    // Each record is 16 bytes, so the file must be exactly the model's record count times 16. For
    // example, 100 records give 1600 bytes.
    if (written.size() != qsizetype(DataFileRecordCount(*first.model)) * 16)
        FuzzFail(QStringLiteral("the file written holds %1 bytes").arg(written.size()));

    CodeplugImage second;
    // The same refusal string is reused, so on failure it holds the second reading's reason.
    if (!DecodeDataFile(written, path, *Catalogue, *Language, second, refusal, unknownModel))
        FuzzFail(QStringLiteral("the file written is refused: ") + refusal);
    const QString difference = sameCodeplug(first, second);
    if (!difference.isEmpty())
        FuzzFail(QStringLiteral("written and read again, the codeplug differs in ") + difference);
    return 0;
}
