/*
 * Builds and drives the main window: menus, tool bar, model strip, the multi-document area holding
 * the channel window, and a five-panel status bar with a clock. Every menu item and tool button
 * with a positive tag runs through ExecuteCommand, which looks the tag up in m_commands.
 * RegisterCommands fills most tags, SetCommand adds the rest from outside, and EnableCommands
 * greys tags without an action. File commands pass through SaveProgramPrompt before discarding
 * changes. Document's undo stack and signals drive the Edit captions, title and status texts.
 * FormShow finishes setup on the first show, and closeEvent asks, saves and writes settings before
 * exit.
 */
#include "gui/app/TfMainFrm.h"

#include "core/app/Globals.h"
#include "core/app/RecentFiles.h"
#include "core/app/SysInfo.h"
#include "core/base/DroppedFile.h"
#include "core/base/FileLocations.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/PortNames.h"
#include "core/values/TMacList.h"
#include "gui/about/TfFrmAbout.h"
#include "gui/channels/ChannelEditCommands.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfBBatchEdit.h"
#include "gui/channels/TfBInfoEdit.h"
#include "gui/channels/TfChInfo.h"
#include "gui/codeplug/TfCompare.h"
#include "gui/i18n/TfSetLanguage.h"
#include "gui/report/PrintCodeplug.h"
#include "gui/settings/TfBFunSet.h"
#include "gui/settings/TfEmbeddedMessage.h"
#include "gui/settings/TfModel.h"
#include "gui/settings/TfTestFrequency.h"
#include "gui/widgets/Artwork.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/StatusPanel.h"
#include "gui/widgets/Tag.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Pixel widths of the five status panels. UpdateCaptions puts the date in panel 1, the clock in 2
// and the port in 3, and clears 0 and 4.
const int PanelWidths[5] = {50, 80, 120, 180, 200};
const QString DataFileExtension = QStringLiteral("*.dat");

QString dataFileFilter()
{
    return FileDialogFilter(Language->DataFileType, QStringLiteral("dat"));
}

// "yyyy/mm/dd" with the system's date separator standing for the slashes.
QString dateText(const QDate &date)
{
    // The first '/', '-' or '.' in the system short date format is used, and with none '/' stays.
    // A format like d.M.yy gives yyyy.MM.dd.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    QChar separator = QLatin1Char('/');
    for (const QChar c : format)
        if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            separator = c;
            break;
        }
    return date.toString(QStringLiteral("yyyy%1MM%1dd").arg(separator));
}

} // namespace

TfMainFrm::TfMainFrm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fMainFrm"));
    setWindowTitle(ALL ? ALL->ProductTitle : QString());
    // Help opening and port listing are held as callable members, which ShowHelp and FillPorts
    // call, so another function can be assigned in their place.
    OpenHelpFile = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    PortsPresentAtStart = [] {
        QStringList ports;
        ListSerialPorts(&ports, Ports->all());
        return ports;
    };

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    // Menus come first because they create nUndo, nRedo and nRecentFiles, which UpdateUndoActions
    // and RebuildRecentMenu use later in construction.
    buildMenus();
    pBar = new QWidget(central);
    pBar->setObjectName(QStringLiteral("pBar"));
    auto *barLayout = new QHBoxLayout(pBar);
    barLayout->setContentsMargins(2, 0, 2, 0);
    tbar = new QToolBar(pBar);
    tbar->setObjectName(QStringLiteral("tbar"));
    tbar->setIconSize(QSize(16, 16));
    tbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbar->setMovable(false);
    tbar->setFloatable(false);
    barLayout->addWidget(tbar);
    barLayout->addStretch();
    layout->addWidget(pBar);
    buildToolBar();
    // The strip sits below the tool bar row and above the MDI area, which takes all spare height
    // with stretch 1.
    buildStrip(central);

    MdiArea = new QMdiArea(central);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    // A main window smaller than the channel window scrolls to it rather than cutting it off.
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(MdiArea, 1);

    // ImBack is never shown. It only holds the background picture that FormShow hands to the MDI
    // area.
    ImBack = new QLabel(this);
    ImBack->setObjectName(QStringLiteral("ImBack"));
    ImBack->hide();
    SetStaticText(ImBack);

    // The hidden port list is filled by FillPorts.
    cbCom = new QComboBox(this);
    cbCom->setObjectName(QStringLiteral("cbCom"));
    SetTag(cbCom, -2);
    cbCom->hide();

    // The status bar must exist before the timer starts, because each tick writes the time into
    // Panels[2].
    buildStatusBar();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this,
            [this] { Panels[2]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
    Timer->start();

    // RegisterCommands connects to Document's signals, so Document must exist before this window
    // is built. EnableCommands then greys every tagged action still without a command.
    RegisterCommands();
    EnableCommands();
    setAcceptDrops(true);
}

