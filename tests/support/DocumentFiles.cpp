/*
 * Calls the data-file writer and reader with the global Document, Catalogue and Language.
 */
#include "support/DocumentFiles.h"

#include "core/app/Globals.h"

bool SaveDocument(const QString &path, const QDateTime &when, QString *problem)
{
    return WriteDataFile(*Document, path, *Catalogue, *Language, problem, when);
}

ReadDataFileResult OpenDocument(const QString &path, QString *message)
{
    return ReadDataFile(*Document, path, *Catalogue, *Language, message);
}
