/*
 * Checks the folder include graph that ReadFolderGraph builds from a source tree on disk, and what
 * FindCircles and DescribeCircle report from it. SourceTree writes each case's files under a
 * temporary folder. A graph is read for one library while a list of libraries is known, and the
 * test compares the circles found with the expected folder lists. Two single tests cover includes
 * written without their library prefix and the per-step text of a circle.
 */
#include "FolderGraph.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A source tree of two libraries, written from (file, text) pairs.
class SourceTree
{
public:
    void add(const QString &file, const QString &text)
    {
        // The folder is created from the path's parent, so nested names such as
        // core/codeplug/detail/Inner.cpp get every folder they need before the file is opened.
        const QString path = m_dir.filePath(file);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    QString root() const { return m_dir.path(); }

private:
    // QTemporaryDir removes the folder and all written files when the tree goes out of scope at
    // the end of each test.
    QTemporaryDir m_dir;
};

struct CircleCase
{
    const char *name;
    std::vector<std::pair<QString, QString>> files;
    QList<QStringList> circles;
};

class FolderCircles : public testing::TestWithParam<CircleCase>
{};

TEST_P(FolderCircles, AreFoundFromTheIncludeLines)
{
    SourceTree tree;
    // Every case gets a file with no includes in core/base. The expected results show that such a
    // folder adds no circle.
    tree.add("core/base/Keep.h", "");
    for (const auto &[file, text] : GetParam().files)
        tree.add(file, text);
    // The graph covers the core library only, while both core and gui are known library names.
    const FolderGraph graph = ReadFolderGraph(tree.root(), "core", {"core", "gui"});
    EXPECT_EQ(FindCircles(graph), GetParam().circles);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, FolderCircles,
    testing::Values(
        CircleCase{"LayersUpwardOnly",
                   {{"core/codec/Records.cpp", "#include \"core/base/Utilities.h\"\n"},
                    {"core/codeplug/Codeplug.h", "#include \"core/codec/Records.h\"\n"
                                                 "#include \"core/base/Utilities.h\"\n"}},
                   {}},
        CircleCase{"TwoFoldersIncludingEachOther",
                   {{"core/codeplug/Codeplug.h", "#include \"core/radio/Link.h\"\n"},
                    {"core/radio/Link.cpp", "  #  include \"core/codeplug/Codeplug.h\"\n"}},
                   {{"codeplug", "radio"}}},
        CircleCase{"ARoundOfThree",
                   {{"core/app/A.h", "#include \"core/codeplug/B.h\"\n"},
                    {"core/codeplug/B.h", "#include \"core/i18n/C.h\"\n"},
                    {"core/i18n/C.cpp", "#include \"core/app/A.h\"\n"},
                    {"core/radio/D.h", "#include \"core/app/A.h\"\n"}},
                   {{"app", "codeplug", "i18n"}}},
        // Includes of the other library, of Qt, and inside one folder make no edge of this graph.
        CircleCase{"OtherLibrariesAndSystemHeadersIgnored",
                   {{"core/codeplug/Codeplug.h", "#include <QString>\n#include \"Channel.h\"\n"
                                                 "#include \"gui/app/Window.h\"\n"},
                    {"core/base/Utilities.h", "#include \"core/base/Other.h\"\n"},
                    {"gui/app/Window.h", "#include \"core/codeplug/Codeplug.h\"\n"}},
                   {}},
        // Files in a folder's subfolders belong to the folder.
        CircleCase{"NestedFilesCount",
                   {{"core/codeplug/detail/Inner.cpp", "#include \"core/radio/Link.h\"\n"},
                    {"core/radio/Link.h", "#include \"core/codeplug/Codeplug.h\"\n"}},
                   {{"codeplug", "radio"}}}),
    [](const testing::TestParamInfo<CircleCase> &info) { return std::string(info.param.name); });

TEST(FolderGraph, IncludesWithoutTheirLibraryAreListedWithFileAndLine)
{
    SourceTree tree;
    tree.add("core/codeplug/Codeplug.h", "#pragma once\n#include \"base/Utilities.h\"\n");
    tree.add("core/base/Utilities.h", "");
    // Only the codeplug include is expected in the gui list. ui_Main.h, which has no folder part,
    // is not listed.
    tree.add("gui/windows/Main.cpp", "#include \"codeplug/Codeplug.h\"\n#include \"ui_Main.h\"\n");
    tree.add("gui/widgets/Spin.h", "");

    const FolderGraph core = ReadFolderGraph(tree.root(), "core", {"core", "gui"});
    ASSERT_EQ(core.unqualified.size(), 1);
    EXPECT_TRUE(core.unqualified.first().startsWith("core/codeplug/Codeplug.h:2:"));

    const FolderGraph gui = ReadFolderGraph(tree.root(), "gui", {"core", "gui"});
    ASSERT_EQ(gui.unqualified.size(), 1);
    EXPECT_TRUE(gui.unqualified.first().contains("\"codeplug/Codeplug.h\""));
}

TEST(FolderGraph, TheDescriptionNamesTheIncludeOfEveryStep)
{
    SourceTree tree;
    tree.add("core/codeplug/Codeplug.h", "#include \"core/radio/Link.h\"\n");
    tree.add("core/radio/Link.cpp", "\n\n#include \"core/codeplug/Codeplug.h\"\n");
    const FolderGraph graph = ReadFolderGraph(tree.root(), "core", {"core"});
    const QStringList lines = DescribeCircle(graph, {"codeplug", "radio"});
    ASSERT_EQ(lines.size(), 2);
    // One line per step of the circle: the first step is codeplug to radio, named with the file
    // and line of the include that makes it.
    EXPECT_TRUE(lines[0].contains("codeplug -> radio")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("core/codeplug/Codeplug.h:1:"));
    EXPECT_TRUE(lines[1].contains("core/radio/Link.cpp:3:")) << lines[1].toStdString();
}

} // namespace
