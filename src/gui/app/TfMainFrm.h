#pragma once

#include <QHash>
#include <QMainWindow>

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
    enum class SavePrompt { GoOn, Stop, SaveDialogCancelled };

    void NewCodeplug();
    void OpenCodeplug();
    // Open without the dialog and its save prompt: a file named on the command line.
    void OpenDataFile(const QString &path);
    // Open with the save prompt but without the dialog: a recent file, a dropped file.
    void OpenChosenFile(const QString &path);
    // A recent file: one that no longer exists is taken off the list, with a message.
    void OpenRecentFile(const QString &path);
    SaveOutcome SaveCodeplug();
    void UpdateCaptions();
    // After a language change: message texts, this window, captions, the channel table.
    void ApplyLanguageChange();
    void ShowHelp();
    void ShowAbout();

    // Opens a help file with the desktop's handler; replaceable so tests see the request.
    std::function<void(const QString &path)> OpenHelpFile;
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
    // was closed without an answer or the save failed; the codeplug and Modified are unchanged.
    SavePrompt SaveProgramPrompt();
    // New without its save prompt: default settings, empty channel table, no file.
    void ResetCodeplug();
    void FillPorts();
    // Where the open and save dialogs start: the current file's folder, else the last used.
    QString DialogFolder() const;
    // SaveCodeplug with the save dialog, when it is needed, starting in folder.
    SaveOutcome SaveWithDialog(const QString &folder);
    // A file opened or saved: first in the recent list, its folder the last used.
    void NoteFileUsed(const QString &path);
    void RebuildRecentMenu();

    QHash<int, std::function<void()>> m_commands;
    QString m_undoCaption;
    QString m_redoCaption;
    bool m_shown = false;
};
