// Fails when the folders of a library include each other round a circle, or when an include
// leaves out the library it reaches into. Usage: zq410-layers SOURCE_ROOT LIBRARY...
#include "FolderGraph.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A root and at least one library are needed.
    if (args.size() < 2) {
        err << "usage: zq410-layers SOURCE_ROOT LIBRARY...\n";
        return 2;
    }
    const QString root = args.first();
    const QStringList libraries = args.mid(1);
    int problems = 0;
    for (const QString &library : libraries) {
        // All libraries are passed, so an include that starts with another library's folder is
        // caught.
        const FolderGraph graph = ReadFolderGraph(root, library, libraries);
        // A library that is missing or has no subfolders counts as a problem.
        if (graph.folders.isEmpty()) {
            err << library << ": no folders under " << root << "\n";
            ++problems;
            continue;
        }
        for (const QString &cite : graph.unqualified) {
            // With libraries "core app" the hint reads: write the include with its library:
            // "core/..." or "app/...".
            err << cite << "   (write the include with its library: \"" << libraries.join(u"/...\" or \"") << "/...\")\n";
            ++problems;
        }
        const QList<QStringList> circles = FindCircles(graph);
        for (const QStringList &circle : circles) {
            err << library << ": the folders " << circle.join(u", ") << " include each other:\n";
            for (const QString &line : DescribeCircle(graph, circle))
                err << line << "\n";
            ++problems;
        }
        // The summary line is printed only for a library with neither kind of problem.
        if (circles.isEmpty() && graph.unqualified.isEmpty())
            out << library << ": " << graph.folders.size() << " folders, no circle\n";
    }
    return problems == 0 ? 0 : 1;
}