QAction *TfMainFrm::item(QMenu *menu, const char *name, const QString &text, int tag, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    // Only a positive tag connects the item to ExecuteCommand and makes it a command action. Tag 0
    // leaves the wiring to the caller, as for Exit, Toolbar and Status bar.
    if (tag > 0) {
        SetTag(action, tag);
        connect(action, &QAction::triggered, this, [this, tag] { ExecuteCommand(tag); });
    }
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QAction *TfMainFrm::separator(QMenu *menu, const char *name)
{
    QAction *s = menu->addSeparator();
    // The separator is reparented to the window so it sits among the window's named children like
    // the actions.
    s->setParent(this);
    s->setObjectName(QLatin1String(name));
    return s;
}

void TfMainFrm::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu"));
    setMenuBar(bar);
    auto menu = [bar](const char *name, const QString &title) {
        QMenu *m = bar->addMenu(title);
        m->setObjectName(QLatin1String(name));
        return m;
    };

    QMenu *file = menu("nFile", QStringLiteral("&File"));
    item(file, "nNew", QStringLiteral("&New"), 1, QKeySequence(Qt::CTRL | Qt::Key_N));
    item(file, "nOpen", QStringLiteral("&Open"), 2, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, "nSave", QStringLiteral("&Save"), 3, QKeySequence(Qt::CTRL | Qt::Key_S));
    item(file, "nSaveAs", QStringLiteral("Save &As"), 4, QKeySequence(Qt::CTRL | Qt::Key_A));
    item(file, "nImportChannels", QStringLiteral("Import Channels…"), 43);
    item(file, "nExportChannels", QStringLiteral("Export Channels…"), 44);
    item(file, "nCompareWithFile", QStringLiteral("Co&mpare with File…"), 45);
    separator(file, "N1");
    item(file, "nPrint", QStringLiteral("&Print"), 7, QKeySequence(Qt::CTRL | Qt::Key_P));
    item(file, "nPrintPreview", QStringLiteral("Print Pre&view"), 8, QKeySequence(Qt::CTRL | Qt::Key_V));
    separator(file, "N2");
    nRecentFiles = file->addMenu(QStringLiteral("Recent &Files"));
    nRecentFiles->setObjectName(QStringLiteral("nRecentFiles"));
    nRecentFiles->setToolTipsVisible(true);
    // Filled already here. Without ALL set it stays empty and disabled.
    RebuildRecentMenu();
    // Exit closes the window directly, so it passes through closeEvent's questions like any other
    // close.
    QAction *exit = item(file, "nExit", QStringLiteral("&Exit"), 0, QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menu("nEdit", QStringLiteral("&Edit"));
    nUndo = item(edit, "nUndo", QStringLiteral("&Undo"), 38, QKeySequence(Qt::CTRL | Qt::Key_Z));
    nRedo = item(edit, "nRedo", QStringLiteral("&Redo"), 39);
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    nRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The bare captions are kept before UpdateUndoActions appends a step name to the item texts.
    m_undoCaption = nUndo->text();
    m_redoCaption = nRedo->text();
    separator(edit, "N6");
    item(edit, "nCopy", QStringLiteral("&Copy"), 40, QKeySequence(Qt::CTRL | Qt::Key_C));
    // Ctrl+V is Print Preview.
    QAction *paste = item(edit, "nPaste", QStringLiteral("&Paste"), 41);
    paste->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    item(edit, "nDelete", QStringLiteral("&Delete"), 42, QKeySequence(Qt::Key_Delete));
    separator(edit, "N7");
    item(edit, "nChannelEdit", QStringLiteral("&Channel Edit"), 10, QKeySequence(Qt::Key_F11));
    item(edit, "nBatchEdit", QStringLiteral("&Batch Channel Edit"), 36, QKeySequence(Qt::Key_F10));
    item(edit, "nFunctionSetting", QStringLiteral("Function &Setting"), 37);
    separator(edit, "N3")->setVisible(false);
    // Hidden items keep their tags, so EnableCommands still sets their enabled state.
    item(edit, "nTestFrequency", QStringLiteral("&Test Frequency"), 18)->setVisible(false);
    item(edit, "nEmbeddedMessage", QStringLiteral("Embedded &Message…"), 19);

    QMenu *program = menu("nProgram", QStringLiteral("&Program"));
    item(program, "nReadFromRadio", QStringLiteral("&Read From Radio"), 20, QKeySequence(Qt::CTRL | Qt::Key_R));
    item(program, "nWriteToRadio", QStringLiteral("&Write To Radio"), 21, QKeySequence(Qt::CTRL | Qt::Key_W));
    item(program, "nWriteSeveral", QStringLiteral("Write to &Several Radios…"), 46);
    item(program, "nCompareWithRadio", QStringLiteral("&Compare with Radio…"), 47);
    separator(program, "N4");
    item(program, "nTestOnline", QStringLiteral("&Test Online"), 22)->setVisible(false);

    QMenu *setup = menu("nSetup", QStringLiteral("&Setup"));
    nModelInformation = item(setup, "nModelInformation", QStringLiteral("&Model Information"), 9);
    // FormShow makes this item visible.
    nModelInformation->setVisible(false);
    item(setup, "nCommunicationPort", QStringLiteral("&Communication Port"), 24);
    item(setup, "nLanguageFileSetup", QStringLiteral("Language File Setup"), 25);

    QMenu *view = menu("nView", QStringLiteral("&View"));
    item(view, "nTreeView", QStringLiteral("Tree &View"), 26)->setVisible(false);
    separator(view, "N5")->setVisible(false);
    nToolbar = item(view, "nToolbar", QStringLiteral("&Toolbar"), 0);
    // Toolbar and Status bar carry tags 27 and 28 without going through ExecuteCommand.
    // EnableCommands skips these tags, so they stay enabled.
    SetTag(nToolbar, 27);
    nToolbar->setCheckable(true);
    nToolbar->setChecked(true);
    connect(nToolbar, &QAction::triggered, this, &TfMainFrm::nToolbarClick);
    nStatusBar = item(view, "nStatusBar", QStringLiteral("&Status bar"), 0);
    SetTag(nStatusBar, 28);
    nStatusBar->setCheckable(true);
    nStatusBar->setChecked(true);
    connect(nStatusBar, &QAction::triggered, this, &TfMainFrm::nStatusBarClick);

    QMenu *window = menu("nWindow", QStringLiteral("&Window"));
    // The Window menu is hidden, but its items still get commands and enabled states by tag.
    window->menuAction()->setVisible(false);
    item(window, "nCascade", QStringLiteral("&Cascade"), 29);
    item(window, "nTileHorizontally", QStringLiteral("Tile Windows &Horizontally"), 30);
    item(window, "nTileVertically", QStringLiteral("Tile Windows &Vertically"), 31);
    item(window, "nArrangeIcons", QStringLiteral("&Arrange Icons"), 32);
    item(window, "nCloseAll", QStringLiteral("Close All &Windows"), 33);

    QMenu *help = menu("nHelp", QStringLiteral("&Help"));
    item(help, "nHelpTopics", QStringLiteral("&Help Topics"), 34);
    item(help, "nAbout", QStringLiteral("About..."), 35);
}

void TfMainFrm::buildToolBar()
{
    struct Button
    {
        const char *name;
        const char *hint;
        int tag;
        ToolbarPicture picture;
    };
    // A nameless entry stands for a separator. Each button's tag equals its menu item's, so both
    // run the same command and are enabled together.
    const Button buttons[] = {
        {"tbNew", "New", 1, ToolbarPicture::New},
        {"tbOpen", "Open", 2, ToolbarPicture::Open},
        {"tbSave", "Save", 3, ToolbarPicture::Save},
        {nullptr, nullptr, 0, {}},
        {"tbChannelEdit", "Channel Edit", 10, ToolbarPicture::ChannelEdit},
        {nullptr, nullptr, 0, {}},
        {"tbPrint", "Print", 7, ToolbarPicture::Print},
        {nullptr, nullptr, 0, {}},
        {"tbRead", "Read", 20, ToolbarPicture::Read},
        {nullptr, nullptr, 0, {}},
        {"tbWrite", "Write", 21, ToolbarPicture::Write},
        {nullptr, nullptr, 0, {}},
        {"tbHelp", "Help", 34, ToolbarPicture::Help},
    };
    for (const Button &b : buttons) {
        if (!b.name) {
            tbar->addSeparator();
            continue;
        }
        auto *action = new QAction(QIcon(QPixmap::fromImage(ToolbarImage(b.picture))), QLatin1String(b.hint), this);
        action->setObjectName(QLatin1String(b.name));
        action->setToolTip(QLatin1String(b.hint));
        SetTag(action, b.tag);
        const int tag = b.tag;
        connect(action, &QAction::triggered, this, [this, tag] { ExecuteCommand(tag); });
        tbar->addAction(action);
    }
}

void TfMainFrm::buildStrip(QWidget *central)
{
    auto *strip = new QWidget(central);
    strip->setObjectName(QStringLiteral("pModel"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 2, 8, 2);
    // The model and band captions start from the current m_modelBandLabels.
    lMode = new QLabel(m_modelBandLabels.model, strip);
    lMode->setObjectName(QStringLiteral("lMode"));
    lMode->setVisible(false);
    stModel = new QLabel(strip);
    stModel->setObjectName(QStringLiteral("stModel"));
    stModel->setMinimumWidth(120);
    SetStaticText(stModel);
    Label4 = new QLabel(m_modelBandLabels.band, strip);
    Label4->setObjectName(QStringLiteral("Label4"));
    stFreq = new QLabel(strip);
    stFreq->setObjectName(QStringLiteral("stFreq"));
    stFreq->setMinimumWidth(120);
    SetStaticText(stFreq);
    // lCom and lSimulated are never shown. UpdateCaptions joins their texts into the port panel,
    // so a language can change them.
    lCom = new QLabel(QStringLiteral("Port: "), strip);
    lCom->setObjectName(QStringLiteral("lCom"));
    lCom->setVisible(false);
    lSimulated = new QLabel(QStringLiteral(" (simulated radio)"), strip);
    lSimulated->setObjectName(QStringLiteral("lSimulated"));
    lSimulated->setVisible(false);
    QFont bold = stModel->font();
    bold.setBold(true);
    stModel->setFont(bold);
    stFreq->setFont(bold);
    row->addWidget(lMode);
    row->addWidget(stModel);
    row->addSpacing(24);
    row->addWidget(Label4);
    row->addWidget(stFreq);
    row->addStretch();
    // The central widget already carries the vertical layout the constructor gave it.
    central->layout()->addWidget(strip);
}

void TfMainFrm::buildStatusBar()
{
    MainBar = new QStatusBar(this);
    MainBar->setObjectName(QStringLiteral("MainBar"));
    MainBar->setSizeGripEnabled(false);
    setStatusBar(MainBar);
    // Panels are made in order, so Panels[i] is PanelWidths[i] pixels wide.
    for (int i = 0; i < 5; ++i) {
        Panels[i] = new StatusPanel(PanelWidths[i], MainBar);
        MainBar->addWidget(Panels[i]);
    }
}

QList<QAction *> TfMainFrm::CommandActions() const
{
    QList<QAction *> list;
    // Every QAction child with a positive tag is taken, so a menu item and its tool button of the
    // same tag both appear.
    for (QAction *a : findChildren<QAction *>())
        if (TagOf(a) > 0)
            list.append(a);
    return list;
}

void TfMainFrm::RegisterCommands()
{
    m_commands.insert(1, [this] { NewCodeplug(); });
    m_commands.insert(2, [this] { OpenCodeplug(); });
    m_commands.insert(3, [this] { SaveCodeplug(); });
    m_commands.insert(4, [this] { SaveCodeplugAs(); });
    m_commands.insert(25, [this] {
        TfSetLanguage dialog(this);
        dialog.exec();
        // The language is reapplied only when the dialog reports a change.
        if (dialog.LanguageChanged)
            ApplyLanguageChange();
    });
    m_commands.insert(29, [this] { MdiArea->cascadeSubWindows(); });
    m_commands.insert(30, [this] {
        const QList<QMdiSubWindow *> windows = MdiArea->subWindowList();
        if (windows.isEmpty())
            return;
        // Three windows in a viewport 600 high get height 200 at y 0, 200 and 400. Pixels left by
        // the integer division stay unused.
        const int h = MdiArea->viewport()->height() / int(windows.size());
        for (int i = 0; i < windows.size(); ++i) {
            // showNormal comes first so a maximized or minimized window takes the new geometry.
            windows[i]->showNormal();
            windows[i]->setGeometry(0, i * h, MdiArea->viewport()->width(), h);
        }
    });
    m_commands.insert(31, [this] {
        const QList<QMdiSubWindow *> windows = MdiArea->subWindowList();
        if (windows.isEmpty())
            return;
        const int w = MdiArea->viewport()->width() / int(windows.size());
        for (int i = 0; i < windows.size(); ++i) {
            windows[i]->showNormal();
            windows[i]->setGeometry(i * w, 0, w, MdiArea->viewport()->height());
        }
    });
    m_commands.insert(32, [this] {
        int x = 0;
        for (QMdiSubWindow *w : MdiArea->subWindowList())
            if (w->isMinimized()) {
                // Minimized windows are lined up along the bottom edge from the left, each right
                // of the previous one. Other windows stay where they are.
                w->move(x, MdiArea->viewport()->height() - w->height());
                x += w->width();
            }
    });
    m_commands.insert(33, [this] {
        const QList<QMdiSubWindow *> windows = MdiArea->subWindowList();
        // Windows are closed from last to first.
        for (auto it = windows.crbegin(); it != windows.crend(); ++it)
            (*it)->close();
    });
    m_commands.insert(34, [this] { ShowHelp(); });
    m_commands.insert(35, [this] { ShowAbout(); });
    // The channel dialogs count channels as the document holds them.
    m_commands.insert(10, [this] {
        // Channel Edit opens at the grid's current channel when that is above 0, else at channel
        // 1.
        OpenChannelEdit(this, fChInfo && fChInfo->currentChannel() > 0 ? fChInfo->currentChannel() : 1,
                        Document->channelCount());
    });
    m_commands.insert(36, [this] { OpenBatchEdit(this, Document->channelCount()); });
    m_commands.insert(37, [this] { OpenFunctionSettings(this); });
    m_commands.insert(18, [this] { OpenTestFrequency(this); });
    m_commands.insert(19, [this] { OpenEmbeddedMessage(this); });
    m_commands.insert(9, [this] {
        RunModelChange(
            this, [this] { return SaveProgramPrompt() == SavePrompt::GoOn; }, [this] { ResetCodeplug(); });
    });
    m_commands.insert(38, [] { Document->undoStack().undo(); });
    m_commands.insert(39, [] { Document->undoStack().redo(); });
    // Copy, paste and delete need the channel window and do nothing without it.
    m_commands.insert(40, [this] {
        if (fChInfo)
            CopyChannels(fChInfo->selectedChannels());
    });
    m_commands.insert(41, [this] {
        if (fChInfo)
            fChInfo->PasteClipboard();
    });
    m_commands.insert(42, [this] {
        if (fChInfo)
            fChInfo->DeleteSelection();
    });
    m_commands.insert(43, [this] {
        ImportChannelsCsv(this);
        // Captions are refreshed after an import so the strip and title follow the document.
        UpdateCaptions();
    });
    m_commands.insert(44, [] { ExportChannelsCsv(); });
    m_commands.insert(45, [this] { CompareWithFile(); });
    // The Undo and Redo items follow both the stack position and its clean state.
    connect(&Document->undoStack(), &QUndoStack::indexChanged, this, &TfMainFrm::UpdateUndoActions);
    // The captions name the model, band and file, whatever changed them (an undone read among
    // others); the title marks unsaved changes.
    connect(Document, &Codeplug::modelChanged, this, &TfMainFrm::UpdateCaptions);
    connect(Document, &Codeplug::fileNameChanged, this, &TfMainFrm::UpdateCaptions);
    connect(Document, &Codeplug::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&Document->undoStack(), &QUndoStack::cleanChanged, this, &TfMainFrm::UpdateUndoActions);
    // Print and preview get the current model and band labels, so a language change shows in the
    // printout.
    m_commands.insert(7, [this] { PrintCodeplug(this, false, m_modelBandLabels); });
    m_commands.insert(8, [this] { PrintCodeplug(this, true, m_modelBandLabels); });
    // Commands whose windows are wired in with SetCommand from the program's entry:
    //   20 read, 21 write, 24 port, 46 write to several radios, 47 compare with radio.
    // 22 (Test Online) and 26 (Tree View) are hidden items without an action.
}

void TfMainFrm::SetCommand(int tag, std::function<void()> action)
{
    // Replaces any action already held for the tag, then refreshes enabled states, so a command
    // wired in late is usable at once.
    m_commands.insert(tag, std::move(action));
    EnableCommands();
}

void TfMainFrm::EnableCommands()
{
    // An item without an action is shown disabled rather than doing nothing.
    for (QAction *a : CommandActions()) {
        const int tag = TagOf(a);
        if (tag == 27 || tag == 28)
            continue;
        a->setEnabled(m_commands.contains(tag));
    }
    // Undo and Redo get their own state from the history, not from having an action.
    UpdateUndoActions();
}

void TfMainFrm::UpdateUndoActions()
{
    const QUndoStack &history = Document->undoStack();
    auto follow = [](QAction *action, const QString &caption, bool can, const QString &step) {
        action->setEnabled(can);
        // Caption "&Undo" with step text "Delete" gives "&Undo Delete". With nothing to undo the
        // item is greyed and shows just "&Undo".
        action->setText(can ? caption + QLatin1Char(' ') + step : caption);
    };
    follow(nUndo, m_undoCaption, history.canUndo(), history.undoText());
    follow(nRedo, m_redoCaption, history.canRedo(), history.redoText());
}

void TfMainFrm::ApplyLanguage()
{
    // The bare captions go back first. If the language pass leaves nUndo or nRedo untouched, the
    // captions read back below then carry no step name.
    nUndo->setText(m_undoCaption);
    nRedo->setText(m_redoCaption);
    ApplyFormLanguage(this, ALL->LanguageName, true);
    // Model and band labels are read from the current language's file. The fresh captions are then
    // stored and the step names appended again.
    m_modelBandLabels = ModelBandLabels::fromLanguageFile(LanguageFilePath(ALL->LanguageName));
    m_undoCaption = nUndo->text();
    m_redoCaption = nRedo->text();
    UpdateUndoActions();
}

void TfMainFrm::ExecuteCommand(int tag)
{
    // Open grid editors are closed before any command runs.
    if (fChInfo)
        fChInfo->CloseEditors();
    const auto it = m_commands.constFind(tag);
    // Unknown tags and empty actions do nothing.
    if (it != m_commands.constEnd() && *it)
        (*it)();
}

void TfMainFrm::nToolbarClick()
{
    pBar->setVisible(nToolbar->isChecked());
}

void TfMainFrm::nStatusBarClick()
{
    MainBar->setVisible(nStatusBar->isChecked());
}

void TfMainFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // FormShow runs on the first show only, and later show events skip it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfMainFrm::FillPorts()
{
    cbCom->clear();
    const QStringList ports = PortsPresentAtStart();
    cbCom->addItems(ports);
    // The saved name is upper-cased first, so "com3" becomes "COM3". A saved port that is not
    // listed is replaced by the first listed one, and with no ports listed the saved name stays.
    ALL->PortName = ALL->PortName.toUpper();
    if (!ports.contains(ALL->PortName) && !ports.isEmpty())
        ALL->PortName = ports.first();
}

void TfMainFrm::FormShow()
{
    ImBack->setPixmap(QPixmap::fromImage(BackgroundPicture()));
    MdiArea->setBackground(QBrush(ImBack->pixmap()));

    // A fresh window starts on the first catalogue model with its default band. An empty catalogue
    // leaves Document's model as it was.
    if (const TMacType *first = MacList->ModelAt(0))
        Document->setModel(first, first->DefaultBand);
    FillPorts();
    Document->setFileName(QString());
    // The language is applied only for an index above 0. Otherwise the texts set in the
    // constructors stay.
    if (ALL->LanguageIndex > 0)
        ApplyLanguage();
    setWindowTitle(ALL->ProductTitle);
    lMode->setVisible(true);
    nModelInformation->setVisible(true);
    UpdateCaptions();

    // The channel window is created on the first show only and kept in ChInfoWindow, which
    // ShowChannel brings forward later.
    if (!fChInfo) {
        fChInfo = new TfChInfo;
        ChInfoWindow = MdiArea->addSubWindow(fChInfo);
        ChInfoWindow->setObjectName(QStringLiteral("ChInfoWindow"));
        // The frame's own menu would take Ctrl+W (Close) from Write To Radio and leave both
        // unrun as ambiguous; its items stay reachable through the menu.
        for (QAction *frameAction : ChInfoWindow->systemMenu()->actions())
            frameAction->setShortcuts({});
        ChInfoWindow->resize(870, 521);
    }
    ChInfoWindow->show();
    // Cleared after the model and channel window are set up, so start-up changes do not count as
    // unsaved edits.
    Document->setModified(false);
    // Emitted once, when the window and its channel table exist.
    emit firstShown();
}

void TfMainFrm::UpdateCaptions()
{
    Panels[0]->clear();
    Panels[1]->setText(dateText(QDate::currentDate()));
    Panels[2]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    Panels[4]->clear();
    stModel->setText(Document->modelBand().ModelName);
    stFreq->setText(Document->modelBand().BandText);
    // The port panel is the lCom prefix, the port name and, for a simulated port, the lSimulated
    // suffix.
    Panels[3]->setText(lCom->text() + ALL->PortName + (IsSimulatedPort(*Ports, ALL->PortName) ? lSimulated->text() : QString()));
    // "[*]" is where the desktop marks unsaved changes; one in the path is no mark.
    QString title = ALL->ProductTitle;
    // A path such as C:\a[*]\b.dat goes in as C:\a[*][*]\b.dat and is shown as written.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (!Document->fileName().isEmpty())
        title += QStringLiteral(" [")
                 + QDir::toNativeSeparators(Document->fileName()).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"))
                 + QLatin1Char(']');
    // The closing [*] is the placeholder setWindowModified shows or hides.
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(Document->modified());
}

TfMainFrm::SavePrompt TfMainFrm::SaveProgramPrompt()
{
    // An unmodified document goes on without a question.
    if (!Document->modified())
        return SavePrompt::GoOn;
    // Yes saves, No discards, and Cancel or any other answer stops the caller. A save that fails
    // or is cancelled also stops it.
    switch (ShowMessage(Language->Confirmation, Language->SaveProgram, MsgYesNoCancel)) {
    case ResultYes:
        break;
    case ResultNo:
        return SavePrompt::GoOn;
    default:
        return SavePrompt::Stop;
    }
    return SaveCodeplug() == SaveOutcome::Saved ? SavePrompt::GoOn : SavePrompt::Stop;
}

void TfMainFrm::NewCodeplug()
{
    if (SaveProgramPrompt() != SavePrompt::GoOn)
        return;
    ResetCodeplug();
}

void TfMainFrm::ResetCodeplug()
{
    // Settings are reset first, then channels: through the channel window when it exists, else
    // directly in Document with the model's channel count.
    Document->resetSettings();
    if (fChInfo)
        fChInfo->ClearChannelTable();
    else
        Document->clearChannels(Document->modelBand().ChannelCount);
    Document->setFileName(QString());
    UpdateCaptions();
    // The history is cleared after the reset, so no step from before it stays undoable. The
    // document is then marked unmodified.
    Document->undoStack().clear();
    Document->setModified(false);
}

void TfMainFrm::OpenCodeplug()
{
    if (SaveProgramPrompt() != SavePrompt::GoOn)
        return;
    // The dialog starts in the folder DialogFolder gives and offers .dat files.
    FileDialogRequest request{QString(), DialogFolder(), dataFileFilter(), DataFileExtension};
    const QString path = ChooseOpenFile(request);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    OpenDataFile(path);
}

void TfMainFrm::OpenDataFile(const QString &path)
{
    Document->setFileName(path);
    QString message;
    // ReadDataFile works on Document in place. Its result decides below whether the file name set
    // just before stays.
    const ReadDataFileResult result = ReadDataFile(*Document, path, *Catalogue, *Language, &message);
    // Why the file was refused, or what to know about the file that was read, in one box.
    if (!message.isEmpty())
        ShowMessage(Language->Confirmation, message, MsgInformation);
    // A file that could not be used belongs to no codeplug: Save must not overwrite it.
    if (result != ReadDataFileResult::Ok)
        Document->setFileName(QString());
    else
        NoteFileUsed(path);
    UpdateCaptions();
}

void TfMainFrm::OpenChosenFile(const QString &path)
{
    // Shared by recent files and drops, so both ask about unsaved changes before opening.
    if (SaveProgramPrompt() != SavePrompt::GoOn)
        return;
    OpenDataFile(path);
}

void TfMainFrm::OpenRecentFile(const QString &path)
{
    // A recent entry whose file is gone is removed from the list and the menu before the message
    // is shown.
    if (!QFileInfo(path).isFile()) {
        ALL->RecentFiles = RemoveRecentFile(ALL->RecentFiles, path);
        RebuildRecentMenu();
        ShowMessage(Language->Caution, Language->RecentMissing.arg(QDir::toNativeSeparators(path)), MsgInformation);
        return;
    }
    OpenChosenFile(path);
}

QString TfMainFrm::DialogFolder() const
{
    return StartFolder(Document->fileName(), ALL->LastFolder);
}

void TfMainFrm::NoteFileUsed(const QString &path)
{
    // A file read or written successfully heads the recent list and sets the folder later file
    // dialogs may start from.
    ALL->RecentFiles = AddRecentFile(ALL->RecentFiles, path);
    ALL->LastFolder = QFileInfo(path).absolutePath();
    RebuildRecentMenu();
}

void TfMainFrm::RebuildRecentMenu()
{
    // Later: the item chosen may be the one whose click is still running.
    for (QAction *old : nRecentFiles->actions()) {
        nRecentFiles->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = ALL ? ALL->RecentFiles : QStringList();
    const QStringList captions = RecentFileCaptions(files);
    // Captions and paths share an index. Each entry captures its own path by value.
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        QAction *entry = nRecentFiles->addAction(captions.at(i));
        entry->setObjectName(QStringLiteral("nRecent%1").arg(i + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    // An empty list leaves the submenu greyed.
    nRecentFiles->setEnabled(!files.isEmpty());
}

void TfMainFrm::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag is accepted only when DroppedDataFile finds a data file in it.
    if (!DroppedDataFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfMainFrm::dropEvent(QDropEvent *event)
{
    const QString path = DroppedDataFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The save question must not hold up the program the file was dragged from.
    QMetaObject::invokeMethod(this, [this, path] { OpenChosenFile(path); }, Qt::QueuedConnection);
}

TfMainFrm::SaveOutcome TfMainFrm::SaveCodeplug()
{
    // With no file name yet, Save acts as Save As.
    if (Document->fileName().isEmpty())
        return SaveCodeplugAs();
    return SaveTo(Document->fileName());
}

TfMainFrm::SaveOutcome TfMainFrm::SaveCodeplugAs()
{
    const QString path = ChooseSaveFile({QString(), DialogFolder(), dataFileFilter(), DataFileExtension});
    if (path.isEmpty())
        return SaveOutcome::Cancelled;
    return SaveTo(path);
}

TfMainFrm::SaveOutcome TfMainFrm::SaveTo(const QString &path)
{
    QString problem;
    // A failed write keeps the previous file name and shows WriteDataFile's problem text.
    if (!WriteDataFile(*Document, path, *Catalogue, *Language, &problem)) {
        ShowMessage(Language->Confirmation, problem, MsgInformation);
        return SaveOutcome::Failed;
    }
    // Only a successful write takes the new name, so Save As to a new path moves the document
    // there.
    Document->setFileName(path);
    NoteFileUsed(path);
    UpdateCaptions();
    return SaveOutcome::Saved;
}

void TfMainFrm::ApplyLanguageChange()
{
    // Texts are loaded first, because RenameEditSteps and ApplyLanguage read the new Language.
    // UpdateCaptions follows ApplyLanguage so the port and model texts use the new labels.
    LoadLanguageTexts(ALL->LanguageName);
    // The Edit menu names the steps in the new language too.
    RenameEditSteps(*Document, *Language);
    ApplyLanguage();
    UpdateCaptions();
    if (fChInfo)
        fChInfo->RelabelGrid();
    if (m_compare)
        m_compare->Relabel();
}

void TfMainFrm::CompareWithFile()
{
    const QString path = ChooseOpenFile({QString(), DialogFolder(), dataFileFilter(), DataFileExtension});
    if (path.isEmpty())
        return;
    // No codeplug is passed to LoadDataFile. Only the image and notes it returns go to the compare
    // window.
    const DataFileContents contents = LoadDataFile(path, *Catalogue, *Language);
    if (contents.result != ReadDataFileResult::Ok) {
        ShowMessage(Language->Caution, contents.problem, MsgInformation);
        return;
    }
    ShowComparison(contents.image, QDir::toNativeSeparators(path), contents.notes);
}

TfCompare *TfMainFrm::ShowComparison(const CodeplugImage &other, const QString &source, const QStringList &notes)
{
    // One compare window is created on first use and reused with each new other side. A chosen
    // channel reaches ShowChannel.
    if (!m_compare) {
        m_compare = new TfCompare(this);
        m_compare->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_compare, &TfCompare::channelChosen, this, &TfMainFrm::ShowChannel);
    }
    m_compare->SetOther(other, source, notes);
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
    return m_compare;
}

void TfMainFrm::ShowChannel(int number, int column)
{
    if (!fChInfo)
        return;
    // Editors are closed before the current cell moves.
    fChInfo->CloseEditors();
    if (ChInfoWindow->isMinimized())
        ChInfoWindow->showNormal();
    MdiArea->setActiveSubWindow(ChInfoWindow);
    // Row and column go to the grid as the compare window sent them. The main window is activated
    // so the grid can take focus from the compare window.
    fChInfo->gvData->setCurrentCell(number, column);
    activateWindow();
    fChInfo->gvData->setFocus();
}

void TfMainFrm::ShowHelp()
{
    // The compiled help where there is one, else the HTML manual in the desktop's browser.
    const QString path = FindHelpFile(ALL->AppDir, ALL->Files, ALL->HelpPrefix, ALL->LanguageName);
    if (path.isEmpty()) {
        // The message names the compiled help file expected for the current language: AppDir,
        // HelpPrefix, an underscore, LanguageName and .chm.
        const QString chm = ALL->AppDir + ALL->HelpPrefix + QLatin1Char('_') + ALL->LanguageName + QStringLiteral(".chm");
        ShowMessage(Language->Caution,
                    Language->HelpMissing.arg(QDir::toNativeSeparators(chm)),
                    MsgInformation);
        return;
    }
    // With no opener set nothing happens. An opener that reports failure gets a message naming the
    // file.
    if (OpenHelpFile && !OpenHelpFile(path))
        ShowMessage(Language->Caution, Language->HelpNoOpener.arg(QDir::toNativeSeparators(path)), MsgInformation);
}

void TfMainFrm::ShowAbout()
{
    // The dialog is modal and lives on the stack until exec returns.
    TfFrmAbout about(this);
    about.exec();
}

void TfMainFrm::closeEvent(QCloseEvent *event)
{
    if (fChInfo)
        fChInfo->CloseEditors();
    // Exit is confirmed first, and any answer other than Yes keeps the window open.
    if (ShowMessage(Language->Confirmation, Language->ExitProgram, MsgYesNo) != ResultYes) {
        event->ignore();
        return;
    }
    // A save that failed or whose dialog was cancelled keeps the window open with the codeplug.
    if (SaveProgramPrompt() != SavePrompt::GoOn) {
        event->ignore();
        return;
    }
    // ForgetSimulatedPort acts on ALL before WriteSysInfo writes it. A write problem is shown but
    // does not stop the exit.
    ForgetSimulatedPort(*Ports, *ALL);
    const QString problem = WriteSysInfo(*ALL, *Language);
    if (!problem.isEmpty())
        ShowMessage(Language->Caution, problem, MsgInformation);
    event->accept();
}
