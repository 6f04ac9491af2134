/*
 * Builds one library's folder dependency graph from the quoted "#include" lines of every file
 * below each of its folders, keeping the first include that makes each edge. Includes that start
 * with a known folder instead of a library name are collected as unqualified. FindCircles runs
 * Tarjan's algorithm over the edges to find folders that reach each other, and DescribeCircle
 * lists the edges inside one such circle with their citing lines.
 */
#include "FolderGraph.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

const QRegularExpression &IncludeLine()
{
    // Only quoted includes match; angle-bracket includes are ignored. Group 1 is the path between
    // the quotes.
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    return re;
}

QStringList SubFolders(const QString &path)
{
    // Sorted by name, so the folder list and the order of visits are stable.
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

FolderGraph ReadFolderGraph(const QString &sourceRoot, const QString &library,
                            const QStringList &allLibraries)
{
    FolderGraph graph;
    graph.library = library;
    const QString libraryPath = QDir(sourceRoot).filePath(library);
    graph.folders = SubFolders(libraryPath);

    // Folders of every library, used to recognize an include that leaves its library out.
    QStringList knownFolders;
    for (const QString &lib : allLibraries)
        knownFolders += SubFolders(QDir(sourceRoot).filePath(lib));

    for (const QString &folder : graph.folders) {
        QDirIterator files(QDir(libraryPath).filePath(folder), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile in(file);
            // A file that cannot be opened is skipped without a report.
            if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString where = QDir(sourceRoot).relativeFilePath(file);
            QTextStream text(&in);
            int lineNumber = 0;
            while (!text.atEnd()) {
                const QString line = text.readLine();
                ++lineNumber;
                const auto match = IncludeLine().match(line);
                if (!match.hasMatch())
                    continue;
                const QStringList parts = match.captured(1).split(u'/');
                const QString cite = QStringLiteral("%1:%2: %3").arg(where).arg(lineNumber).arg(line.trimmed());
                // In library "core", folder "radio", the include "core/codeplug/Codeplug.h" splits
                // into [core, codeplug, Codeplug.h] and gives the edge radio→codeplug. At least
                // three parts are needed, so a file directly under the library makes no edge.
                // Includes of the same folder are skipped, and only the first cite of an edge is
                // kept.
                if (parts.size() >= 3 && parts[0] == library) {
                    const QString to = parts[1];
                    if (to != folder && graph.folders.contains(to) && !graph.edges[folder].contains(to))
                        graph.edges[folder][to] = cite;
                } else if (parts.size() >= 2 && !allLibraries.contains(parts[0])
                           && knownFolders.contains(parts[0])) {
                    graph.unqualified += cite;
                }
            }
        }
    }
    return graph;
}

QList<QStringList> FindCircles(const FolderGraph &graph)
{
    // Tarjan's strongly connected components: a component of more than one folder is a circle.
    QMap<QString, int> index, low;
    QStringList stack;
    int counter = 0;
    QList<QStringList> circles;

    std::function<void(const QString &)> visit = [&](const QString &v) {
        // index is the visit order; low is the smallest index reachable from v that is still on
        // the stack.
        index[v] = low[v] = counter++;
        stack.append(v);
        // QMap keys come sorted, so the search is deterministic.
        for (const QString &w : graph.edges.value(v).keys()) {
            if (!index.contains(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (stack.contains(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        // v is the root of a component: everything above it on the stack, and v itself, belong to
        // it.
        if (low[v] == index[v]) {
            QStringList component;
            QString w;
            do {
                w = stack.takeLast();
                component.append(w);
            } while (w != v);
            // Single-folder components are dropped; self-edges are never recorded, so one folder
            // alone cannot form a circle.
            if (component.size() > 1) {
                component.sort();
                circles.append(component);
            }
        }
    };
    for (const QString &folder : graph.folders)
        if (!index.contains(folder))
            visit(folder);
    // Each component is sorted and components share no folder, so ordering by first name gives a
    // stable output.
    std::sort(circles.begin(), circles.end(),
              [](const QStringList &a, const QStringList &b) { return a.first() < b.first(); });
    return circles;
}

QStringList DescribeCircle(const FolderGraph &graph, const QStringList &circle)
{
    QStringList lines;
    for (const QString &from : circle) {
        const QMap<QString, QString> targets = graph.edges.value(from);
        for (auto edge = targets.cbegin(); edge != targets.cend(); ++edge)
            if (circle.contains(edge.key()))
                lines += QStringLiteral("  %1 -> %2   (%3)").arg(from, edge.key(), edge.value());
    }
    return lines;
}
