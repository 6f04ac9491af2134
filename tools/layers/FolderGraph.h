#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The folders of one library and which of them include which, read from the "#include" lines.
// An include names its library and folder ("core/codeplug/Codeplug.h"), so every edge says
// plainly which layer it reaches into.
struct FolderGraph
{
    QString library;
    QStringList folders;
    // from → to → one include line that makes the edge, to point a reader at the cause.
    QMap<QString, QMap<QString, QString>> edges;
    // Includes that name a folder of a library without its library ("codeplug/Codeplug.h").
    QStringList unqualified;
};

// Reads <sourceRoot>/<library>/<folder>/* for every folder of the library.
FolderGraph ReadFolderGraph(const QString &sourceRoot, const QString &library,
                            const QStringList &allLibraries);

// Every group of folders that reach each other round a circle, each in a stable order.
QList<QStringList> FindCircles(const FolderGraph &graph);

// The lines a reader needs to break a circle: each step and the include that makes it.
QStringList DescribeCircle(const FolderGraph &graph, const QStringList &circle);
