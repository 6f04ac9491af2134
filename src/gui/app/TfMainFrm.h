#pragma once

#include "core/report/ReportTexts.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMimeData;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class TfChInfo;
class TfCompare;
struct CodeplugImage;

// The main window: menu, tool bar, model and band strip, status bar and the channel window as
// its permanent child. Every menu item and tool bar button carries its command number as Tag
// and runs through ExecuteCommand.
class TfMainFrm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfMainFrm(QWidget *parent = nullptr);

    // Closes the channel window's in-place editors, then runs the command of the tag.
    void ExecuteCommand(int tag);
    // Gives a command its action and enables every item and button carrying its tag.
    void SetCommand(int tag, std::function<void()> action);
    bool HasCommand(int tag) const { return m_commands.contains(tag); }

    // What became of a save: written, its file dialog cancelled, or failed (the user was told).
    enum class SaveOutcome { Saved, Cancelled, Failed };
    // What became of the offer to save unsaved changes before a command replaces them.
    enum class SavePrompt { GoOn, Stop };

    void NewCodeplug();
    void OpenCodeplug();
    // Open without the dialog and its save prompt: a file named on the command line.
    void OpenDataFile(const QString &path);
    // Open with the save prompt but without the dialog: a recent file, a dropped file.
    void OpenChosenFile(const QString &path);
    // A recent file: one that no longer exists is taken off the list, with a message.
    void OpenRecentFile(const QString &path);
    // Save: to the current file, or to one the user names when there is none.
    SaveOutcome SaveCodeplug();
    // Save As: to a file the user names. Until a save has succeeded the codeplug keeps the file
    // it belongs to, also when the dialog is cancelled or the write fails.
    SaveOutcome SaveCodeplugAs();
    void UpdateCaptions();
    // After a language change: message texts, this window, captions, the channel table.
    void ApplyLanguageChange();
    // File > Compare with File: a data file chosen in the open dialog, read without changing
    // the open codeplug, and its differences from it in the compare window.
    void CompareWithFile();
    // Shows how the open codeplug differs from another in the compare window, which is opened
    // or, when open, given the other codeplug; source says where that came from.
    TfCompare *ShowComparison(const CodeplugImage &other, const QString &source, const QStringList &notes = {});
    // Makes a channel's cell current in the channel window and brings that window forward.
    void ShowChannel(int number, int column);
    void ShowHelp();
    void ShowAbout();

    // Opens a help file with the desktop's handler, false when there is none; replaceable so
    // tests see the request.
    std::function<bool(const QString &path)> OpenHelpFile;
    // The ports present, asked for when the window is first shown: by default listed then; the
    // program hands in a listing it started before building the window.
    std::function<QStringList()> PortsPresentAtStart;

    TfChInfo *fChInfo = nullptr;
    QMdiSubWindow *ChInfoWindow = nullptr;
    QMdiArea *MdiArea = nullptr;
    QWidget *pBar = nullptr;
    QToolBar *tbar = nullptr;
    QLabel *lMode = nullptr;
    QLabel *stModel = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *stFreq = nullptr;
    QLabel *lCom = nullptr;
    // Follows the port in the status bar when the port leads to the simulated radio.
    QLabel *lSimulated = nullptr;
    QLabel *ImBack = nullptr;
    QStatusBar *MainBar = nullptr;
    QLabel *Panels[5] = {};
    QTimer *Timer = nullptr;
    QComboBox *cbCom = nullptr;
    QAction *nToolbar = nullptr;
    QAction *nStatusBar = nullptr;
    QAction *nModelInformation = nullptr;
    QAction *nUndo = nullptr;
    QAction *nRedo = nullptr;
    // The files used last, "&1 name" and so on, the full path as tool tip.
    QMenu *nRecentFiles = nullptr;

    // The actions carrying a tag, menu items and tool bar buttons alike.
    QList<QAction *> CommandActions() const;

    // The captions lMode and Label4 show, from the language texts: the built-in ones until a
    // language file re-labels the window. The report heads its pages with them.
    const ModelBandLabels &modelBandLabels() const { return m_modelBandLabels; }

signals:
    // The window has been shown for the first time and its start-up steps are done.
    void firstShown();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormShow();
    void RegisterCommands();
    void EnableCommands();
    void buildMenus();
    void buildToolBar();
    void buildStrip(QWidget *central);
    void buildStatusBar();
    QAction *item(QMenu *menu, const char *name, const QString &text, int tag, const QKeySequence &shortcut = {});
    QAction *separator(QMenu *menu, const char *name);
    // Undo and Redo follow the edit history: enabled when there is a step, named after it.
    void UpdateUndoActions();
    // Applies a language file to this window; Undo and Redo keep their captions as prefixes.
    void ApplyLanguage();
    void nToolbarClick();
    void nStatusBarClick();
    // Asks "SaveProgram" when the codeplug is modified and saves on Yes. Stop when the question
    // was cancelled, or the save dialog was, or the save failed; the codeplug and Modified are
    // then unchanged.
    SavePrompt SaveProgramPrompt();
    // New without its save prompt: default settings, empty channel table, no file.
    void ResetCodeplug();
    void FillPorts();
    // Where the open and save dialogs start: the current file's folder, else the last used,
    // else the user's documents folder.
    QString DialogFolder() const;
    // Writes the codeplug to path; only a complete file makes it the codeplug's file.
    SaveOutcome SaveTo(const QString &path);
    // A file opened or saved: first in the recent list, its folder the last used.
    void NoteFileUsed(const QString &path);
    void RebuildRecentMenu();

    QHash<int, std::function<void()>> m_commands;
    QPointer<TfCompare> m_compare;
    QString m_undoCaption;
    QString m_redoCaption;
    ModelBandLabels m_modelBandLabels = ModelBandLabels::builtIn();
    bool m_shown = false;
};
