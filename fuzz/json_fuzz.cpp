// The JSON reader on arbitrary bytes: a codeplug it accepts must go into memory and be written as
// a data file that reads back the same.
#include "FuzzSupport.h"

#include "core/app/Globals.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/CodeplugJson.h"
#include "core/interchange/DataFile.h"
#include "core/values/TMacList.h"

#include <QDateTime>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A refused JSON input must come with a non-empty problem text. Refusal itself ends the run
    // without failing.
    const JsonCodeplug json = CodeplugFromJson(InputBytes(data, size), *MacList, {BuiltInChannelTexts()}, *Language);
    if (!json.ok) {
        if (json.problem.isEmpty())
            FuzzFail(QStringLiteral("a refusal without a reason"));
        return 0;
    }
    // The model named in the JSON is selected by its code before the image goes into the document
    // and is written as a data file.
    UseModel(json.image.model->Code);
    ApplyDataFileImage(*Document, json.image);
    QByteArray written;
    QString problem;
    // A fixed timestamp makes the written file depend only on the input.
    if (!EncodeDataFile(*Document, *Catalogue, *Language, written, QDateTime(QDate(2026, 1, 2), QTime(3, 4)), &problem))
        FuzzFail(QStringLiteral("an accepted codeplug cannot be written: ") + problem);
    CodeplugImage back;
    QString refusal;
    bool unknownModel = false;
    if (!DecodeDataFile(written, QStringLiteral("fuzz.dat"), *Catalogue, *Language, back, refusal, unknownModel))
        FuzzFail(QStringLiteral("the file written is refused: ") + refusal);
    // QList::value gives a default-constructed channel past the end. A read-back with fewer
    // channels therefore fails the comparison instead of indexing out of range.
    for (qsizetype k = 0; k < json.image.channels.size(); ++k)
        if (back.channels.value(k) != json.image.channels[k])
            FuzzFail(QStringLiteral("channel %1 of the file written reads back differently").arg(k + 1));
    if (!(back.fun == json.image.fun))
        FuzzFail(QStringLiteral("the function settings of the file written read back differently"));
    if (!(back.message == json.image.message))
        FuzzFail(QStringLiteral("the message of the file written reads back differently"));
    return 0;
}
