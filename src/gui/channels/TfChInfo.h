#pragma once

#include <QWidget>

class ChannelCellDelegate;
class ChannelGridView;
class QComboBox;
class QLabel;
class QListWidget;

// The channel window: the document's channels in the grid gvData, a view of the channel table,
// edited in place with a text editor (frequencies) and five drop-down boxes laid over the cell
// (tones and the list columns). Every edit goes to the document, and the grid shows what the
// document holds. It lives from the first show of the main window to the end; closing it only
// minimises it.
class TfChInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TfChInfo(QWidget *parent = nullptr);

    // Builds the columns from BColText, then empties the table.
    void SetupColumns();
    // Empties every channel place (or makes places for a new channel count); when the places
    // were made anew the window shrinks to 30 pixels a channel if it is taller.
    void ClearChannelTable();
    // Re-applies the current language to the window and to the texts in the table.
    void RelabelGrid();
    // Writes what an in-place editor holds into its cell and closes it; run before every command.
    void CloseEditors();

    // The channels of the rows selected by a click on their number (Shift extends, Ctrl adds or
    // removes), ascending; the current row's channel when no row is selected; empty when there
    // is neither.
    QList<int> selectedChannels() const;
    // The channel of the current cell, 0 if none.
    int currentChannel() const;
    // What Delete does: takes the channels of the selected rows out of use; with no row
    // selected, empties the current cell when it can be empty (a frequency or a tone).
    void DeleteSelection();
    // What Paste does: a single value goes into the cells selected in the current column (the
    // current cell when none is), channels go from the current channel down.
    void PasteClipboard();

    ChannelGridView *gvData = nullptr;
    QListWidget *BColText = nullptr;
    QComboBox *cbQT = nullptr;
    QComboBox *cbDQT = nullptr;
    QComboBox *cbfsgl = nullptr;
    QComboBox *cbkz = nullptr;
    QComboBox *cbHave = nullptr;
    QLabel *lNone = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    QComboBox *boxOfColumn(int col) const;
    void pickTone(QComboBox *box);
    QWidget *frame();

    ChannelCellDelegate *m_delegate = nullptr;
    bool m_shown = false;
    int m_placesShown = 0;
};
